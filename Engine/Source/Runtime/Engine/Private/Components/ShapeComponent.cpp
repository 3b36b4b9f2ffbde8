#include "Components/ShapeComponent.h"

#include "Engine/CollisionProfile.h"

UShapeComponent::UShapeComponent()
{
    SetCollisionProfileName(UCollisionProfile::BlockAllDynamic_ProfileName);
}

UShapeComponent::UShapeComponent(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    SetCollisionProfileName(UCollisionProfile::BlockAllDynamic_ProfileName);
}

float UShapeComponent::GetShapeScale() const
{
    return GetShapeScale(GetComponentTransform());
}

float UShapeComponent::GetShapeScale(const FTransform& Transform)
{
    return Transform.GetScale3D().GetAbs().GetMin();
}
