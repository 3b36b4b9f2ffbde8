#include "MatchFlow/VQInGameMode_CollectCargo.h"

#include "MatchFlow/VQGameState_CollectCargo.h"
#include "MatchFlow/VQInGameEvents_CollectCargo.h"
#include "MatchFlow/VQPlayerState_CollectCargo.h"

AVQInGameMode_CollectCargo::AVQInGameMode_CollectCargo()
{
    GameStateClass = AVQGameState_CollectCargo::StaticClass();
    PlayerStateClass = AVQPlayerState_CollectCargo::StaticClass();
    InGameEventsClass = UVQInGameEvents_CollectCargo::StaticClass();
}
