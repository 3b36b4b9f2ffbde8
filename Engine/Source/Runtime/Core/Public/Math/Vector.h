#pragma once

// A 3-D vector of floats: locations, directions, velocities, scales.
// World axes: X forward, Y right, Z up.

#include "CoreTypes.h"
#include "Math/MathUtility.h"
#include "Math/Vector2D.h"

class FString;
struct FRotator;
struct FQuat;

struct FVector
{
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;

    static const FVector ZeroVector;
    static const FVector OneVector;
    static const FVector UpVector;
    static const FVector DownVector;
    static const FVector ForwardVector;
    static const FVector BackwardVector;
    static const FVector RightVector;
    static const FVector LeftVector;

    constexpr FVector() = default;
    constexpr FVector(float InX, float InY, float InZ) : X(InX), Y(InY), Z(InZ) {}
    constexpr explicit FVector(float InF) : X(InF), Y(InF), Z(InF) {}
    constexpr explicit FVector(EForceInit) {}
    constexpr FVector(const FVector2D& V, float InZ) : X(V.X), Y(V.Y), Z(InZ) {}

    // ---- Operators (component-wise unless named) ----

    [[nodiscard]] constexpr bool operator==(const FVector& V) const { return X == V.X && Y == V.Y && Z == V.Z; }
    [[nodiscard]] constexpr bool operator!=(const FVector& V) const { return !(*this == V); }

    [[nodiscard]] constexpr FVector operator-() const { return {-X, -Y, -Z}; }
    [[nodiscard]] constexpr FVector operator+(const FVector& V) const { return {X + V.X, Y + V.Y, Z + V.Z}; }
    [[nodiscard]] constexpr FVector operator-(const FVector& V) const { return {X - V.X, Y - V.Y, Z - V.Z}; }
    [[nodiscard]] constexpr FVector operator*(const FVector& V) const { return {X * V.X, Y * V.Y, Z * V.Z}; }
    [[nodiscard]] constexpr FVector operator/(const FVector& V) const { return {X / V.X, Y / V.Y, Z / V.Z}; }
    [[nodiscard]] constexpr FVector operator+(float Bias) const { return {X + Bias, Y + Bias, Z + Bias}; }
    [[nodiscard]] constexpr FVector operator-(float Bias) const { return {X - Bias, Y - Bias, Z - Bias}; }
    [[nodiscard]] constexpr FVector operator*(float Scale) const { return {X * Scale, Y * Scale, Z * Scale}; }
    [[nodiscard]] constexpr FVector operator/(float Scale) const { return {X / Scale, Y / Scale, Z / Scale}; }

    // Dot product.
    [[nodiscard]] constexpr float operator|(const FVector& V) const { return X * V.X + Y * V.Y + Z * V.Z; }

    // Cross product: ForwardVector ^ RightVector is UpVector.
    [[nodiscard]] constexpr FVector operator^(const FVector& V) const
    {
        return {Y * V.Z - Z * V.Y, Z * V.X - X * V.Z, X * V.Y - Y * V.X};
    }

    constexpr FVector& operator+=(const FVector& V) { return *this = *this + V; }
    constexpr FVector& operator-=(const FVector& V) { return *this = *this - V; }
    constexpr FVector& operator*=(const FVector& V) { return *this = *this * V; }
    constexpr FVector& operator/=(const FVector& V) { return *this = *this / V; }
    constexpr FVector& operator*=(float Scale) { return *this = *this * Scale; }
    constexpr FVector& operator/=(float Scale) { return *this = *this / Scale; }

    [[nodiscard]] float& operator[](int32 Index)
    {
        check(Index >= 0 && Index < 3);
        return Index == 0 ? X : (Index == 1 ? Y : Z);
    }

    [[nodiscard]] float operator[](int32 Index) const
    {
        check(Index >= 0 && Index < 3);
        return Index == 0 ? X : (Index == 1 ? Y : Z);
    }

    // ---- Products and distances ----

    [[nodiscard]] static constexpr float DotProduct(const FVector& A, const FVector& B) { return A | B; }
    [[nodiscard]] static constexpr FVector CrossProduct(const FVector& A, const FVector& B) { return A ^ B; }

    [[nodiscard]] static float Dist(const FVector& A, const FVector& B) { return (B - A).Size(); }
    [[nodiscard]] static float Distance(const FVector& A, const FVector& B) { return Dist(A, B); }
    [[nodiscard]] static constexpr float DistSquared(const FVector& A, const FVector& B)
    {
        return (B - A).SizeSquared();
    }
    [[nodiscard]] static float Dist2D(const FVector& A, const FVector& B) { return (B - A).Size2D(); }
    [[nodiscard]] static constexpr float DistSquared2D(const FVector& A, const FVector& B)
    {
        return (B - A).SizeSquared2D();
    }

    // ---- Size and direction ----

    [[nodiscard]] constexpr float SizeSquared() const { return X * X + Y * Y + Z * Z; }
    [[nodiscard]] float Size() const { return FMath::Sqrt(SizeSquared()); }
    [[nodiscard]] constexpr float SizeSquared2D() const { return X * X + Y * Y; }
    [[nodiscard]] float Size2D() const { return FMath::Sqrt(SizeSquared2D()); }

    // The unit vector in this direction, or zero when the squared size is below Tolerance.
    [[nodiscard]] FVector GetSafeNormal(float Tolerance = SMALL_NUMBER) const;

    // GetSafeNormal of (X, Y, 0).
    [[nodiscard]] FVector GetSafeNormal2D(float Tolerance = SMALL_NUMBER) const;

    // Scales to unit size and returns true, unless the squared size is at or below
    // Tolerance: then the vector is left as it is and false is returned.
    bool Normalize(float Tolerance = SMALL_NUMBER);

    [[nodiscard]] bool IsNormalized() const
    {
        return FMath::Abs(1.0f - SizeSquared()) < THRESH_VECTOR_NORMALIZED;
    }

    // This vector shortened to MaxSize when it is longer; a MaxSize below
    // KINDA_SMALL_NUMBER gives zero.
    [[nodiscard]] FVector GetClampedToMaxSize(float MaxSize) const;

    // Each component clamped to [-Radius, Radius].
    [[nodiscard]] FVector BoundToCube(float Radius) const
    {
        return {FMath::Clamp(X, -Radius, Radius), FMath::Clamp(Y, -Radius, Radius),
                FMath::Clamp(Z, -Radius, Radius)};
    }

    [[nodiscard]] constexpr FVector ComponentMin(const FVector& V) const
    {
        return {FMath::Min(X, V.X), FMath::Min(Y, V.Y), FMath::Min(Z, V.Z)};
    }

    [[nodiscard]] constexpr FVector ComponentMax(const FVector& V) const
    {
        return {FMath::Max(X, V.X), FMath::Max(Y, V.Y), FMath::Max(Z, V.Z)};
    }

    [[nodiscard]] constexpr float GetMax() const { return FMath::Max(FMath::Max(X, Y), Z); }
    [[nodiscard]] constexpr float GetMin() const { return FMath::Min(FMath::Min(X, Y), Z); }
    [[nodiscard]] FVector GetAbs() const { return {FMath::Abs(X), FMath::Abs(Y), FMath::Abs(Z)}; }
    [[nodiscard]] float GetAbsMax() const { return GetAbs().GetMax(); }

    // ---- Comparison ----

    [[nodiscard]] bool Equals(const FVector& V, float Tolerance = KINDA_SMALL_NUMBER) const
    {
        return FMath::Abs(X - V.X) <= Tolerance && FMath::Abs(Y - V.Y) <= Tolerance &&
               FMath::Abs(Z - V.Z) <= Tolerance;
    }

    [[nodiscard]] bool IsNearlyZero(float Tolerance = KINDA_SMALL_NUMBER) const
    {
        return FMath::Abs(X) <= Tolerance && FMath::Abs(Y) <= Tolerance && FMath::Abs(Z) <= Tolerance;
    }

    [[nodiscard]] constexpr bool IsZero() const { return X == 0.0f && Y == 0.0f && Z == 0.0f; }

    // True when any component is a NaN or an infinity.
    [[nodiscard]] bool ContainsNaN() const
    {
        return !FMath::IsFinite(X) || !FMath::IsFinite(Y) || !FMath::IsFinite(Z);
    }

    // ---- Orientation ----

    // The rotation (roll 0) whose forward axis points along this vector: yaw from
    // atan2(Y, X), pitch from atan2(Z, Size2D). The zero vector gives the zero rotator.
    [[nodiscard]] FRotator Rotation() const;
    [[nodiscard]] FRotator ToOrientationRotator() const;
    [[nodiscard]] FQuat ToOrientationQuat() const;

    // ---- Text ----

    // "X=%3.3f Y=%3.3f Z=%3.3f".
    [[nodiscard]] FString ToString() const;

    // Reads the labels "X=", "Y=", "Z=" in order from zero, stopping at the first
    // label that is missing (the later components stay 0). True when all three were read.
    bool InitFromString(const FString& InSourceString);
};

[[nodiscard]] constexpr FVector operator*(float Scale, const FVector& V)
{
    return V * Scale;
}

inline constexpr FVector FVector::ZeroVector(0.0f, 0.0f, 0.0f);
inline constexpr FVector FVector::OneVector(1.0f, 1.0f, 1.0f);
inline constexpr FVector FVector::UpVector(0.0f, 0.0f, 1.0f);
inline constexpr FVector FVector::DownVector(0.0f, 0.0f, -1.0f);
inline constexpr FVector FVector::ForwardVector(1.0f, 0.0f, 0.0f);
inline constexpr FVector FVector::BackwardVector(-1.0f, 0.0f, 0.0f);
inline constexpr FVector FVector::RightVector(0.0f, 1.0f, 0.0f);
inline constexpr FVector FVector::LeftVector(0.0f, -1.0f, 0.0f);
