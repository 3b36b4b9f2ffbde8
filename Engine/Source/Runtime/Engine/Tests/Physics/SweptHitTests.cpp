// A swept move that stops at a block: the mover hears the hit as found, then the component it ran into hears the
// reversed hit naming the mover, unless the mover's handlers destroyed it.

#include "PhysicsTestFixture.h"

// Checks what a blocking sweep reports and to whom, starting with the reversal of a hit on its own
// and then running it through real moves. A shared fixture puts a wall in the mover's path and
// binds one recorder to both boxes, so the order of delegate calls can be read from a single list.
// Tests call the sweep helper once and then compare the returned hit with what each actor and the
// recorder stored. The parameterized cases at the end repeat the sweep while the mover's own
// handler destroys one side, both or neither.
TEST(HitResult, ReversedHitTurnsBothNormalsAndKeepsEverythingElse)
{
    FHitResult Hit(nullptr, nullptr, FVector(1.0f, 2.0f, 3.0f), FVector(0.0f, 0.0f, 1.0f));
    Hit.bBlockingHit = true;
    Hit.bStartPenetrating = true;
    Hit.FaceIndex = 4;
    Hit.Time = 0.25f;
    Hit.Distance = 12.0f;
    Hit.ImpactPoint = FVector(4.0f, 5.0f, 6.0f);
    // Differs from Normal on purpose: with equal vectors, a reversal that copied one normal into
    // both fields would still pass.
    Hit.ImpactNormal = FVector(0.6f, 0.0f, -0.8f);
    Hit.TraceStart = FVector(-1.0f, 0.0f, 0.0f);
    Hit.TraceEnd = FVector(9.0f, 0.0f, 0.0f);
    Hit.PenetrationDepth = 0.5f;
    Hit.Item = 7;
    Hit.BoneName = FName(TEXT("Hull"));

    const FHitResult Reversed = FHitResult::GetReversedHit(Hit);
    // Negating a float is exact, so the zero tolerance demands the very same components with their
    // signs turned.
    EXPECT_VECTOR_NEAR(Reversed.Normal, FVector(0.0f, 0.0f, -1.0f), 0.0f);
    EXPECT_VECTOR_NEAR(Reversed.ImpactNormal, FVector(-0.6f, 0.0f, 0.8f), 0.0f);
    EXPECT_TRUE(Reversed.bBlockingHit);
    EXPECT_TRUE(Reversed.bStartPenetrating);
    EXPECT_EQ(Reversed.FaceIndex, 4);
    EXPECT_FLOAT_EQ(Reversed.Time, 0.25f);
    EXPECT_FLOAT_EQ(Reversed.Distance, 12.0f);
    EXPECT_VECTOR_NEAR(Reversed.Location, Hit.Location, 0.0f);
    EXPECT_VECTOR_NEAR(Reversed.ImpactPoint, Hit.ImpactPoint, 0.0f);
    EXPECT_VECTOR_NEAR(Reversed.TraceStart, Hit.TraceStart, 0.0f);
    EXPECT_VECTOR_NEAR(Reversed.TraceEnd, Hit.TraceEnd, 0.0f);
    EXPECT_FLOAT_EQ(Reversed.PenetrationDepth, 0.5f);
    EXPECT_EQ(Reversed.Item, 7);
    EXPECT_EQ(Reversed.BoneName, FName(TEXT("Hull")));
}

// Leaves the mover at the origin and the wall 500 units along +X, both ready to record hits. The
// three pointers are valid once SetUp has run.
class SweptHit : public FPhysicsTest
{
protected:
    void SetUp() override
    {
        FPhysicsTest::SetUp();
        // One setup serves both boxes. The wall takes the default profile, so it must be spawned
        // before the profile is changed for the mover.
        FBoxSetup Setup;
        Setup.Location = FVector(500.0f, 0.0f, 0.0f);
        Wall = SpawnBox(Setup);
        Setup.Location = FVector::ZeroVector;
        Setup.Profile = UCollisionProfile::BlockAllDynamic_ProfileName;
        Mover = SpawnBox(Setup);
        Recorder = NewObject<UPhysicsEventRecorder>();
        // The same recorder listens to both boxes; two separate recorders could count the calls
        // but not show which came first.
        Mover->Box->OnComponentHit.AddDynamic(Recorder, &UPhysicsEventRecorder::OnHit);
        Wall->Box->OnComponentHit.AddDynamic(Recorder, &UPhysicsEventRecorder::OnHit);
    }

    // Sweeps the mover toward the wall; answers the hit the move reported.
    FHitResult SweepIntoWall(EMoveComponentFlags Flags = MOVECOMP_NoFlags)
    {
        FHitResult Hit;
        // The 1000 unit step reaches well past the wall at 500, so the sweep must be stopped by
        // it. Flags go straight to the move, which lets a test switch off the dispatch and keep
        // the same path.
        Mover->Box->MoveComponent(FVector(1000.0f, 0.0f, 0.0f), FQuat::Identity, true, &Hit, Flags);
        return Hit;
    }

    APhysicsBoxActor* Wall = nullptr;
    APhysicsBoxActor* Mover = nullptr;
    UPhysicsEventRecorder* Recorder = nullptr;
};

TEST_F(SweptHit, MoverHearsTheHitAsFoundThenTheHitActorHearsItReversed)
{
    const FHitResult Found = SweepIntoWall();
    ASSERT_TRUE(Found.bBlockingHit);
    // These are assertions because the checks below index the hit lists and compare against Found;
    // without a hit on the wall they would mean nothing.
    ASSERT_EQ(Found.GetActor(), Wall);

    ASSERT_EQ(Mover->Hits.Num(), 1);
    const FRecordedHit& Self = Mover->Hits[0];
    EXPECT_EQ(Self.MyComp, Mover->Box);
    EXPECT_EQ(Self.Other, Wall);
    EXPECT_EQ(Self.OtherComp, Wall->Box);
    EXPECT_TRUE(Self.bSelfMoved);
    // The mover travels along +X and meets the wall's near face, whose normal points back along
    // -X.
    EXPECT_VECTOR_NEAR(Self.HitNormal, FVector(-1.0f, 0.0f, 0.0f), 1e-3f);
    EXPECT_EQ(Self.Hit.GetComponent(), Wall->Box);

    ASSERT_EQ(Wall->Hits.Num(), 1);
    const FRecordedHit& Other = Wall->Hits[0];
    EXPECT_EQ(Other.MyComp, Wall->Box);
    EXPECT_EQ(Other.Other, Mover);
    EXPECT_EQ(Other.OtherComp, Mover->Box);
    EXPECT_FALSE(Other.bSelfMoved);
    // The wall's copy is compared with the returned hit at zero tolerance: points and time pass
    // through unchanged, and normals differ by sign alone.
    EXPECT_VECTOR_NEAR(Other.HitLocation, Found.ImpactPoint, 0.0f);
    EXPECT_VECTOR_NEAR(Other.HitNormal, -Found.ImpactNormal, 0.0f);
    // A swept move is not a physics contact, so no impulse comes with the hit.
    EXPECT_VECTOR_NEAR(Other.NormalImpulse, FVector::ZeroVector, 0.0f);
    EXPECT_EQ(Other.Hit.GetActor(), Mover);
    EXPECT_EQ(Other.Hit.GetComponent(), Mover->Box);
    EXPECT_VECTOR_NEAR(Other.Hit.Normal, -Found.Normal, 0.0f);
    EXPECT_VECTOR_NEAR(Other.Hit.ImpactNormal, -Found.ImpactNormal, 0.0f);
    EXPECT_VECTOR_NEAR(Other.Hit.Location, Found.Location, 0.0f);
    EXPECT_VECTOR_NEAR(Other.Hit.ImpactPoint, Found.ImpactPoint, 0.0f);
    EXPECT_FLOAT_EQ(Other.Hit.Time, Found.Time);
    EXPECT_TRUE(Other.Hit.bBlockingHit);

    // Both components' hit delegates fire, the mover's first, each naming the other component.
    ASSERT_EQ(Recorder->HitOthers.Num(), 2);
    EXPECT_EQ(Recorder->HitOthers[0], Wall->Box);
    EXPECT_EQ(Recorder->HitOthers[1], Mover->Box);
}

TEST_F(SweptHit, MoveWithoutBlockingDispatchTellsNoOne)
{
    // The flag silences the notifications, not the sweep: the caller still gets the blocking hit
    // in its out parameter.
    const FHitResult Found = SweepIntoWall(MOVECOMP_DisableBlockingOverlapDispatch);
    EXPECT_TRUE(Found.bBlockingHit);
    EXPECT_EQ(Mover->Hits.Num(), 0);
    EXPECT_EQ(Wall->Hits.Num(), 0);
    EXPECT_EQ(Recorder->HitOthers.Num(), 0);
}

TEST_F(SweptHit, ASweepThatHitsNothingTellsNoOne)
{
    FHitResult Hit;
    // Moves straight up, while the wall lies off along X, so nothing is in the path.
    Mover->Box->MoveComponent(FVector(0.0f, 0.0f, 300.0f), FQuat::Identity, true, &Hit);
    EXPECT_FALSE(Hit.bBlockingHit);
    EXPECT_EQ(Mover->Hits.Num(), 0);
    EXPECT_EQ(Wall->Hits.Num(), 0);
}

// What the mover's NotifyHit destroys, and who hears of the hit then.
struct FSweptDestroyCase
{
    const char* Name;
    bool bMoverDestroysWall;
    bool bMoverDestroysItself;
    bool bWallHears;
    // Delegate calls: the mover's own only while it lives, the wall's only when it hears.
    int32 DelegateCalls;
};

// Adds the case parameter to the fixture, so each case gets freshly spawned boxes and an empty
// recorder.
class SweptHitDestroy : public SweptHit, public ::testing::WithParamInterface<FSweptDestroyCase>
{
};

TEST_P(SweptHitDestroy, HitActorHearsUnlessTheMoverDestroyedIt)
{
    const FSweptDestroyCase& Case = GetParam();
    Mover->bDestroyOtherOnHit = Case.bMoverDestroysWall;
    Mover->bDestroySelfOnHit = Case.bMoverDestroysItself;
    SweepIntoWall();

    // The mover hears the hit once in all the cases, since the destruction is done from inside
    // that very notification.
    EXPECT_EQ(Mover->Hits.Num(), 1);
    ASSERT_EQ(Wall->Hits.Num(), Case.bWallHears ? 1 : 0);
    EXPECT_EQ(Recorder->HitOthers.Num(), Case.DelegateCalls);
    if (Case.bWallHears)
    {
        // A mover gone at its own hit is still named by the one it hit.
        EXPECT_EQ(Wall->Hits[0].Other, Mover);
        EXPECT_EQ(Wall->Hits[0].OtherComp, Mover->Box);
        EXPECT_FALSE(Wall->Hits[0].bSelfMoved);
    }
}

// Follow the counts through: when the mover destroys the wall, its own delegate fires and the
// wall's does not, giving 1. When it destroys itself, its delegate is skipped but the wall's still
// fires, again 1. With both gone neither fires, giving 0. The case name becomes part of the test
// name, so it must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(Cases, SweptHitDestroy,
                         ::testing::Values(FSweptDestroyCase{"NothingDestroyed", false, false, true, 2},
                                           FSweptDestroyCase{"MoverDestroysTheWall", true, false, false, 1},
                                           FSweptDestroyCase{"MoverDestroysItself", false, true, true, 1},
                                           FSweptDestroyCase{"MoverDestroysBoth", true, true, false, 0}),
                         [](const ::testing::TestParamInfo<FSweptDestroyCase>& Info) { return Info.param.Name; });
