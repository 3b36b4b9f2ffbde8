/*
 * Sets up an arrow component without collision and derives its colour and bounds from its
 * properties.
 */
#include "Components/ArrowComponent.h"

#include "Engine/CollisionProfile.h"

UArrowComponent::UArrowComponent()
    : bIsScreenSizeScaled(false)
{
    SetCollisionProfileName(UCollisionProfile::NoCollision_ProfileName);
}

UArrowComponent::UArrowComponent(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer), bIsScreenSizeScaled(false)
{
    SetCollisionProfileName(UCollisionProfile::NoCollision_ProfileName);
}

void UArrowComponent::SetArrowColor(FLinearColor NewColor)
{
    // Passing true applies the sRGB curve during the conversion.
    ArrowColor = NewColor.ToFColor(true);
}

FBoxSphereBounds UArrowComponent::CalcBounds(const FTransform& LocalToWorld) const
{
    const float Length = ArrowLength * ArrowSize;
    // The box runs forward along X from the origin: a length of 80 gives 10 to each side in Y and
    // Z.
    const float HalfWidth = Length * 0.125f;
    const FBox LocalBox(FVector(0.0f, -HalfWidth, -HalfWidth), FVector(Length, HalfWidth, HalfWidth));
    return FBoxSphereBounds(LocalBox).TransformBy(LocalToWorld);
}
