/*
 * Builds the default pawn around a collision sphere that is also its root, so moving the pawn
 * moves the sphere. Both constructors share one helper, which must run during construction because
 * default subobjects can only be created then.
 */
#include "GameFramework/DefaultPawn.h"

#include "Components/SphereComponent.h"

namespace
{
USphereComponent* MakeCollision(ADefaultPawn& Pawn)
{
    USphereComponent* Sphere = Pawn.CreateDefaultSubobject<USphereComponent>(TEXT("CollisionComponent0"));
    Sphere->SetSphereRadius(ADefaultPawn::CollisionRadius, false);
    Sphere->SetCollisionProfileName(FName(TEXT("Pawn")));
    return Sphere;
}
}

ADefaultPawn::ADefaultPawn()
{
    CollisionComponent = MakeCollision(*this);
    RootComponent = CollisionComponent;
}

ADefaultPawn::ADefaultPawn(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    CollisionComponent = MakeCollision(*this);
    RootComponent = CollisionComponent;
}
