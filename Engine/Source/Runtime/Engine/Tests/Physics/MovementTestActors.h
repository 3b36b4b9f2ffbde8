#pragma once

// Actors of the movement component tests: a pawn moved by its own movement component, and a projectile.

#include "CoreMinimal.h"
#include "Components/BoxComponent.h"
#include "Components/SphereComponent.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PawnMovementComponent.h"
#include "GameFramework/ProjectileMovementComponent.h"
#include "MovementTestActors.generated.h"

// Moves its pawn by the consumed input times Speed each tick, swept, in its plane when constrained.
UCLASS()
class UInputDrivenMovement : public UPawnMovementComponent
{
    GENERATED_BODY()

public:
    void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

    float Speed = 600.0f;
    FHitResult LastHit;
};

UCLASS()
class AMovementTestPawn : public APawn
{
    GENERATED_BODY()

public:
    AMovementTestPawn();

    UPROPERTY()
    UBoxComponent* Box = nullptr;

    UPROPERTY()
    UInputDrivenMovement* Movement = nullptr;
};

UCLASS()
class AProjectileTestActor : public AActor
{
    GENERATED_BODY()

public:
    AProjectileTestActor();

    UPROPERTY()
    USphereComponent* Sphere = nullptr;

    UPROPERTY()
    UProjectileMovementComponent* Movement = nullptr;
};
