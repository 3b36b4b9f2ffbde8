/*
 * Normalizes, clamps and converts vectors, testing squared lengths so that short or small enough
 * vectors need no root. Both direction conversions go through ToOrientationRotator and so agree.
 */
#include "Math/Vector.h"

#include "Containers/String.h"
#include "Math/Quat.h"
#include "Math/Rotator.h"
#include "Misc/Parse.h"

FVector FVector::GetSafeNormal(float Tolerance) const
{
    return MathPrivate::SafeNormal(*this, Tolerance);
}

FVector FVector::GetSafeNormal2D(float Tolerance) const
{
    // Dropping Z before normalizing gives the flat result unit length.
    return FVector(X, Y, 0.0f).GetSafeNormal(Tolerance);
}

bool FVector::Normalize(float Tolerance)
{
    const float SquareSum = SizeSquared();
    // Tolerance is compared with the squared length, so 0.0001 means a length of 0.01. A vector
    // this short stays unchanged and false reports it.
    if (SquareSum <= Tolerance)
    {
        return false;
    }
    *this *= FMath::InvSqrt(SquareSum);
    return true;
}

FVector FVector::GetClampedToMaxSize(float MaxSize) const
{
    if (MaxSize < KINDA_SMALL_NUMBER)
    {
        return ZeroVector;
    }
    const float VSq = SizeSquared();
    if (VSq > FMath::Square(MaxSize))
    {
        // (6, 8, 0) with MaxSize 5 is scaled by 5 / 10 to (3, 4, 0).
        return *this * (MaxSize * FMath::InvSqrt(VSq));
    }
    return *this;
}

FRotator FVector::Rotation() const
{
    return ToOrientationRotator();
}

FRotator FVector::ToOrientationRotator() const
{
    const float Yaw = FMath::RadiansToDegrees(FMath::Atan2(Y, X));
    const float Pitch = FMath::RadiansToDegrees(FMath::Atan2(Z, Size2D()));
    // A direction says nothing about a turn around itself, so roll is 0.
    return FRotator(Pitch, Yaw, 0.0f);
}

FQuat FVector::ToOrientationQuat() const
{
    return ToOrientationRotator().Quaternion();
}

FString FVector::ToString() const
{
    return FString::Printf(TEXT("X=%3.3f Y=%3.3f Z=%3.3f"), X, Y, Z);
}

bool FVector::InitFromString(const FString& InSourceString)
{
    X = Y = Z = 0.0f;
    // && stops at the first missing label, leaving the rest at 0.
    return FParse::Value(*InSourceString, TEXT("X="), X) && FParse::Value(*InSourceString, TEXT("Y="), Y) &&
           FParse::Value(*InSourceString, TEXT("Z="), Z);
}
