/*
 * Hands its fuel to the collecting pawn once StartPickUp agrees, then destroys itself.
 */
#include "LevelObjects/VQPickup_FuelExtension.h"

#include "Craft/VQVelquinTemplate.h"

bool AVQPickup_FuelExtension::CanPickUp_Implementation(AVQInGamePawnTemplate* pawn)
{
    // Both casts must succeed, so a pawn that uses fuel but is no craft is refused.
    return Cast<AVQFuelUsingPawnTemplate>(pawn) != nullptr && Cast<AVQVelquinTemplate>(pawn) != nullptr;
}

void AVQPickup_FuelExtension::PickedUp_Implementation(AVQInGamePawnTemplate* pawn)
{
    if (!StartPickUp(pawn))
    {
        return;
    }
    if (AVQFuelUsingPawnTemplate* FuelUser = Cast<AVQFuelUsingPawnTemplate>(pawn))
    {
        FuelUser->AddFuel(FuelToAdd);
    }
    Destroy();
}
