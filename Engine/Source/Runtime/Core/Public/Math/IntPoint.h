/*
 * Stores an integer pair and does exact, per-component arithmetic on it. The binary operators
 * return new points, while the compound ones change the point in place and return it for chaining.
 * Nothing here widens beyond int32, so callers must keep results in range.
 */
#pragma once

// A point or size in whole units: screen resolutions, pixel positions.

#include "CoreTypes.h"
#include "Math/MathUtility.h"

struct FIntPoint
{
    int32 X = 0;
    int32 Y = 0;

    // Only declared here because the type is still incomplete inside its own body; the constexpr
    // definitions follow the struct.
    static const FIntPoint ZeroValue;
    // Arithmetic gives this marker no special treatment, so compare against it before computing.
    static const FIntPoint NoneValue;

    constexpr FIntPoint() = default;
    constexpr FIntPoint(int32 InX, int32 InY) : X(InX), Y(InY) {}
    constexpr explicit FIntPoint(EForceInit) {}

    [[nodiscard]] constexpr bool operator==(const FIntPoint& Other) const = default;

    [[nodiscard]] constexpr FIntPoint operator+(const FIntPoint& Other) const { return {X + Other.X, Y + Other.Y}; }
    [[nodiscard]] constexpr FIntPoint operator-(const FIntPoint& Other) const { return {X - Other.X, Y - Other.Y}; }
    [[nodiscard]] constexpr FIntPoint operator*(int32 Scale) const { return {X * Scale, Y * Scale}; }

    // Integer division toward zero; dividing by zero is a broken invariant.
    [[nodiscard]] FIntPoint operator/(int32 Divisor) const
    {
        check(Divisor != 0);
        // Each component drops its fraction: (-7, 7) / 2 gives (-3, 3).
        return {X / Divisor, Y / Divisor};
    }

    constexpr FIntPoint& operator+=(const FIntPoint& Other)
    {
        X += Other.X;
        Y += Other.Y;
        return *this;
    }

    constexpr FIntPoint& operator-=(const FIntPoint& Other)
    {
        X -= Other.X;
        Y -= Other.Y;
        return *this;
    }

    // Returns a reference, so assigning through the index changes the point itself.
    [[nodiscard]] int32& operator[](int32 Index)
    {
        check(Index >= 0 && Index < 2);
        return Index == 0 ? X : Y;
    }

    [[nodiscard]] int32 operator[](int32 Index) const
    {
        check(Index >= 0 && Index < 2);
        return Index == 0 ? X : Y;
    }

    [[nodiscard]] constexpr int32 GetMax() const { return FMath::Max(X, Y); }
    [[nodiscard]] constexpr int32 GetMin() const { return FMath::Min(X, Y); }
    // The sum must stay below 2^31: (32767, 32767) fits, (32768, 32768) overflows.
    [[nodiscard]] constexpr int32 SizeSquared() const { return X * X + Y * Y; }

    // Axes are chosen independently, so (1920, 1080) with (1280, 1440) gives (1280, 1080), which
    // is neither input.
    [[nodiscard]] constexpr FIntPoint ComponentMin(const FIntPoint& Other) const
    {
        return {FMath::Min(X, Other.X), FMath::Min(Y, Other.Y)};
    }

    [[nodiscard]] constexpr FIntPoint ComponentMax(const FIntPoint& Other) const
    {
        return {FMath::Max(X, Other.X), FMath::Max(Y, Other.Y)};
    }
};

inline constexpr FIntPoint FIntPoint::ZeroValue(0, 0);
inline constexpr FIntPoint FIntPoint::NoneValue(INDEX_NONE, INDEX_NONE);
