/*
 * Holds what clients need to know about the game: the mode's class, the spectator class, whether
 * play has begun, and the list of players. It registers itself with the world as it initialises,
 * and the server's game mode calls HandleBeginPlay to start play.
 */
#include "GameFramework/GameStateBase.h"

#include "Engine/World.h"
#include "EngineUtils.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerState.h"
#include "GameFramework/WorldSettings.h"
#include "UObject/CoreNet.h"

AGameStateBase::AGameStateBase()
    : bReplicatedHasBegunPlay(false)
{
    // The game mode exists only on the server, so this actor must reach every client, whatever its
    // distance from the player.
    bReplicates = true;
    bAlwaysRelevant = true;
}

AGameStateBase::AGameStateBase(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer), bReplicatedHasBegunPlay(false)
{
    bReplicates = true;
    bAlwaysRelevant = true;
}

const AGameModeBase* AGameStateBase::GetDefaultGameMode() const
{
    // Returns the class defaults, not the running game mode, so clients can use it too. Values
    // changed during play do not show here.
    return GameModeClass.Get() != nullptr ? GetDefault<AGameModeBase>(GameModeClass.Get()) : nullptr;
}

void AGameStateBase::AddPlayerState(APlayerState* PlayerState)
{
    if (PlayerState != nullptr && !PlayerState->IsPendingKillPending())
    {
        // Adding the same player state twice leaves one entry, so the scan in
        // PostInitializeComponents may overlap with other callers.
        PlayerArray.AddUnique(PlayerState);
    }
}

void AGameStateBase::RemovePlayerState(APlayerState* PlayerState)
{
    PlayerArray.Remove(PlayerState);
}

void AGameStateBase::HandleBeginPlay()
{
    // Set before the notifications, so actors that begin play through them already see it.
    bReplicatedHasBegunPlay = true;
    if (AWorldSettings* Settings = GetWorldSettings())
    {
        Settings->NotifyBeginPlay();
        Settings->NotifyMatchStarted();
    }
}

bool AGameStateBase::HasBegunPlay() const
{
    const UWorld* World = GetWorld();
    return World != nullptr && World->HasBegunPlay();
}

bool AGameStateBase::HasMatchStarted() const
{
    const UWorld* World = GetWorld();
    return World != nullptr && World->bMatchStarted;
}

float AGameStateBase::GetServerWorldTimeSeconds() const
{
    const UWorld* World = GetWorld();
    return World != nullptr ? World->GetTimeSeconds() : 0.0f;
}

void AGameStateBase::PostInitializeComponents()
{
    Super::PostInitializeComponents();
    UWorld* World = GetWorld();
    if (World == nullptr)
    {
        return;
    }
    World->SetGameState(this);
    // Collects player states spawned before this game state, which had no list to join at that
    // time.
    for (TActorIterator<APlayerState> It(World); It; ++It)
    {
        AddPlayerState(*It);
    }
}

void AGameStateBase::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
    Super::GetLifetimeReplicatedProps(OutLifetimeProps);
    DOREPLIFETIME(AGameStateBase, GameModeClass);
    DOREPLIFETIME(AGameStateBase, SpectatorClass);
    DOREPLIFETIME(AGameStateBase, bReplicatedHasBegunPlay);
}
