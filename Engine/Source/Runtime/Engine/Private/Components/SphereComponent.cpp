#include "Components/SphereComponent.h"

#include "PhysicsEngine/CollisionGeometry.h"

USphereComponent::USphereComponent() = default;

USphereComponent::USphereComponent(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

void USphereComponent::SetSphereRadius(float InSphereRadius, bool bUpdateOverlaps)
{
    SphereRadius = FMath::Max(0.0f, InSphereRadius);
    UpdateBounds();
    RecreatePhysicsState(bUpdateOverlaps);
}

void USphereComponent::GetCollisionGeometry(const FTransform& WorldTransform, FCollisionGeometry& OutGeometry) const
{
    OutGeometry.AddSphere(WorldTransform.GetLocation(), SphereRadius * GetShapeScale(WorldTransform));
}

float USphereComponent::GetScaledSphereRadius() const
{
    return SphereRadius * GetShapeScale();
}

FBoxSphereBounds USphereComponent::CalcBounds(const FTransform& LocalToWorld) const
{
    return FBoxSphereBounds(FVector::ZeroVector, FVector(SphereRadius), SphereRadius).TransformBy(LocalToWorld);
}
