// Angle arithmetic of the play plane.

#include "Foundation/VQBlueprintMathHelper.h"
#include "GameFramework/Actor.h"
#include "VQTestItems.h"
#include "VQTestWorld.h"

#include <gtest/gtest.h>

namespace
{
// Small enough to tell a turn of 0.005 degrees from none, which the SmallestRotation cases depend
// on.
constexpr float Tolerance = 1e-3f;

struct FOneAngleCase
{
    float Angle;
    float Expected;
};

// Shared by the difference, distance and turn tests. Expected is signed for differences and turns
// and non-negative for distances.
struct FTwoAngleCase
{
    float First;
    float Second;
    float Expected;
};

// The arc runs upwards from Min to Max, so with Min above Max it passes through zero: 270 to 90
// covers 300 and 45 but not 180.
struct FClampCase
{
    float Angle;
    float Min;
    float Max;
    float Expected;
};

struct FPitchCase
{
    float Pitch;
    float Yaw;
    float Expected;
};
}

TEST(MathHelper, NormalizeAngleGivesTheAngleInZeroTo360)
{
    const FOneAngleCase Cases[] = {{370.0f, 10.0f}, {-10.0f, 350.0f}, {-360.0f, 0.0f}, {720.0f, 0.0f},
                                   {-90.0f, 270.0f}, {359.5f, 359.5f}, {0.0f, 0.0f},
                                   // An angle just below zero rounds up to 360 in single precision.
                                   {-0.000001f, 360.0f}};
    for (const FOneAngleCase& Case : Cases)
    {
        EXPECT_EQ(UVQBlueprintMathHelper::NormalizeAngle(Case.Angle), Case.Expected) << Case.Angle;
    }
}

TEST(MathHelper, AngleDifferenceIsNotWrappedAndDistanceGoesAroundTheCircle)
{
    // Both angles are normalised and then subtracted, first minus second. For 370 and -10 that is
    // 10 - 350 = -340, not the 380 of the raw values.
    const FTwoAngleCase Differences[] = {{350.0f, 10.0f, 340.0f}, {10.0f, 350.0f, -340.0f}, {370.0f, -10.0f, -340.0f}};
    for (const FTwoAngleCase& Case : Differences)
    {
        EXPECT_NEAR(UVQBlueprintMathHelper::GetAngleDifference(Case.First, Case.Second), Case.Expected, Tolerance)
            << Case.First << " " << Case.Second;
    }
    // The shorter way round, the same in either order: 350 and 10 lie 340 apart one way and 360 -
    // 340 = 20 the other. The largest possible result is 180.
    const FTwoAngleCase Distances[] = {
        {350.0f, 10.0f, 20.0f}, {10.0f, 350.0f, 20.0f}, {0.0f, 180.0f, 180.0f}, {90.0f, 45.0f, 45.0f},
        {5.0f, 5.0f, 0.0f}};
    for (const FTwoAngleCase& Case : Distances)
    {
        EXPECT_NEAR(UVQBlueprintMathHelper::GetAngleDistance(Case.First, Case.Second), Case.Expected, Tolerance)
            << Case.First << " " << Case.Second;
    }
}

TEST(MathHelper, AnAngleOutsideTheArcGoesToTheNearerBoundAndATieToTheMaximum)
{
    // Nearness is measured around the circle. For the arc 270 to 90, the angle 200 is 70 from the
    // minimum and 110 from the maximum, so it becomes 270; 180 is 90 from both and goes to the
    // maximum, 90.
    const FClampCase Cases[] = {
        {200.0f, 90.0f, 180.0f, 180.0f}, {0.0f, 90.0f, 180.0f, 90.0f}, {120.0f, 90.0f, 180.0f, 120.0f},
        {90.0f, 90.0f, 180.0f, 90.0f},
        // Arcs through zero.
        {300.0f, 270.0f, 90.0f, 300.0f}, {45.0f, 270.0f, 90.0f, 45.0f}, {180.0f, 270.0f, 90.0f, 90.0f},
        {200.0f, 270.0f, 90.0f, 270.0f},
        // Equal bounds accept every angle.
        {123.0f, 40.0f, 40.0f, 123.0f}};
    for (const FClampCase& Case : Cases)
    {
        EXPECT_EQ(UVQBlueprintMathHelper::GetAngleBetweenMinMaxOrNearest(Case.Angle, Case.Min, Case.Max), Case.Expected)
            << Case.Angle << " in [" << Case.Min << ", " << Case.Max << "]";
    }
}

TEST(MathHelper, IsInsideRangeIncludesBothBounds)
{
    EXPECT_TRUE(UVQBlueprintMathHelper::IsInsideRange(1.0f, 1.0f, 2.0f));
    EXPECT_TRUE(UVQBlueprintMathHelper::IsInsideRange(2.0f, 1.0f, 2.0f));
    EXPECT_FALSE(UVQBlueprintMathHelper::IsInsideRange(2.001f, 1.0f, 2.0f));
    // Reversed bounds are not swapped, so no value lies inside them.
    EXPECT_FALSE(UVQBlueprintMathHelper::IsInsideRange(1.5f, 2.0f, 1.0f));
}

TEST(MathHelper, RealPitchReadsABackwardsFacingRotationAs180MinusItsPitch)
{
    // At yaw 180 a pitch of 30 reads as 180 - 30 = 150 and one of -30 as 210. A yaw counts as
    // backwards about one degree either side of 180: 179.5, 181 and -179 do, 178.9 does not.
    const FPitchCase Cases[] = {{30.0f, 0.0f, 30.0f},     {30.0f, 180.0f, 150.0f},  {-30.0f, 180.0f, 210.0f},
                                {45.0f, 179.5f, 135.0f},  {45.0f, 178.9f, 45.0f},   {45.0f, -179.0f, 135.0f},
                                {45.0f, 181.0f, 135.0f},  {90.0f, 180.0f, 90.0f},   {-90.0f, 180.0f, 270.0f}};
    for (const FPitchCase& Case : Cases)
    {
        // The roll of 33 is there to show that it has no influence on the result.
        EXPECT_NEAR(UVQBlueprintMathHelper::GetRealPitchFromRotator(FRotator(Case.Pitch, Case.Yaw, 33.0f)),
                    Case.Expected, Tolerance)
            << "pitch " << Case.Pitch << " yaw " << Case.Yaw;
    }
}

TEST(MathHelper, SmallestRotationTakesTheShorterArc)
{
    // The sign gives the direction: 350 to 10 is +20 and 10 to 350 is -20. An exact half turn
    // keeps the sign of the normalised difference, so 0 to 180 gives 180, while -90 to 90 is 90 -
    // 270 = -180.
    const FTwoAngleCase Cases[] = {{350.0f, 10.0f, 20.0f},   {10.0f, 350.0f, -20.0f}, {0.0f, 180.0f, 180.0f},
                                   {180.0f, 0.0f, -180.0f},  {5.0f, 5.005f, 0.0f},    {-90.0f, 90.0f, -180.0f},
                                   {720.0f, 45.0f, 45.0f},   {90.0f, 0.0f, -90.0f},
                                   // The 0.01 test compares the normalised angles before the turn wraps.
                                   {359.995f, 0.0f, 0.005f}};
    for (const FTwoAngleCase& Case : Cases)
    {
        EXPECT_NEAR(UVQBlueprintMathHelper::GetSmallestRotationNeeded(Case.First, Case.Second), Case.Expected,
                    Tolerance)
            << Case.First << " -> " << Case.Second;
    }
    // Compared exactly, since the loop above would also accept a tiny turn. A difference of 0.005
    // is below the 0.01 limit and gives a plain zero, whereas 359.995 to 0 differs by 359.995
    // before wrapping and keeps its small turn.
    EXPECT_EQ(UVQBlueprintMathHelper::GetSmallestRotationNeeded(5.0f, 5.005f), 0.0f);
    EXPECT_NE(UVQBlueprintMathHelper::GetSmallestRotationNeeded(359.995f, 0.0f), 0.0f);
}

TEST(MathHelper, LookAtRotationsFollowTheDirection)
{
    // The direction is target minus start, (10, 0, 10), which rises at 45 degrees without turning
    // sideways.
    const FRotator Up =
        UVQBlueprintMathHelper::FindLookAtRotationY(FVector(10.0f, 0.0f, 0.0f), FVector(20.0f, 0.0f, 10.0f));
    EXPECT_NEAR(Up.Pitch, 45.0f, Tolerance);
    EXPECT_NEAR(Up.Yaw, 0.0f, Tolerance);
    const FRotator Back = UVQBlueprintMathHelper::MakeRotFromX(FVector(-1.0f, 0.0f, 0.0f));
    // Yaw 180 and -180 are the same heading, so either sign is accepted.
    EXPECT_NEAR(FMath::Abs(Back.Yaw), 180.0f, Tolerance);
    EXPECT_NEAR(Back.Pitch, 0.0f, Tolerance);
}

using MathHelperActorTest = FVQTestWorld;

TEST_F(MathHelperActorTest, TurnTowardsAnActorUsesBothPlayPlaneAngles)
{
    AActor* Craft = World->SpawnActor<AVQTestPropertyItem>(FVector::ZeroVector, FRotator(0.0f, 0.0f, 0.0f));
    AActor* Above = World->SpawnActor<AVQTestPropertyItem>(FVector(0.0f, 0.0f, 100.0f), FRotator::ZeroRotator);
    AActor* Behind = World->SpawnActor<AVQTestPropertyItem>(FVector(-100.0f, 0.0f, 100.0f), FRotator::ZeroRotator);
    // An actor without a root component reports the origin and a zero rotation whatever it was
    // spawned with, which would make the angles below meaningless.
    ASSERT_NE(Craft->GetRootComponent(), nullptr);
    EXPECT_NEAR(UVQBlueprintMathHelper::GetSmallestRotationNeededToRotateTowardsActor(Craft, Above), 90.0f, Tolerance);
    // Up and behind: the look-at faces backwards with pitch 45, which is 135 in the play plane.
    EXPECT_NEAR(UVQBlueprintMathHelper::GetSmallestRotationNeededToRotateTowardsActor(Craft, Behind), 135.0f,
                Tolerance);
    // Without a target there is nothing to turn to, and the answer is no turn.
    EXPECT_EQ(UVQBlueprintMathHelper::GetSmallestRotationNeededToRotateTowardsActor(Craft, nullptr), 0.0f);
}
