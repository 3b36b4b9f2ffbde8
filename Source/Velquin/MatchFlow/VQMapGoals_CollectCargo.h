#pragma once

// The goals of a collect-cargo map.

#include "CoreMinimal.h"
#include "MatchFlow/VQMapGoals.h"
#include "VQMapGoals_CollectCargo.generated.h"

UCLASS()
class AVQMapGoals_CollectCargo : public AVQMapGoals
{
    GENERATED_BODY()
};
