#pragma once

// UProjectileMovementComponent: flies its updated component along its velocity under gravity (scaled),
// optionally homing on a target, capped at a top speed; at a blocking hit it bounces (when it should) or
// stops.

#include "CoreMinimal.h"
#include "GameFramework/MovementComponent.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "ProjectileMovementComponent.generated.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnProjectileBounceDelegate, const FHitResult&, ImpactResult,
                                             const FVector&, ImpactVelocity);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnProjectileStopDelegate, const FHitResult&, ImpactResult);

UCLASS(BlueprintType)
class UProjectileMovementComponent : public UMovementComponent
{
    GENERATED_BODY()

public:
    UProjectileMovementComponent();
    explicit UProjectileMovementComponent(const FObjectInitializer& ObjectInitializer);

    // The starting speed (along the starting velocity's direction) when above zero.
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    float InitialSpeed = 0.0f;

    // The top speed; 0 is none.
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    float MaxSpeed = 0.0f;

    // The updated component faces along the velocity.
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    uint8 bRotationFollowsVelocity : 1;

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    uint8 bShouldBounce : 1;

    // The starting velocity is in the updated component's frame (turned into world space as play starts).
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    uint8 bInitialVelocityInLocalSpace : 1;

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    float ProjectileGravityScale = 1.0f;

    // The share of the speed into a surface that a bounce keeps (0: none, 1: all).
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    float Bounciness = 0.6f;

    // The share of the speed along a surface that a bounce takes away.
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    float Friction = 0.2f;

    // Below this speed after a bounce the projectile stops.
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    float BounceVelocityStopSimulatingThreshold = 5.0f;

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    uint8 bIsHomingProjectile : 1;

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    float HomingAccelerationMagnitude = 0.0f;

    // What a homing projectile steers toward.
    TWeakObjectPtr<USceneComponent> HomingTargetComponent;

    UPROPERTY(BlueprintAssignable)
    FOnProjectileBounceDelegate OnProjectileBounce;

    UPROPERTY(BlueprintAssignable)
    FOnProjectileStopDelegate OnProjectileStop;

    // The starting velocity (InitialSpeed, local space, facing) as play starts.
    void InitializeComponent() override;
    void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

    float GetMaxSpeed() const override { return MaxSpeed; }
    // Sets the velocity from a vector in the updated component's frame.
    UFUNCTION(BlueprintCallable)
    void SetVelocityInLocalSpace(FVector NewVelocity);
    // The velocity after DeltaTime of acceleration, capped at MaxSpeed.
    FVector ComputeVelocity(FVector InitialVelocity, float DeltaTime) const;
    // Gravity (scaled) plus the homing pull.
    FVector ComputeAcceleration(const FVector& InVelocity, float DeltaTime) const;
    // Stops: no velocity, no updated component; OnProjectileStop is raised.
    UFUNCTION(BlueprintCallable)
    void StopSimulating(const FHitResult& HitResult);
    bool HasStoppedSimulation() const { return UpdatedComponent == nullptr; }

protected:
    // A blocking hit: bounce or stop. Answers whether the projectile flies on.
    bool HandleBlockingHit(const FHitResult& Hit);
};
