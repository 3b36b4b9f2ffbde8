/*
 * Keeps an upright capsule as a radius and a half-height measured from the centre to a pole, and
 * turns it into bounds and collision geometry. The setters all go through SetCapsuleSize, which
 * refreshes the bounds and the physics body together.
 */
#include "Components/CapsuleComponent.h"

#include "PhysicsEngine/CollisionGeometry.h"

UCapsuleComponent::UCapsuleComponent() = default;

UCapsuleComponent::UCapsuleComponent(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

void UCapsuleComponent::SetCapsuleSize(float InRadius, float InHalfHeight, bool bUpdateOverlaps)
{
    CapsuleRadius = FMath::Max(0.0f, InRadius);
    // The half-height includes the cap, so it can't drop below the radius: radius 50 with
    // half-height 40 is stored as 50 and 50, a sphere. A smaller radius later doesn't bring the 40
    // back.
    CapsuleHalfHeight = FMath::Max(CapsuleRadius, InHalfHeight);
    UpdateBounds();
    RecreatePhysicsState(bUpdateOverlaps);
}

void UCapsuleComponent::GetCollisionGeometry(const FTransform& WorldTransform, FCollisionGeometry& OutGeometry) const
{
    const float Scale = GetShapeScale(WorldTransform);
    const float Radius = CapsuleRadius * Scale;
    // Half the line between the cap centres: radius 34 and half-height 88 at scale 2 give 108, and
    // the radius of 68 brings the pole to 176.
    const FVector HalfSegment = WorldTransform.GetUnitAxis(EAxis::Z) * ((CapsuleHalfHeight - CapsuleRadius) * Scale);
    OutGeometry.AddCapsule(WorldTransform.GetLocation() + HalfSegment, WorldTransform.GetLocation() - HalfSegment,
                           Radius);
}

void UCapsuleComponent::SetCapsuleRadius(float InRadius, bool bUpdateOverlaps)
{
    SetCapsuleSize(InRadius, CapsuleHalfHeight, bUpdateOverlaps);
}

void UCapsuleComponent::SetCapsuleHalfHeight(float InHalfHeight, bool bUpdateOverlaps)
{
    SetCapsuleSize(CapsuleRadius, InHalfHeight, bUpdateOverlaps);
}

float UCapsuleComponent::GetScaledCapsuleRadius() const
{
    return CapsuleRadius * GetShapeScale();
}

float UCapsuleComponent::GetScaledCapsuleHalfHeight() const
{
    return CapsuleHalfHeight * GetShapeScale();
}

FBoxSphereBounds UCapsuleComponent::CalcBounds(const FTransform& LocalToWorld) const
{
    // The caps are inside the half-height, so the sphere about the centre through the poles holds it all.
    const FVector Extent(CapsuleRadius, CapsuleRadius, CapsuleHalfHeight);
    return FBoxSphereBounds(FVector::ZeroVector, Extent, CapsuleHalfHeight).TransformBy(LocalToWorld);
}
