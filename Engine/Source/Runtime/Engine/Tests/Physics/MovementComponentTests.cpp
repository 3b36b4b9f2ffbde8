// Movement components: the plane constraint, the pawn's movement input, projectiles.

#include "MovementTestActors.h"
#include "PhysicsTestFixture.h"

using MovementComponent = FPhysicsTest;

// One row of the table below. Expected is the start location, with one coordinate taken from the
// plane's origin when a snap is due.
struct FSnapCase
{
    const char* Name;
    bool bConstrain;
    bool bSnapAtStart;
    EPlaneConstraintAxisSetting Axis;
    FVector Expected;
};

class MovementPlaneSnap : public FPhysicsTest, public ::testing::WithParamInterface<FSnapCase>
{
};

TEST_P(MovementPlaneSnap, SnapAtStartPutsTheComponentOnThePlane)
{
    const FSnapCase& Case = GetParam();
    // Start and plane origin differ on every axis, so the coordinate that changes shows which axis
    // was used. For AxisY, 123 becomes 20 while 100 and 300 stay.
    const FTransform Start(FRotator::ZeroRotator, FVector(100.0f, 123.0f, 300.0f));
    // The spawn is deferred because the snap happens as spawning finishes; settings made after a
    // plain spawn would come too late for it.
    AMovementTestPawn* Pawn = World->SpawnActorDeferred<AMovementTestPawn>(AMovementTestPawn::StaticClass(), Start);
    Pawn->Movement->SetPlaneConstraintEnabled(Case.bConstrain);
    Pawn->Movement->bSnapToPlaneAtStart = Case.bSnapAtStart;
    Pawn->Movement->SetPlaneConstraintAxisSetting(Case.Axis);
    Pawn->Movement->SetPlaneConstraintOrigin(FVector(10.0f, 20.0f, 30.0f));
    Pawn->FinishSpawning(Start);

    EXPECT_EQ(Pawn->Movement->UpdatedComponent, Pawn->Box);
    EXPECT_EQ(Pawn->GetActorLocation(), Case.Expected);
}

// The function at the end makes Name part of the test's name, so names must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Axes, MovementPlaneSnap,
    ::testing::Values(
        FSnapCase{"AxisY", true, true, EPlaneConstraintAxisSetting::Y, FVector(100.0f, 20.0f, 300.0f)},
        FSnapCase{"AxisX", true, true, EPlaneConstraintAxisSetting::X, FVector(10.0f, 123.0f, 300.0f)},
        FSnapCase{"AxisZ", true, true, EPlaneConstraintAxisSetting::Z, FVector(100.0f, 123.0f, 30.0f)},
        // No custom normal set: nothing to keep to.
        FSnapCase{"CustomWithoutNormal", true, true, EPlaneConstraintAxisSetting::Custom,
                  FVector(100.0f, 123.0f, 300.0f)},
        FSnapCase{"NoSnapAtStart", true, false, EPlaneConstraintAxisSetting::Y, FVector(100.0f, 123.0f, 300.0f)},
        FSnapCase{"ConstraintOff", false, true, EPlaneConstraintAxisSetting::Y, FVector(100.0f, 123.0f, 300.0f)}),
    [](const ::testing::TestParamInfo<FSnapCase>& Info) { return Info.param.Name; });

TEST_F(MovementComponent, CustomNormalAndLaterSnapKeepToThePlane)
{
    AMovementTestPawn* Pawn = World->SpawnActor<AMovementTestPawn>(AMovementTestPawn::StaticClass(),
                                                                   FVector(5.0f, 40.0f, 0.0f), FRotator::ZeroRotator);
    UInputDrivenMovement* Movement = Pawn->Movement;
    Movement->SetPlaneConstraintEnabled(true);
    // The normal is scaled to length 1, and setting it switches the axis setting to Custom by
    // itself.
    Movement->SetPlaneConstraintNormal(FVector(0.0f, 2.0f, 0.0f));
    EXPECT_EQ(Movement->GetPlaneConstraintAxisSetting(), EPlaneConstraintAxisSetting::Custom);
    EXPECT_EQ(Movement->GetPlaneConstraintNormal(), FVector(0.0f, 1.0f, 0.0f));
    // The part along the normal is taken out: (1, 2, 3) has 2 along Y, which leaves (1, 0, 3).
    EXPECT_EQ(Movement->ConstrainDirectionToPlane(FVector(1.0f, 2.0f, 3.0f)), FVector(1.0f, 0.0f, 3.0f));
    // No origin was set, so the plane passes through the world's origin and Y goes from 40 to 0.
    Movement->SnapUpdatedComponentToPlane();
    EXPECT_EQ(Pawn->GetActorLocation(), FVector(5.0f, 0.0f, 0.0f));
}

TEST_F(MovementComponent, PawnInputIsConsumedAndMovesInThePlane)
{
    AMovementTestPawn* Pawn = World->SpawnActor<AMovementTestPawn>(AMovementTestPawn::StaticClass(),
                                                                   FVector::ZeroVector, FRotator::ZeroRotator);
    UInputDrivenMovement* Movement = Pawn->Movement;
    Movement->SetPlaneConstraintEnabled(true);
    Movement->SetPlaneConstraintAxisSetting(EPlaneConstraintAxisSetting::Y);
    ASSERT_EQ(Pawn->GetMovementComponent(), Movement);
    EXPECT_EQ(Movement->GetPawnOwner(), Pawn);
    EXPECT_FALSE(Movement->IsMoveInputIgnored());

    for (int32 Frame = 0; Frame < 30; ++Frame)
    {
        // Input is used up by the tick, as the two checks around it show, so it has to be added
        // again each frame to keep the pawn moving.
        Pawn->AddMovementInput(FVector(1.0f, 1.0f, 0.0f));
        EXPECT_EQ(Movement->GetPendingInputVector(), FVector(1.0f, 1.0f, 0.0f));
        TickFrames(1);
        EXPECT_EQ(Movement->GetPendingInputVector(), FVector::ZeroVector);
    }
    // Half a second at 600 cm/s along X; the Y part of the input is dropped by the plane.
    EXPECT_VECTOR_NEAR(Pawn->GetActorLocation(), FVector(300.0f, 0.0f, 0.0f), 1e-2f);
    // The last input is kept as it was given, before the plane takes out its Y part.
    EXPECT_EQ(Movement->GetLastInputVector(), FVector(1.0f, 1.0f, 0.0f));
    // The full 600 along X shows that the dropped Y part takes no share of the speed. Scaled to
    // length 1 before the plane was applied, the input would give only about 424.
    EXPECT_VECTOR_NEAR(Pawn->GetVelocity(), FVector(600.0f, 0.0f, 0.0f), 1e-3f);

    Movement->StopMovementImmediately();
    EXPECT_EQ(Movement->Velocity, FVector::ZeroVector);
    EXPECT_EQ(Pawn->GetVelocity(), FVector::ZeroVector);
}

TEST_F(MovementComponent, SweptPawnMoveStopsAtAWall)
{
    FBoxSetup Wall;
    Wall.Location = FVector(300.0f, 0.0f, 0.0f);
    SpawnBox(Wall);
    AMovementTestPawn* Pawn = World->SpawnActor<AMovementTestPawn>(AMovementTestPawn::StaticClass(),
                                                                   FVector::ZeroVector, FRotator::ZeroRotator);
    // At 600 cm/s a free pawn would cover 600 cm in these 60 frames, far beyond the wall, so the
    // wall alone decides where it ends.
    for (int32 Frame = 0; Frame < 60; ++Frame)
    {
        Pawn->AddMovementInput(FVector(1.0f, 0.0f, 0.0f));
        TickFrames(1);
    }
    // Stopped at the wall's face (250) less the pawn's half-size, within the collision skin.
    EXPECT_NEAR(Pawn->GetActorLocation().X, 210.0f, 1.5f);
    EXPECT_TRUE(Pawn->Movement->LastHit.bBlockingHit);
}

TEST_F(MovementComponent, WithoutAPawnOwnerMoveInputIsIgnored)
{
    // The movement component created below belongs to an actor that is no pawn. Registration still
    // finds the actor's sphere to move, but there is no pawn to take input from.
    AProjectileTestActor* NotAPawn =
        World->SpawnActor<AProjectileTestActor>(AProjectileTestActor::StaticClass(), FTransform::Identity);
    UInputDrivenMovement* Movement = NewObject<UInputDrivenMovement>(NotAPawn);
    Movement->RegisterComponent();
    EXPECT_EQ(Movement->UpdatedComponent, NotAPawn->Sphere);
    EXPECT_EQ(Movement->GetPawnOwner(), nullptr);
    EXPECT_TRUE(Movement->IsMoveInputIgnored());
    Movement->AddInputVector(FVector(1.0f, 0.0f, 0.0f));
    // The vector was dropped when it was added, so there is nothing to consume.
    EXPECT_EQ(Movement->ConsumeInputVector(), FVector::ZeroVector);
}

// ---- Projectiles ----

class ProjectileMovement : public FPhysicsTest
{
protected:
    // Fires a projectile from the world's origin. Velocity is set after spawning and so taken as a
    // world velocity as it stands, with InitialSpeed kept in step with its length.
    AProjectileTestActor* Launch(const FVector& Velocity, float GravityScale = 1.0f)
    {
        AProjectileTestActor* Projectile = World->SpawnActor<AProjectileTestActor>(
            AProjectileTestActor::StaticClass(), FVector::ZeroVector, FRotator::ZeroRotator);
        Projectile->Movement->ProjectileGravityScale = GravityScale;
        Projectile->Movement->Velocity = Velocity;
        Projectile->Movement->InitialSpeed = Velocity.Size();
        // Each launch gets a new recorder, so events of an earlier projectile in the same test do
        // not mix with those of the latest one.
        Recorder = NewObject<UPhysicsEventRecorder>();
        Projectile->Movement->OnProjectileBounce.AddDynamic(Recorder, &UPhysicsEventRecorder::OnProjectileBounce);
        Projectile->Movement->OnProjectileStop.AddDynamic(Recorder, &UPhysicsEventRecorder::OnProjectileStop);
        return Projectile;
    }

    UPhysicsEventRecorder* Recorder = nullptr;
};

TEST_F(ProjectileMovement, FliesUnderScaledGravityFacingItsVelocity)
{
    AProjectileTestActor* Falling = Launch(FVector(3000.0f, 0.0f, 0.0f));
    TickFrames(60);
    // After one second the fall is half of 980, thus 490. The tolerance is tight enough to tell
    // how steps are summed: moving each frame by the velocity at its end would give about 498.
    EXPECT_VECTOR_NEAR(Falling->GetActorLocation(), FVector(3000.0f, 0.0f, -490.0f), 0.5f);
    EXPECT_VECTOR_NEAR(Falling->Movement->Velocity, FVector(3000.0f, 0.0f, -980.0f), 0.5f);
    // The nose points along the path, about 18.1 degrees downward.
    EXPECT_NEAR(Falling->GetActorRotation().Pitch, FMath::RadiansToDegrees(FMath::Atan2(-980.0f, 3000.0f)), 0.05f);
    EXPECT_VECTOR_NEAR(Falling->GetVelocity(), Falling->Movement->Velocity, 1e-3f);
    Falling->Destroy();

    AProjectileTestActor* Straight = Launch(FVector(0.0f, 0.0f, 1000.0f), 0.0f);
    TickFrames(30);
    EXPECT_VECTOR_NEAR(Straight->GetActorLocation(), FVector(0.0f, 0.0f, 500.0f), 0.5f);
}

TEST_F(ProjectileMovement, SpeedIsCappedAtMaxSpeed)
{
    // Starts just below the limit of 5000. Gravity adds 980 downward within the second, which
    // without a cap would bring the speed to about 5085.
    AProjectileTestActor* Fast = Launch(FVector(4990.0f, 0.0f, 0.0f));
    for (int32 Frame = 0; Frame < 60; ++Frame)
    {
        TickFrames(1);
        // Checked after every frame, so even a brief overshoot fails; the factor leaves 0.5 cm/s
        // for rounding.
        EXPECT_LE(Fast->Movement->Velocity.Size(), 5000.0f * 1.0001f);
    }
    EXPECT_GT(Fast->Movement->Velocity.Size(), 4999.0f);
}

TEST_F(ProjectileMovement, BouncesOffAWallOrStopsAtIt)
{
    FBoxSetup Wall;
    Wall.Location = FVector(500.0f, 0.0f, 0.0f);
    APhysicsBoxActor* WallActor = SpawnBox(Wall);

    AProjectileTestActor* Bouncer = Launch(FVector(1200.0f, 0.0f, 0.0f), 0.0f);
    Bouncer->Movement->bShouldBounce = true;
    Bouncer->Movement->Bounciness = 0.5f;
    Bouncer->Movement->Friction = 0.0f;
    // The projectile touches the wall at X = 440, after 22 of these 30 frames, which leaves time
    // for one bounce and a short way back.
    TickFrames(30);
    ASSERT_EQ(Recorder->BounceVelocities.Num(), 1);
    // The event reports the velocity before the bounce. Half of it comes back afterwards,
    // reversed: 1200 becomes -600.
    EXPECT_VECTOR_NEAR(Recorder->BounceVelocities[0], FVector(1200.0f, 0.0f, 0.0f), 1e-2f);
    EXPECT_VECTOR_NEAR(Bouncer->Movement->Velocity, FVector(-600.0f, 0.0f, 0.0f), 1e-2f);
    EXPECT_LT(Bouncer->GetActorLocation().X, 440.0f);
    // It is flying back along the path the next projectile takes, so it has to go first.
    Bouncer->Destroy();

    // bShouldBounce is left at its default here, and the same hit ends the movement instead.
    AProjectileTestActor* Stopper = Launch(FVector(1200.0f, 0.0f, 0.0f), 0.0f);
    TickFrames(30);
    EXPECT_EQ(Recorder->StoppedBy, TArray<AActor*>{WallActor});
    EXPECT_TRUE(Stopper->Movement->HasStoppedSimulation());
    EXPECT_EQ(Stopper->Movement->Velocity, FVector::ZeroVector);
    EXPECT_NEAR(Stopper->GetActorLocation().X, 440.0f, 1.5f);
}

TEST_F(ProjectileMovement, InitialVelocityInLocalSpaceTakesTheInitialSpeed)
{
    const FTransform Start(FRotator(0.0f, 90.0f, 0.0f), FVector::ZeroVector);
    // The velocity is turned into world space while spawning finishes, so the settings have to be
    // in place before that.
    AProjectileTestActor* Projectile =
        World->SpawnActorDeferred<AProjectileTestActor>(AProjectileTestActor::StaticClass(), Start);
    Projectile->Movement->bInitialVelocityInLocalSpace = true;
    Projectile->Movement->bRotationFollowsVelocity = false;
    Projectile->Movement->Velocity = FVector(1.0f, 0.0f, 0.0f);
    Projectile->Movement->InitialSpeed = 2000.0f;
    Projectile->FinishSpawning(Start);
    // The given velocity supplies only the direction and InitialSpeed the length. A yaw of 90
    // degrees turns local X into world Y, so (1, 0, 0) becomes (0, 2000, 0).
    EXPECT_VECTOR_NEAR(Projectile->Movement->Velocity, FVector(0.0f, 2000.0f, 0.0f), 1e-2f);
}

TEST_F(ProjectileMovement, HomingProjectileTurnsTowardItsTarget)
{
    FBoxSetup TargetSetup;
    TargetSetup.Location = FVector(0.0f, 0.0f, 2000.0f);
    // Overlapping rather than blocking, so the target attracts the projectile without standing in
    // its way.
    TargetSetup.Profile = UCollisionProfile::OverlapAll_ProfileName;
    APhysicsBoxActor* Target = SpawnBox(TargetSetup);

    AProjectileTestActor* Homing = Launch(FVector(1000.0f, 0.0f, 0.0f), 0.0f);
    Homing->Movement->bIsHomingProjectile = true;
    Homing->Movement->HomingAccelerationMagnitude = 3000.0f;
    Homing->Movement->HomingTargetComponent = Target->Box;
    TickFrames(1);
    // One frame of 3000 cm/s^2 straight up (toward the target).
    EXPECT_VECTOR_NEAR(Homing->Movement->Velocity, FVector(1000.0f, 0.0f, 3000.0f / 60.0f), 0.05f);
    TickFrames(30);
    // 31 frames could add at most 1550. The limit is lower because the pull leans back toward the
    // target as the projectile moves along X, so not all of it goes into Z.
    EXPECT_GT(Homing->Movement->Velocity.Z, 1000.0f);
}
