/*
 * Holds a list of camera-facing material sprites and derives one bound for them all. Changes to
 * the list refresh that bound, while swapping a material leaves it alone because materials play no
 * part in the size.
 */
#include "Components/MaterialBillboardComponent.h"

#include "Components/SpriteBounds.h"
#include "Engine/CollisionProfile.h"

UMaterialBillboardComponent::UMaterialBillboardComponent()
{
    // Replaces the custom profile that the primitive constructor starts with. The component isn't
    // registered yet, so no physics scene is touched.
    SetCollisionProfileName(UCollisionProfile::NoCollision_ProfileName);
}

UMaterialBillboardComponent::UMaterialBillboardComponent(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    SetCollisionProfileName(UCollisionProfile::NoCollision_ProfileName);
}

void UMaterialBillboardComponent::AddElement(UMaterialInterface* Material, UCurveFloat* DistanceToOpacityCurve,
                                             bool bSizeIsInScreenSpace, float BaseSizeX, float BaseSizeY,
                                             UCurveFloat* DistanceToSizeCurve)
{
    FMaterialSpriteElement Element;
    Element.Material = Material;
    Element.DistanceToOpacityCurve = DistanceToOpacityCurve;
    Element.bSizeIsInScreenSpace = bSizeIsInScreenSpace;
    Element.BaseSizeX = BaseSizeX;
    Element.BaseSizeY = BaseSizeY;
    Element.DistanceToSizeCurve = DistanceToSizeCurve;
    Elements.Add(Element);
    UpdateBounds();
}

void UMaterialBillboardComponent::SetElements(const TArray<FMaterialSpriteElement>& NewElements)
{
    Elements = NewElements;
    UpdateBounds();
}

UMaterialInterface* UMaterialBillboardComponent::GetMaterial(int32 ElementIndex) const
{
    // An index outside the list gives null here and is ignored by SetMaterial.
    return Elements.IsValidIndex(ElementIndex) ? Elements[ElementIndex].Material : nullptr;
}

void UMaterialBillboardComponent::SetMaterial(int32 ElementIndex, UMaterialInterface* Material)
{
    if (Elements.IsValidIndex(ElementIndex))
    {
        Elements[ElementIndex].Material = Material;
    }
}

FBoxSphereBounds UMaterialBillboardComponent::CalcBounds(const FTransform& LocalToWorld) const
{
    float LargestSize = 0.0f;
    for (const FMaterialSpriteElement& Element : Elements)
    {
        // Screen-space sizes aren't world units, so they can't widen the bounds. With world sizes
        // 32 by 64 and 20 by 10 the largest is 64, and half of it, 32, is passed on; with no
        // world-sized element it is 0.
        if (!Element.bSizeIsInScreenSpace)
        {
            LargestSize = FMath::Max(LargestSize, FMath::Max(Element.BaseSizeX, Element.BaseSizeY));
        }
    }
    return FacingSpriteBounds(LocalToWorld, LargestSize * 0.5f);
}
