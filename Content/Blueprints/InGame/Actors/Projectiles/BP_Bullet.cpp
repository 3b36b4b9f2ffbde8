/*
 * Sets up a ball that the projectile movement carries without gravity, and destroys the bullet at
 * a hit or when its 4 seconds run out.
 */
#include "Blueprints/InGame/Actors/Projectiles/BP_Bullet.h"

#include "Blueprints/InGame/Actors/LevelObjects/LevelObjectContent.h"
#include "Components/SphereComponent.h"
#include "LevelObjects/VQProjectileMovementComponent.h"

ABP_Bullet_C::ABP_Bullet_C()
{
    Ball = CreateDefaultSubobject<USphereComponent>(TEXT("Ball"));
    // False skips the overlap update, which has no use during construction.
    Ball->SetSphereRadius(10.0f, false);
    Ball->SetCollisionProfileName(VQLevelObjectContent::SolidProfile);
    SetRootComponent(Ball);
    // The movement component moves only its updated component, so it is pointed at the new root.
    ProjectileMovementComponent->SetUpdatedComponent(Ball);
    ProjectileMovementComponent->ProjectileGravityScale = 0.0f;
    InitialLifeSpan = 4.0f;
    Damage = 25;
}

void ABP_Bullet_C::NotifyHit(UPrimitiveComponent* MyComp, AActor* Other, UPrimitiveComponent* OtherComp,
                             bool bSelfMoved, FVector HitLocation, FVector HitNormal, FVector NormalImpulse,
                             const FHitResult& Hit)
{
    Super::NotifyHit(MyComp, Other, OtherComp, bSelfMoved, HitLocation, HitNormal, NormalImpulse, Hit);
    // Destruction comes last, after the base class has dealt with the hit.
    Destroy();
}
