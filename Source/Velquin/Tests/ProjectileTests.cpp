// Projectiles: their damage and damage class, the movement component's setup, and how InitVelocity starts
// each kind (not normalising the direction); a started non-physics projectile flies under gravity, capped at
// its top speed.

#include "Components/SceneComponent.h"
#include "Components/SphereComponent.h"
#include "Craft/VQDamageType.h"
#include "LevelObjects/VQPhysicsProjectileTemplate.h"
#include "LevelObjects/VQProjectileMovementComponent.h"
#include "VQTestWorld.h"
#include "VQVelquinTestItems.h"

namespace
{
// Thirty ticks of this length make the half second of flight in the last test.
constexpr float Step = 1.0f / 60.0f;

// Adds bodies to the spawned projectiles, because a projectile template can be spawned without a
// root and InitVelocity then has nothing to set in motion.
class ProjectileTest : public FVQTestWorld
{
protected:
    // Gives the actor a root of the class, registered; a sphere simulates without gravity.
    template <class T>
    T* AddRoot(AActor* Actor) const
    {
        T* Root = NewObject<T>(Actor);
        // The component becomes the root before it is registered, so it already has that role when
        // its physics state is created.
        Actor->SetRootComponent(Root);
        Root->RegisterComponent();
        if (USphereComponent* Sphere = Cast<USphereComponent>(Root))
        {
            Sphere->SetSimulatePhysics(true);
            // Without gravity, the body's velocity is what the test or InitVelocity gave it, and
            // the expected values need no allowance for a fall.
            Sphere->SetEnableGravity(false);
        }
        return Root;
    }
};

TEST_F(ProjectileTest, AProjectileCarriesTenDamageOfTheGameDamageTypeAndMovesItselfOnEveryCopy)
{
    const AVQProjectileTemplate* Projectile = Spawn<AVQProjectileTemplate>();
    EXPECT_EQ(Projectile->GetDamage(), 10);
    EXPECT_EQ(Projectile->GetDamageType().Get(), UVQDamageType::StaticClass());
    EXPECT_TRUE(Projectile->GetIsReplicated());
    // The actor exists on clients but its position is not sent to them, so each copy has to work
    // out its own flight.
    EXPECT_FALSE(Projectile->bReplicateMovement);
    EXPECT_TRUE(Projectile->PrimaryActorTick.bCanEverTick);
}

TEST_F(ProjectileTest, TheMovementComponentFliesUnderGravityCappedAtFiveThousand)
{
    const AVQNonPhysicsProjectileTemplate* Projectile = Spawn<AVQNonPhysicsProjectileTemplate>();
    const UVQProjectileMovementComponent* Movement = Projectile->GetProjectileMovementComponent();
    ASSERT_NE(Movement, nullptr);
    EXPECT_EQ(Movement->GetName(), TEXT("ProjectileMovementComponent"));
    // With an initial speed above zero, the engine rescales a preset velocity to that speed when
    // the component initialises. Zero leaves the velocity to InitVelocity.
    EXPECT_EQ(Movement->InitialSpeed, 0.0f);
    EXPECT_EQ(Movement->MaxSpeed, 5000.0f);
    EXPECT_TRUE(Movement->bRotationFollowsVelocity);
    EXPECT_EQ(Movement->ProjectileGravityScale, 1.0f);
    // The velocity is in world space, so the way the projectile is turned at its spawn does not
    // bend the direction passed to InitVelocity.
    EXPECT_FALSE(Movement->bInitialVelocityInLocalSpace);
    EXPECT_EQ(Movement->Velocity, FVector::ZeroVector) << "at rest until started";
}

// One start, run through both tests of ProjectileStartTest. ExpectedVelocity is Direction times
// Speed: (0.6, 0, -0.8) at 500 gives (300, 0, -400). Y is zero in every case, so the physics test
// compares X and Z alone.
struct FStartCase
{
    const char* Name;
    FVector Direction;
    float Speed;
    FVector ExpectedVelocity;
};

class ProjectileStartTest : public ProjectileTest, public ::testing::WithParamInterface<FStartCase>
{
};

TEST_P(ProjectileStartTest, ANonPhysicsProjectileTakesTheSpeedAndTheScaledDirection)
{
    const FStartCase& Case = GetParam();
    AVQNonPhysicsProjectileTemplate* Projectile = Spawn<AVQNonPhysicsProjectileTemplate>();
    Projectile->InitVelocity(Case.Direction, Case.Speed);
    // InitialSpeed keeps the argument, not the length of the resulting velocity. In
    // LongerDirectionIsFaster it is 3000 while the velocity is 6000, which is also above MaxSpeed,
    // as starting does not apply the cap.
    EXPECT_EQ(Projectile->GetProjectileMovementComponent()->InitialSpeed, Case.Speed);
    EXPECT_EQ(Projectile->GetProjectileMovementComponent()->Velocity, Case.ExpectedVelocity);
}

TEST_P(ProjectileStartTest, APhysicsProjectileSetsItsBodysVelocity)
{
    const FStartCase& Case = GetParam();
    AVQPhysicsProjectileTemplate* Projectile = Spawn<AVQPhysicsProjectileTemplate>();
    USphereComponent* Body = AddRoot<USphereComponent>(Projectile);
    // Set, not added to what the body had.
    Body->SetPhysicsLinearVelocity(FVector(0.0f, 0.0f, 700.0f));
    Projectile->InitVelocity(Case.Direction, Case.Speed);
    const FVector Velocity = Body->GetPhysicsLinearVelocity();
    // If the start were added to the earlier 700 upwards, Diagonal would end at Z = 300 instead of
    // -400, and NoSpeed would keep 700 instead of stopping the body.
    EXPECT_NEAR(Velocity.X, Case.ExpectedVelocity.X, 1e-2f);
    EXPECT_NEAR(Velocity.Z, Case.ExpectedVelocity.Z, 1e-2f);
}

const FStartCase StartCases[] = {
    {"UnitDirection", FVector(1.0f, 0.0f, 0.0f), 3000.0f, FVector(3000.0f, 0.0f, 0.0f)},
    {"LongerDirectionIsFaster", FVector(2.0f, 0.0f, 0.0f), 3000.0f, FVector(6000.0f, 0.0f, 0.0f)},
    {"Diagonal", FVector(0.6f, 0.0f, -0.8f), 500.0f, FVector(300.0f, 0.0f, -400.0f)},
    {"NoSpeed", FVector(1.0f, 0.0f, 0.0f), 0.0f, FVector::ZeroVector},
};

// The case name becomes part of the test name, so GoogleTest needs it to be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Starts, ProjectileStartTest, ::testing::ValuesIn(StartCases),
                         [](const ::testing::TestParamInfo<FStartCase>& Info) { return std::string(Info.param.Name); });

TEST_F(ProjectileTest, APhysicsProjectileWithoutAPrimitiveRootIgnoresTheStart)
{
    AVQPhysicsProjectileTemplate* Unrooted = Spawn<AVQPhysicsProjectileTemplate>();
    Unrooted->InitVelocity(FVector(1.0f, 0.0f, 0.0f), 3000.0f);
    EXPECT_EQ(Unrooted->GetVelocity(), FVector::ZeroVector);

    AVQPhysicsProjectileTemplate* SceneRooted = Spawn<AVQPhysicsProjectileTemplate>();
    // This root has a location but is no primitive, so it has no physics body that could take a
    // velocity.
    AddRoot<USceneComponent>(SceneRooted);
    SceneRooted->InitVelocity(FVector(1.0f, 0.0f, 0.0f), 3000.0f);
    // One frame gives a wrongly started actor time to show itself: at 3000 it would be 50 units
    // along X.
    World->Tick(LEVELTICK_All, Step);
    EXPECT_EQ(SceneRooted->GetActorLocation(), FVector::ZeroVector);
}

TEST_F(ProjectileTest, TheBaseProjectileDoesNotMoveItsBody)
{
    AVQProjectileTemplate* Projectile = Spawn<AVQProjectileTemplate>();
    // The body simulates and could take a velocity, so the zero below comes from the base
    // InitVelocity leaving it alone.
    USphereComponent* Body = AddRoot<USphereComponent>(Projectile);
    Projectile->InitVelocity(FVector(1.0f, 0.0f, 0.0f), 3000.0f);
    EXPECT_EQ(Body->GetPhysicsLinearVelocity(), FVector::ZeroVector);
}

TEST_F(ProjectileTest, AStartedShotFallsFacesItsFlightAndIsCappedAtItsTopSpeed)
{
    // The height of 1000 and the zero rotation are the baselines for the later checks: a lower Z
    // and a negative pitch can then only come from the flight.
    AVQVelquinTestShot* Shot = World->SpawnActor<AVQVelquinTestShot>(AVQVelquinTestShot::StaticClass(),
                                                                      FVector(0.0f, 0.0f, 1000.0f),
                                                                      FRotator::ZeroRotator);
    const UVQProjectileMovementComponent* Movement = Shot->GetProjectileMovementComponent();
    ASSERT_EQ(Movement->UpdatedComponent, Shot->GetRootComponent()) << "the root made later is the one moved";

    Shot->InitVelocity(FVector(2.0f, 0.0f, 0.0f), 3000.0f);
    EXPECT_EQ(Movement->Velocity.X, 6000.0f) << "the cap applies from the next move on";
    for (int32 Frame = 0; Frame < 30; ++Frame)
    {
        World->Tick(LEVELTICK_All, Step);
    }
    // The cap holds the length of the whole velocity, so the speed gained by falling is taken
    // partly from X, and the total stays at 5000.
    EXPECT_NEAR(Movement->Velocity.Size(), 5000.0f, 1.0f);
    EXPECT_LT(Movement->Velocity.Z, 0.0f) << "gravity pulls it down";
    // Half a second at nearly 5000 covers about 2500 units, so 2000 leaves room for the share of
    // the speed that turns downwards.
    EXPECT_GT(Shot->GetActorLocation().X, 2000.0f);
    EXPECT_LT(Shot->GetActorLocation().Z, 1000.0f);
    EXPECT_LT(Shot->GetActorRotation().Pitch, 0.0f) << "the nose follows the fall";
}
}
