#pragma once

// An orientation as three angles in degrees:
//   Yaw   about Z; positive turns +X toward +Y.
//   Pitch about Y; positive tilts +X toward +Z (nose up).
//   Roll  about X; positive turns +Y toward -Z (right side down).
// Applied roll first, then pitch, then yaw.

#include "CoreTypes.h"
#include "Math/MathUtility.h"
#include "Math/Vector.h"

class FString;
struct FQuat;

struct FRotator
{
    float Pitch = 0.0f;
    float Yaw = 0.0f;
    float Roll = 0.0f;

    static const FRotator ZeroRotator;

    constexpr FRotator() = default;
    constexpr FRotator(float InPitch, float InYaw, float InRoll) : Pitch(InPitch), Yaw(InYaw), Roll(InRoll) {}
    constexpr explicit FRotator(float InF) : Pitch(InF), Yaw(InF), Roll(InF) {}
    constexpr explicit FRotator(EForceInit) {}
    explicit FRotator(const FQuat& Quat);

    // ---- Operators (per axis, no wrapping) ----

    [[nodiscard]] constexpr bool operator==(const FRotator& R) const
    {
        return Pitch == R.Pitch && Yaw == R.Yaw && Roll == R.Roll;
    }
    [[nodiscard]] constexpr bool operator!=(const FRotator& R) const { return !(*this == R); }

    [[nodiscard]] constexpr FRotator operator+(const FRotator& R) const
    {
        return {Pitch + R.Pitch, Yaw + R.Yaw, Roll + R.Roll};
    }
    [[nodiscard]] constexpr FRotator operator-(const FRotator& R) const
    {
        return {Pitch - R.Pitch, Yaw - R.Yaw, Roll - R.Roll};
    }
    [[nodiscard]] constexpr FRotator operator*(float Scale) const { return {Pitch * Scale, Yaw * Scale, Roll * Scale}; }

    constexpr FRotator& operator+=(const FRotator& R) { return *this = *this + R; }
    constexpr FRotator& operator-=(const FRotator& R) { return *this = *this - R; }
    constexpr FRotator& operator*=(float Scale) { return *this = *this * Scale; }

    constexpr FRotator& Add(float DeltaPitch, float DeltaYaw, float DeltaRoll)
    {
        Pitch += DeltaPitch;
        Yaw += DeltaYaw;
        Roll += DeltaRoll;
        return *this;
    }

    // ---- Angle ranges ----

    // The angle in [0, 360). A tiny negative angle can round up to 360.
    [[nodiscard]] static float ClampAxis(float Angle);

    // The angle in (-180, 180].
    [[nodiscard]] static float NormalizeAxis(float Angle);

    // Every axis in (-180, 180].
    void Normalize();
    [[nodiscard]] FRotator GetNormalized() const;

    // Every axis in [0, 360).
    [[nodiscard]] FRotator Clamp() const;
    [[nodiscard]] FRotator GetDenormalized() const { return Clamp(); }

    // ---- Comparison (angles compared around the circle) ----

    [[nodiscard]] bool Equals(const FRotator& R, float Tolerance = KINDA_SMALL_NUMBER) const;
    [[nodiscard]] bool IsNearlyZero(float Tolerance = KINDA_SMALL_NUMBER) const;

    // True when every axis is a whole number of turns.
    [[nodiscard]] bool IsZero() const;

    // True when any axis is a NaN or an infinity.
    [[nodiscard]] bool ContainsNaN() const
    {
        return !FMath::IsFinite(Pitch) || !FMath::IsFinite(Yaw) || !FMath::IsFinite(Roll);
    }

    // ---- Conversions ----

    [[nodiscard]] FQuat Quaternion() const;

    // The forward (X) axis of this rotation.
    [[nodiscard]] FVector Vector() const;

    // (Roll, Pitch, Yaw) as (X, Y, Z).
    [[nodiscard]] constexpr FVector Euler() const { return {Roll, Pitch, Yaw}; }
    [[nodiscard]] static constexpr FRotator MakeFromEuler(const FVector& Euler)
    {
        return {Euler.Y, Euler.Z, Euler.X};
    }

    [[nodiscard]] FVector RotateVector(const FVector& V) const;
    [[nodiscard]] FVector UnrotateVector(const FVector& V) const;

    // The rotation that undoes this one.
    [[nodiscard]] FRotator GetInverse() const;

    // ---- Text ----

    // "P=%f Y=%f R=%f".
    [[nodiscard]] FString ToString() const;

    // Reads the labels "P=", "Y=", "R=" in order from zero, stopping at the first
    // label that is missing (the later axes stay 0). True when all three were read.
    bool InitFromString(const FString& InSourceString);
};

inline constexpr FRotator FRotator::ZeroRotator(0.0f, 0.0f, 0.0f);
