#pragma once

// The in-game mode of the collect-cargo game: its game state, player state and event hub.

#include "CoreMinimal.h"
#include "MatchFlow/VQInGameMode.h"
#include "VQInGameMode_CollectCargo.generated.h"

UCLASS()
class AVQInGameMode_CollectCargo : public AVQInGameMode
{
    GENERATED_BODY()

public:
    AVQInGameMode_CollectCargo();
};
