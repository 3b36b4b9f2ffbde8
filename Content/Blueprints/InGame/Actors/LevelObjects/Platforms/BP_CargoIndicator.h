#pragma once

// The cargo platforms' indicator: a crate sign above the platform, green while active, grey while inactive.

#include "CoreMinimal.h"
#include "LevelObjects/VQCargoIndicatorComponent.h"
#include "BP_CargoIndicator.generated.h"

UCLASS(meta = (ContentPackage = "/Game/Blueprints/InGame/Actors/LevelObjects/Platforms/BP_CargoIndicator"))
class UBP_CargoIndicator_C : public UVQCargoIndicatorComponent
{
    GENERATED_BODY()

public:
    UBP_CargoIndicator_C();
};
