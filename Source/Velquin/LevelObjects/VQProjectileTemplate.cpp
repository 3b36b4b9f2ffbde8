/*
 * Sets the defaults of a replicated, ticking shot; the native InitVelocity body is empty, so a
 * launch needs an override that sets the movement.
 */
#include "LevelObjects/VQProjectileTemplate.h"

#include "Craft/VQDamageType.h"

AVQProjectileTemplate::AVQProjectileTemplate()
{
    PrimaryActorTick.bCanEverTick = true;
    bReplicates = true;
    // Every copy moves its projectile itself.
    bReplicateMovement = false;
    Damage = 10;
    DamageType = UVQDamageType::StaticClass();
}

void AVQProjectileTemplate::InitVelocity_Implementation(FVector, float)
{
}
