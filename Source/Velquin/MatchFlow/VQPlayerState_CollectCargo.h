#pragma once

// The player state of the collect-cargo game.

#include "CoreMinimal.h"
#include "MatchFlow/VQPlayerState.h"
#include "VQPlayerState_CollectCargo.generated.h"

UCLASS()
class AVQPlayerState_CollectCargo : public AVQPlayerState
{
    GENERATED_BODY()
};
