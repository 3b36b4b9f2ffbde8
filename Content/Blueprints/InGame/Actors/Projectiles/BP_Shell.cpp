/*
 * Sets up a ball moved by the physics simulation rather than a movement component, and destroys
 * the shell at a hit or after 4 seconds.
 */
#include "Blueprints/InGame/Actors/Projectiles/BP_Shell.h"

#include "Blueprints/InGame/Actors/LevelObjects/LevelObjectContent.h"
#include "Components/SphereComponent.h"

ABP_Shell_C::ABP_Shell_C()
{
    Ball = CreateDefaultSubobject<USphereComponent>(TEXT("Ball"));
    Ball->SetSphereRadius(15.0f, false);
    Ball->SetCollisionProfileName(VQLevelObjectContent::SolidProfile);
    Ball->SetSimulatePhysics(true);
    Ball->SetEnableGravity(false);
    // A simulated body reports its contacts only with this on; without it they would not reach
    // NotifyHit.
    Ball->SetNotifyRigidBodyCollision(true);
    SetRootComponent(Ball);
    InitialLifeSpan = 4.0f;
    Damage = 25;
}

void ABP_Shell_C::NotifyHit(UPrimitiveComponent* MyComp, AActor* Other, UPrimitiveComponent* OtherComp,
                            bool bSelfMoved, FVector HitLocation, FVector HitNormal, FVector NormalImpulse,
                            const FHitResult& Hit)
{
    Super::NotifyHit(MyComp, Other, OtherComp, bSelfMoved, HitLocation, HitNormal, NormalImpulse, Hit);
    // As the last step, this leaves the base class a live shell to work with.
    Destroy();
}
