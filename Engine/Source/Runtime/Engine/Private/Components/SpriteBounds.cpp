/*
 * Builds world bounds from location and scale alone, so rotation never changes them.
 */
#include "Components/SpriteBounds.h"

FBoxSphereBounds FacingSpriteBounds(const FTransform& LocalToWorld, float HalfSize)
{
    const FVector Extent(HalfSize * LocalToWorld.GetScale3D().GetAbsMax());
    return FBoxSphereBounds(LocalToWorld.GetLocation(), Extent, Extent.Size());
}
