/*
 * Both weapon events end in one start-or-stop event whose native body is empty, so firing takes an
 * override.
 */
#include "Craft/VQArmedPawnTemplate.h"

void AVQArmedPawnTemplate::StartWeaponFire_Implementation(int32 weaponGroupIndex)
{
    StartOrStopWeaponFire(true, weaponGroupIndex);
}

void AVQArmedPawnTemplate::StopWeaponFire_Implementation(int32 weaponGroupIndex)
{
    StartOrStopWeaponFire(false, weaponGroupIndex);
}

void AVQArmedPawnTemplate::StartOrStopWeaponFire_Implementation(bool, int32)
{
}
