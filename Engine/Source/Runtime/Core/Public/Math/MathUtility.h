#pragma once

// Scalar math: constants and the FMath helpers. Everything is single precision
// unless a double overload is named; no fast-math, so 1/0 stays +inf.

#include "CoreTypes.h"

#include <cmath>
#include <limits>

struct FVector;
struct FRotator;

inline constexpr float PI = 3.1415926535897932f;
inline constexpr float HALF_PI = 1.57079632679f;
inline constexpr float INV_PI = 0.31830988618f;
inline constexpr float SMALL_NUMBER = 1.e-8f;
inline constexpr float KINDA_SMALL_NUMBER = 1.e-4f;
inline constexpr float BIG_NUMBER = 3.4e+38f;
inline constexpr float DELTA = 0.00001f;

// A vector or quaternion whose squared size is this close to 1 counts as normalized.
inline constexpr float THRESH_VECTOR_NORMALIZED = 0.01f;
inline constexpr float THRESH_QUAT_NORMALIZED = 0.01f;

struct FMath
{
    // ---- Basic arithmetic ----

    template <typename T>
    [[nodiscard]] static constexpr T Abs(const T A)
    {
        return (A >= T(0)) ? A : -A;
    }

    // Floats clear the sign bit, so Abs(-0.0f) is +0.0f.
    [[nodiscard]] static float Abs(float A) { return std::fabs(A); }
    [[nodiscard]] static double Abs(double A) { return std::fabs(A); }

    template <typename T>
    [[nodiscard]] static constexpr T Min(const T A, const T B)
    {
        return (A <= B) ? A : B;
    }

    template <typename T>
    [[nodiscard]] static constexpr T Max(const T A, const T B)
    {
        return (A >= B) ? A : B;
    }

    // A value that is not a number compares false with both bounds and gives Max.
    template <typename T>
    [[nodiscard]] static constexpr T Clamp(const T X, const T MinValue, const T MaxValue)
    {
        return X < MinValue ? MinValue : (X < MaxValue ? X : MaxValue);
    }

    template <typename T>
    [[nodiscard]] static constexpr T Square(const T A)
    {
        return A * A;
    }

    // 1 for positive, -1 for negative, 0 for zero.
    template <typename T>
    [[nodiscard]] static constexpr T Sign(const T A)
    {
        return (A > T(0)) ? T(1) : ((A < T(0)) ? T(-1) : T(0));
    }

    // ---- Roots, powers, trigonometry (radians) ----

    [[nodiscard]] static float Sqrt(float Value) { return std::sqrt(Value); }
    [[nodiscard]] static float InvSqrt(float Value) { return 1.0f / std::sqrt(Value); }
    [[nodiscard]] static float Sin(float Value) { return std::sin(Value); }
    [[nodiscard]] static float Cos(float Value) { return std::cos(Value); }
    [[nodiscard]] static float Tan(float Value) { return std::tan(Value); }
    // The argument is clamped to [-1, 1], so rounding just past 1 gives no NaN
    // (a NaN argument still gives a NaN).
    [[nodiscard]] static float Asin(float Value) { return std::asin(ClampUnit(Value)); }
    [[nodiscard]] static float Acos(float Value) { return std::acos(ClampUnit(Value)); }
    [[nodiscard]] static float Atan(float Value) { return std::atan(Value); }
    [[nodiscard]] static float Atan2(float Y, float X) { return std::atan2(Y, X); }
    [[nodiscard]] static float Exp(float Value) { return std::exp(Value); }
    [[nodiscard]] static float Loge(float Value) { return std::log(Value); }
    [[nodiscard]] static float Pow(float A, float B) { return std::pow(A, B); }

    static void SinCos(float* ScalarSin, float* ScalarCos, float Value)
    {
        *ScalarSin = std::sin(Value);
        *ScalarCos = std::cos(Value);
    }

    // Remainder of X / Y with the sign of X. A divisor within 1e-8 of zero gives 0
    // rather than a NaN.
    [[nodiscard]] static float Fmod(float X, float Y)
    {
        return (std::fabs(Y) <= SMALL_NUMBER) ? 0.0f : std::fmod(X, Y);
    }

    [[nodiscard]] static double Fmod(double X, double Y)
    {
        return (std::fabs(Y) <= static_cast<double>(SMALL_NUMBER)) ? 0.0 : std::fmod(X, Y);
    }

    // ---- Rounding ----

    [[nodiscard]] static float TruncToFloat(float F) { return std::trunc(F); }
    [[nodiscard]] static float FloorToFloat(float F) { return std::floor(F); }
    [[nodiscard]] static float CeilToFloat(float F) { return std::ceil(F); }

    // Halves round up: RoundToFloat(-2.5f) is -2.
    [[nodiscard]] static float RoundToFloat(float F) { return std::floor(F + 0.5f); }

    // Integer conversions saturate to the int32 range; a NaN gives 0.
    [[nodiscard]] static int32 TruncToInt(float F) { return SaturateToInt(std::trunc(F)); }
    [[nodiscard]] static int32 FloorToInt(float F) { return SaturateToInt(std::floor(F)); }
    [[nodiscard]] static int32 CeilToInt(float F) { return SaturateToInt(std::ceil(F)); }
    [[nodiscard]] static int32 RoundToInt(float F) { return SaturateToInt(RoundToFloat(F)); }

    // The part above the floor, in [0, 1): Frac(-0.25f) is 0.75.
    [[nodiscard]] static float Frac(float Value) { return Value - FloorToFloat(Value); }

    // Nearest multiple of Grid (halves round up); a zero grid leaves the value.
    [[nodiscard]] static float GridSnap(float Location, float Grid)
    {
        return (Grid == 0.0f) ? Location : FloorToFloat((Location + 0.5f * Grid) / Grid) * Grid;
    }

    // ---- Classification and comparison ----

    [[nodiscard]] static bool IsNaN(float A) { return std::isnan(A); }
    [[nodiscard]] static bool IsNaN(double A) { return std::isnan(A); }
    [[nodiscard]] static bool IsFinite(float A) { return std::isfinite(A); }
    [[nodiscard]] static bool IsFinite(double A) { return std::isfinite(A); }

    [[nodiscard]] static bool IsNearlyEqual(float A, float B, float ErrorTolerance = SMALL_NUMBER)
    {
        return std::fabs(A - B) <= ErrorTolerance;
    }

    [[nodiscard]] static bool IsNearlyEqual(double A, double B,
                                            double ErrorTolerance = static_cast<double>(SMALL_NUMBER))
    {
        return std::fabs(A - B) <= ErrorTolerance;
    }

    [[nodiscard]] static bool IsNearlyZero(float Value, float ErrorTolerance = SMALL_NUMBER)
    {
        return std::fabs(Value) <= ErrorTolerance;
    }

    [[nodiscard]] static bool IsNearlyZero(double Value,
                                           double ErrorTolerance = static_cast<double>(SMALL_NUMBER))
    {
        return std::fabs(Value) <= ErrorTolerance;
    }

    // ---- Interpolation ----

    template <typename T, typename U>
    [[nodiscard]] static constexpr T Lerp(const T& A, const T& B, const U& Alpha)
    {
        return static_cast<T>(A + Alpha * (B - A));
    }

    template <typename T>
    [[nodiscard]] static T InterpEaseIn(const T& A, const T& B, float Alpha, float Exponent)
    {
        return Lerp(A, B, Pow(Alpha, Exponent));
    }

    template <typename T>
    [[nodiscard]] static T InterpEaseOut(const T& A, const T& B, float Alpha, float Exponent)
    {
        return Lerp(A, B, 1.0f - Pow(1.0f - Alpha, Exponent));
    }

    // Eases in over the first half of Alpha and out over the second.
    template <typename T>
    [[nodiscard]] static T InterpEaseInOut(const T& A, const T& B, float Alpha, float Exponent)
    {
        const float Eased = (Alpha < 0.5f)
            ? InterpEaseIn(0.0f, 1.0f, Alpha * 2.0f, Exponent) * 0.5f
            : InterpEaseOut(0.0f, 1.0f, Alpha * 2.0f - 1.0f, Exponent) * 0.5f + 0.5f;
        return Lerp(A, B, Eased);
    }

    // Moves Current toward Target by the fraction clamp(DeltaTime * InterpSpeed, 0, 1)
    // of the remaining distance. A speed of 0 or below jumps to the target, and so
    // does a squared distance below SMALL_NUMBER.
    [[nodiscard]] static float FInterpTo(float Current, float Target, float DeltaTime, float InterpSpeed);

    // Moves Current toward Target by at most InterpSpeed * DeltaTime. A squared
    // distance below SMALL_NUMBER jumps to the target; a negative speed does not move.
    [[nodiscard]] static float FInterpConstantTo(float Current, float Target, float DeltaTime,
                                                 float InterpSpeed);

    // FInterpTo on a vector; the jump threshold is a squared size below KINDA_SMALL_NUMBER.
    [[nodiscard]] static FVector VInterpTo(const FVector& Current, const FVector& Target, float DeltaTime,
                                           float InterpSpeed);

    // FInterpTo on a rotator along the shorter way round each axis; the result is
    // normalized. A zero delta time, or Current equal to Target, returns Current.
    [[nodiscard]] static FRotator RInterpTo(const FRotator& Current, const FRotator& Target, float DeltaTime,
                                            float InterpSpeed);

    // ---- Angles (degrees unless named) ----

    [[nodiscard]] static constexpr float DegreesToRadians(float Degrees) { return Degrees * (PI / 180.0f); }
    [[nodiscard]] static constexpr float RadiansToDegrees(float Radians) { return Radians * (180.0f / PI); }

    // The same angle in [-180, 180].
    [[nodiscard]] static float UnwindDegrees(float A);

    // Clamps an angle into the arc that runs from MinAngleDegrees upward to
    // MaxAngleDegrees (through 360 when Max is below Min); the result lies in (-180, 180].
    [[nodiscard]] static float ClampAngle(float AngleDegrees, float MinAngleDegrees, float MaxAngleDegrees);

private:
    [[nodiscard]] static constexpr float ClampUnit(float Value)
    {
        return Value < -1.0f ? -1.0f : (Value > 1.0f ? 1.0f : Value);
    }

    [[nodiscard]] static int32 SaturateToInt(float Integral)
    {
        if (std::isnan(Integral))
        {
            return 0;
        }
        // 2^31 is exact in float; every float below it fits in an int32.
        constexpr float Limit = 2147483648.0f;
        if (Integral >= Limit)
        {
            return std::numeric_limits<int32>::max();
        }
        if (Integral < -Limit)
        {
            return std::numeric_limits<int32>::min();
        }
        return static_cast<int32>(Integral);
    }
};

namespace MathPrivate
{
// GetSafeNormal of the vector types: V itself when its squared size is exactly 1, the zero vector when it is
// below Tolerance, else V scaled to unit length.
template <typename VectorType>
[[nodiscard]] VectorType SafeNormal(const VectorType& V, float Tolerance)
{
    const float SquareSum = V.SizeSquared();
    if (SquareSum == 1.0f)
    {
        return V;
    }
    if (SquareSum < Tolerance)
    {
        return VectorType::ZeroVector;
    }
    return V * FMath::InvSqrt(SquareSum);
}
}
