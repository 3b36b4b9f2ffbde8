#include "Components/SphereComponent.h"

USphereComponent::USphereComponent() = default;

USphereComponent::USphereComponent(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

void USphereComponent::SetSphereRadius(float InSphereRadius, bool)
{
    SphereRadius = FMath::Max(0.0f, InSphereRadius);
    UpdateBounds();
}

float USphereComponent::GetScaledSphereRadius() const
{
    return SphereRadius * GetShapeScale();
}

FBoxSphereBounds USphereComponent::CalcBounds(const FTransform& LocalToWorld) const
{
    return FBoxSphereBounds(FVector::ZeroVector, FVector(SphereRadius), SphereRadius).TransformBy(LocalToWorld);
}
