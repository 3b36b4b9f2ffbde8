/*
 * Declares two public events, start and stop, whose native bodies both lead to one protected event
 * that carries the direction as a flag.
 */
#pragma once

// The pawn layer of weapon events: scripts fire the weapons by overriding them.

#include "CoreMinimal.h"
#include "Craft/VQDamageablePawnTemplate.h"
#include "VQArmedPawnTemplate.generated.h"

UCLASS()
class AVQArmedPawnTemplate : public AVQDamageablePawnTemplate
{
    GENERATED_BODY()

public:
    UFUNCTION(BlueprintNativeEvent)
    void StartWeaponFire(int32 weaponGroupIndex);
    virtual void StartWeaponFire_Implementation(int32 weaponGroupIndex);

    UFUNCTION(BlueprintNativeEvent)
    void StopWeaponFire(int32 weaponGroupIndex);
    virtual void StopWeaponFire_Implementation(int32 weaponGroupIndex);

protected:
    // An override of one event above that skips its parent's body no longer reaches this one for
    // that direction.
    UFUNCTION(BlueprintNativeEvent)
    void StartOrStopWeaponFire(bool wantsToFire, int32 weaponGroupIndex);
    virtual void StartOrStopWeaponFire_Implementation(bool wantsToFire, int32 weaponGroupIndex);
};
