/*
 * Moves a component along a ballistic path, with optional homing, bouncing and a speed limit.
 * InitializeComponent fixes the starting velocity, then each tick sweeps the component forward and
 * spends the time left after a hit on further moves. HandleBlockingHit decides whether the flight
 * goes on; StopSimulating ends it by releasing UpdatedComponent, which makes later ticks return
 * early.
 */
#include "GameFramework/ProjectileMovementComponent.h"

#include "Components/SceneComponent.h"

namespace
{
// The most moves one tick makes (each blocking hit starts another with the time left).
constexpr int32 MaxSimulationIterations = 8;
}

UProjectileMovementComponent::UProjectileMovementComponent()
    : bRotationFollowsVelocity(false), bShouldBounce(false), bInitialVelocityInLocalSpace(true),
      bIsHomingProjectile(false)
{
}

UProjectileMovementComponent::UProjectileMovementComponent(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer), bRotationFollowsVelocity(false), bShouldBounce(false),
      bInitialVelocityInLocalSpace(true), bIsHomingProjectile(false)
{
}

void UProjectileMovementComponent::InitializeComponent()
{
    Super::InitializeComponent();
    // InitialSpeed only rescales a direction, so a zero Velocity has nothing to scale and stays
    // zero.
    if (Velocity.SizeSquared() <= 0.0f)
    {
        return;
    }
    if (InitialSpeed > 0.0f)
    {
        // A Velocity of (2, 0, 0) with an InitialSpeed of 3000 becomes (3000, 0, 0).
        Velocity = Velocity.GetSafeNormal() * InitialSpeed;
    }
    if (bInitialVelocityInLocalSpace)
    {
        // Must come before the rotation below, since the conversion uses the component's current
        // orientation. Leaving out scale preserves the speed set above.
        SetVelocityInLocalSpace(Velocity);
    }
    if (bRotationFollowsVelocity && UpdatedComponent != nullptr)
    {
        UpdatedComponent->SetWorldRotation(Velocity.Rotation());
    }
    UpdateComponentVelocity();
}

void UProjectileMovementComponent::SetVelocityInLocalSpace(FVector NewVelocity)
{
    Velocity = UpdatedComponent != nullptr
        ? UpdatedComponent->GetComponentTransform().TransformVectorNoScale(NewVelocity)
        : NewVelocity;
}

FVector UProjectileMovementComponent::ComputeAcceleration(const FVector&, float) const
{
    FVector Acceleration(0.0f, 0.0f, GetGravityZ() * ProjectileGravityScale);
    const USceneComponent* Target = HomingTargetComponent.Get();
    if (bIsHomingProjectile && Target != nullptr && UpdatedComponent != nullptr)
    {
        // The safe normal is zero when both locations coincide, so homing then adds nothing.
        Acceleration += (Target->GetComponentLocation() - UpdatedComponent->GetComponentLocation()).GetSafeNormal()
            * HomingAccelerationMagnitude;
    }
    return Acceleration;
}

FVector UProjectileMovementComponent::ComputeVelocity(FVector InitialVelocity, float DeltaTime) const
{
    const FVector NewVelocity = InitialVelocity + ComputeAcceleration(InitialVelocity, DeltaTime) * DeltaTime;
    // A MaxSpeed of zero or less means no limit.
    return MaxSpeed > 0.0f ? NewVelocity.GetClampedToMaxSize(MaxSpeed) : NewVelocity;
}

void UProjectileMovementComponent::TickComponent(float DeltaTime, ELevelTick TickType,
                                                 FActorComponentTickFunction* ThisTickFunction)
{
    Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
    if (UpdatedComponent == nullptr || DeltaTime <= 0.0f)
    {
        return;
    }
    float RemainingTime = DeltaTime;
    // UpdatedComponent is tested again on each pass because a bounce listener may have cleared it.
    for (int32 Iteration = 0; Iteration < MaxSimulationIterations && RemainingTime > SMALL_NUMBER
         && UpdatedComponent != nullptr;
         ++Iteration)
    {
        const FVector OldVelocity = Velocity;
        Velocity = ConstrainDirectionToPlane(ComputeVelocity(OldVelocity, RemainingTime));
        // The mean of the old and new velocity over the step (exact under a constant acceleration).
        const FVector MoveDelta = (OldVelocity + Velocity) * (0.5f * RemainingTime);
        const FQuat NewRotation = bRotationFollowsVelocity && !Velocity.IsNearlyZero()
            ? Velocity.ToOrientationQuat()
            : UpdatedComponent->GetComponentQuat();
        FHitResult Hit;
        SafeMoveUpdatedComponent(MoveDelta, NewRotation, true, Hit);
        if (!Hit.bBlockingHit)
        {
            break;
        }
        // The velocity at the moment of the hit, then the rest of the tick after the bounce.
        Velocity = OldVelocity + (Velocity - OldVelocity) * Hit.Time;
        // Hit.Time is the fraction of the move completed: a hit at 0.25 of a 0.1 s step leaves
        // 0.075 s.
        RemainingTime *= 1.0f - Hit.Time;
        if (!HandleBlockingHit(Hit))
        {
            // StopSimulating has already published the zero velocity and cleared UpdatedComponent,
            // so the update at the end is not needed.
            return;
        }
    }
    UpdateComponentVelocity();
}

bool UProjectileMovementComponent::HandleBlockingHit(const FHitResult& Hit)
{
    if (!bShouldBounce)
    {
        StopSimulating(Hit);
        return false;
    }
    const FVector Normal = ConstrainNormalToPlane(Hit.ImpactNormal);
    const FVector ImpactVelocity = Velocity;
    // Negative when moving against the normal. With velocity (300, 0, -400), normal (0, 0, 1),
    // Friction 0.2 and Bounciness 0.6, this is -400, Along is (300, 0, 0) and the new velocity is
    // (240, 0, 240).
    const float IntoSurface = FVector::DotProduct(Velocity, Normal);
    const FVector Along = Velocity - Normal * IntoSurface;
    // Reflected, the part into the surface scaled by the bounciness, the part along it slowed by friction.
    Velocity = Along * (1.0f - FMath::Clamp(Friction, 0.0f, 1.0f)) - Normal * (IntoSurface * Bounciness);
    OnProjectileBounce.Broadcast(Hit, ImpactVelocity);
    // Tested after the broadcast, so a listener that changes Velocity also affects whether the
    // projectile stops.
    if (Velocity.Size() < BounceVelocityStopSimulatingThreshold)
    {
        StopSimulating(Hit);
        return false;
    }
    return true;
}

void UProjectileMovementComponent::StopSimulating(const FHitResult& HitResult)
{
    Velocity = FVector::ZeroVector;
    // Must run while UpdatedComponent is still set, or the component would keep its last velocity.
    UpdateComponentVelocity();
    SetUpdatedComponent(nullptr);
    // Broadcast last, so listeners find the projectile already stopped.
    OnProjectileStop.Broadcast(HitResult);
}
