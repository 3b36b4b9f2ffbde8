#pragma once

// A 4x4 matrix of floats for row vectors: a point P maps to P * M, so the rows
// 0, 1 and 2 are the images of the X, Y and Z axes and row 3 is the translation.
// A * B applies A first, then B.

#include "CoreTypes.h"
#include "Math/Axis.h"
#include "Math/Vector.h"

struct FQuat;
struct FRotator;

struct FMatrix
{
    float M[4][4] = {
        {1.0f, 0.0f, 0.0f, 0.0f},
        {0.0f, 1.0f, 0.0f, 0.0f},
        {0.0f, 0.0f, 1.0f, 0.0f},
        {0.0f, 0.0f, 0.0f, 1.0f},
    };

    static const FMatrix Identity;

    constexpr FMatrix() = default;

    // The matrix with the given axis rows and translation row (last column 0, 0, 0, 1).
    constexpr FMatrix(const FVector& InX, const FVector& InY, const FVector& InZ, const FVector& InW)
        : M{{InX.X, InX.Y, InX.Z, 0.0f},
            {InY.X, InY.Y, InY.Z, 0.0f},
            {InZ.X, InZ.Y, InZ.Z, 0.0f},
            {InW.X, InW.Y, InW.Z, 1.0f}}
    {
    }

    [[nodiscard]] bool operator==(const FMatrix& Other) const;
    [[nodiscard]] bool operator!=(const FMatrix& Other) const { return !(*this == Other); }
    [[nodiscard]] bool Equals(const FMatrix& Other, float Tolerance = KINDA_SMALL_NUMBER) const;

    [[nodiscard]] FMatrix operator*(const FMatrix& Other) const;
    FMatrix& operator*=(const FMatrix& Other) { return *this = *this * Other; }

    [[nodiscard]] FMatrix GetTransposed() const;

    // The point P * M (with W = 1): rotated, scaled and translated.
    [[nodiscard]] FVector TransformPosition(const FVector& V) const;

    // The direction V * M (with W = 0): rotated and scaled, not translated.
    [[nodiscard]] FVector TransformVector(const FVector& V) const;

    // The image of an axis, with the matrix's scale.
    [[nodiscard]] FVector GetScaledAxis(EAxis::Type Axis) const;
    [[nodiscard]] FVector GetUnitAxis(EAxis::Type Axis) const { return GetScaledAxis(Axis).GetSafeNormal(); }
    void SetAxis(int32 Index, const FVector& Axis);

    [[nodiscard]] FVector GetOrigin() const { return {M[3][0], M[3][1], M[3][2]}; }
    void SetOrigin(const FVector& Origin);

    // The rotation of the axis rows, with any scale removed. Pitch and yaw come from
    // the X row, roll from how the Y and Z rows turn about it.
    [[nodiscard]] FRotator Rotator() const;

    // The rotation of the axis rows as a quaternion; the rows must be orthonormal.
    [[nodiscard]] FQuat ToQuat() const;
};

inline constexpr FMatrix FMatrix::Identity{};
