#pragma once

// An hourglass: collected on contact, it adds seconds to the match clock.

#include "CoreMinimal.h"
#include "LevelObjects/VQPickup_TimeExtension.h"
#include "BP_Pickup_TimeExtension.generated.h"

class UBoxComponent;

UCLASS(meta = (ContentPackage = "/Game/Blueprints/InGame/Actors/LevelObjects/Pickups/BP_Pickup_TimeExtension"))
class ABP_Pickup_TimeExtension_C : public AVQPickup_TimeExtension
{
    GENERATED_BODY()

public:
    ABP_Pickup_TimeExtension_C();

    // A craft that flies into the volume collects the pickup.
    void NotifyActorBeginOverlap(AActor* OtherActor) override;

protected:
    UPROPERTY(VisibleAnywhere)
    UBoxComponent* Volume = nullptr;
};
