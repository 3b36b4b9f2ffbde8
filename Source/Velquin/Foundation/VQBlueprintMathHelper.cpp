/*
 * Reduces rotations to single play-plane angles and compares them.
 * GetSmallestRotationNeededToRotateTowardsActor runs the whole path: it builds a look-at rotation,
 * reduces it and the actor's own rotation with GetRealPitchFromRotator, and hands both angles to
 * GetSmallestRotationNeeded. That function normalises its input, whereas GetAngleDistance and
 * GetAngleBetweenMinMaxOrNearest use the angles as given.
 */
#include "Foundation/VQBlueprintMathHelper.h"

#include "GameFramework/Actor.h"
#include "Math/RotationMatrix.h"

#include <cmath>

namespace
{
// The single-precision constants of the play-plane turns.
constexpr float DegreesToRadians = 0.017453292f;
constexpr float RadiansToDegrees = 57.295776f;
constexpr float Pi = 3.1415927f;
constexpr float TwoPi = 6.2831855f;
constexpr float SameAngleTolerance = 0.01f;

float AbsoluteDifference(float A, float B)
{
    return FMath::Abs(A - B);
}
}

FRotator UVQBlueprintMathHelper::FindLookAtRotationY(const FVector& start, const FVector& target)
{
    return MakeRotFromX(target - start);
}

FRotator UVQBlueprintMathHelper::MakeRotFromX(const FVector& x)
{
    return FRotationMatrix::MakeFromX(x).Rotator();
}

float UVQBlueprintMathHelper::NormalizeAngle(float angle)
{
    // fmod keeps the sign of its first argument: -450 gives -90, which the correction below lifts
    // to 270.
    float Remainder = static_cast<float>(std::fmod(static_cast<double>(angle), 360.0));
    if (Remainder < 0.0f)
    {
        Remainder += 360.0f;
    }
    return Remainder;
}

float UVQBlueprintMathHelper::GetAngleDifference(float angle1, float angle2)
{
    return NormalizeAngle(angle1) - NormalizeAngle(angle2);
}

float UVQBlueprintMathHelper::GetAngleDistance(float angle1, float angle2)
{
    // Takes the shortest of three routes. For 350 and 10 the direct one is 340, the first through
    // zero 700 and the second 10 + 10 = 20, so the result is 20.
    const float Direct = AbsoluteDifference(angle1, angle2);
    const float ThroughZeroFromFirst = FMath::Abs(FMath::Abs(360.0f - angle2) + angle1);
    const float ThroughZeroFromSecond = FMath::Abs(FMath::Abs(360.0f - angle1) + angle2);
    return FMath::Min(Direct, FMath::Min(ThroughZeroFromFirst, ThroughZeroFromSecond));
}

float UVQBlueprintMathHelper::GetAngleBetweenMinMaxOrNearest(float angle, float minAngle, float maxAngle)
{
    // With bounds 350 and 10 the arc runs through zero: 355 and 5 are inside, while 180 is
    // outside, 170 away from both, and the tie returns 10.
    const bool bInside = minAngle < maxAngle ? (minAngle <= angle && angle <= maxAngle)
                                             : (angle >= minAngle || angle <= maxAngle);
    if (bInside)
    {
        return angle;
    }
    return GetAngleDistance(angle, maxAngle) <= GetAngleDistance(angle, minAngle) ? maxAngle : minAngle;
}

bool UVQBlueprintMathHelper::IsInsideRange(float value, float min, float max)
{
    return min <= value && value <= max;
}

float UVQBlueprintMathHelper::GetRealPitchFromRotator(const FRotator& rotator)
{
    // A yaw near 180 or -180 mirrors the pitch: pitch 30 facing backwards is the plane angle 150.
    // The one-degree margin admits yaws such as 179.5.
    const bool bFacesBackwards =
        AbsoluteDifference(rotator.Yaw, 180.0f) <= 1.0f || AbsoluteDifference(rotator.Yaw, -180.0f) <= 1.0f;
    if (bFacesBackwards && -90.0f <= rotator.Pitch && rotator.Pitch < 90.0f)
    {
        return 180.0f - rotator.Pitch;
    }
    return rotator.Pitch;
}

float UVQBlueprintMathHelper::GetSmallestRotationNeeded(float angle, float targetAngle)
{
    const float From = NormalizeAngle(angle);
    const float To = NormalizeAngle(targetAngle);
    if (static_cast<double>(AbsoluteDifference(From, To)) < static_cast<double>(SameAngleTolerance))
    {
        return 0.0f;
    }
    // The raw difference can go the long way round. From 350 to 10 it is -340 degrees, below -Pi,
    // so a full turn is added and the result is about 20.
    float Turn = To * DegreesToRadians - From * DegreesToRadians;
    if (Turn > Pi)
    {
        Turn -= TwoPi;
    }
    else if (Turn < -Pi)
    {
        Turn += TwoPi;
    }
    return Turn * RadiansToDegrees;
}

float UVQBlueprintMathHelper::GetSmallestRotationNeededToRotateTowardsActor(AActor* actor, AActor* target)
{
    if (actor == nullptr || target == nullptr)
    {
        return 0.0f;
    }
    const FRotator LookAt = FindLookAtRotationY(actor->GetActorLocation(), target->GetActorLocation());
    return GetSmallestRotationNeeded(GetRealPitchFromRotator(actor->GetActorRotation()),
                                     GetRealPitchFromRotator(LookAt));
}
