#pragma once

// Shared by the box and the bounds: the half-size of the axis-aligned box around
// a box of half-size Extent mapped by M (scale and rotation only).

#include "Math/Matrix.h"

inline FVector TransformBoxExtent(const FMatrix& M, const FVector& Extent)
{
    return M.GetScaledAxis(EAxis::X).GetAbs() * Extent.X + M.GetScaledAxis(EAxis::Y).GetAbs() * Extent.Y +
           M.GetScaledAxis(EAxis::Z).GetAbs() * Extent.Z;
}
