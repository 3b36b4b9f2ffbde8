// Simulated bodies: gravity, impulses and forces, welding, simulation switches, determinism.

#include "PhysicsEngine/PhysScene.h"
#include "PhysicsTestFixture.h"

using PhysicsBody = FPhysicsTest;

// Two boxes fall side by side, 900 cm apart, so the one without gravity serves as a control in the
// same world and over the same frames.
TEST_F(PhysicsBody, FallsUnderGravityAndStopsWithGravityOff)
{
    FBoxSetup Setup;
    Setup.Location = FVector(100.0f, 25.0f, 1000.0f);
    Setup.bSimulate = true;
    APhysicsBoxActor* Falling = SpawnBox(Setup);
    Setup.Location = FVector(1000.0f, 25.0f, 1000.0f);
    APhysicsBoxActor* Floating = SpawnBox(Setup);
    Floating->Box->SetEnableGravity(false);

    // Stepping updates the velocity before the position and so falls a little further than the
    // formula. At one step per frame the drop would be 980 * 61 / 120 = 498 cm instead of 490,
    // which the 12 cm tolerance has to cover.
    TickFrames(60);

    // One second of free fall from rest: 0.5 * 980 cm.
    EXPECT_NEAR(Falling->GetActorLocation().Z, 1000.0f - 490.0f, 12.0f);
    EXPECT_NEAR(Falling->Box->GetPhysicsLinearVelocity().Z, -980.0f, 15.0f);
    EXPECT_FLOAT_EQ(Falling->GetActorLocation().X, 100.0f);
    // The start at Y = 25 rather than 0 matters: a body pulled onto the plane Y = 0 by the
    // simulation would fail here.
    EXPECT_FLOAT_EQ(Falling->GetActorLocation().Y, 25.0f);
    // The actor's velocity has to agree with the one read from its body.
    EXPECT_NEAR(Falling->GetVelocity().Z, -980.0f, 15.0f);
    EXPECT_FLOAT_EQ(Floating->GetActorLocation().Z, 1000.0f);
}

TEST_F(PhysicsBody, ComesToRestOnABlockingFloor)
{
    SpawnFloor();
    FBoxSetup Setup;
    Setup.Location = FVector(0.0f, 0.0f, 300.0f);
    Setup.bSimulate = true;
    APhysicsBoxActor* Box = SpawnBox(Setup);

    // The fall of 250 cm takes about 0.71 s, so three seconds leave more than two for bounces to
    // die out. The box then rests with its centre half its height, 50 cm, above the floor's top at
    // Z = 0.
    TickFrames(180);

    EXPECT_NEAR(Box->GetActorLocation().Z, 50.0f, 2.0f);
    EXPECT_NEAR(Box->Box->GetPhysicsLinearVelocity().Size(), 0.0f, 5.0f);
}

// One push on a resting box. OffsetX is where it acts along X from the box's centre, and ImpulseZ
// is its signed strength in kg cm/s.
struct FPitchCase
{
    const char* Name;
    float OffsetX;
    float ImpulseZ;
    // +1: the pitch rises, -1: it falls.
    float ExpectedPitchSign;
};

class PhysicsBodyPitch : public FPhysicsTest, public ::testing::WithParamInterface<FPitchCase>
{
};

// The turn is offset x impulse: (50, 0, 0) x (0, 0, 20000) = (0, -1000000, 0), a turn about -Y,
// which raises the pitch. For a 100 cm box of 100 kg that is about 6 rad/s, or 57 degrees after
// ten frames. Ticking much longer would take the pitch past 90 degrees, where its value folds back
// and no longer shows the direction of the turn.
TEST_P(PhysicsBodyPitch, OffCentreImpulseTurnsTheBodyInPitch)
{
    const FPitchCase& Case = GetParam();
    FBoxSetup Setup;
    Setup.Location = FVector(0.0f, 0.0f, 500.0f);
    Setup.bSimulate = true;
    APhysicsBoxActor* Box = SpawnBox(Setup);
    Box->Box->SetEnableGravity(false);
    // A fixed mass makes the outcome independent of the box's size and density: 20000 / 100 gives
    // 200 cm/s along Z.
    Box->Box->SetMassOverrideInKg(NAME_None, 100.0f);

    Box->Box->AddImpulseAtLocation(FVector(0.0f, 0.0f, Case.ImpulseZ), FVector(Case.OffsetX, 0.0f, 500.0f));
    TickFrames(10);

    const float Pitch = Box->GetActorRotation().Pitch;
    // Multiplying by the expected sign lets one comparison serve both directions: a pitch of -57
    // with sign -1 becomes 57 and passes.
    EXPECT_GT(Pitch * Case.ExpectedPitchSign, 1.0f) << Case.Name << " pitch " << Pitch;
    // A rising pitch turns about -Y.
    EXPECT_LT(Box->Box->GetPhysicsAngularVelocity().Y * Case.ExpectedPitchSign, 0.0f) << Case.Name;
    // The push also moves the centre along Z.
    EXPECT_GT(Box->GetActorLocation().Z * FMath::Sign(Case.ImpulseZ), 500.0f * FMath::Sign(Case.ImpulseZ));
    // The impulse and its offset both lie in the XZ plane, so there is no torque about X or Z.
    EXPECT_FLOAT_EQ(Box->GetActorRotation().Yaw, 0.0f);
    EXPECT_FLOAT_EQ(Box->GetActorRotation().Roll, 0.0f);
}

// The expected sign is that of OffsetX * ImpulseZ, so flipping either one flips it. The names
// become part of the test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Impulses, PhysicsBodyPitch,
                         ::testing::Values(FPitchCase{"UpAtFront", 50.0f, 20000.0f, 1.0f},
                                           FPitchCase{"UpAtBack", -50.0f, 20000.0f, -1.0f},
                                           FPitchCase{"DownAtFront", 50.0f, -20000.0f, -1.0f}),
                         [](const ::testing::TestParamInfo<FPitchCase>& Info) { return Info.param.Name; });

// No frame is ticked in this test: velocities that are set can be read back at once, unlike
// impulses, which show only after a step.
TEST_F(PhysicsBody, VelocityAtAPointAddsTheTurn)
{
    FBoxSetup Setup;
    Setup.Location = FVector(0.0f, 0.0f, 500.0f);
    Setup.bSimulate = true;
    APhysicsBoxActor* Box = SpawnBox(Setup);
    Box->Box->SetEnableGravity(false);
    // 90 degrees per second of rising pitch.
    Box->Box->SetPhysicsAngularVelocity(FVector(0.0f, -90.0f, 0.0f));
    Box->Box->SetPhysicsLinearVelocity(FVector(100.0f, 0.0f, 0.0f));

    EXPECT_VECTOR_NEAR(Box->Box->GetPhysicsAngularVelocity(), FVector(0.0f, -90.0f, 0.0f), 1e-3f);
    // A point 100 cm ahead moves up at 100 * pi/2 cm/s on top of the body's own speed.
    const FVector AtFront = Box->Box->GetPhysicsLinearVelocityAtPoint(FVector(100.0f, 0.0f, 500.0f));
    EXPECT_VECTOR_NEAR(AtFront, FVector(100.0f, 0.0f, 100.0f * PI / 2.0f), 0.05f);
    // The component and its body instance are two routes to the same value and must agree on units
    // and on the reference point.
    EXPECT_VECTOR_NEAR(Box->Box->GetBodyInstance()->GetUnrealWorldVelocityAtPoint(FVector(100.0f, 0.0f, 500.0f)),
                       AtFront, 1e-4f);

    // The last argument adds to the current velocity instead of replacing it, so the 100 cm/s
    // along X must survive.
    Box->Box->SetPhysicsLinearVelocity(FVector(0.0f, 0.0f, 50.0f), true);
    EXPECT_VECTOR_NEAR(Box->Box->GetPhysicsLinearVelocity(), FVector(100.0f, 0.0f, 50.0f), 1e-3f);
}

struct FHoverCase
{
    const char* Name;
    bool bUseImpulse;
};

class PhysicsBodyHover : public FPhysicsTest, public ::testing::WithParamInterface<FHoverCase>
{
};

// Holds a box in the air for four seconds with a thrust equal to its weight, given either as a
// force or as an impulse per frame. Both must cancel gravity without a drift that builds up.
TEST_P(PhysicsBodyHover, ThrustBalancingGravityHovers)
{
    FBoxSetup Setup;
    Setup.Location = FVector(0.0f, 0.0f, 800.0f);
    Setup.bSimulate = true;
    APhysicsBoxActor* Box = SpawnBox(Setup);
    Box->Box->SetMassOverrideInKg(NAME_None, 100.0f);
    Box->Box->SetLinearDamping(0.1f);
    // The balance hangs on this mass. At 101 kg the same thrust would leave about 9.7 cm/s2
    // downward, a sink of over 70 cm in four seconds, so the test stops here if the override did
    // not take.
    ASSERT_FLOAT_EQ(Box->Box->GetMass(), 100.0f);

    const float Weight = 100.0f * 980.0f;
    // A force lasts for one tick, so it is given again before each frame. The impulse variant
    // gives 98000 / 60 = 1633 kg cm/s per frame, or 16.3 cm/s for 100 kg, just what gravity takes
    // away in that time.
    for (int32 Frame = 0; Frame < 240; ++Frame)
    {
        if (GetParam().bUseImpulse)
        {
            // As a thruster does: an impulse of force x frame time every tick.
            Box->Box->AddImpulseAtLocation(FVector(0.0f, 0.0f, Weight * FixedStep), Box->GetActorLocation());
        }
        else
        {
            Box->Box->AddForce(FVector(0.0f, 0.0f, Weight));
        }
        TickFrames(1);
    }
    EXPECT_NEAR(Box->GetActorLocation().Z, 800.0f, 3.0f);
    EXPECT_NEAR(Box->Box->GetPhysicsLinearVelocity().Z, 0.0f, 2.0f);
    // Both kinds of thrust act at the centre of mass, so they must not turn the box.
    EXPECT_NEAR(Box->GetActorRotation().Pitch, 0.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Thrust, PhysicsBodyHover,
                         ::testing::Values(FHoverCase{"Force", false}, FHoverCase{"ImpulsePerTick", true}),
                         [](const ::testing::TestParamInfo<FHoverCase>& Info) { return Info.param.Name; });

TEST_F(PhysicsBody, WeldedChildrenMoveWithTheRootAndShareItsBody)
{
    FBoxSetup Setup;
    Setup.Location = FVector(0.0f, 0.0f, 1000.0f);
    Setup.bSimulate = true;
    APhysicsBoxActor* Root = SpawnBox(Setup);
    // Read before the attachment, while the body holds the root's shape alone; the later masses
    // are multiples of it.
    const float RootMass = Root->Box->GetMass();
    UBoxComponent* Child = AttachBox(Root, FVector(150.0f, 0.0f, 0.0f), FVector(50.0f, 50.0f, 50.0f),
                                     UCollisionProfile::BlockAll_ProfileName);

    // The child's shape joined the root's body: twice the mass, and the child reports the root's body.
    EXPECT_NEAR(Root->Box->GetMass(), 2.0f * RootMass, 1e-2f);
    // Whether a welded child simulates is answered by the body it belongs to, while its own
    // setting stays off. That is why these two answers differ.
    EXPECT_TRUE(Child->IsSimulatingPhysics());
    EXPECT_FALSE(Child->WantsToSimulatePhysics());
    EXPECT_EQ(Child->GetBodyInstance(), Root->Box->GetBodyInstance());
    // Passing false asks for the child's own body instance instead of the one it is welded to.
    EXPECT_NE(Child->GetBodyInstance(NAME_None, false), Root->Box->GetBodyInstance());

    // Pushed up at the root's centre, behind the shared centre of mass, the body turns nose (child) down.
    Root->Box->AddImpulseAtLocation(FVector(0.0f, 0.0f, 10000.0f), Root->GetActorLocation());
    // Two equal boxes at X = 0 and X = 150 have their centre of mass at X = 75, so the impulse
    // acts 75 cm behind it. Half a second is enough for a clear turn.
    TickFrames(30);

    // The child is compared through the root's transform, since by now the root has fallen and
    // turned and a fixed world offset would no longer fit.
    const FTransform RootTransform = Root->Box->GetComponentTransform();
    EXPECT_VECTOR_NEAR(Child->GetComponentLocation(), RootTransform.TransformPosition(FVector(150.0f, 0.0f, 0.0f)),
                       1e-2f);
    EXPECT_LT(Root->GetActorRotation().Pitch, -1.0f);
    // Velocity read through the child is the body's.
    EXPECT_VECTOR_NEAR(Child->GetPhysicsLinearVelocity(), Root->Box->GetPhysicsLinearVelocity(), 1e-4f);

    // A registered component attached later joins the body too.
    UBoxComponent* Late = NewObject<UBoxComponent>(Root);
    Late->SetBoxExtent(FVector(50.0f, 50.0f, 50.0f), false);
    Late->SetCollisionProfileName(UCollisionProfile::BlockAll_ProfileName);
    // Registered while it has no parent, so it first gets a body of its own that does not
    // simulate; the attachment below has to weld it.
    Late->RegisterComponent();
    EXPECT_FALSE(Late->IsSimulatingPhysics());
    // Snapping puts the new box right on the root's centre. The shapes overlap fully, yet its mass
    // still counts in full.
    Late->AttachToComponent(Root->Box, FAttachmentTransformRules::SnapToTargetNotIncludingScale);
    EXPECT_TRUE(Late->IsSimulatingPhysics());
    EXPECT_NEAR(Root->Box->GetMass(), 3.0f * RootMass, 1e-2f);
    // Destroying a welded component must take its shape out of the shared body, or the root would
    // keep the extra mass.
    Late->DestroyComponent();
    EXPECT_NEAR(Root->Box->GetMass(), 2.0f * RootMass, 1e-2f);

    // Detached, the child leaves the body and stays where it is.
    const FVector ChildAt = Child->GetComponentLocation();
    Child->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
    EXPECT_FALSE(Child->IsSimulatingPhysics());
    EXPECT_NEAR(Root->Box->GetMass(), RootMass, 1e-2f);
    // The root goes on falling during these frames, so a child still tied to it would move away
    // from ChildAt.
    TickFrames(10);
    EXPECT_VECTOR_NEAR(Child->GetComponentLocation(), ChildAt, 1e-3f);
}

TEST_F(PhysicsBody, SimulationOffIsKinematicAndOnAgainStartsFromRest)
{
    SpawnFloor();
    FBoxSetup Setup;
    Setup.Location = FVector(0.0f, 0.0f, 1000.0f);
    Setup.bSimulate = true;
    APhysicsBoxActor* Box = SpawnBox(Setup);
    TickFrames(30);
    // After half a second the box falls at about 490 cm/s. Without a clear speed here, the later
    // checks for a start from rest would prove nothing.
    ASSERT_LT(Box->Box->GetPhysicsLinearVelocity().Z, -200.0f);

    Box->Box->SetSimulatePhysics(false);
    const FVector FrozenAt = Box->GetActorLocation();
    EXPECT_FALSE(Box->Box->IsSimulatingPhysics());
    EXPECT_EQ(Box->Box->GetPhysicsLinearVelocity(), FVector::ZeroVector);
    // Impulses do nothing to a body that does not simulate.
    Box->Box->AddImpulse(FVector(0.0f, 0.0f, 1.0e6f));
    TickFrames(30);
    // Compared exactly: neither gravity nor the impulse may shift the body at all.
    EXPECT_EQ(Box->GetActorLocation(), FrozenAt);

    // Still blocking: a simulated box dropped on it lands on it.
    Setup.Location = FrozenAt + FVector(0.0f, 0.0f, 200.0f);
    APhysicsBoxActor* Dropped = SpawnBox(Setup);
    TickFrames(120);
    // Two half heights of 50 cm lie between the centres of the stacked boxes.
    EXPECT_NEAR(Dropped->GetActorLocation().Z, FrozenAt.Z + 100.0f, 2.0f);

    Box->Box->SetSimulatePhysics(true);
    EXPECT_EQ(Box->Box->GetPhysicsLinearVelocity(), FVector::ZeroVector);
    // One frame of gravity adds about 16 cm/s, well inside the limit of 30, while the old speed of
    // about 490 would break it.
    TickFrames(1);
    // From rest: one frame of gravity, not the speed it had when frozen.
    EXPECT_GT(Box->Box->GetPhysicsLinearVelocity().Z, -30.0f);
}

TEST_F(PhysicsBody, KinematicMovesFollowTheComponentAndTeleportsKeepSimulatedVelocity)
{
    FBoxSetup Setup;
    Setup.Location = FVector(0.0f, 0.0f, 500.0f);
    APhysicsBoxActor* Platform = SpawnBox(Setup);
    // This box does not simulate, so moving the component must carry its body along. The trace at
    // X = 300 would miss a body left behind at X = 0, and the top face is now at 200 + 50 = 250.
    Platform->SetActorLocation(FVector(300.0f, 0.0f, 200.0f));
    FHitResult Hit;
    EXPECT_TRUE(World->LineTraceSingleByChannel(Hit, FVector(300.0f, 0.0f, 1000.0f), FVector(300.0f, 0.0f, -1000.0f),
                                                ECC_Visibility));
    EXPECT_EQ(Hit.GetActor(), Platform);
    EXPECT_NEAR(Hit.ImpactPoint.Z, 250.0f, 1.0f);

    Setup.Location = FVector(-1000.0f, 0.0f, 500.0f);
    Setup.bSimulate = true;
    APhysicsBoxActor* Body = SpawnBox(Setup);
    Body->Box->SetEnableGravity(false);
    Body->Box->SetPhysicsLinearVelocity(FVector(100.0f, 0.0f, 0.0f));
    // The teleport must keep the velocity set before it: one second at 100 cm/s leads from -2000
    // to -1900. A lost velocity would leave the box at -2000.
    Body->SetActorLocation(FVector(-2000.0f, 0.0f, 500.0f), false, nullptr, ETeleportType::TeleportPhysics);
    TickFrames(60);
    EXPECT_NEAR(Body->GetActorLocation().X, -1900.0f, 2.0f);
}

TEST_F(PhysicsBody, AngularSpeedIsCappedAndRadialImpulsePushesAway)
{
    FBoxSetup Setup;
    Setup.Location = FVector(0.0f, 0.0f, 500.0f);
    Setup.bSimulate = true;
    APhysicsBoxActor* Box = SpawnBox(Setup);
    Box->Box->SetEnableGravity(false);
    Box->Box->SetPhysicsMaxAngularVelocity(360.0f);
    Box->Box->SetPhysicsAngularVelocity(FVector(0.0f, 2000.0f, 0.0f));
    // The cap is checked after a step, on a request of more than five times the limit.
    TickFrames(1);
    EXPECT_NEAR(Box->Box->GetPhysicsAngularVelocity().Size(), 360.0f, 0.5f);

    // Clears the spin and any motion, so the velocities below come from the radial impulses alone.
    // Damping is switched off for the same reason.
    Box->Box->SetPhysicsAngularVelocity(FVector::ZeroVector);
    Box->Box->SetPhysicsLinearVelocity(FVector::ZeroVector);
    const float Mass = Box->Box->GetMass();
    Box->Box->SetLinearDamping(0.0f);
    Box->Box->AddRadialImpulse(FVector(-100.0f, 0.0f, 500.0f), 1000.0f, 1000.0f, RIF_Linear, true);
    // Impulses act in the next step.
    EXPECT_EQ(Box->Box->GetPhysicsLinearVelocity(), FVector::ZeroVector);
    TickFrames(1);
    // 90% of the strength at a tenth of the radius, as a change of velocity, away from the origin.
    EXPECT_VECTOR_NEAR(Box->Box->GetPhysicsLinearVelocity(), FVector(900.0f, 0.0f, 0.0f), 0.5f);
    // Read again because the box has moved about 15 cm in the last frame; both origins must lie in
    // line with its present centre.
    const FVector Centre = Box->GetActorLocation();
    // Beyond the radius nothing; within it, at constant strength, Strength / mass.
    Box->Box->AddRadialImpulse(Centre - FVector(2000.0f, 0.0f, 0.0f), 1000.0f, 1000.0f, RIF_Constant, false);
    // This origin is 500 cm below, inside the radius of 1000, so the push goes up. A strength of
    // Mass * 10 gives 10 cm/s whatever the box weighs, added to the 900 along X.
    Box->Box->AddRadialImpulse(Centre - FVector(0.0f, 0.0f, 500.0f), 1000.0f, Mass * 10.0f, RIF_Constant, false);
    TickFrames(1);
    EXPECT_VECTOR_NEAR(Box->Box->GetPhysicsLinearVelocity(), FVector(900.0f, 0.0f, 10.0f), 0.5f);
}

namespace
{
// The final transforms of a busy scene: boxes stacked, thrown against each other and a floor.
TArray<FTransform> RunBusyScene(UWorld* World, int32 Frames)
{
    TArray<APhysicsBoxActor*> Boxes;
    APhysicsBoxActor* Floor = World->SpawnActor<APhysicsBoxActor>(APhysicsBoxActor::StaticClass(),
                                                                  FVector(0.0f, 0.0f, -50.0f), FRotator::ZeroRotator);
    // The floor's top is at -50 + 50 = 0, and it reaches 3000 cm to either side.
    Floor->Box->SetBoxExtent(FVector(3000.0f, 50.0f, 50.0f));
    // Two rows of six, where all starting values follow from the index and nothing is random.
    // Index 8 is column 2 of the upper row: X = -600 + 220 = -380, Z = 350, pitch 56 and a speed
    // of 37 * 3 - 70 = 41 cm/s.
    for (int32 Index = 0; Index < 12; ++Index)
    {
        const FVector Location(-600.0f + 110.0f * static_cast<float>(Index % 6), 0.0f,
                               200.0f + 150.0f * static_cast<float>(Index / 6));
        const FRotator Rotation(7.0f * static_cast<float>(Index), 0.0f, 0.0f);
        APhysicsBoxActor* Box =
            World->SpawnActor<APhysicsBoxActor>(APhysicsBoxActor::StaticClass(), Location, Rotation);
        Box->Box->SetNotifyRigidBodyCollision(true);
        Box->Box->SetSimulatePhysics(true);
        Box->Box->SetPhysicsLinearVelocity(FVector(37.0f * static_cast<float>(Index % 5) - 70.0f, 0.0f, 0.0f));
        Boxes.Add(Box);
    }
    for (int32 Frame = 0; Frame < Frames; ++Frame)
    {
        // The boxes take turns, one per frame, so the scene stays in motion. The push acts 20 cm
        // off the centre and therefore adds spin as well.
        Boxes[Frame % Boxes.Num()]->Box->AddImpulseAtLocation(FVector(500.0f, 0.0f, 3000.0f),
                                                              Boxes[Frame % Boxes.Num()]->GetActorLocation()
                                                                  + FVector(20.0f, 0.0f, 0.0f));
        World->Tick(LEVELTICK_All, 1.0f / 60.0f);
    }
    TArray<FTransform> Result;
    for (const APhysicsBoxActor* Box : Boxes)
    {
        // Results keep the spawn order, so equal indices in two runs mean the same box.
        Result.Add(Box->GetActorTransform());
    }
    return Result;
}
}

TEST_F(PhysicsBody, ThousandStepsAreDeterministic)
{
    const TArray<FTransform> First = RunBusyScene(World, 1000);
    // The second run gets a fresh world, so no body, contact or cached state of the first can
    // influence it. World is reassigned because the rest of the test reads from it.
    World->DestroyWorld(false);
    World = MakeWorld(true);
    const TArray<FTransform> Second = RunBusyScene(World, 1000);

    ASSERT_EQ(First.Num(), Second.Num());
    bool bAnyMoved = false;
    for (int32 Index = 0; Index < First.Num(); ++Index)
    {
        // Bit for bit the same.
        EXPECT_EQ(First[Index].GetLocation(), Second[Index].GetLocation()) << "box " << Index;
        EXPECT_EQ(First[Index].GetRotation(), Second[Index].GetRotation()) << "box " << Index;
        // The lower row starts at Z = 200, so a box below 190 has really fallen. Without this
        // check two worlds that never simulated would also count as equal.
        bAnyMoved |= First[Index].GetLocation().Z < 190.0f;
    }
    EXPECT_TRUE(bAnyMoved);
    EXPECT_EQ(World->GetPhysicsScene()->GetStepCount(), 2000);
}
