/*
 * Builds a bounds whose sphere reaches the corners of the box, and moves bounds through a matrix.
 * The FTransform overload first becomes a matrix, so both share one path.
 */
#include "Math/BoxSphereBounds.h"

#include "BoundsTransform.h"
#include "Math/Matrix.h"
#include "Math/Transform.h"

FBoxSphereBounds::FBoxSphereBounds(const FBox& Box)
{
    Box.GetCenterAndExtents(Origin, BoxExtent);
    SphereRadius = BoxExtent.Size();
}

FBoxSphereBounds FBoxSphereBounds::TransformBy(const FMatrix& M) const
{
    const float MaxAxisScaleSquared =
        FMath::Max(FMath::Max(M.GetScaledAxis(EAxis::X).SizeSquared(), M.GetScaledAxis(EAxis::Y).SizeSquared()),
                   M.GetScaledAxis(EAxis::Z).SizeSquared());
    // For axis scales 1, 2 and 3 the radius is multiplied by 3, the largest.
    return FBoxSphereBounds(M.TransformPosition(Origin), TransformBoxExtent(M, BoxExtent),
                            SphereRadius * FMath::Sqrt(MaxAxisScaleSquared));
}

FBoxSphereBounds FBoxSphereBounds::TransformBy(const FTransform& M) const
{
    return TransformBy(M.ToMatrixWithScale());
}
