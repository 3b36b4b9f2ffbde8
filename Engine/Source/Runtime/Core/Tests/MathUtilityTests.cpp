/*
 * Pins the numeric behaviour of the math helpers, mostly with tables of inputs and expected
 * results. Exact comparison is used where the result must be one particular float, and a tolerance
 * where rounding may differ. Much of the attention goes to the edges: ties, out-of-range values,
 * NaN, zero divisors, and the thresholds at which easing jumps to its target. The vector and
 * rotator cases use the tolerant comparison and printers from the math test helpers.
 */
#include "Math/MathUtility.h"
#include "Math/Rotator.h"
#include "Math/Vector.h"
#include "MathTestHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
// NaN is unequal to everything, itself included, so results that should be NaN are checked with
// IsNaN instead of EXPECT_EQ.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Inf = std::numeric_limits<float>::infinity();
}

TEST(MathUtility, ConstantsHaveTheirSinglePrecisionValues)
{
    EXPECT_EQ(PI, 3.1415927f);
    EXPECT_EQ(2.0f * PI, 6.2831855f);
    EXPECT_EQ(FMath::DegreesToRadians(1.0f), 0.017453292f);
    // The single-precision PI lies slightly above the true value, so 180 divided by it rounds to
    // 57.295776, one float step below the float nearest to the exact 57.2957795.
    EXPECT_EQ(FMath::RadiansToDegrees(1.0f), 57.295776f);
    EXPECT_EQ(SMALL_NUMBER, 1.e-8f);
    EXPECT_EQ(KINDA_SMALL_NUMBER, 1.e-4f);
}

// Ties round toward positive infinity, as floor(value + 0.5) does: 2.5 gives 3, but -2.5 gives
// floor(-2.0), which is -2. Trunc drops the fraction toward zero, so it differs from Floor only
// for negative values with a fraction.
TEST(MathUtility, IntegerConversionsRoundTheirWay)
{
    struct FCase
    {
        float Value;
        int32 Trunc;
        int32 Floor;
        int32 Ceil;
        int32 Round;
    };
    const FCase Cases[] = {
        {2.99f, 2, 2, 3, 3},
        {-2.99f, -2, -3, -2, -3},
        {12.9f, 12, 12, 13, 13},
        {2.5f, 2, 2, 3, 3},
        {-2.5f, -2, -3, -2, -2},
        {-0.4f, 0, -1, 0, 0},
        {0.0f, 0, 0, 0, 0},
        {7.0f, 7, 7, 7, 7},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Value);
        EXPECT_EQ(FMath::TruncToInt(Case.Value), Case.Trunc);
        EXPECT_EQ(FMath::FloorToInt(Case.Value), Case.Floor);
        EXPECT_EQ(FMath::CeilToInt(Case.Value), Case.Ceil);
        EXPECT_EQ(FMath::RoundToInt(Case.Value), Case.Round);
    }
}

// Converting an out-of-range float straight to an integer is undefined in C++. These functions
// return the nearest limit instead, and 0 for NaN.
TEST(MathUtility, IntegerConversionsSaturateOutsideTheRange)
{
    constexpr int32 MaxInt = std::numeric_limits<int32>::max();
    constexpr int32 MinInt = std::numeric_limits<int32>::min();
    EXPECT_EQ(FMath::TruncToInt(1e10f), MaxInt);
    EXPECT_EQ(FMath::TruncToInt(-1e10f), MinInt);
    EXPECT_EQ(FMath::FloorToInt(Inf), MaxInt);
    EXPECT_EQ(FMath::CeilToInt(-Inf), MinInt);
    // 2147483648 is 2^31, one more than the largest int32, while its negative is exactly the
    // smallest. The largest float below 2^31 is 2147483520, which must pass through unchanged.
    EXPECT_EQ(FMath::RoundToInt(2147483648.0f), MaxInt);
    EXPECT_EQ(FMath::TruncToInt(-2147483648.0f), MinInt);
    EXPECT_EQ(FMath::TruncToInt(2147483520.0f), 2147483520);
    EXPECT_EQ(FMath::TruncToInt(NaN), 0);
    EXPECT_EQ(FMath::RoundToInt(NaN), 0);
}

TEST(MathUtility, FloatRoundingAndFraction)
{
    EXPECT_EQ(FMath::FloorToFloat(-1.5f), -2.0f);
    EXPECT_EQ(FMath::TruncToFloat(-1.5f), -1.0f);
    EXPECT_EQ(FMath::RoundToFloat(-2.5f), -2.0f);
    EXPECT_EQ(FMath::Frac(2.75f), 0.75f);
    // The fraction is measured from the floor: -0.25 minus -1 is 0.75, so negative input still
    // gives a non-negative result.
    EXPECT_EQ(FMath::Frac(-0.25f), 0.75f);
}

TEST(MathUtility, AbsSignMinMaxClamp)
{
    EXPECT_EQ(FMath::Abs(-3), 3);
    EXPECT_EQ(FMath::Abs(-2.5f), 2.5f);
    // Negative zero compares equal to zero, so only the sign bit can show that Abs cleared it.
    EXPECT_FALSE(std::signbit(FMath::Abs(-0.0f)));
    EXPECT_EQ(FMath::Sign(-4.0f), -1.0f);
    EXPECT_EQ(FMath::Sign(0.0f), 0.0f);
    EXPECT_EQ(FMath::Sign(9), 1);
    EXPECT_EQ(FMath::Min(3, -2), -2);
    EXPECT_EQ(FMath::Max(3.0f, -2.0f), 3.0f);
    EXPECT_EQ(FMath::Clamp(5, 0, 3), 3);
    EXPECT_EQ(FMath::Clamp(-1.0f, 0.0f, 1.0f), 0.0f);
    EXPECT_EQ(FMath::Clamp(0.25f, 0.0f, 1.0f), 0.25f);
    // Not a number fails both comparisons and lands on the upper bound.
    EXPECT_EQ(FMath::Clamp(NaN, 0.0f, 1.0f), 1.0f);
    EXPECT_EQ(FMath::Square(-3.0f), 9.0f);
}

TEST(MathUtility, NaNAndFiniteTests)
{
    EXPECT_TRUE(FMath::IsNaN(NaN));
    EXPECT_FALSE(FMath::IsNaN(Inf));
    EXPECT_FALSE(FMath::IsFinite(Inf));
    EXPECT_FALSE(FMath::IsFinite(NaN));
    EXPECT_TRUE(FMath::IsFinite(BIG_NUMBER));
    // The argument is a double here, so this covers IsNaN beyond single precision.
    EXPECT_TRUE(FMath::IsNaN(std::sqrt(-1.0)));
}

TEST(MathUtility, DivisionByZeroStaysIEEE)
{
    // volatile keeps the compiler from working out the divisions in advance, so the test sees the
    // run-time arithmetic. Compiler options that relax IEEE rules could make it fail.
    volatile float Zero = 0.0f;
    EXPECT_EQ(1.0f / Zero, Inf);
    EXPECT_EQ(-1.0f / Zero, -Inf);
    EXPECT_TRUE(FMath::IsNaN(Zero / Zero));
}

TEST(MathUtility, IsNearlyEqualAndZeroUseInclusiveTolerances)
{
    // These values are exact in binary, so the difference is exactly 0.25 and really tests that
    // the boundary counts as equal.
    EXPECT_TRUE(FMath::IsNearlyEqual(0.5f, 0.75f, 0.25f));
    EXPECT_FALSE(FMath::IsNearlyEqual(0.5f, 0.76f, 0.25f));
    EXPECT_TRUE(FMath::IsNearlyEqual(1.0f, 1.0f));
    // The default tolerance is SMALL_NUMBER: one float step above 1 is already different.
    EXPECT_FALSE(FMath::IsNearlyEqual(1.0f, std::nextafter(1.0f, 2.0f)));
    EXPECT_TRUE(FMath::IsNearlyEqual(1.0f, 1.00001f, KINDA_SMALL_NUMBER));
    // Even a generous tolerance doesn't make NaN equal to itself.
    EXPECT_FALSE(FMath::IsNearlyEqual(NaN, NaN, 1.0f));
    EXPECT_TRUE(FMath::IsNearlyEqual(0.1, 0.1 + 1e-12));
    EXPECT_TRUE(FMath::IsNearlyZero(1e-9f));
    EXPECT_FALSE(FMath::IsNearlyZero(1e-7f));
    EXPECT_TRUE(FMath::IsNearlyZero(-0.001f, 0.001f));
}

// The quotient is truncated toward zero: -370 is -1 times 360 with -10 left over.
TEST(MathUtility, FmodKeepsTheSignOfTheDividend)
{
    EXPECT_EQ(FMath::Fmod(7.5f, 2.0f), 1.5f);
    EXPECT_EQ(FMath::Fmod(-370.0f, 360.0f), -10.0f);
    EXPECT_EQ(FMath::Fmod(370.0, 360.0), 10.0);
    // A divisor of (almost) zero gives 0, not a NaN.
    EXPECT_EQ(FMath::Fmod(5.0f, 0.0f), 0.0f);
    EXPECT_EQ(FMath::Fmod(5.0f, 1e-9f), 0.0f);
}

TEST(MathUtility, InverseTrigonometryClampsItsArgument)
{
    // 1.0000001 is the first float above 1, the kind of overshoot rounding can produce. The
    // standard function would return NaN for it, whereas clamping gives the angle at the end of
    // the range. NaN itself still comes out as NaN.
    EXPECT_FLOAT_EQ(FMath::Asin(1.0000001f), HALF_PI);
    EXPECT_FLOAT_EQ(FMath::Acos(-1.5f), PI);
    EXPECT_TRUE(FMath::IsNaN(FMath::Asin(NaN)));
    EXPECT_FLOAT_EQ(FMath::Atan2(1.0f, -1.0f), 0.75f * PI);
    EXPECT_FLOAT_EQ(FMath::InvSqrt(4.0f), 0.5f);
    float S = 0.0f;
    float C = 0.0f;
    FMath::SinCos(&S, &C, HALF_PI);
    EXPECT_FLOAT_EQ(S, 1.0f);
    // HALF_PI as a float isn't exactly half of pi, so the cosine is a tiny nonzero number and
    // needs an absolute tolerance.
    EXPECT_NEAR(C, 0.0f, 1e-7f);
}

TEST(MathUtility, LerpAndEasing)
{
    EXPECT_EQ(FMath::Lerp(2.0f, 6.0f, 0.25f), 3.0f);
    // Lerp doesn't clamp its alpha: 2 + 4 * 1.5 is 8, beyond the end value.
    EXPECT_EQ(FMath::Lerp(2.0f, 6.0f, 1.5f), 8.0f);
    EXPECT_EQ(FMath::Lerp(FVector(0, 0, 0), FVector(2, 4, 8), 0.5f), FVector(1, 2, 4));
    // With exponent 2, easing in gives 10 * 0.5^2 = 2.5 and easing out mirrors it as 10 * (1 -
    // 0.5^2) = 7.5. The in-out form squeezes one curve into each half: at 0.25 it is half of an
    // ease-in at 0.5, which is 1.25, and at 0.75 the mirrored 8.75.
    EXPECT_FLOAT_EQ(FMath::InterpEaseIn(0.0f, 10.0f, 0.5f, 2.0f), 2.5f);
    EXPECT_FLOAT_EQ(FMath::InterpEaseOut(0.0f, 10.0f, 0.5f, 2.0f), 7.5f);
    EXPECT_FLOAT_EQ(FMath::InterpEaseInOut(0.0f, 10.0f, 0.25f, 2.0f), 1.25f);
    EXPECT_FLOAT_EQ(FMath::InterpEaseInOut(0.0f, 10.0f, 0.5f, 2.0f), 5.0f);
    EXPECT_FLOAT_EQ(FMath::InterpEaseInOut(0.0f, 10.0f, 0.75f, 2.0f), 8.75f);
}

// Each step covers DeltaTime * Speed of the remaining distance, with that fraction held between 0
// and 1. At 60 Hz and speed 5 this is 1/12, so 1200 moves by 100. A speed of 0 or less jumps to
// the target, while zero or negative time stays put.
TEST(MathUtility, FInterpToTable)
{
    struct FCase
    {
        const char* Name;
        float Current;
        float Target;
        float DeltaTime;
        float Speed;
        float Expected;
    };
    const FCase Cases[] = {
        {"speed 0 jumps", 0.0f, 1200.0f, 1.0f / 60.0f, 0.0f, 1200.0f},
        {"negative speed jumps", 0.0f, 1200.0f, 1.0f / 60.0f, -5.0f, 1200.0f},
        {"one twelfth at 60 Hz and speed 5", 0.0f, 1200.0f, 1.0f / 60.0f, 5.0f, 100.0f},
        {"downward", 1200.0f, 0.0f, 1.0f / 60.0f, 5.0f, 1100.0f},
        {"squared distance below 1e-8 jumps", 1.0f, 1.00005f, 1.0f / 60.0f, 5.0f, 1.00005f},
        {"step clamps to the target", 10.0f, 20.0f, 1.0f, 3.0f, 20.0f},
        {"negative time does not move", 10.0f, 20.0f, -1.0f, 3.0f, 10.0f},
        {"zero time does not move", 10.0f, 20.0f, 0.0f, 3.0f, 10.0f},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        EXPECT_FLOAT_EQ(FMath::FInterpTo(Case.Current, Case.Target, Case.DeltaTime, Case.Speed), Case.Expected);
    }

    // Just above the jump threshold the value still eases.
    const float Eased = FMath::FInterpTo(0.0f, 0.001f, 0.1f, 1.0f);
    // The squared distance is 1e-6, above the 1e-8 limit, so the step is a tenth of 0.001.
    EXPECT_FLOAT_EQ(Eased, 0.0001f);
}

// Each frame leaves 11/12 of the distance, which alone would only creep toward the target. Once
// the gap falls below 1e-4 the jump closes it, after roughly 160 frames from 100. Without the
// jump, exact equality couldn't be relied on.
TEST(MathUtility, FInterpToReachesAHoveringTargetExactly)
{
    float Smoothed = 0.0f;
    const float Target = 100.0f;
    int32 Frames = 0;
    // The frame limit turns a value that never arrives into a failed test instead of an endless
    // loop.
    while (Smoothed != Target && Frames < 10000)
    {
        Smoothed = FMath::FInterpTo(Smoothed, Target, 1.0f / 60.0f, 5.0f);
        ++Frames;
    }
    EXPECT_EQ(Smoothed, Target);
    EXPECT_GT(Frames, 100);
    EXPECT_LT(Frames, 10000);
}

// The step is DeltaTime * Speed in units, here 2, and stops at the target: 9.5 goes to 10, not
// 11.5. Unlike FInterpTo, a speed of 0 or less holds the value, although a gap that is already
// tiny still closes with no time and no speed.
TEST(MathUtility, FInterpConstantToTable)
{
    EXPECT_FLOAT_EQ(FMath::FInterpConstantTo(0.0f, 10.0f, 0.5f, 4.0f), 2.0f);
    EXPECT_FLOAT_EQ(FMath::FInterpConstantTo(10.0f, 0.0f, 0.5f, 4.0f), 8.0f);
    EXPECT_FLOAT_EQ(FMath::FInterpConstantTo(9.5f, 10.0f, 0.5f, 4.0f), 10.0f);
    EXPECT_FLOAT_EQ(FMath::FInterpConstantTo(0.0f, 10.0f, 0.5f, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(FMath::FInterpConstantTo(0.0f, 10.0f, 0.5f, -4.0f), 0.0f);
    EXPECT_FLOAT_EQ(FMath::FInterpConstantTo(1.0f, 1.00005f, 0.0f, 0.0f), 1.00005f);
}

TEST(MathUtility, VInterpToJumpsBelowKindaSmallSquaredDistance)
{
    const FVector Target(100.0f, 0.0f, 0.0f);
    EXPECT_EQ(FMath::VInterpTo(FVector::ZeroVector, Target, 0.1f, 0.0f), Target);
    EXPECT_TRUE(NearlyEqual(FMath::VInterpTo(FVector::ZeroVector, Target, 0.1f, 2.0f), FVector(20, 0, 0), 1e-4f));
    // A squared distance of 2.5e-5 is below KINDA_SMALL_NUMBER.
    EXPECT_EQ(FMath::VInterpTo(FVector(99.995f, 0, 0), Target, 0.1f, 2.0f), Target);
    // Time multiplied by speed is 10, which is limited to 1, so a long frame lands on the target
    // instead of overshooting.
    EXPECT_EQ(FMath::VInterpTo(FVector::ZeroVector, Target, 5.0f, 2.0f), Target);
}

TEST(MathUtility, RInterpToTurnsTheShortWayRound)
{
    // The raw yaw difference is -340 degrees, which unwinds to +20. Half of that, 0.1 * 5, takes
    // 170 to 180, where plain interpolation would swing back through 0.
    const FRotator Result = FMath::RInterpTo(FRotator(0, 170, 0), FRotator(0, -170, 0), 0.1f, 5.0f);
    EXPECT_TRUE(NearlyEqual(Result, FRotator(0, 180, 0), 1e-3f));
    EXPECT_EQ(FMath::RInterpTo(FRotator(10, 0, 0), FRotator(20, 0, 0), 0.0f, 5.0f), FRotator(10, 0, 0));
    EXPECT_EQ(FMath::RInterpTo(FRotator(10, 0, 0), FRotator(20, 0, 0), 0.1f, 0.0f), FRotator(20, 0, 0));
    // From 350 to 10 is also +20 the short way; half of it reaches 360, reported as 0.
    EXPECT_TRUE(NearlyEqual(FMath::RInterpTo(FRotator(0, 0, 350), FRotator(0, 0, 10), 0.5f, 1.0f),
                            FRotator(0, 0, 0), 1e-3f));
}

// The range is closed at both ends: 180 and -180 name the same direction, but each is returned as
// given. 540 loses one full turn and becomes 180.
TEST(MathUtility, UnwindDegreesTable)
{
    struct FCase
    {
        float In;
        float Out;
    };
    const FCase Cases[] = {
        {190.0f, -170.0f}, {-190.0f, 170.0f}, {540.0f, 180.0f}, {180.0f, 180.0f},
        {-180.0f, -180.0f}, {720.5f, 0.5f},  {-725.0f, -5.0f}, {45.0f, 45.0f},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.In);
        EXPECT_FLOAT_EQ(FMath::UnwindDegrees(Case.In), Case.Out);
    }
    // Huge angles come back in range instead of looping.
    const float Huge = FMath::UnwindDegrees(1e20f);
    // Only the range is checked, as neighbouring floats near 1e20 lie far more than 360 apart.
    // Subtracting one turn at a time would leave such a value unchanged.
    EXPECT_GE(Huge, -180.0f);
    EXPECT_LE(Huge, 180.0f);
}

// The allowed arc runs upward from Min to Max and may cross 0, so 270 to 90 covers 180 degrees
// centred on 0. An angle outside goes to the nearer end, and results are given between -180 and
// 180, which is why 270 appears as -90.
TEST(MathUtility, ClampAngleTable)
{
    struct FCase
    {
        float Angle;
        float Min;
        float Max;
        float Expected;
    };
    const FCase Cases[] = {
        {0.0f, -45.0f, 45.0f, 0.0f},
        {90.0f, -45.0f, 45.0f, 45.0f},
        {-90.0f, -45.0f, 45.0f, -45.0f},
        {350.0f, 270.0f, 90.0f, -10.0f}, // inside an arc through 0
        {100.0f, 270.0f, 90.0f, 90.0f},
        {200.0f, 270.0f, 90.0f, -90.0f}, // nearer the lower bound 270
        {400.0f, 0.0f, 90.0f, 40.0f},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(testing::Message() << Case.Angle << " in [" << Case.Min << ", " << Case.Max << "]");
        EXPECT_NEAR(FMath::ClampAngle(Case.Angle, Case.Min, Case.Max), Case.Expected, 1e-4f);
    }
}

// Halves go up, as in RoundToInt: 15 is 1.5 steps and becomes 20, while -15 is -1.5 steps and
// becomes -10. A grid of 0 returns the value unchanged, avoiding a division by zero.
TEST(MathUtility, GridSnapRoundsToTheNearestMultiple)
{
    EXPECT_EQ(FMath::GridSnap(14.0f, 10.0f), 10.0f);
    EXPECT_EQ(FMath::GridSnap(15.0f, 10.0f), 20.0f);
    EXPECT_EQ(FMath::GridSnap(-15.0f, 10.0f), -10.0f);
    EXPECT_EQ(FMath::GridSnap(7.0f, 0.0f), 7.0f);
}
