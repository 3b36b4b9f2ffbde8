// Sampling a spline by local X, and the spline component it reads.

#include "Components/SplineComponent.h"
#include "Foundation/VQBlueprintSplineHelper.h"
#include "VQTestItems.h"
#include "VQTestWorld.h"

namespace
{
constexpr float Tolerance = 1e-3f;
}

class SplineHelperTest : public FVQTestWorld
{
protected:
    void SetUp() override
    {
        FVQTestWorld::SetUp();
        Owner = Spawn<AVQTestPropertyItem>();
        Spline = NewObject<USplineComponent>(Owner, FName(TEXT("Path")));
        Spline->RegisterComponent();
        Spline->AttachToComponent(Owner->GetRootComponent(), FAttachmentTransformRules::KeepRelativeTransform);
        // Points along local X at 100, 200 and 400 (the last one scaled up).
        for (const float X : {100.0f, 200.0f, 400.0f})
        {
            Spline->AddSplinePoint(FVector(X, 0.0f, 0.0f), ESplineCoordinateSpace::Local);
        }
        Spline->SetScaleAtSplinePoint(2, FVector(3.0f, 3.0f, 3.0f));
    }

    AVQTestPropertyItem* Owner = nullptr;
    USplineComponent* Spline = nullptr;
};

TEST_F(SplineHelperTest, ToleranceAppliesOnlyAtTheFirstPointAtOrBeyondX)
{
    struct FCase
    {
        float X;
        bool bExpected;
        float ExpectedKey;
    };
    const FCase Cases[] = {
        {99.95f, true, 0.0f},    // within 0.1 before the first point: that point
        {99.8f, false, 0.0f},    // further before the first point: nothing
        {100.05f, true, 0.0005f}, // just after the first point: between points 0 and 1
        {150.0f, true, 0.5f},    {199.95f, true, 1.0f}, {300.0f, true, 1.5f}, {400.0f, true, 2.0f},
        {400.2f, false, 0.0f},   // beyond the last point
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.X);
        FTransform Result(FVector(-1.0f, -1.0f, -1.0f));
        EXPECT_EQ(UVQBlueprintSplineHelper::GetTransformAtLocalXLocation(Spline, Case.X, Result), Case.bExpected);
        if (Case.bExpected)
        {
            const FTransform AtKey =
                Spline->GetTransformAtSplineInputKey(Case.ExpectedKey, ESplineCoordinateSpace::Local, true);
            EXPECT_TRUE(Result.Equals(AtKey, Tolerance));
        }
        else
        {
            EXPECT_EQ(Result.GetLocation().X, -1.0f);
        }
    }
}

TEST_F(SplineHelperTest, InterpolatesTheInputKeyLinearlyInXAndKeepsTheScale)
{
    FTransform Result;
    // 300 is halfway between the points at 200 and 400: key 1.5, scale halfway between 1 and 3.
    ASSERT_TRUE(UVQBlueprintSplineHelper::GetTransformAtLocalXLocation(Spline, 300.0f, Result));
    EXPECT_NEAR(Result.GetScale3D().X, 2.0f, Tolerance);
    EXPECT_TRUE(Result.GetRotation().Rotator().Equals(FRotator::ZeroRotator, Tolerance));
    // The curve between unevenly spaced points runs slower near the closer point: key 1.5 lies short of 300.
    EXPECT_GT(Result.GetLocation().X, 200.0f);
    EXPECT_LT(Result.GetLocation().X, 300.0f);
    ASSERT_TRUE(UVQBlueprintSplineHelper::GetTransformAtLocalXLocation(Spline, 400.0f, Result));
    EXPECT_NEAR(Result.GetScale3D().X, 3.0f, Tolerance);
}

TEST_F(SplineHelperTest, ASplineWithoutPointsOrNoSplineGivesNothing)
{
    FTransform Result(FVector(5.0f, 0.0f, 0.0f));
    EXPECT_FALSE(UVQBlueprintSplineHelper::GetTransformAtLocalXLocation(nullptr, 0.0f, Result));
    Spline->ClearSplinePoints();
    EXPECT_FALSE(UVQBlueprintSplineHelper::GetTransformAtLocalXLocation(Spline, 0.0f, Result));
    EXPECT_EQ(Result.GetLocation().X, 5.0f);
}

TEST_F(SplineHelperTest, TheCurvePassesThroughItsPointsAndWorldQueriesFollowTheComponent)
{
    Spline->ClearSplinePoints();
    for (const FVector& Point : {FVector(0.0f, 0.0f, 0.0f), FVector(100.0f, 0.0f, 100.0f), FVector(200.0f, 0.0f, 0.0f)})
    {
        Spline->AddSplinePoint(Point, ESplineCoordinateSpace::Local);
    }
    EXPECT_TRUE(Spline->GetLocationAtSplineInputKey(1.0f, ESplineCoordinateSpace::Local)
                    .Equals(FVector(100.0f, 0.0f, 100.0f), Tolerance));
    // At the top of the arc the curve runs level, forward along X.
    EXPECT_TRUE(Spline->GetRotationAtSplineInputKey(1.0f, ESplineCoordinateSpace::Local)
                    .Equals(FRotator::ZeroRotator, Tolerance));
    // Symmetric arc: halfway along each segment the heights agree.
    const FVector First = Spline->GetLocationAtSplineInputKey(0.5f, ESplineCoordinateSpace::Local);
    const FVector Second = Spline->GetLocationAtSplineInputKey(1.5f, ESplineCoordinateSpace::Local);
    EXPECT_NEAR(First.Z, Second.Z, Tolerance);
    EXPECT_NEAR(First.X + Second.X, 200.0f, Tolerance);

    Owner->SetActorLocation(FVector(1000.0f, 0.0f, 0.0f));
    EXPECT_TRUE(Spline->GetLocationAtSplinePoint(2, ESplineCoordinateSpace::World)
                    .Equals(FVector(1200.0f, 0.0f, 0.0f), Tolerance));
    Spline->AddSplinePoint(FVector(1300.0f, 0.0f, 0.0f), ESplineCoordinateSpace::World);
    EXPECT_TRUE(Spline->GetLocationAtSplinePoint(3, ESplineCoordinateSpace::Local)
                    .Equals(FVector(300.0f, 0.0f, 0.0f), Tolerance));
}
