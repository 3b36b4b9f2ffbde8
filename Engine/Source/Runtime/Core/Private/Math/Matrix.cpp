/*
 * Implements 4x4 matrix arithmetic for row vectors: rows 0 to 2 hold the axes and row 3 the
 * origin, so A * B applies A first and then B. TransformVector uses the 3x3 part,
 * TransformPosition adds the origin, and column 3 takes no part in either. Rotator and ToQuat read
 * a rotation back out of the axes.
 */
#include "Math/Matrix.h"

#include "Math/Quat.h"
#include "Math/RotationMatrix.h"
#include "Math/Rotator.h"

bool FMatrix::operator==(const FMatrix& Other) const
{
    // An exact comparison, in which 0 equals -0 and a NaN element makes a matrix unequal even to
    // itself.
    for (int32 Row = 0; Row < 4; ++Row)
    {
        for (int32 Col = 0; Col < 4; ++Col)
        {
            if (M[Row][Col] != Other.M[Row][Col])
            {
                return false;
            }
        }
    }
    return true;
}

bool FMatrix::Equals(const FMatrix& Other, float Tolerance) const
{
    for (int32 Row = 0; Row < 4; ++Row)
    {
        for (int32 Col = 0; Col < 4; ++Col)
        {
            if (FMath::Abs(M[Row][Col] - Other.M[Row][Col]) > Tolerance)
            {
                return false;
            }
        }
    }
    return true;
}

FMatrix FMatrix::operator*(const FMatrix& Other) const
{
    FMatrix Result;
    for (int32 Row = 0; Row < 4; ++Row)
    {
        for (int32 Col = 0; Col < 4; ++Col)
        {
            Result.M[Row][Col] = M[Row][0] * Other.M[0][Col] + M[Row][1] * Other.M[1][Col] +
                                 M[Row][2] * Other.M[2][Col] + M[Row][3] * Other.M[3][Col];
        }
    }
    return Result;
}

FMatrix FMatrix::GetTransposed() const
{
    FMatrix Result;
    for (int32 Row = 0; Row < 4; ++Row)
    {
        for (int32 Col = 0; Col < 4; ++Col)
        {
            Result.M[Row][Col] = M[Col][Row];
        }
    }
    return Result;
}

FVector FMatrix::TransformPosition(const FVector& V) const
{
    return TransformVector(V) + GetOrigin();
}

// Sums the three axes weighted by the components of V, so rotation and scale apply but translation
// does not.
FVector FMatrix::TransformVector(const FVector& V) const
{
    return FVector(V.X * M[0][0] + V.Y * M[1][0] + V.Z * M[2][0],
                   V.X * M[0][1] + V.Y * M[1][1] + V.Z * M[2][1],
                   V.X * M[0][2] + V.Y * M[1][2] + V.Z * M[2][2]);
}

FVector FMatrix::GetScaledAxis(EAxis::Type Axis) const
{
    switch (Axis)
    {
    case EAxis::X:
        return FVector(M[0][0], M[0][1], M[0][2]);
    case EAxis::Y:
        return FVector(M[1][0], M[1][1], M[1][2]);
    case EAxis::Z:
        return FVector(M[2][0], M[2][1], M[2][2]);
    case EAxis::None:
        break;
    }
    checkNoEntry();
}

void FMatrix::SetAxis(int32 Index, const FVector& Axis)
{
    // Row 3 is the origin and has its own setter. Column 3 keeps its old value in both.
    check(Index >= 0 && Index < 3);
    M[Index][0] = Axis.X;
    M[Index][1] = Axis.Y;
    M[Index][2] = Axis.Z;
}

void FMatrix::SetOrigin(const FVector& Origin)
{
    M[3][0] = Origin.X;
    M[3][1] = Origin.Y;
    M[3][2] = Origin.Z;
}

FRotator FMatrix::Rotator() const
{
    const FVector XAxis = GetScaledAxis(EAxis::X);
    const FVector YAxis = GetScaledAxis(EAxis::Y);
    const FVector ZAxis = GetScaledAxis(EAxis::Z);

    // Atan2 depends on the ratio of its arguments, so the length of the X axis cancels out. An X
    // axis of (1, 1, 0) gives pitch 0 and yaw 45.
    FRotator Result(FMath::RadiansToDegrees(FMath::Atan2(XAxis.Z, XAxis.Size2D())),
                    FMath::RadiansToDegrees(FMath::Atan2(XAxis.Y, XAxis.X)), 0.0f);

    // The roll is the turn about X that takes the Y axis of the roll-free rotation to ours.
    const FVector RollFreeYAxis = FRotationMatrix(Result).GetScaledAxis(EAxis::Y);
    // Z and Y measured along the roll-free Y axis are the sine and cosine of the roll. With pitch
    // and yaw 0 and a roll of 90, Y is (0, 0, -1) and Z is (0, 1, 0), which gives atan2(1, 0) =
    // 90. Result must still have roll 0 when that axis is built.
    Result.Roll = FMath::RadiansToDegrees(FMath::Atan2(ZAxis | RollFreeYAxis, YAxis | RollFreeYAxis));
    return Result;
}

// The formulas below hold for perpendicular axes of unit length, so scale has to be removed before
// the call.
FQuat FMatrix::ToQuat() const
{
    // A collapsed axis carries no rotation.
    if (GetScaledAxis(EAxis::X).IsNearlyZero() || GetScaledAxis(EAxis::Y).IsNearlyZero() ||
        GetScaledAxis(EAxis::Z).IsNearlyZero())
    {
        return FQuat::Identity;
    }

    // Take the root from the largest of W, X, Y, Z to keep the division well away from 0.
    FQuat Result;
    const float Trace = M[0][0] + M[1][1] + M[2][2];
    // For a unit quaternion the trace is 4W^2 - 1, so a positive one means that W is above 0.5 in
    // size. Identity has trace 3, which gives Root 2 and W 1.
    if (Trace > 0.0f)
    {
        const float Root = FMath::Sqrt(Trace + 1.0f);
        const float Scale = 0.5f / Root;
        // Root is 2W and Scale is 1 / (4W). The difference M[1][2] - M[2][1] is 4WX, so the
        // product leaves X; Y and Z follow the same way.
        Result = FQuat((M[1][2] - M[2][1]) * Scale, (M[2][0] - M[0][2]) * Scale, (M[0][1] - M[1][0]) * Scale,
                       0.5f * Root);
    }
    else if (M[0][0] >= M[1][1] && M[0][0] >= M[2][2])
    {
        // The sum under the root is 4X^2. A half turn about X has the diagonal 1, -1, -1, so Root
        // is 2 and X is 1, where W is 0 and could not be divided by.
        const float Root = FMath::Sqrt(M[0][0] - M[1][1] - M[2][2] + 1.0f);
        const float Scale = 0.5f / Root;
        Result = FQuat(0.5f * Root, (M[0][1] + M[1][0]) * Scale, (M[0][2] + M[2][0]) * Scale,
                       (M[1][2] - M[2][1]) * Scale);
    }
    else if (M[1][1] >= M[2][2])
    {
        // With Y as the divisor, sums of mirrored elements give X and Z, and the difference gives
        // W.
        const float Root = FMath::Sqrt(M[1][1] - M[0][0] - M[2][2] + 1.0f);
        const float Scale = 0.5f / Root;
        Result = FQuat((M[0][1] + M[1][0]) * Scale, 0.5f * Root, (M[1][2] + M[2][1]) * Scale,
                       (M[2][0] - M[0][2]) * Scale);
    }
    else
    {
        const float Root = FMath::Sqrt(M[2][2] - M[0][0] - M[1][1] + 1.0f);
        const float Scale = 0.5f / Root;
        Result = FQuat((M[0][2] + M[2][0]) * Scale, (M[1][2] + M[2][1]) * Scale, 0.5f * Root,
                       (M[0][1] - M[1][0]) * Scale);
    }
    // Takes out the small error in length left by rounding.
    Result.Normalize();
    return Result;
}
