// Blocking hits after the physics step, and overlaps kept by the layer for every kind of body.

#include "PhysicsTestFixture.h"

namespace
{
// Other is compared by address and never dereferenced, so an actor that has already been destroyed
// can still be counted.
int32 CountHitsFrom(const APhysicsBoxActor& Actor, const AActor* Other)
{
    int32 Count = 0;
    for (const FRecordedHit& Hit : Actor.Hits)
    {
        Count += Hit.Other == Other ? 1 : 0;
    }
    return Count;
}
}

// Shares a floor and a box between the tests on hits. Both pointers stay null until DropOntoFloor
// or the test itself sets them.
class PhysicsHit : public FPhysicsTest
{
protected:
    // A notifying box dropped from just above a notifying floor, ticked until it first touches.
    void DropOntoFloor(bool bBoxNotifies = true, bool bFloorNotifies = true)
    {
        Floor = SpawnFloor(bFloorNotifies);
        FBoxSetup Setup;
        // The box's underside starts 30 cm above the floor, a fall of about a quarter of a second
        // or 15 frames.
        Setup.Location = FVector(0.0f, 0.0f, 80.0f);
        Setup.bSimulate = true;
        Setup.bNotifyHits = bBoxNotifies;
        Box = SpawnBox(Setup);
        // Stops in the frame of the first hit on either side, so the first contact can be examined
        // before further hits arrive. If neither side notifies, all 60 frames run, which still
        // covers the landing.
        for (int32 Frame = 0; Frame < 60 && Box->Hits.Num() == 0 && Floor->Hits.Num() == 0; ++Frame)
        {
            TickFrames(1);
        }
    }

    APhysicsBoxActor* Floor = nullptr;
    APhysicsBoxActor* Box = nullptr;
};

TEST_F(PhysicsHit, ReachesBothActorsAfterTheStepWithPointNormalAndImpulse)
{
    DropOntoFloor();
    // Exactly one hit on each side, which also guards the indexing below.
    ASSERT_EQ(Box->Hits.Num(), 1);
    ASSERT_EQ(Floor->Hits.Num(), 1);

    const FRecordedHit& BoxHit = Box->Hits[0];
    EXPECT_EQ(BoxHit.MyComp, Box->Box);
    EXPECT_EQ(BoxHit.Other, Floor);
    EXPECT_EQ(BoxHit.OtherComp, Floor->Box);
    // The simulated box counts as the one that moved; the floor's record of the same contact has
    // this flag off.
    EXPECT_TRUE(BoxHit.bSelfMoved);
    // The normal points from the other body toward the one told: up for the box.
    EXPECT_VECTOR_NEAR(BoxHit.HitNormal, FVector(0.0f, 0.0f, 1.0f), 1e-3f);
    EXPECT_NEAR(BoxHit.HitLocation.Z, 0.0f, 2.0f);
    // A flat landing may report a point anywhere along the underside, so X is bounded by the half
    // width of 50 plus a little slack.
    EXPECT_NEAR(BoxHit.HitLocation.X, 0.0f, 51.0f);
    EXPECT_GT(BoxHit.NormalImpulse.Z, 0.0f);
    EXPECT_TRUE(BoxHit.Hit.bBlockingHit);
    EXPECT_EQ(BoxHit.Hit.GetActor(), Floor);
    EXPECT_EQ(BoxHit.Hit.GetComponent(), Floor->Box);
    EXPECT_VECTOR_NEAR(BoxHit.Hit.ImpactPoint, BoxHit.HitLocation, 1e-4f);

    const FRecordedHit& FloorHit = Floor->Hits[0];
    EXPECT_EQ(FloorHit.Other, Box);
    EXPECT_FALSE(FloorHit.bSelfMoved);
    EXPECT_VECTOR_NEAR(FloorHit.HitNormal, FVector(0.0f, 0.0f, -1.0f), 1e-3f);
    // Both records describe one contact, so the impulses are equal and opposite, and both arrive
    // in the same frame.
    EXPECT_VECTOR_NEAR(FloorHit.NormalImpulse, -BoxHit.NormalImpulse, 1e-3f);
    EXPECT_EQ(FloorHit.Frame, BoxHit.Frame);
}

TEST_F(PhysicsHit, RestingContactHitsOncePerFrameAndComponentDelegateFires)
{
    DropOntoFloor();
    // Settled after the bounces of the landing.
    TickFrames(120);
    UPhysicsEventRecorder* Recorder = NewObject<UPhysicsEventRecorder>();
    // Bound after the box has settled, so the recorder starts from zero, while the actor's own
    // list already holds the landing and needs Before as its base.
    Box->Box->OnComponentHit.AddDynamic(Recorder, &UPhysicsEventRecorder::OnHit);
    const int32 Before = Box->Hits.Num();
    // The next tick raises the frame count before its hits are recorded, hence the + 1.
    const uint64 FirstFrame = World->GetFrameCount() + 1;

    TickFrames(20);

    // A flat box touches along a whole side, yet it must report once per frame and not once per
    // contact point. The frame numbers below show that no frame is skipped or doubled.
    ASSERT_EQ(Box->Hits.Num() - Before, 20);
    for (int32 Index = 0; Index < 20; ++Index)
    {
        EXPECT_EQ(Box->Hits[Before + Index].Frame, FirstFrame + static_cast<uint64>(Index));
    }
    EXPECT_EQ(Recorder->HitOthers.Num(), 20);
    EXPECT_EQ(Recorder->HitOthers[0], Floor->Box);
}

struct FHitFlagCase
{
    const char* Name;
    bool bBoxNotifies;
    bool bFloorNotifies;
};

class PhysicsHitFlags : public PhysicsHit, public ::testing::WithParamInterface<FHitFlagCase>
{
};

// Each side's flag decides only whether that side is told. With BoxOnly the box records the
// contact, while the floor it touched records nothing.
TEST_P(PhysicsHitFlags, OnlyComponentsThatAskForHitsAreTold)
{
    const FHitFlagCase& Case = GetParam();
    // When neither side notifies, this runs a full second, far longer than the fall, so an empty
    // list means silence and not a missing contact.
    DropOntoFloor(Case.bBoxNotifies, Case.bFloorNotifies);
    TickFrames(5);
    EXPECT_EQ(Box->Hits.Num() > 0, Case.bBoxNotifies);
    EXPECT_EQ(Floor->Hits.Num() > 0, Case.bFloorNotifies);
    // Either way the box rests on the floor.
    TickFrames(60);
    EXPECT_NEAR(Box->GetActorLocation().Z, 50.0f, 2.0f);
}

INSTANTIATE_TEST_SUITE_P(Flags, PhysicsHitFlags,
                         ::testing::Values(FHitFlagCase{"Both", true, true}, FHitFlagCase{"BoxOnly", true, false},
                                           FHitFlagCase{"FloorOnly", false, true},
                                           FHitFlagCase{"Neither", false, false}),
                         [](const ::testing::TestParamInfo<FHitFlagCase>& Info) { return Info.param.Name; });

// Names who reacts to the hit and who dies; where both are the same actor, it destroys itself from
// within its own handler.
struct FDestroyCase
{
    const char* Name;
    // Whose handler destroys, and whom: true = the floor's handler / the floor.
    bool bFloorHandlerDestroys;
    bool bDestroysBox;
};

class PhysicsHitDestroy : public PhysicsHit, public ::testing::WithParamInterface<FDestroyCase>
{
};

TEST_P(PhysicsHitDestroy, HandlerThatDestroysAnActorIsSafe)
{
    const FDestroyCase& Case = GetParam();
    // Built by hand instead of through DropOntoFloor, which ticks up to the first hit: the destroy
    // flags must be set before any contact.
    Floor = SpawnFloor(true);
    FBoxSetup Setup;
    Setup.Location = FVector(0.0f, 0.0f, 80.0f);
    Setup.bSimulate = true;
    Setup.bNotifyHits = true;
    Box = SpawnBox(Setup);
    // Traced for BoxDestroysFloor: the handler is the box and the victim the floor. They differ,
    // so the box's bDestroyOtherOnHit is set, and the box is the survivor.
    APhysicsBoxActor* Handler = Case.bFloorHandlerDestroys ? Floor : Box;
    APhysicsBoxActor* Victim = Case.bDestroysBox ? Box : Floor;
    (Handler == Victim ? Handler->bDestroySelfOnHit : Handler->bDestroyOtherOnHit) = true;
    APhysicsBoxActor* Survivor = Victim == Box ? Floor : Box;

    TickFrames(60);

    EXPECT_TRUE(Victim->IsPendingKillPending());
    EXPECT_FALSE(Survivor->IsPendingKillPending());
    // The victim heard of at most the hit that killed it; nothing reaches it or its partner afterwards.
    EXPECT_LE(Victim->Hits.Num(), 1);
    // A lasting contact would add one hit per frame, so a count of at most one after 60 frames
    // shows that the pair was dropped along with the victim.
    EXPECT_LE(Survivor->Hits.Num(), 1);
    EXPECT_LE(CountHitsFrom(*Survivor, Victim), 1);
}

// All four pairings of handler and victim, since destroying oneself and destroying the other actor
// interrupt the delivery of a contact at different points.
INSTANTIATE_TEST_SUITE_P(Cases, PhysicsHitDestroy,
                         ::testing::Values(FDestroyCase{"FloorDestroysBox", true, true},
                                           FDestroyCase{"BoxDestroysItself", false, true},
                                           FDestroyCase{"BoxDestroysFloor", false, false},
                                           FDestroyCase{"FloorDestroysItself", true, false}),
                         [](const ::testing::TestParamInfo<FDestroyCase>& Info) { return Info.param.Name; });

TEST_F(PhysicsHit, SweptMoveStopsAtTheFirstBlockAndTellsTheMover)
{
    FBoxSetup Setup;
    Setup.Location = FVector(500.0f, 0.0f, 0.0f);
    APhysicsBoxActor* Wall = SpawnBox(Setup);
    // Setup is reused, so each field changed here carries over to the next spawn. The profile is
    // therefore set back to a blocking one for the mover.
    Setup.Location = FVector(250.0f, 0.0f, 0.0f);
    Setup.Profile = UCollisionProfile::OverlapAll_ProfileName;
    APhysicsBoxActor* Ghost = SpawnBox(Setup);
    Setup.Location = FVector::ZeroVector;
    Setup.Profile = UCollisionProfile::BlockAllDynamic_ProfileName;
    APhysicsBoxActor* Mover = SpawnBox(Setup);

    FHitResult Hit;
    // Returns true although the move was cut short. The wall's near face is at 450 and the mover's
    // half width is 50, so they would touch with the mover at X = 400.
    EXPECT_TRUE(Mover->SetActorLocation(FVector(1000.0f, 0.0f, 0.0f), true, &Hit));
    // Short of touching by the pull-back and the shapes' collision skin (Box2D's 1 cm polygon radius).
    EXPECT_NEAR(Mover->GetActorLocation().X, 399.0f, 1.0f);
    EXPECT_TRUE(Hit.bBlockingHit);
    EXPECT_EQ(Hit.GetActor(), Wall);
    EXPECT_VECTOR_NEAR(Hit.ImpactNormal, FVector(-1.0f, 0.0f, 0.0f), 1e-3f);
    // Time is the fraction of the requested path: 399 of 1000 cm.
    EXPECT_NEAR(Hit.Time, 0.399f, 1e-3f);
    // No frame is ticked in this test; the hit of a swept move is delivered during the call
    // itself.
    ASSERT_EQ(Mover->Hits.Num(), 1);
    EXPECT_EQ(Mover->Hits[0].Other, Wall);
    EXPECT_TRUE(Mover->Hits[0].bSelfMoved);
    // The overlap-only box it passed is overlapped on the way only if it ends inside: it does not.
    EXPECT_FALSE(Mover->IsOverlappingActor(Ghost));

    // Without a sweep nothing stops the move.
    Mover->SetActorLocation(FVector(1000.0f, 0.0f, 0.0f), false, &Hit);
    EXPECT_FLOAT_EQ(Mover->GetActorLocation().X, 1000.0f);
    // The same Hit is passed again, so this also shows that an unswept move clears the old result.
    EXPECT_FALSE(Hit.bBlockingHit);
    EXPECT_EQ(Mover->Hits.Num(), 1);
}

// ---- Overlaps ----

enum class EMoverKind : uint8
{
    // Spawned inside the sensor, then destroyed.
    Static,
    // Moved in and out by code.
    Kinematic,
    // Falls through the sensor.
    Dynamic,
};

// The kind selects how the mover gets in and out of the sensor; the checks after the switch are
// shared by all of them.
struct FOverlapKindCase
{
    const char* Name;
    EMoverKind Kind;
};

class PhysicsOverlapKinds : public FPhysicsTest, public ::testing::WithParamInterface<FOverlapKindCase>
{
};

TEST_P(PhysicsOverlapKinds, BeginAndEndForEveryKindOfBody)
{
    FBoxSetup SensorSetup;
    // The sensor covers X from -100 to 100 and Z from 400 to 600. The recorder is bound before any
    // mover exists, so even an overlap found at spawn is seen.
    SensorSetup.Location = FVector(0.0f, 0.0f, 500.0f);
    SensorSetup.Extent = FVector(100.0f, 50.0f, 100.0f);
    SensorSetup.Profile = UCollisionProfile::OverlapAll_ProfileName;
    APhysicsBoxActor* Sensor = SpawnBox(SensorSetup);
    UPhysicsEventRecorder* Recorder = NewObject<UPhysicsEventRecorder>();
    Sensor->Box->OnComponentBeginOverlap.AddDynamic(Recorder, &UPhysicsEventRecorder::OnBeginOverlap);
    Sensor->Box->OnComponentEndOverlap.AddDynamic(Recorder, &UPhysicsEventRecorder::OnEndOverlap);

    FBoxSetup MoverSetup;
    MoverSetup.Extent = FVector(20.0f, 20.0f, 20.0f);
    APhysicsBoxActor* Mover = nullptr;
    switch (GetParam().Kind)
    {
    case EMoverKind::Static:
        MoverSetup.Location = FVector(0.0f, 0.0f, 500.0f);
        Mover = SpawnBox(MoverSetup);
        // At registration.
        EXPECT_EQ(Recorder->Begins.Num(), 1);
        TickFrames(10);
        EXPECT_TRUE(Sensor->IsOverlappingActor(Mover));
        // Destroying the mover is what ends the overlap in this case.
        Mover->Destroy();
        break;
    case EMoverKind::Kinematic:
        MoverSetup.Location = FVector(1000.0f, 0.0f, 500.0f);
        Mover = SpawnBox(MoverSetup);
        EXPECT_EQ(Recorder->Begins.Num(), 0);
        Mover->SetActorLocation(FVector(50.0f, 0.0f, 500.0f));
        // Counted before any tick: moving by code updates the overlaps within the call.
        EXPECT_EQ(Recorder->Begins.Num(), 1);
        TickFrames(10);
        EXPECT_TRUE(Sensor->IsOverlappingActor(Mover));
        // The target lies far beyond the other side, so the overlap must end in this one move.
        Mover->SetActorLocation(FVector(-1000.0f, 0.0f, 500.0f));
        break;
    case EMoverKind::Dynamic:
        MoverSetup.Location = FVector(0.0f, 0.0f, 800.0f);
        MoverSetup.bSimulate = true;
        Mover = SpawnBox(MoverSetup);
        // The mover's underside falls 180 cm from 780 to the sensor's top at 600, about 0.6 s or
        // 37 frames, so the limit of 120 is ample.
        for (int32 Frame = 0; Frame < 120 && Recorder->Begins.Num() == 0; ++Frame)
        {
            TickFrames(1);
        }
        EXPECT_EQ(Recorder->Begins.Num(), 1);
        // With a half height of 20 the mover leaves the sensor's bottom at 400 once its centre is
        // at 380. Being higher means the begin came while the two still overlapped.
        EXPECT_GT(Mover->GetActorLocation().Z, 380.0f);
        // There is no floor here, so two more seconds of falling carry the mover well out of the
        // sensor.
        TickFrames(120);
        break;
    }

    // One begin and one end for each kind, with no repeats during the frames spent inside.
    ASSERT_EQ(Recorder->Begins.Num(), 1);
    ASSERT_EQ(Recorder->Ends.Num(), 1);
    EXPECT_EQ(Recorder->Begins[0], Mover->Box);
    EXPECT_EQ(Recorder->Ends[0], Mover->Box);
    EXPECT_EQ(Sensor->BeginOverlaps, TArray<AActor*>{Mover});
    EXPECT_EQ(Sensor->EndOverlaps, TArray<AActor*>{Mover});
    EXPECT_EQ(Mover->BeginOverlaps, TArray<AActor*>{Sensor});
    EXPECT_EQ(Mover->EndOverlaps, TArray<AActor*>{Sensor});
    TArray<AActor*> Overlapping;
    Sensor->GetOverlappingActors(Overlapping);
    EXPECT_EQ(Overlapping.Num(), 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PhysicsOverlapKinds,
                         ::testing::Values(FOverlapKindCase{"Static", EMoverKind::Static},
                                           FOverlapKindCase{"Kinematic", EMoverKind::Kinematic},
                                           FOverlapKindCase{"Dynamic", EMoverKind::Dynamic}),
                         [](const ::testing::TestParamInfo<FOverlapKindCase>& Info) { return Info.param.Name; });

// Switching simulation off and on must not disturb an overlap that still holds: any spurious end
// or second begin would show up in the recorder.
TEST_F(PhysicsHit, FrozenBodyOnAPlatformKeepsItsOverlaps)
{
    Floor = SpawnFloor();
    FBoxSetup Setup;
    // Low enough that the bounce of the landing does not lift the sensor out of the platform.
    Setup.Location = FVector(0.0f, 0.0f, 100.0f);
    Setup.bSimulate = true;
    Box = SpawnBox(Setup);
    // A sensor under the box, reaching into the platform once the box rests on it.
    UBoxComponent* Sensor = AttachBox(Box, FVector(0.0f, 0.0f, -50.0f), FVector(30.0f, 30.0f, 10.0f),
                                      UCollisionProfile::OverlapAll_ProfileName);
    // The sensor's underside is still 40 cm above the floor when the recorder is bound, so the
    // first begin cannot be missed.
    UPhysicsEventRecorder* Recorder = NewObject<UPhysicsEventRecorder>();
    Sensor->OnComponentBeginOverlap.AddDynamic(Recorder, &UPhysicsEventRecorder::OnBeginOverlap);
    Sensor->OnComponentEndOverlap.AddDynamic(Recorder, &UPhysicsEventRecorder::OnEndOverlap);

    TickFrames(120);
    // At rest the sensor is centred on the floor's top and reaches 10 cm into it. The exact list
    // also shows that the landing caused no second begin.
    ASSERT_EQ(Recorder->Begins, TArray<UPrimitiveComponent*>{Floor->Box});
    EXPECT_TRUE(Sensor->IsOverlappingComponent(Floor->Box));
    // The box's own components never overlap each other.
    EXPECT_FALSE(Sensor->IsOverlappingComponent(Box->Box));

    Box->Box->SetSimulatePhysics(false);
    TickFrames(60);
    EXPECT_EQ(Recorder->Ends.Num(), 0);
    EXPECT_TRUE(Sensor->IsOverlappingComponent(Floor->Box));

    Box->Box->SetSimulatePhysics(true);
    TickFrames(30);
    EXPECT_EQ(Recorder->Ends.Num(), 0);
    // Together with the empty list of ends, this shows that the first overlap was kept and not
    // ended and begun anew.
    EXPECT_EQ(Recorder->Begins.Num(), 1);

    Box->SetActorLocation(FVector(0.0f, 0.0f, 1000.0f));
    // The sensor is now at Z = 950, and the end is recorded before the next tick.
    EXPECT_EQ(Recorder->Ends, TArray<UPrimitiveComponent*>{Floor->Box});
}

TEST_F(PhysicsHit, DestroyedActorEndsItsOverlapsAsItGoes)
{
    FBoxSetup Setup;
    Setup.Profile = UCollisionProfile::OverlapAll_ProfileName;
    APhysicsBoxActor* Sensor = SpawnBox(Setup);
    UPhysicsEventRecorder* Recorder = NewObject<UPhysicsEventRecorder>();
    Sensor->Box->OnComponentEndOverlap.AddDynamic(Recorder, &UPhysicsEventRecorder::OnEndOverlap);
    Setup.Profile = UCollisionProfile::BlockAll_ProfileName;
    APhysicsBoxActor* Other = SpawnBox(Setup);
    // Both boxes spawn at the same place and overlap at once; without that there would be no end
    // to look for.
    ASSERT_TRUE(Sensor->IsOverlappingActor(Other));

    Other->Destroy();

    // Checked before any tick: the end must arrive during Destroy, while the other actor can still
    // be named in the event.
    EXPECT_EQ(Recorder->Ends, TArray<UPrimitiveComponent*>{Other->Box});
    EXPECT_EQ(Sensor->EndOverlaps, TArray<AActor*>{Other});
    EXPECT_FALSE(Sensor->IsOverlappingActor(Other));
    TickFrames(2);
    // Later steps must not report the same end again when the destroyed body is gone from the
    // simulation.
    EXPECT_EQ(Recorder->Ends.Num(), 1);
}

TEST_F(PhysicsHit, ZeroDistanceMoveReportsOverlapsAndActorEventsFireOncePerActorPair)
{
    FBoxSetup Setup;
    Setup.Profile = UCollisionProfile::OverlapAll_ProfileName;
    APhysicsBoxActor* Platform = SpawnBox(Setup);
    // A second component of the platform, overlapping the same sensor.
    AttachBox(Platform, FVector(30.0f, 0.0f, 0.0f), FVector(40.0f, 40.0f, 40.0f),
              UCollisionProfile::BlockAll_ProfileName);

    // Spawned 1000 cm away, so no overlap exists before the flag below is changed.
    APhysicsBoxActor* Sensor = World->SpawnActor<APhysicsBoxActor>(APhysicsBoxActor::StaticClass(),
                                                                   FVector(1000.0f, 0.0f, 0.0f), FRotator::ZeroRotator);
    Sensor->Box->SetCollisionProfileName(UCollisionProfile::OverlapAllDynamic_ProfileName);
    // Set as data (as a constructor does), not through the setter that updates the overlaps.
    Sensor->Box->bGenerateOverlapEvents = false;
    Sensor->SetActorLocation(FVector::ZeroVector);
    // With the flag off, even a move right into the platform records nothing.
    EXPECT_EQ(Sensor->BeginOverlaps.Num(), 0);

    Sensor->Box->bGenerateOverlapEvents = true;
    // Writing the flag directly updates nothing, so it takes a move to look for overlaps. This one
    // covers no distance and must still do so instead of returning early.
    Sensor->Box->MoveComponent(FVector::ZeroVector, Sensor->Box->GetComponentQuat(), false);

    TArray<UPrimitiveComponent*> Components;
    Sensor->GetOverlappingComponents(Components);
    // The platform's root and its attached box, which covers X from -10 to 70, both reach into the
    // sensor.
    EXPECT_EQ(Components.Num(), 2);
    // Two component overlaps, one actor overlap.
    EXPECT_EQ(Sensor->BeginOverlaps, TArray<AActor*>{Platform});
    EXPECT_EQ(Platform->BeginOverlaps, TArray<AActor*>{Sensor});
    Sensor->SetActorLocation(FVector(1000.0f, 0.0f, 0.0f));
    // Both component overlaps end in this move, yet the actor pair gets a single end, matching its
    // single begin.
    EXPECT_EQ(Sensor->EndOverlaps, TArray<AActor*>{Platform});
}
