#pragma once

// The pawn layer of fuel: every thruster firing burns fuel by its power and the thruster's consumption rate,
// and a thruster that would need more than is left does not fire. The server's values replicate.

#include "CoreMinimal.h"
#include "Craft/VQMovablePawnTemplate.h"
#include "VQFuelUsingPawnTemplate.generated.h"

UCLASS()
class AVQFuelUsingPawnTemplate : public AVQMovablePawnTemplate
{
    GENERATED_BODY()

public:
    void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;
    void PostInitializeComponents() override;

    // Fills up to the tank's capacity; a negative amount lowers the fuel.
    UFUNCTION(BlueprintCallable)
    void AddFuel(float amount);

    // Burns fuel, never below 0.
    UFUNCTION(BlueprintCallable)
    void ConsumeFuel(float amount);

    UFUNCTION(BlueprintPure)
    bool GetIsFuelConsumptionDisabled() const { return IsFuelConsumptionDisabled; }

    UFUNCTION(BlueprintPure)
    float GetMaxFuel() const { return MaxFuel; }

    UFUNCTION(BlueprintPure)
    float GetRemainingFuel() const { return RemainingFuel; }

    UFUNCTION(BlueprintCallable)
    void SetDisableFuelConsumption(bool disable) { IsFuelConsumptionDisabled = disable; }

protected:
    bool CanApplyThruster(UVQThrusterComponent* Thruster, float Power) override;
    void ApplyThruster(UVQThrusterComponent* Thruster, float Power) override;

    UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Replicated)
    float MaxFuel = 1000.0f;

    UPROPERTY(EditAnywhere, BlueprintReadWrite, Replicated)
    float RemainingFuel = 0.0f;

    UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Replicated)
    bool IsFuelConsumptionDisabled = false;
};
