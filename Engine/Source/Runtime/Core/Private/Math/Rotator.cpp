/*
 * Keeps rotations as pitch, yaw and roll in degrees and converts them to quaternions, matrices,
 * vectors and text. Wrapping rests on ClampAxis, which brings an angle into one positive turn, and
 * NormalizeAxis, which centers that turn on 0. Comparisons go through these two, so angles a whole
 * turn apart count as equal.
 */
#include "Math/Rotator.h"

#include "Containers/String.h"
#include "Math/Quat.h"
#include "Math/RotationMatrix.h"
#include "Misc/Parse.h"

FRotator::FRotator(const FQuat& Quat)
{
    *this = Quat.Rotator();
}

float FRotator::ClampAxis(float Angle)
{
    // fmod keeps the sign of its input: -450 becomes -90 here and 270 below.
    Angle = std::fmod(Angle, 360.0f);
    if (Angle < 0.0f)
    {
        Angle += 360.0f;
    }
    return Angle;
}

float FRotator::NormalizeAxis(float Angle)
{
    Angle = ClampAxis(Angle);
    // 270 becomes -90 and 180 stays. Since -180 arrives as 180, results lie above -180 and reach
    // up to 180.
    if (Angle > 180.0f)
    {
        Angle -= 360.0f;
    }
    return Angle;
}

void FRotator::Normalize()
{
    Pitch = NormalizeAxis(Pitch);
    Yaw = NormalizeAxis(Yaw);
    Roll = NormalizeAxis(Roll);
}

FRotator FRotator::GetNormalized() const
{
    FRotator Result = *this;
    Result.Normalize();
    return Result;
}

FRotator FRotator::Clamp() const
{
    return FRotator(ClampAxis(Pitch), ClampAxis(Yaw), ClampAxis(Roll));
}

bool FRotator::Equals(const FRotator& R, float Tolerance) const
{
    // Wrapping the difference makes 359 and -1 equal. The axes are compared one by one, so (180,
    // 0, 0) and (0, 180, 180) differ although they are the same rotation.
    return FMath::Abs(NormalizeAxis(Pitch - R.Pitch)) <= Tolerance &&
           FMath::Abs(NormalizeAxis(Yaw - R.Yaw)) <= Tolerance &&
           FMath::Abs(NormalizeAxis(Roll - R.Roll)) <= Tolerance;
}

bool FRotator::IsNearlyZero(float Tolerance) const
{
    return Equals(ZeroRotator, Tolerance);
}

bool FRotator::IsZero() const
{
    // An exact test, but whole turns pass: (360, 0, -720) counts as zero.
    return ClampAxis(Pitch) == 0.0f && ClampAxis(Yaw) == 0.0f && ClampAxis(Roll) == 0.0f;
}

// A yaw of 90 alone gives Z = W = 0.707. Angles a turn apart, such as 270 and -90, give
// quaternions of opposite sign, which are still one rotation.
FQuat FRotator::Quaternion() const
{
    // Half angles of the turns, each angle first reduced to one turn so that large
    // angles keep their precision.
    constexpr float HalfDegToRad = PI / 360.0f;
    float SP, CP, SY, CY, SR, CR;
    FMath::SinCos(&SP, &CP, std::fmod(Pitch, 360.0f) * HalfDegToRad);
    FMath::SinCos(&SY, &CY, std::fmod(Yaw, 360.0f) * HalfDegToRad);
    FMath::SinCos(&SR, &CR, std::fmod(Roll, 360.0f) * HalfDegToRad);

    // Yaw about +Z, times pitch about -Y, times roll about -X, multiplied out.
    return FQuat(CR * SP * SY - SR * CP * CY,
                 -CR * SP * CY - SR * CP * SY,
                 CR * CP * SY - SR * SP * CY,
                 CR * CP * CY + SR * SP * SY);
}

FVector FRotator::Vector() const
{
    // Roll turns about this axis, so it has no effect on the result.
    return FRotationMatrix(*this).GetScaledAxis(EAxis::X);
}

FVector FRotator::RotateVector(const FVector& V) const
{
    return FRotationMatrix(*this).TransformVector(V);
}

FVector FRotator::UnrotateVector(const FVector& V) const
{
    // The transpose of a rotation matrix is its inverse.
    return FRotationMatrix(*this).GetTransposed().TransformVector(V);
}

FRotator FRotator::GetInverse() const
{
    // Negating the three angles would not invert the rotation, because the turns would still be
    // applied in the same order.
    return Quaternion().Inverse().Rotator();
}

FString FRotator::ToString() const
{
    return FString::Printf(TEXT("P=%f Y=%f R=%f"), Pitch, Yaw, Roll);
}

bool FRotator::InitFromString(const FString& InSourceString)
{
    // The old angles are lost even when the parse fails.
    Pitch = Yaw = Roll = 0.0f;
    // && stops at the first missing label, leaving the rest at 0.
    return FParse::Value(*InSourceString, TEXT("P="), Pitch) && FParse::Value(*InSourceString, TEXT("Y="), Yaw) &&
           FParse::Value(*InSourceString, TEXT("R="), Roll);
}
