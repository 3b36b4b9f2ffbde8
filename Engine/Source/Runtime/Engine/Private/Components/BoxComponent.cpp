/*
 * Provides a box shape whose extent, measured from the centre, feeds both its bounds and its
 * collision geometry.
 */
#include "Components/BoxComponent.h"

#include "PhysicsEngine/CollisionGeometry.h"

UBoxComponent::UBoxComponent() = default;

UBoxComponent::UBoxComponent(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

void UBoxComponent::SetBoxExtent(FVector InBoxExtent, bool bUpdateOverlaps)
{
    BoxExtent = InBoxExtent;
    // The new extent must be stored before the bounds and physics state are rebuilt from it.
    UpdateBounds();
    RecreatePhysicsState(bUpdateOverlaps);
}

void UBoxComponent::GetCollisionGeometry(const FTransform& WorldTransform, FCollisionGeometry& OutGeometry) const
{
    OutGeometry.AddBox(WorldTransform, BoxExtent);
}

FVector UBoxComponent::GetScaledBoxExtent() const
{
    return BoxExtent * GetComponentTransform().GetScale3D();
}

FBoxSphereBounds UBoxComponent::CalcBounds(const FTransform& LocalToWorld) const
{
    // The radius reaches the corners: an extent of (3, 4, 12) gives 13.
    return FBoxSphereBounds(FVector::ZeroVector, BoxExtent, BoxExtent.Size()).TransformBy(LocalToWorld);
}
