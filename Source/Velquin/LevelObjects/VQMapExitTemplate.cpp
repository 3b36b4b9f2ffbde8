/*
 * Decides on the server whether a player may leave the map, and carries out the exit. CanExitMap
 * and ShouldLookLikeThePlayerCanExitMap share one cargo question, put to the collect-cargo logic
 * of the game instance; only the first also weighs authority and a lost player. PerformMapExit
 * checks neither cargo nor loss, so a caller has to ask CanExitMap first.
 */
#include "LevelObjects/VQMapExitTemplate.h"

#include "Engine/World.h"
#include "Foundation/VQGameInstance.h"
#include "Foundation/VQNames.h"
#include "MatchFlow/VQInGameLogicSingleton_CollectCargo.h"
#include "MatchFlow/VQInGameMode.h"
#include "MatchFlow/VQPlayerController.h"
#include "MatchFlow/VQPlayerState.h"

AVQMapExitTemplate::AVQMapExitTemplate()
{
    PrimaryActorTick.bCanEverTick = true;
    SetReplicates(true);
}

void AVQMapExitTemplate::PostInitializeComponents()
{
    Super::PostInitializeComponents();
}

bool AVQMapExitTemplate::CanPlayerExitMapByCargo(const UVQGameInstance& Game, AVQPlayerController* playerController)
{
    UVQInGameLogicSingleton_CollectCargo* Logic = Game.GetInGameLogicSingleton_CollectCargo();
    // Without the collect-cargo logic the answer is no, even for an explicitly activated exit.
    return Logic != nullptr && Logic->CanPlayerExitMap(playerController, this);
}

const UVQGameInstance* AVQMapExitTemplate::GetGameInstance(const AVQPlayerController& playerController)
{
    const UWorld* World = playerController.GetWorld();
    return World != nullptr ? Cast<UVQGameInstance>(World->GetGameInstance()) : nullptr;
}

bool AVQMapExitTemplate::CanExitMap(AVQPlayerController* playerController)
{
    if (!HasAuthority() || playerController == nullptr)
    {
        return false;
    }
    const UVQGameInstance* Game = GetGameInstance(*playerController);
    if (Game != nullptr && !CanPlayerExitMapByCargo(*Game, playerController))
    {
        return false;
    }
    const AVQPlayerState* PlayerState = playerController->GetPlayerState<AVQPlayerState>();
    // A missing player state does not block the exit; only a state of Lost does.
    return PlayerState == nullptr || PlayerState->GetInGamePlayerState() != VQInGamePlayerState::Lost;
}

void AVQMapExitTemplate::PerformMapExit(AVQPlayerController* playerController)
{
    if (!HasAuthority() || playerController == nullptr)
    {
        return;
    }
    UWorld* World = playerController->GetWorld();
    AVQInGameMode* GameMode = World != nullptr ? World->GetAuthGameMode<AVQInGameMode>() : nullptr;
    if (GameMode == nullptr)
    {
        return;
    }
    // The move below takes no argument, so the pending state has to be set before it.
    playerController->PendingInGamePlayerState = VQInGamePlayerState::Won;
    playerController->MoveToPendingInGamePlayerState();
    // This is only a request: unlike the player's state above, the match state is not moved here.
    GameMode->PendingInGameState = VQInGameState::Ended;
}

bool AVQMapExitTemplate::ShouldLookLikeThePlayerCanExitMap(AVQPlayerController* playerController)
{
    const UVQGameInstance* Game = playerController != nullptr ? GetGameInstance(*playerController) : nullptr;
    return Game != nullptr && CanPlayerExitMapByCargo(*Game, playerController);
}
