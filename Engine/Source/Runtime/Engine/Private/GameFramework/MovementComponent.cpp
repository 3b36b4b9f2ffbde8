/*
 * Moves one scene component for its owner and can keep that movement within a plane. Moves and
 * slides end in the quaternion form of MoveUpdatedComponent, which takes out the part of the delta
 * along the plane normal before it calls the component. A slide projects the blocked move onto the
 * surface, constrains it and moves again. The component to move must be set first, by registration
 * or by SetUpdatedComponent; without it the moves do nothing.
 */
#include "GameFramework/MovementComponent.h"

#include "Components/PrimitiveComponent.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Misc/ConfigCacheIni.h"
#include "PhysicsEngine/PhysScene.h"

namespace
{
// The plane normal of the physics settings' degrees of freedom ("XZPlane": the play plane, normal Y).
FVector GlobalPlaneNormal()
{
    FString Setting;
    if (GConfig != nullptr)
    {
        GConfig->GetString(TEXT("/Script/Engine.PhysicsSettings"), TEXT("DefaultDegreesOfFreedom"), Setting,
                           GEngineIni);
    }
    if (Setting == TEXT("YZPlane"))
    {
        return FVector(1.0f, 0.0f, 0.0f);
    }
    if (Setting == TEXT("XZPlane"))
    {
        return FVector(0.0f, 1.0f, 0.0f);
    }
    if (Setting == TEXT("XYPlane"))
    {
        return FVector(0.0f, 0.0f, 1.0f);
    }
    // Any other setting, or no config, gives a zero normal. Projection along a zero normal removes
    // nothing, so the constraint then has no effect.
    return FVector::ZeroVector;
}
}

UMovementComponent::UMovementComponent()
    : bAutoRegisterUpdatedComponent(true), bConstrainToPlane(false), bSnapToPlaneAtStart(false)
{
    bWantsInitializeComponent = true;
    PrimaryComponentTick.bCanEverTick = true;
    PrimaryComponentTick.TickGroup = TG_PrePhysics;
}

UMovementComponent::UMovementComponent(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer), bAutoRegisterUpdatedComponent(true), bConstrainToPlane(false),
      bSnapToPlaneAtStart(false)
{
    bWantsInitializeComponent = true;
    PrimaryComponentTick.bCanEverTick = true;
    PrimaryComponentTick.TickGroup = TG_PrePhysics;
}

void UMovementComponent::OnRegister()
{
    Super::OnRegister();
    // Takes the owner's root only when nothing was chosen before, so a component set earlier
    // survives registration.
    if (bAutoRegisterUpdatedComponent && UpdatedComponent == nullptr && GetOwner() != nullptr)
    {
        SetUpdatedComponent(GetOwner()->GetRootComponent());
    }
}

void UMovementComponent::InitializeComponent()
{
    Super::InitializeComponent();
    if (bSnapToPlaneAtStart)
    {
        SnapUpdatedComponentToPlane();
    }
}

void UMovementComponent::SetUpdatedComponent(USceneComponent* NewUpdatedComponent)
{
    UpdatedComponent = NewUpdatedComponent;
    // Null when the component is not a primitive. Both pointers are set here together so that they
    // do not name different components.
    UpdatedPrimitive = Cast<UPrimitiveComponent>(NewUpdatedComponent);
}

// ---- Velocity ----

void UMovementComponent::UpdateComponentVelocity()
{
    if (UpdatedComponent != nullptr)
    {
        UpdatedComponent->ComponentVelocity = Velocity;
    }
}

void UMovementComponent::StopMovementImmediately()
{
    Velocity = FVector::ZeroVector;
    UpdateComponentVelocity();
}

bool UMovementComponent::IsExceedingMaxSpeed(float InMaxSpeed) const
{
    // A negative limit counts as 0. For 600 the test is against 360036, so speeds up to about
    // 600.03 pass as within the limit.
    const float Limit = FMath::Max(0.0f, InMaxSpeed);
    // A small tolerance, so that a velocity capped at the limit does not count as above it.
    return Velocity.SizeSquared() > Limit * Limit * 1.0001f;
}

float UMovementComponent::GetGravityZ() const
{
    const UWorld* World = GetWorld();
    const FPhysScene* Scene = World != nullptr ? World->GetPhysicsScene() : nullptr;
    return Scene != nullptr ? Scene->GetGravityZ() : -980.0f;
}

// ---- Moves ----

bool UMovementComponent::MoveUpdatedComponent(const FVector& Delta, const FQuat& NewRotation, bool bSweep,
                                              FHitResult* OutHit, ETeleportType Teleport)
{
    if (UpdatedComponent == nullptr)
    {
        // Clears the caller's hit so that an old blocking hit is not taken for the result of this
        // move.
        if (OutHit != nullptr)
        {
            *OutHit = FHitResult();
        }
        return false;
    }
    return UpdatedComponent->MoveComponent(ConstrainDirectionToPlane(Delta), NewRotation, bSweep, OutHit,
                                           MOVECOMP_NoFlags, Teleport);
}

bool UMovementComponent::MoveUpdatedComponent(const FVector& Delta, const FRotator& NewRotation, bool bSweep,
                                              FHitResult* OutHit, ETeleportType Teleport)
{
    return MoveUpdatedComponent(Delta, NewRotation.Quaternion(), bSweep, OutHit, Teleport);
}

bool UMovementComponent::SafeMoveUpdatedComponent(const FVector& Delta, const FQuat& NewRotation, bool bSweep,
                                                  FHitResult& OutHit, ETeleportType Teleport)
{
    return MoveUpdatedComponent(Delta, NewRotation, bSweep, &OutHit, Teleport);
}

FVector UMovementComponent::ComputeSlideVector(const FVector& Delta, float Time, const FVector& Normal,
                                               const FHitResult&) const
{
    // Removes the part of the move that goes into the surface. With Delta (10, 0, -10), Normal (0,
    // 0, 1) and Time 0.5, the dot product is -10, the remainder (10, 0, 0) and the result (5, 0,
    // 0).
    return ConstrainDirectionToPlane(Delta - Normal * FVector::DotProduct(Delta, Normal)) * Time;
}

// Returns how much of the move the slide used: Time when it ran free, Time * Hit.Time when it was
// blocked again, 0 when there was none. With Time 0.5 and a second hit at 0.4 that is 0.2.
float UMovementComponent::SlideAlongSurface(const FVector& Delta, float Time, const FVector& Normal, FHitResult& Hit,
                                            bool bHandleImpact)
{
    if (!Hit.bBlockingHit || UpdatedComponent == nullptr)
    {
        return 0.0f;
    }
    const FVector PlaneNormal = ConstrainNormalToPlane(Normal);
    const FVector SlideDelta = ComputeSlideVector(Delta, Time, PlaneNormal, Hit);
    // A slide that would stand still or go back against the wanted move is dropped, as when the
    // move runs straight into a wall.
    if (FVector::DotProduct(SlideDelta, Delta) <= 0.0f)
    {
        return 0.0f;
    }
    SafeMoveUpdatedComponent(SlideDelta, UpdatedComponent->GetComponentQuat(), true, Hit);
    if (Hit.bBlockingHit)
    {
        if (bHandleImpact)
        {
            HandleImpact(Hit, 0.0f, SlideDelta);
        }
        return Time * Hit.Time;
    }
    return Time;
}

void UMovementComponent::HandleImpact(const FHitResult&, float, const FVector&)
{
}

// ---- Plane constraint ----

void UMovementComponent::SetPlaneConstraintAxisSetting(EPlaneConstraintAxisSetting NewAxisSetting)
{
    PlaneConstraintAxisSetting = NewAxisSetting;
}

void UMovementComponent::SetPlaneConstraintNormal(FVector PlaneNormal)
{
    // A near-zero normal becomes the zero vector, which constrains nothing. The setting has to
    // switch to Custom, since the X, Y, Z and global settings ignore the stored normal.
    PlaneConstraintNormal = PlaneNormal.GetSafeNormal();
    PlaneConstraintAxisSetting = EPlaneConstraintAxisSetting::Custom;
}

FVector UMovementComponent::GetPlaneConstraintNormal() const
{
    switch (PlaneConstraintAxisSetting)
    {
    case EPlaneConstraintAxisSetting::Custom:
        return PlaneConstraintNormal;
    case EPlaneConstraintAxisSetting::X:
        return FVector(1.0f, 0.0f, 0.0f);
    case EPlaneConstraintAxisSetting::Y:
        return FVector(0.0f, 1.0f, 0.0f);
    case EPlaneConstraintAxisSetting::Z:
        return FVector(0.0f, 0.0f, 1.0f);
    case EPlaneConstraintAxisSetting::UseGlobalPhysicsSetting:
        return GlobalPlaneNormal();
    }
    return PlaneConstraintNormal;
}

FVector UMovementComponent::ConstrainDirectionToPlane(FVector Direction) const
{
    if (bConstrainToPlane)
    {
        const FVector Normal = GetPlaneConstraintNormal();
        Direction -= Normal * FVector::DotProduct(Direction, Normal);
    }
    return Direction;
}

FVector UMovementComponent::ConstrainLocationToPlane(FVector Location) const
{
    if (bConstrainToPlane)
    {
        const FVector Normal = GetPlaneConstraintNormal();
        // Only the distance from the plane through the origin point is removed. With origin (0, 2,
        // 0) and normal Y, the location (5, 7, 3) is 5 off the plane and becomes (5, 2, 3).
        Location -= Normal * FVector::DotProduct(Location - PlaneConstraintOrigin, Normal);
    }
    return Location;
}

FVector UMovementComponent::ConstrainNormalToPlane(FVector Normal) const
{
    // Projection shortens the normal, so it is scaled back to length 1: in a plane with normal Y,
    // (0.6, 0.8, 0) becomes (0.6, 0, 0) and then (1, 0, 0).
    return bConstrainToPlane ? ConstrainDirectionToPlane(Normal).GetSafeNormal() : Normal;
}

void UMovementComponent::SnapUpdatedComponentToPlane()
{
    if (UpdatedComponent != nullptr && bConstrainToPlane)
    {
        UpdatedComponent->SetWorldLocation(ConstrainLocationToPlane(UpdatedComponent->GetComponentLocation()));
    }
}
