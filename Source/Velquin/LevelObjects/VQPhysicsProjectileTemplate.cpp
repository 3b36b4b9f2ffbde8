/*
 * Launches the projectile by setting its root body's linear velocity; a root that is not a
 * primitive is left alone.
 */
#include "LevelObjects/VQPhysicsProjectileTemplate.h"

#include "Components/PrimitiveComponent.h"

void AVQPhysicsProjectileTemplate::InitVelocity_Implementation(FVector shootDirection, float initialSpeed)
{
    if (UPrimitiveComponent* Body = Cast<UPrimitiveComponent>(GetRootComponent()))
    {
        Body->SetPhysicsLinearVelocity(shootDirection * initialSpeed);
    }
}
