#pragma once

// Rotation matrices: from a rotator or quaternion, or built around given axes.

#include "CoreTypes.h"
#include "Math/Matrix.h"
#include "Math/Quat.h"
#include "Math/Rotator.h"
#include "Math/Vector.h"

struct FRotationMatrix : public FMatrix
{
    explicit FRotationMatrix(const FRotator& Rot);

    [[nodiscard]] static FMatrix Make(const FRotator& Rot) { return FRotationMatrix(Rot); }
    [[nodiscard]] static FMatrix Make(const FQuat& Rot);

    // The rotation whose X axis points along XAxis, with roll chosen so that its Y
    // axis stays horizontal (world Z as the up hint; world X when XAxis is vertical).
    // A zero XAxis gives a matrix whose Rotator() is zero.
    [[nodiscard]] static FMatrix MakeFromX(const FVector& XAxis);

    // The rotation whose X axis points along XAxis and whose Z axis lies as close to
    // ZAxis as it can; when the two are parallel the up hint of MakeFromX is used.
    [[nodiscard]] static FMatrix MakeFromXZ(const FVector& XAxis, const FVector& ZAxis);
};
