/*
 * Holds an X/Y pair by value and does its arithmetic component by component, with no shared
 * mutable state. Binary operators return a new vector, while the compound ones change the object
 * and return it for chaining. Lengths and distances all come down to SizeSquared, with a square
 * root taken only in Size. Equality is exact, so computed results are better compared through
 * Equals or IsNearlyZero, which take a tolerance.
 */
#pragma once

// A 2-D vector of floats: viewport sizes, mouse positions, texture coordinates.

#include "CoreTypes.h"
#include "Math/IntPoint.h"
#include "Math/MathUtility.h"

struct FVector2D
{
    float X = 0.0f;
    float Y = 0.0f;

    // Only declared here, because a constexpr member of type FVector2D needs the complete type;
    // the definitions follow the struct.
    static const FVector2D ZeroVector;
    // Both components are 1, so its length is about 1.414, not 1.
    static const FVector2D UnitVector;

    constexpr FVector2D() = default;
    constexpr FVector2D(float InX, float InY) : X(InX), Y(InY) {}
    // The tag's value is ignored: ForceInit and ForceInitToZero both leave the member initialisers
    // to set zero.
    constexpr explicit FVector2D(EForceInit) {}
    // Explicit because a float holds every integer exactly only up to 16777216 in magnitude;
    // larger coordinates may round.
    constexpr explicit FVector2D(const FIntPoint& Point)
        : X(static_cast<float>(Point.X)), Y(static_cast<float>(Point.Y))
    {
    }

    [[nodiscard]] constexpr bool operator==(const FVector2D& V) const { return X == V.X && Y == V.Y; }
    [[nodiscard]] constexpr bool operator!=(const FVector2D& V) const { return !(*this == V); }

    [[nodiscard]] constexpr FVector2D operator-() const { return {-X, -Y}; }
    [[nodiscard]] constexpr FVector2D operator+(const FVector2D& V) const { return {X + V.X, Y + V.Y}; }
    [[nodiscard]] constexpr FVector2D operator-(const FVector2D& V) const { return {X - V.X, Y - V.Y}; }
    [[nodiscard]] constexpr FVector2D operator*(const FVector2D& V) const { return {X * V.X, Y * V.Y}; }
    [[nodiscard]] constexpr FVector2D operator/(const FVector2D& V) const { return {X / V.X, Y / V.Y}; }
    [[nodiscard]] constexpr FVector2D operator*(float Scale) const { return {X * Scale, Y * Scale}; }
    [[nodiscard]] constexpr FVector2D operator/(float Scale) const { return {X / Scale, Y / Scale}; }

    constexpr FVector2D& operator+=(const FVector2D& V)
    {
        X += V.X;
        Y += V.Y;
        return *this;
    }

    constexpr FVector2D& operator-=(const FVector2D& V)
    {
        X -= V.X;
        Y -= V.Y;
        return *this;
    }

    constexpr FVector2D& operator*=(float Scale)
    {
        X *= Scale;
        Y *= Scale;
        return *this;
    }

    // Scale is a copy, so V /= V.X divides both components by the old X: (2, 6) becomes (1, 3). A
    // reference would see X already changed to 1.
    constexpr FVector2D& operator/=(float Scale)
    {
        X /= Scale;
        Y /= Scale;
        return *this;
    }

    [[nodiscard]] float& operator[](int32 Index)
    {
        check(Index >= 0 && Index < 2);
        return Index == 0 ? X : Y;
    }

    [[nodiscard]] float operator[](int32 Index) const
    {
        check(Index >= 0 && Index < 2);
        return Index == 0 ? X : Y;
    }

    [[nodiscard]] static constexpr float DotProduct(const FVector2D& A, const FVector2D& B)
    {
        return A.X * B.X + A.Y * B.Y;
    }

    // The Z of the 3-D cross product of (A, 0) and (B, 0).
    [[nodiscard]] static constexpr float CrossProduct(const FVector2D& A, const FVector2D& B)
    {
        // The sign gives the turn from A to B: (1, 0) with (0, 1) gives 1, swapping them gives -1,
        // and parallel vectors give 0.
        return A.X * B.Y - A.Y * B.X;
    }

    [[nodiscard]] static float Distance(const FVector2D& A, const FVector2D& B) { return (B - A).Size(); }
    // Avoids the square root; compare the result with a squared range, such as 25 for a distance
    // of 5.
    [[nodiscard]] static constexpr float DistSquared(const FVector2D& A, const FVector2D& B)
    {
        return (B - A).SizeSquared();
    }

    [[nodiscard]] constexpr float SizeSquared() const { return X * X + Y * Y; }
    [[nodiscard]] float Size() const { return FMath::Sqrt(SizeSquared()); }

    // The unit vector in this direction, or zero when the squared size is below Tolerance.
    [[nodiscard]] FVector2D GetSafeNormal(float Tolerance = SMALL_NUMBER) const
    {
        return MathPrivate::SafeNormal(*this, Tolerance);
    }

    // Each axis is tested on its own and the bound is inclusive, so points may lie up to about
    // 1.414 times Tolerance apart. A NaN component makes it false.
    [[nodiscard]] bool Equals(const FVector2D& V, float Tolerance = KINDA_SMALL_NUMBER) const
    {
        return FMath::Abs(X - V.X) <= Tolerance && FMath::Abs(Y - V.Y) <= Tolerance;
    }

    [[nodiscard]] bool IsNearlyZero(float Tolerance = KINDA_SMALL_NUMBER) const
    {
        return FMath::Abs(X) <= Tolerance && FMath::Abs(Y) <= Tolerance;
    }

    [[nodiscard]] constexpr bool IsZero() const { return X == 0.0f && Y == 0.0f; }

    // May mix the inputs: (1, 5) and (3, 2) give (1, 2), the lower corner of the box around both.
    [[nodiscard]] constexpr FVector2D ComponentMin(const FVector2D& V) const
    {
        return {FMath::Min(X, V.X), FMath::Min(Y, V.Y)};
    }

    [[nodiscard]] constexpr FVector2D ComponentMax(const FVector2D& V) const
    {
        return {FMath::Max(X, V.X), FMath::Max(Y, V.Y)};
    }
};

// A free function, since a member operator cannot have a float as its left operand.
[[nodiscard]] constexpr FVector2D operator*(float Scale, const FVector2D& V)
{
    return V * Scale;
}

inline constexpr FVector2D FVector2D::ZeroVector(0.0f, 0.0f);
inline constexpr FVector2D FVector2D::UnitVector(1.0f, 1.0f);
