/*
 * Charges thruster firings to a replicated fuel store. CanApplyThruster compares the cost with
 * what is left and ApplyThruster subtracts the same cost, so the two formulas must stay alike.
 * Disabling consumption lifts both the test and the charge.
 */
#include "Craft/VQFuelUsingPawnTemplate.h"

#include "Craft/VQThrusterComponent.h"
#include "UObject/CoreNet.h"

#include <cmath>

void AVQFuelUsingPawnTemplate::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
    Super::GetLifetimeReplicatedProps(OutLifetimeProps);
    DOREPLIFETIME(AVQFuelUsingPawnTemplate, MaxFuel);
    DOREPLIFETIME(AVQFuelUsingPawnTemplate, RemainingFuel);
    DOREPLIFETIME(AVQFuelUsingPawnTemplate, IsFuelConsumptionDisabled);
}

void AVQFuelUsingPawnTemplate::PostInitializeComponents()
{
    Super::PostInitializeComponents();
    // The pawn starts full, whatever RemainingFuel was set to before.
    RemainingFuel = MaxFuel;
}

void AVQFuelUsingPawnTemplate::AddFuel(float amount)
{
    RemainingFuel = FMath::Min(MaxFuel, RemainingFuel + amount);
}

void AVQFuelUsingPawnTemplate::ConsumeFuel(float amount)
{
    RemainingFuel = FMath::Max(0.0f, RemainingFuel - amount);
}

bool AVQFuelUsingPawnTemplate::CanApplyThruster(UVQThrusterComponent* Thruster, float Power)
{
    // Input power is axis value times seconds, so this product is an amount of fuel: power 0.1 at
    // 50 per second costs 5, which 5 left allows and 4 refuses.
    if (Thruster != nullptr && !IsFuelConsumptionDisabled &&
        Power * Thruster->GetFuelConsumptionPerSecond() > RemainingFuel)
    {
        return false;
    }
    return Super::CanApplyThruster(Thruster, Power);
}

void AVQFuelUsingPawnTemplate::ApplyThruster(UVQThrusterComponent* Thruster, float Power)
{
    Super::ApplyThruster(Thruster, Power);
    if (!IsFuelConsumptionDisabled)
    {
        const float Left = RemainingFuel - Power * Thruster->GetFuelConsumptionPerSecond();
        // NaN fails the less-than comparison, so it needs its own test to end as 0 rather than be
        // stored.
        RemainingFuel = std::isnan(Left) || Left < 0.0f ? 0.0f : Left;
    }
}
