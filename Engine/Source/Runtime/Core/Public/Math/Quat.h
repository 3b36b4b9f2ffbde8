#pragma once

// A rotation as a unit quaternion (X, Y, Z imaginary, W real). A * B rotates by B
// first, then by A. Angles given to and taken from a quaternion are in radians,
// except where a rotator or Euler angles (degrees) are named.

#include "CoreTypes.h"
#include "Math/MathUtility.h"
#include "Math/Rotator.h"
#include "Math/Vector.h"

struct FMatrix;

struct FQuat
{
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;
    float W = 1.0f;

    static const FQuat Identity;

    constexpr FQuat() = default;
    constexpr FQuat(float InX, float InY, float InZ, float InW) : X(InX), Y(InY), Z(InZ), W(InW) {}

    // A turn of AngleRad about the unit vector Axis; positive turns follow the
    // axis the way +X turns toward +Y about +Z.
    FQuat(const FVector& Axis, float AngleRad);

    explicit FQuat(const FRotator& R);
    explicit FQuat(const FMatrix& M);

    // ---- Operators ----

    [[nodiscard]] constexpr bool operator==(const FQuat& Q) const
    {
        return X == Q.X && Y == Q.Y && Z == Q.Z && W == Q.W;
    }
    [[nodiscard]] constexpr bool operator!=(const FQuat& Q) const { return !(*this == Q); }

    // Composition: (A * B).RotateVector(V) == A.RotateVector(B.RotateVector(V)).
    [[nodiscard]] constexpr FQuat operator*(const FQuat& Q) const
    {
        return {W * Q.X + X * Q.W + Y * Q.Z - Z * Q.Y,
                W * Q.Y + Y * Q.W + Z * Q.X - X * Q.Z,
                W * Q.Z + Z * Q.W + X * Q.Y - Y * Q.X,
                W * Q.W - X * Q.X - Y * Q.Y - Z * Q.Z};
    }
    constexpr FQuat& operator*=(const FQuat& Q) { return *this = *this * Q; }

    [[nodiscard]] FVector operator*(const FVector& V) const { return RotateVector(V); }

    // Component-wise, for blending.
    [[nodiscard]] constexpr FQuat operator+(const FQuat& Q) const { return {X + Q.X, Y + Q.Y, Z + Q.Z, W + Q.W}; }
    [[nodiscard]] constexpr FQuat operator-(const FQuat& Q) const { return {X - Q.X, Y - Q.Y, Z - Q.Z, W - Q.W}; }
    [[nodiscard]] constexpr FQuat operator*(float Scale) const { return {X * Scale, Y * Scale, Z * Scale, W * Scale}; }

    // Dot product of the four components.
    [[nodiscard]] constexpr float operator|(const FQuat& Q) const { return X * Q.X + Y * Q.Y + Z * Q.Z + W * Q.W; }

    // ---- Size ----

    [[nodiscard]] constexpr float SizeSquared() const { return X * X + Y * Y + Z * Z + W * W; }
    [[nodiscard]] float Size() const { return FMath::Sqrt(SizeSquared()); }

    [[nodiscard]] bool IsNormalized() const
    {
        return FMath::Abs(1.0f - SizeSquared()) < THRESH_QUAT_NORMALIZED;
    }

    // Scales to unit size; a quaternion whose squared size is below Tolerance becomes
    // the identity.
    void Normalize(float Tolerance = SMALL_NUMBER);
    [[nodiscard]] FQuat GetNormalized(float Tolerance = SMALL_NUMBER) const;

    // ---- Comparison ----

    // Q and -Q are the same rotation and compare equal.
    [[nodiscard]] bool Equals(const FQuat& Q, float Tolerance = KINDA_SMALL_NUMBER) const;
    [[nodiscard]] bool IsIdentity(float Tolerance = SMALL_NUMBER) const { return Equals(Identity, Tolerance); }

    // True when any component is a NaN or an infinity.
    [[nodiscard]] bool ContainsNaN() const
    {
        return !FMath::IsFinite(X) || !FMath::IsFinite(Y) || !FMath::IsFinite(Z) || !FMath::IsFinite(W);
    }

    // ---- Rotation ----

    [[nodiscard]] FVector RotateVector(const FVector& V) const;
    [[nodiscard]] FVector UnrotateVector(const FVector& V) const;

    // The opposite rotation of a unit quaternion.
    [[nodiscard]] constexpr FQuat Inverse() const { return {-X, -Y, -Z, W}; }

    [[nodiscard]] FVector GetAxisX() const { return RotateVector(FVector::ForwardVector); }
    [[nodiscard]] FVector GetAxisY() const { return RotateVector(FVector::RightVector); }
    [[nodiscard]] FVector GetAxisZ() const { return RotateVector(FVector::UpVector); }
    [[nodiscard]] FVector GetForwardVector() const { return GetAxisX(); }
    [[nodiscard]] FVector GetRightVector() const { return GetAxisY(); }
    [[nodiscard]] FVector GetUpVector() const { return GetAxisZ(); }

    // The turn angle in [0, 2 pi] and its unit axis; the identity gives the X axis.
    [[nodiscard]] float GetAngle() const;
    [[nodiscard]] FVector GetRotationAxis() const;
    void ToAxisAndAngle(FVector& Axis, float& Angle) const;

    // The angle in radians of the smallest turn from this rotation to Q.
    [[nodiscard]] float AngularDistance(const FQuat& Q) const;

    // Spherical interpolation along the shorter arc, normalized.
    [[nodiscard]] static FQuat Slerp(const FQuat& Quat1, const FQuat& Quat2, float Alpha);

    // ---- Conversions ----

    // Pitch from the forward axis's Z in [-90, 90], yaw from its X and Y, roll from
    // the remaining axes. A turn past straight up therefore reads back with yaw and
    // roll 180.
    [[nodiscard]] FRotator Rotator() const;

    // Euler angles (Roll, Pitch, Yaw) in degrees, as FRotator::Euler.
    [[nodiscard]] FVector Euler() const;
    [[nodiscard]] static FQuat MakeFromEuler(const FVector& Euler);
};

[[nodiscard]] constexpr FQuat operator*(float Scale, const FQuat& Q)
{
    return Q * Scale;
}

inline constexpr FQuat FQuat::Identity(0.0f, 0.0f, 0.0f, 1.0f);
