#pragma once

// A door key floating in the air: collected on contact, it opens the doors it lists.

#include "CoreMinimal.h"
#include "LevelObjects/VQPickup_DoorKey.h"
#include "BP_Pickup_DoorKey.generated.h"

class UBoxComponent;

UCLASS(meta = (ContentPackage = "/Game/Blueprints/InGame/Actors/LevelObjects/Pickups/BP_Pickup_DoorKey"))
class ABP_Pickup_DoorKey_C : public AVQPickup_DoorKey
{
    GENERATED_BODY()

public:
    ABP_Pickup_DoorKey_C();

    // A craft that flies into the volume collects the pickup.
    void NotifyActorBeginOverlap(AActor* OtherActor) override;

protected:
    UPROPERTY(VisibleAnywhere)
    UBoxComponent* Volume = nullptr;
};
