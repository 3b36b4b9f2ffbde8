#pragma once

// A refuelling pad: a landed craft's tank fills at FuelAddedPerSecond.

#include "CoreMinimal.h"
#include "LevelObjects/VQFuelPlatformTemplate.h"
#include "BP_FuelPlatform.generated.h"

class UBoxComponent;

UCLASS(meta = (ContentPackage = "/Game/Blueprints/InGame/Actors/LevelObjects/Platforms/BP_FuelPlatform"))
class ABP_FuelPlatform_C : public AVQFuelPlatformTemplate
{
    GENERATED_BODY()

public:
    ABP_FuelPlatform_C();

protected:
    UPROPERTY(VisibleAnywhere)
    UBoxComponent* Body = nullptr;
};
