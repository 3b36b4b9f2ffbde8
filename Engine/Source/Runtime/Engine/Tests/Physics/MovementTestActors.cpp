/*
 * Supplies the actors that movement tests drive: a component turns a pawn's pending input into a
 * swept move of its root box, and both constructors pair a collision root with a movement
 * component.
 */
#include "MovementTestActors.h"

#include "Engine/CollisionProfile.h"

void UInputDrivenMovement::TickComponent(float DeltaTime, ELevelTick TickType,
                                         FActorComponentTickFunction* ThisTickFunction)
{
    Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
    // Input is consumed before the early return, so input given while movement is ignored is
    // dropped and cannot pile up for a later tick.
    const FVector Input = ConsumeInputVector();
    if (IsMoveInputIgnored() || Input.IsNearlyZero())
    {
        return;
    }
    // The input's length scales the speed: (0.5, 0, 0) at Speed 600 gives 300 cm/s.
    Velocity = ConstrainDirectionToPlane(Input) * Speed;
    MoveUpdatedComponent(Velocity * DeltaTime, UpdatedComponent->GetComponentQuat(), true, &LastHit);
    UpdateComponentVelocity();
}

AMovementTestPawn::AMovementTestPawn()
{
    Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
    Box->SetBoxExtent(FVector(40.0f, 40.0f, 40.0f), false);
    Box->SetCollisionProfileName(UCollisionProfile::Pawn_ProfileName);
    SetRootComponent(Box);
    Movement = CreateDefaultSubobject<UInputDrivenMovement>(TEXT("Movement"));
}

AProjectileTestActor::AProjectileTestActor()
{
    Sphere = CreateDefaultSubobject<USphereComponent>(TEXT("Sphere"));
    Sphere->SetSphereRadius(10.0f, false);
    Sphere->SetCollisionProfileName(UCollisionProfile::BlockAllDynamic_ProfileName);
    SetRootComponent(Sphere);
    Movement = CreateDefaultSubobject<UProjectileMovementComponent>(TEXT("ProjectileMovementComponent"));
    Movement->MaxSpeed = 5000.0f;
    Movement->bRotationFollowsVelocity = true;
    Movement->bInitialVelocityInLocalSpace = false;
}
