#pragma once

// A key that opens the doors it lists when a craft collects it.

#include "CoreMinimal.h"
#include "LevelObjects/VQPickupTemplate.h"
#include "VQPickup_DoorKey.generated.h"

class AVQDoorTemplate;

UCLASS()
class AVQPickup_DoorKey : public AVQPickupTemplate
{
    GENERATED_BODY()

public:
    // On the server: opens every listed door in order (a door listed twice opens twice), then destroys the key.
    void PickedUp_Implementation(AVQInGamePawnTemplate* pawn) override;

protected:
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    TArray<AVQDoorTemplate*> DoorsToOpen;
};
