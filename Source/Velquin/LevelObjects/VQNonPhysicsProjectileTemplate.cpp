/*
 * Configures a projectile movement component and launches it by writing its velocity directly. The
 * launch speed stays zero until InitVelocity supplies one.
 */
#include "LevelObjects/VQNonPhysicsProjectileTemplate.h"

#include "LevelObjects/VQProjectileMovementComponent.h"

namespace
{
constexpr float ProjectileMaxSpeed = 5000.0f;
}

AVQNonPhysicsProjectileTemplate::AVQNonPhysicsProjectileTemplate()
{
    ProjectileMovementComponent =
        CreateDefaultSubobject<UVQProjectileMovementComponent>(TEXT("ProjectileMovementComponent"));
    // Content adds the root; until then the component takes the actor's root when it registers.
    ProjectileMovementComponent->SetUpdatedComponent(RootComponent);
    ProjectileMovementComponent->InitialSpeed = 0.0f;
    ProjectileMovementComponent->MaxSpeed = ProjectileMaxSpeed;
    ProjectileMovementComponent->bRotationFollowsVelocity = true;
    ProjectileMovementComponent->ProjectileGravityScale = 1.0f;
    // Keeps Velocity in world space; otherwise the engine would turn it by the component's
    // rotation on initialization.
    ProjectileMovementComponent->bInitialVelocityInLocalSpace = false;
}

void AVQNonPhysicsProjectileTemplate::InitVelocity_Implementation(FVector shootDirection, float initialSpeed)
{
    if (ProjectileMovementComponent == nullptr)
    {
        return;
    }
    ProjectileMovementComponent->InitialSpeed = initialSpeed;
    // The direction is not normalized here: a vector of length 2 with an initialSpeed of 1000
    // gives 2000.
    ProjectileMovementComponent->Velocity = shootDirection * initialSpeed;
}
