// Damage through the world's collision: radial damage found by an overlap and a line of sight per component, and
// the damage impulse on simulated bodies.

#include "Components/SphereComponent.h"
#include "Engine/DamageEvents.h"
#include "Kismet/GameplayStatics.h"
#include "ComponentTestWorld.h"
#include "DamageTestTypes.h"

#include <gtest/gtest.h>

namespace
{
// Places victims around a blast at the world origin, so a body's distance can be read straight
// from its spawn location.
class RadialDamageTest : public FWorldTest
{
protected:
    ADamageTestBody* SpawnBody(const FVector& Location)
    {
        return World->SpawnActor<ADamageTestBody>(Location, FRotator::ZeroRotator);
    }

    // Base 100 falling linearly to nothing at 1000 units from the origin.
    bool Blast(const TArray<AActor*>& IgnoreActors = {}, AActor* Causer = nullptr,
               ECollisionChannel PreventionChannel = ECC_Visibility)
    {
        // With a minimum of 0, an inner radius of 0 and an exponent of 1, the damage at distance d
        // is 100 x (1 - d / 1000). The result tells whether some actor was damaged.
        return UGameplayStatics::ApplyRadialDamageWithFalloff(World, 100.0f, 0.0f, FVector::ZeroVector, 0.0f,
                                                              1000.0f, 1.0f, nullptr, IgnoreActors, Causer,
                                                              nullptr, PreventionChannel);
    }

    static float RadialDamageTaken(const ADamageTestVictim* Victim)
    {
        // An untouched victim counts as 0. The empty list is tested first because CallOf would
        // fail the test; a victim with other records but no ReceiveRadial still fails there.
        return Victim->Calls.empty() ? 0.0f : Victim->CallOf("ReceiveRadial").Damage;
    }
};
}

TEST_F(RadialDamageTest, FallsOffWithTheDistanceOfTheNearestPointReached)
{
    // Near and Above lie on different axes, so neither stands in the other's line of sight.
    ADamageTestBody* Near = SpawnBody(FVector(200.0f, 0.0f, 0.0f));
    ADamageTestBody* Above = SpawnBody(FVector(0.0f, 0.0f, 600.0f));
    // Its nearest point is at 1150 units, beyond the blast radius of 1000.
    ADamageTestBody* OutOfReach = SpawnBody(FVector(1200.0f, 0.0f, 0.0f));

    EXPECT_TRUE(Blast());

    // The line reaches each sphere at its near side (radius 50).
    EXPECT_NEAR(RadialDamageTaken(Near), 85.0f, 0.1f);
    // 600 - 50 leaves 550 units, hence 100 x (1 - 0.55) = 45; Near is reached at 150 units and so
    // takes 85.
    EXPECT_NEAR(RadialDamageTaken(Above), 45.0f, 0.1f);
    EXPECT_TRUE(OutOfReach->Calls.empty());
    // Compares the whole list, so a hook that ran twice or out of order fails too: the radial
    // hooks come before the general ones, and in both pairs the native hook comes before its
    // delegate.
    EXPECT_EQ(Near->HookNames(),
              (std::vector<std::string>{"InternalRadial", "ReceiveRadial", "OnTakeRadial", "ReceiveAny", "OnTakeAny"}));
    EXPECT_EQ(Near->CallOf("ReceiveRadial").HitComponent, Near->Sphere);
    EXPECT_EQ(Near->CallOf("ReceiveRadial").Location, FVector::ZeroVector) << "the origin is handed on";
}

TEST_F(RadialDamageTest, WallBlocksTheLineOfSight)
{
    ADamageTestBody* Hidden = SpawnBody(FVector(-400.0f, 0.0f, 0.0f));
    ADamageTestBody* Open = SpawnBody(FVector(400.0f, 0.0f, 0.0f));
    // The wall covers X from -220 to -180, between the origin and the near side of Hidden at -350.
    // Open is on the other side and stays in plain view.
    World->SpawnActor<ADamageTestWall>(FVector(-200.0f, 0.0f, 0.0f), FRotator::ZeroRotator);

    EXPECT_TRUE(Blast());
    EXPECT_TRUE(Hidden->Calls.empty());
    EXPECT_NEAR(RadialDamageTaken(Open), 65.0f, 0.1f);

    // Without a prevention channel nothing shields: the hidden body is reached at its middle.
    Open->Calls.clear();
    EXPECT_TRUE(Blast({}, nullptr, ECC_MAX));
    // The distance is now the full 400 to the centre, hence 100 x (1 - 0.4) = 60; a line ending at
    // the near side would have given 65.
    EXPECT_NEAR(RadialDamageTaken(Hidden), 60.0f, 0.1f);
}

TEST_F(RadialDamageTest, CauserIgnoredAndUndamageableActorsAreLeftOut)
{
    ADamageTestBody* Causer = SpawnBody(FVector(100.0f, 0.0f, 0.0f));
    ADamageTestBody* Ignored = SpawnBody(FVector(0.0f, 0.0f, 200.0f));
    ADamageTestBody* Shielded = SpawnBody(FVector(-200.0f, 0.0f, 0.0f));
    Shielded->bCanBeDamaged = false;

    // The three bodies are well within reach and each is left out for its own reason: being the
    // causer, being on the ignore list, and having bCanBeDamaged off. With nobody damaged the call
    // returns false.
    EXPECT_FALSE(Blast({Ignored}, Causer));
    EXPECT_TRUE(Causer->Calls.empty());
    EXPECT_TRUE(Ignored->Calls.empty());
    EXPECT_TRUE(Shielded->Calls.empty());

    ADamageTestBody* Victim = SpawnBody(FVector(0.0f, 0.0f, -300.0f));
    // The final true asks for full damage, so Victim takes 40 although its near side is 250 units
    // away, where a linear falloff would leave 30.
    EXPECT_TRUE(UGameplayStatics::ApplyRadialDamage(World, 40.0f, FVector::ZeroVector, 1000.0f, nullptr, {Ignored},
                                                    Causer, nullptr, true));
    EXPECT_NEAR(RadialDamageTaken(Victim), 40.0f, 1e-3f) << "full damage";
    EXPECT_TRUE(Ignored->Calls.empty());
}

namespace
{
class DamageImpulseTest : public RadialDamageTest
{
protected:
    ADamageTestBody* SpawnSimulatedBody(const FVector& Location)
    {
        ADamageTestBody* Body = SpawnBody(Location);
        // Without gravity, the velocity read after a step comes from the impulse and not from
        // falling.
        Body->Sphere->SetEnableGravity(false);
        Body->Sphere->SetSimulatePhysics(true);
        return Body;
    }

    static float PointDamage(ADamageTestBody* Body, const FVector& ShotDirection, TSubclassOf<UDamageType> Type)
    {
        // The hit is built by hand instead of traced: it lies at the body's centre, with a normal
        // facing against the shot.
        const FHitResult Hit(Body, Body->Sphere, Body->GetActorLocation(), -ShotDirection);
        return Body->TakeDamage(10.0f, FPointDamageEvent(10.0f, Hit, ShotDirection, Type), nullptr, nullptr);
    }
};
}

TEST_F(DamageImpulseTest, PointDamagePushesASimulatedBodyAlongTheShot)
{
    ADamageTestBody* Plain = SpawnSimulatedBody(FVector(0.0f, 0.0f, 0.0f));
    ADamageTestBody* Heavy = SpawnSimulatedBody(FVector(0.0f, 0.0f, 1000.0f));
    const float Mass = Plain->Sphere->GetMass();
    // The mass is a divisor below, so the test stops here if it is not positive.
    ASSERT_GT(Mass, 0.0f);

    // The direction is deliberately of length 2: used as it stands, it would double the push to
    // 1600 / Mass.
    PointDamage(Plain, FVector(2.0f, 0.0f, 0.0f), nullptr);
    PointDamage(Heavy, FVector(0.0f, 0.0f, -1.0f), UDamageTestDamageType::StaticClass());
    // Impulses act in the next physics step.
    TickFrames(1);

    // The shot's direction is normalised; the damage type's impulse is kg cm/s.
    const float PlainSpeed = 800.0f / Mass;
    // Plain's mass serves for Heavy as well, since both are the same class with the same sphere;
    // they differ in damage type.
    const float HeavySpeed = 1500.0f / Mass;
    EXPECT_VECTOR_NEAR(Plain->Sphere->GetPhysicsLinearVelocity(), FVector(PlainSpeed, 0.0f, 0.0f), PlainSpeed * 1e-2f);
    EXPECT_VECTOR_NEAR(Heavy->Sphere->GetPhysicsLinearVelocity(), FVector(0.0f, 0.0f, -HeavySpeed),
                       HeavySpeed * 1e-2f);
    EXPECT_GT(Plain->GetActorLocation().X, 0.0f);
}

// Each body lacks one condition for a push: Still does not simulate, NoShot has a zero shot
// direction and Refused cannot be damaged. The first two still take the full 10, so damage does
// not depend on the push.
TEST_F(DamageImpulseTest, NoPushWithoutSimulationShotOrImpulse)
{
    ADamageTestBody* Still = SpawnBody(FVector(0.0f, 0.0f, 0.0f));
    ADamageTestBody* NoShot = SpawnSimulatedBody(FVector(0.0f, 0.0f, 500.0f));
    ADamageTestBody* Refused = SpawnSimulatedBody(FVector(0.0f, 0.0f, 1000.0f));
    Refused->bCanBeDamaged = false;

    EXPECT_FLOAT_EQ(PointDamage(Still, FVector(1.0f, 0.0f, 0.0f), nullptr), 10.0f);
    // A zero vector has no direction to normalise; the velocity check below would also catch a NaN
    // coming out of it.
    EXPECT_FLOAT_EQ(PointDamage(NoShot, FVector::ZeroVector, nullptr), 10.0f);
    EXPECT_FLOAT_EQ(PointDamage(Refused, FVector(1.0f, 0.0f, 0.0f), nullptr), 0.0f);

    TickFrames(1);
    // Still is not simulated, so its position is checked instead of a physics velocity.
    EXPECT_VECTOR_NEAR(Still->GetActorLocation(), FVector::ZeroVector, 1e-3f);
    EXPECT_VECTOR_NEAR(NoShot->Sphere->GetPhysicsLinearVelocity(), FVector::ZeroVector, 1e-3f);
    EXPECT_VECTOR_NEAR(Refused->Sphere->GetPhysicsLinearVelocity(), FVector::ZeroVector, 1e-3f);
}

TEST_F(DamageImpulseTest, RadialDamagePushesAwayFromTheOrigin)
{
    ADamageTestBody* Right = SpawnSimulatedBody(FVector(300.0f, 0.0f, 0.0f));
    ADamageTestBody* Below = SpawnSimulatedBody(FVector(0.0f, 0.0f, -300.0f));

    EXPECT_TRUE(Blast());
    TickFrames(1);

    const FVector RightVelocity = Right->Sphere->GetPhysicsLinearVelocity();
    const FVector BelowVelocity = Below->Sphere->GetPhysicsLinearVelocity();
    EXPECT_GT(RightVelocity.X, 0.0f);
    EXPECT_NEAR(RightVelocity.Z, 0.0f, 1e-2f);
    EXPECT_LT(BelowVelocity.Z, 0.0f);
    EXPECT_NEAR(BelowVelocity.X, 0.0f, 1e-2f);
    // Linear falloff of the impulse: 800 x (1 - 300 / 1000) at the body's centre.
    const float ExpectedSpeed = 560.0f / Right->Sphere->GetMass();
    // The impulse is measured to the centre at 300 units, giving 800 x 0.7 = 560, whereas the
    // damage of the same blast is measured to the near side at 250.
    EXPECT_NEAR(RightVelocity.X, ExpectedSpeed, ExpectedSpeed * 1e-2f);
}
