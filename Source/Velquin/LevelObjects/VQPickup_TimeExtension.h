#pragma once

// Seconds added to the match clock when a craft collects it.

#include "CoreMinimal.h"
#include "LevelObjects/VQPickupTemplate.h"
#include "VQPickup_TimeExtension.generated.h"

UCLASS()
class AVQPickup_TimeExtension : public AVQPickupTemplate
{
    GENERATED_BODY()

public:
    // On the server: adds the seconds to the game state's clock, without an upper limit, and destroys the pickup,
    // with or without time added.
    void PickedUp_Implementation(AVQInGamePawnTemplate* pawn) override;

protected:
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    float GameTimeToAdd = 3.0f;
};
