/*
 * Moves scalars, vectors and rotators toward a target frame by frame, and wraps or clamps angles
 * in degrees. The eased versions cover the fraction DeltaTime * InterpSpeed of the remaining
 * distance, held to [0, 1] so that a long frame lands on the target instead of passing it.
 * FInterpConstantTo moves by a fixed step instead.
 */
#include "Math/MathUtility.h"

#include "Math/Rotator.h"
#include "Math/Vector.h"

float FMath::FInterpTo(float Current, float Target, float DeltaTime, float InterpSpeed)
{
    if (InterpSpeed <= 0.0f)
    {
        return Target;
    }
    const float Dist = Target - Current;
    // Snap when close, since ever smaller steps would otherwise trail on toward the target.
    if (Square(Dist) < SMALL_NUMBER)
    {
        return Target;
    }
    // From 0 to 10 with DeltaTime 0.1 and speed 5 the fraction is 0.5, so the result is 5.
    const float DeltaMove = Dist * Clamp(DeltaTime * InterpSpeed, 0.0f, 1.0f);
    return Current + DeltaMove;
}

float FMath::FInterpConstantTo(float Current, float Target, float DeltaTime, float InterpSpeed)
{
    const float Dist = Target - Current;
    if (Square(Dist) < SMALL_NUMBER)
    {
        return Target;
    }
    // A negative step would give Clamp a lower bound above its upper one. A speed of zero or less
    // therefore holds Current here, while FInterpTo jumps to the target.
    const float Step = Max(InterpSpeed * DeltaTime, 0.0f);
    return Current + Clamp(Dist, -Step, Step);
}

FVector FMath::VInterpTo(const FVector& Current, const FVector& Target, float DeltaTime, float InterpSpeed)
{
    if (InterpSpeed <= 0.0f)
    {
        return Target;
    }
    const FVector Dist = Target - Current;
    if (Dist.SizeSquared() < KINDA_SMALL_NUMBER)
    {
        return Target;
    }
    const FVector DeltaMove = Dist * Clamp(DeltaTime * InterpSpeed, 0.0f, 1.0f);
    return Current + DeltaMove;
}

FRotator FMath::RInterpTo(const FRotator& Current, const FRotator& Target, float DeltaTime, float InterpSpeed)
{
    // Tested before the speed, so a zero DeltaTime keeps Current even when the speed is zero or
    // less.
    if (DeltaTime == 0.0f || Current == Target)
    {
        return Current;
    }
    if (InterpSpeed <= 0.0f)
    {
        return Target;
    }
    // Wrapping the difference takes the short way round: from 170 to -170 it is 20, not -340.
    const FRotator Delta = (Target - Current).GetNormalized();
    if (Delta.IsNearlyZero())
    {
        return Target;
    }
    const FRotator DeltaMove = Delta * Clamp(DeltaTime * InterpSpeed, 0.0f, 1.0f);
    return (Current + DeltaMove).GetNormalized();
}

float FMath::UnwindDegrees(float A)
{
    // fmod is exact, so large angles lose nothing before the final step.
    A = std::fmod(A, 360.0f);
    // Both 180 and -180 pass unchanged, while NormalizeAxis turns -180 into 180.
    if (A > 180.0f)
    {
        A -= 360.0f;
    }
    else if (A < -180.0f)
    {
        A += 360.0f;
    }
    return A;
}

float FMath::ClampAngle(float AngleDegrees, float MinAngleDegrees, float MaxAngleDegrees)
{
    // The width is measured upward from min to max, so a range may cross the wrap. For 350 to 10
    // the half width is 10 and the center 0; an angle of 30 lies 30 past the center and returns
    // 10.
    const float MaxDelta = FRotator::ClampAxis(MaxAngleDegrees - MinAngleDegrees) * 0.5f;
    const float RangeCenter = FRotator::ClampAxis(MinAngleDegrees + MaxDelta);
    const float DeltaFromCenter = FRotator::NormalizeAxis(AngleDegrees - RangeCenter);

    if (DeltaFromCenter > MaxDelta)
    {
        return FRotator::NormalizeAxis(RangeCenter + MaxDelta);
    }
    if (DeltaFromCenter < -MaxDelta)
    {
        return FRotator::NormalizeAxis(RangeCenter - MaxDelta);
    }
    return FRotator::NormalizeAxis(AngleDegrees);
}
