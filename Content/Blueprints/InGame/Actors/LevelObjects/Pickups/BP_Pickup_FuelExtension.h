#pragma once

// A fuel canister: collected on contact, it tops up the craft's tank.

#include "CoreMinimal.h"
#include "LevelObjects/VQPickup_FuelExtension.h"
#include "BP_Pickup_FuelExtension.generated.h"

class UBoxComponent;

UCLASS(meta = (ContentPackage = "/Game/Blueprints/InGame/Actors/LevelObjects/Pickups/BP_Pickup_FuelExtension"))
class ABP_Pickup_FuelExtension_C : public AVQPickup_FuelExtension
{
    GENERATED_BODY()

public:
    ABP_Pickup_FuelExtension_C();

    // A craft that flies into the volume collects the pickup.
    void NotifyActorBeginOverlap(AActor* OtherActor) override;

protected:
    UPROPERTY(VisibleAnywhere)
    UBoxComponent* Volume = nullptr;
};
