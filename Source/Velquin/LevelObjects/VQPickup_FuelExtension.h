#pragma once

// Fuel for the craft that collects it, up to the tank's capacity.

#include "CoreMinimal.h"
#include "LevelObjects/VQPickupTemplate.h"
#include "VQPickup_FuelExtension.generated.h"

UCLASS()
class AVQPickup_FuelExtension : public AVQPickupTemplate
{
    GENERATED_BODY()

public:
    // A fuel-using craft; a full tank does not matter.
    bool CanPickUp_Implementation(AVQInGamePawnTemplate* pawn) override;
    // On the server: adds the fuel (capped at the tank's capacity) and destroys the pickup, with or without fuel
    // added.
    void PickedUp_Implementation(AVQInGamePawnTemplate* pawn) override;

protected:
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    float FuelToAdd = 5.0f;
};
