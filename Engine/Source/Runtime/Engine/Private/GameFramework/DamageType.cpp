/*
 * Gives a damage type its default flags through one routine shared by both constructors, so they
 * cannot drift apart.
 */
#include "GameFramework/DamageType.h"

UDamageType::UDamageType()
{
    InitFlags();
}

UDamageType::UDamageType(const FObjectInitializer& ObjectInitializer)
    : UObject(ObjectInitializer)
{
    InitFlags();
}

void UDamageType::InitFlags()
{
    bCausedByWorld = false;
    bScaleMomentumByMass = true;
    bRadialDamageVelChange = false;
}
