#include "Components/BoxComponent.h"

UBoxComponent::UBoxComponent() = default;

UBoxComponent::UBoxComponent(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

void UBoxComponent::SetBoxExtent(FVector InBoxExtent, bool)
{
    BoxExtent = InBoxExtent;
    UpdateBounds();
}

FVector UBoxComponent::GetScaledBoxExtent() const
{
    return BoxExtent * GetComponentTransform().GetScale3D();
}

FBoxSphereBounds UBoxComponent::CalcBounds(const FTransform& LocalToWorld) const
{
    return FBoxSphereBounds(FVector::ZeroVector, BoxExtent, BoxExtent.Size()).TransformBy(LocalToWorld);
}
