#pragma once

// A platform that refuels every craft standing on it, on the server, while the match under an in-game mode is
// "Playing".

#include "CoreMinimal.h"
#include "LevelObjects/VQPlatformTemplate.h"
#include "VQFuelPlatformTemplate.generated.h"

class AVQFuelUsingPawnTemplate;

UCLASS()
class AVQFuelPlatformTemplate : public AVQPlatformTemplate
{
    GENERATED_BODY()

public:
    // Adds this tick's fuel to each landed craft, never beyond its tank, and raises OnFuelAdded for each.
    void Tick(float DeltaSeconds) override;

protected:
    // Raised after each refuelling step, also with 0 for a full tank.
    UFUNCTION(BlueprintNativeEvent)
    void OnFuelAdded(float amount, AVQFuelUsingPawnTemplate* pawn);
    virtual void OnFuelAdded_Implementation(float amount, AVQFuelUsingPawnTemplate* pawn);

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    float FuelAddedPerSecond = 10.0f;
};
