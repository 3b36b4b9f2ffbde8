/*
 * Adapts the base game mode to collect-cargo maps. The constructor only names classes, which the
 * engine and the base InitGame later turn into objects, and the base asks for the score when it
 * records a winner.
 */
#include "MatchFlow/VQInGameMode_CollectCargo.h"

#include "Foundation/VQGameInstance.h"
#include "MatchFlow/VQGameState_CollectCargo.h"
#include "MatchFlow/VQInGameEvents_CollectCargo.h"
#include "MatchFlow/VQInGameLogicSingleton_CollectCargo.h"
#include "MatchFlow/VQInGameScore.h"
#include "MatchFlow/VQPlayerState_CollectCargo.h"

AVQInGameMode_CollectCargo::AVQInGameMode_CollectCargo()
{
    // The base constructor has already run, so these replace its choices, while its player
    // controller class and respawn delay remain.
    GameStateClass = AVQGameState_CollectCargo::StaticClass();
    PlayerStateClass = AVQPlayerState_CollectCargo::StaticClass();
    InGameEventsClass = UVQInGameEvents_CollectCargo::StaticClass();
}

int32 AVQInGameMode_CollectCargo::GetPlayerTotalScore(AVQPlayerController* PlayerController)
{
    const UVQGameInstance* Game = Cast<UVQGameInstance>(GetGameInstance());
    UVQInGameLogicSingleton_CollectCargo* Logic =
        Game != nullptr ? Game->GetInGameLogicSingleton_CollectCargo() : nullptr;
    if (Logic == nullptr)
    {
        return 0;
    }
    UVQInGameScore* Score = Logic->GetScoreForPlayer(PlayerController);
    return Score->GetIsValidScore() ? Score->GetTotalScore() : 0;
}
