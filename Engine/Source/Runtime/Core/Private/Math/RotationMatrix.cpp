/*
 * Builds rotation matrices, with the axes as rows, from a rotator, a quaternion or one or two
 * directions. MakeFromX and MakeFromXZ share one builder: they normalize X, pick an up hint that
 * is not parallel to it, and get Y and Z from cross products.
 */
#include "Math/RotationMatrix.h"

FRotationMatrix::FRotationMatrix(const FRotator& Rot)
{
    float SP, CP, SY, CY, SR, CR;
    // Sine and cosine repeat every 360 degrees, so the exact fmod keeps the result and spares
    // large angles the rounding of the conversion to radians.
    FMath::SinCos(&SP, &CP, FMath::DegreesToRadians(std::fmod(Rot.Pitch, 360.0f)));
    FMath::SinCos(&SY, &CY, FMath::DegreesToRadians(std::fmod(Rot.Yaw, 360.0f)));
    FMath::SinCos(&SR, &CR, FMath::DegreesToRadians(std::fmod(Rot.Roll, 360.0f)));

    // Rows: the forward, right and up axes after roll, then pitch, then yaw.
    SetAxis(0, FVector(CP * CY, CP * SY, SP));
    SetAxis(1, FVector(SR * SP * CY - CR * SY, SR * SP * SY + CR * CY, -SR * CP));
    SetAxis(2, FVector(-(CR * SP * CY + SR * SY), CY * SR - CR * SP * SY, CR * CP));
}

FMatrix FRotationMatrix::Make(const FQuat& Rot)
{
    // Rot must have unit length, or the rows would not be unit axes. A quarter turn about Z has Z
    // = W = 0.707, so ZZ and WZ are 1 and the X row becomes (0, 1, 0).
    const float X2 = Rot.X + Rot.X;
    const float Y2 = Rot.Y + Rot.Y;
    const float Z2 = Rot.Z + Rot.Z;
    const float XX = Rot.X * X2;
    const float XY = Rot.X * Y2;
    const float XZ = Rot.X * Z2;
    const float YY = Rot.Y * Y2;
    const float YZ = Rot.Y * Z2;
    const float ZZ = Rot.Z * Z2;
    const float WX = Rot.W * X2;
    const float WY = Rot.W * Y2;
    const float WZ = Rot.W * Z2;

    return FMatrix(FVector(1.0f - (YY + ZZ), XY + WZ, XZ - WY),
                   FVector(XY - WZ, 1.0f - (XX + ZZ), YZ + WX),
                   FVector(XZ + WY, YZ - WX, 1.0f - (XX + YY)),
                   FVector::ZeroVector);
}

namespace
{
// World Z, or world X for an axis that points (nearly) straight up or down.
FVector UpHintFor(const FVector& UnitAxis)
{
    // As the axis nears the vertical, its cross product with world Z shrinks to nothing and no
    // longer gives a direction for Y.
    return (FMath::Abs(UnitAxis.Z) < (1.0f - KINDA_SMALL_NUMBER)) ? FVector::UpVector : FVector::ForwardVector;
}

// The rotation with X along NewX and Y perpendicular to both NewX and ZHint.
FMatrix MakeFromXAndUp(const FVector& NewX, const FVector& ZHint)
{
    // X = (1, 0, 0) with the hint (0, 0, 1) gives Y = (0, 1, 0) and Z = (0, 0, 1). A slanted hint
    // is bent: X is kept and Z becomes perpendicular to it.
    const FVector NewY = (ZHint ^ NewX).GetSafeNormal();
    const FVector NewZ = NewX ^ NewY;
    return FMatrix(NewX, NewY, NewZ, FVector::ZeroVector);
}
}

FMatrix FRotationMatrix::MakeFromX(const FVector& XAxis)
{
    const FVector NewX = XAxis.GetSafeNormal();
    return MakeFromXAndUp(NewX, UpHintFor(NewX));
}

FMatrix FRotationMatrix::MakeFromXZ(const FVector& XAxis, const FVector& ZAxis)
{
    const FVector NewX = XAxis.GetSafeNormal();
    const FVector Norm = ZAxis.GetSafeNormal();
    // A zero ZAxis, or one along or against X, leaves Y undefined, so the default hint replaces
    // it.
    const bool bUnusable = Norm.IsZero() || FMath::IsNearlyEqual(FMath::Abs(NewX | Norm), 1.0f, KINDA_SMALL_NUMBER);
    return MakeFromXAndUp(NewX, bUnusable ? UpHintFor(NewX) : Norm);
}
