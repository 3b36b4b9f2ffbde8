// Damage events and damage types: falloff, run-time types, the best hit of each kind of event.

#include "Components/SphereComponent.h"
#include "Engine/DamageEvents.h"
#include "DamageTestTypes.h"
#include "ComponentTestWorld.h"

#include <gtest/gtest.h>

namespace
{
// One row: the radii and exponent of the falloff, a distance, and the fraction of the damage
// expected there.
struct FFalloffCase
{
    const char* Name;
    float InnerRadius;
    float OuterRadius;
    float Falloff;
    float Distance;
    float ExpectedScale;
};

// Between the radii the scale is 1 - (distance - inner) / (outer - inner), raised to the falloff:
// at 300 this is 1 - 200 / 400 = 0.5, or 0.25 when squared. The outer radius itself already gives
// 0, even with no falloff. A negative inner radius becomes 0, so 1 - 100 / 400 = 0.75. An outer
// radius below the inner is raised to it: with 300 and 100, distance 200 is full damage and 300 is
// none.
const FFalloffCase FalloffCases[] = {
    {"AtTheOrigin", 100.0f, 500.0f, 1.0f, 0.0f, 1.0f},
    {"OnTheInnerRadius", 100.0f, 500.0f, 1.0f, 100.0f, 1.0f},
    {"HalfWayLinear", 100.0f, 500.0f, 1.0f, 300.0f, 0.5f},
    {"HalfWaySquared", 100.0f, 500.0f, 2.0f, 300.0f, 0.25f},
    {"OnTheOuterRadius", 100.0f, 500.0f, 1.0f, 500.0f, 0.0f},
    {"BeyondTheOuterRadius", 100.0f, 500.0f, 1.0f, 800.0f, 0.0f},
    {"NoFalloffIsFullDamageInside", 0.0f, 500.0f, 0.0f, 499.0f, 1.0f},
    {"NoFalloffIsNothingOutside", 0.0f, 500.0f, 0.0f, 500.0f, 0.0f},
    {"NegativeDistanceCountsAsZero", 100.0f, 500.0f, 1.0f, -50.0f, 1.0f},
    {"NegativeInnerRadiusCountsAsZero", -100.0f, 400.0f, 1.0f, 100.0f, 0.75f},
    {"OuterBelowInnerMeansNoFalloffBand", 300.0f, 100.0f, 1.0f, 200.0f, 1.0f},
    {"OuterBelowInnerStopsAtTheInner", 300.0f, 100.0f, 1.0f, 300.0f, 0.0f},
};

class DamageFalloffTest : public ::testing::TestWithParam<FFalloffCase>
{
};
}

TEST_P(DamageFalloffTest, ScaleByDistance)
{
    const FFalloffCase& Case = GetParam();
    // Base 100 and minimum 0 play no part in the expected values: GetDamageScale gives a fraction,
    // not an amount of damage.
    const FRadialDamageParams Params(100.0f, 0.0f, Case.InnerRadius, Case.OuterRadius, Case.Falloff);
    EXPECT_NEAR(Params.GetDamageScale(Case.Distance), Case.ExpectedScale, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Cases, DamageFalloffTest, ::testing::ValuesIn(FalloffCases),
                         [](const ::testing::TestParamInfo<FFalloffCase>& Info) { return Info.param.Name; });

TEST(DamageEvent, RunTimeTypeOfEachKind)
{
    const FDamageEvent Plain;
    const FPointDamageEvent Point;
    const FRadialDamageEvent Radial;
    // Queried through base pointers, so the answers must come from the run-time type and not the
    // declared one.
    const FDamageEvent* Events[] = {&Plain, &Point, &Radial};
    const int32 ExpectedIDs[] = {FDamageEvent::ClassID, FPointDamageEvent::ClassID, FRadialDamageEvent::ClassID};

    for (int32 Index = 0; Index < 3; ++Index)
    {
        const FDamageEvent& Event = *Events[Index];
        EXPECT_EQ(Event.GetTypeID(), ExpectedIDs[Index]);
        EXPECT_TRUE(Event.IsOfType(FDamageEvent::ClassID)) << "every event is a damage event";
        // An event matches its own class and the base, but not its sibling.
        EXPECT_EQ(Event.IsOfType(FPointDamageEvent::ClassID), Index == 1);
        EXPECT_EQ(Event.IsOfType(FRadialDamageEvent::ClassID), Index == 2);
    }
}

TEST(DamageEvent, PointEventKeepsWhatItWasMadeWith)
{
    FHitResult Hit;
    Hit.ImpactPoint = FVector(1.0f, 2.0f, 3.0f);
    const FPointDamageEvent Event(25.0f, Hit, FVector(0.0f, 0.0f, 1.0f), UDamageTestDamageType::StaticClass());
    EXPECT_FLOAT_EQ(Event.Damage, 25.0f);
    EXPECT_EQ(Event.HitInfo.ImpactPoint, Hit.ImpactPoint);
    EXPECT_EQ(Event.ShotDirection, FVector(0.0f, 0.0f, 1.0f));
    EXPECT_EQ(Event.DamageTypeClass.Get(), UDamageTestDamageType::StaticClass());
}

TEST(DamageType, DefaultsAndTheClassDefaultObjectOfAnEvent)
{
    const UDamageType* Plain = GetDefault<UDamageType>();
    EXPECT_FLOAT_EQ(Plain->DamageImpulse, 800.0f);
    EXPECT_FLOAT_EQ(Plain->DestructibleImpulse, 800.0f);
    EXPECT_FLOAT_EQ(Plain->DestructibleDamageSpreadScale, 1.0f);
    EXPECT_FLOAT_EQ(Plain->DamageFalloff, 1.0f);
    EXPECT_FALSE(Plain->bCausedByWorld);
    EXPECT_TRUE(Plain->bScaleMomentumByMass);
    EXPECT_FALSE(Plain->bRadialDamageVelChange);

    EXPECT_EQ(FDamageEvent().GetDamageTypeDefault(), Plain) << "no class means the plain damage type";
    const FDamageEvent Typed(UDamageTestDamageType::StaticClass());
    EXPECT_EQ(Typed.GetDamageTypeDefault(), GetDefault<UDamageTestDamageType>());
    // 1500 differs from the plain type's 800, so this cannot pass with the base class's default
    // object.
    EXPECT_FLOAT_EQ(Typed.GetDamageTypeDefault()->DamageImpulse, 1500.0f);
}

// Best hits need actors with a place.
class DamageBestHitTest : public FWorldTest
{
protected:
    // The attacker is placed exactly 300 below the victim, so the direction from attacker to
    // victim is straight up, and a test can tell it from a shot or origin direction.
    void SetUp() override
    {
        FWorldTest::SetUp();
        Victim = World->SpawnActor<ADamageTestBody>(FVector(100.0f, 0.0f, 0.0f), FRotator::ZeroRotator);
        Attacker = World->SpawnActor<ADamageTestBody>(FVector(100.0f, 0.0f, -300.0f), FRotator::ZeroRotator);
    }

    ADamageTestBody* Victim = nullptr;
    ADamageTestBody* Attacker = nullptr;
};

TEST_F(DamageBestHitTest, PlainEventHitsTheActorsMiddleAwayFromTheInstigator)
{
    FHitResult Hit;
    FVector ImpulseDir;
    // Hit and ImpulseDir are outputs, filled from the two actors alone as a plain event carries no
    // hit.
    FDamageEvent().GetBestHitInfo(Victim, Attacker, Hit, ImpulseDir);
    EXPECT_EQ(Hit.GetActor(), Victim);
    EXPECT_EQ(Hit.GetComponent(), Victim->Sphere);
    EXPECT_TRUE(Hit.bBlockingHit);
    EXPECT_EQ(Hit.ImpactPoint, FVector(100.0f, 0.0f, 0.0f));
    // From the attacker at Z -300 to the victim at Z 0 is (0, 0, 300), which normalises to +Z. The
    // impact normal is the reverse and faces the attacker.
    EXPECT_VECTOR_NEAR(ImpulseDir, FVector(0.0f, 0.0f, 1.0f), 1e-6f);
    EXPECT_VECTOR_NEAR(Hit.ImpactNormal, FVector(0.0f, 0.0f, -1.0f), 1e-6f);

    // ImpulseDir still holds +Z from the first call, so a zero vector here shows that it is
    // overwritten.
    FDamageEvent().GetBestHitInfo(Victim, nullptr, Hit, ImpulseDir);
    EXPECT_EQ(ImpulseDir, FVector::ZeroVector) << "no instigator, no direction";
}

TEST_F(DamageBestHitTest, PointEventHandsOnItsHitAndShot)
{
    FHitResult Recorded(Victim, Victim->Sphere, FVector(60.0f, 0.0f, 0.0f), FVector(-1.0f, 0.0f, 0.0f));
    const FPointDamageEvent Event(5.0f, Recorded, FVector(1.0f, 0.0f, 0.0f), nullptr);
    FHitResult Hit;
    FVector ImpulseDir;
    // The attacker is passed although its direction must not be used: it would give +Z, while the
    // recorded shot goes along +X.
    Event.GetBestHitInfo(Victim, Attacker, Hit, ImpulseDir);
    EXPECT_EQ(Hit.ImpactPoint, FVector(60.0f, 0.0f, 0.0f));
    EXPECT_EQ(ImpulseDir, FVector(1.0f, 0.0f, 0.0f)) << "the shot, not the instigator's direction";
}

TEST_F(DamageBestHitTest, RadialEventPushesAwayFromItsOrigin)
{
    FRadialDamageEvent Event;
    Event.Origin = FVector(100.0f, 0.0f, 400.0f);
    Event.ComponentHits.Add(FHitResult(Victim, Victim->Sphere, FVector(100.0f, 0.0f, 50.0f), FVector::ZeroVector));
    FHitResult Hit;
    FVector ImpulseDir;
    Event.GetBestHitInfo(Victim, Attacker, Hit, ImpulseDir);
    EXPECT_EQ(Hit.ImpactPoint, FVector(100.0f, 0.0f, 50.0f));
    // From the origin at Z 400 to the hit at Z 50 is (0, 0, -350), hence -Z; going by the attacker
    // would give the opposite.
    EXPECT_VECTOR_NEAR(ImpulseDir, FVector(0.0f, 0.0f, -1.0f), 1e-6f);
}

TEST_F(DamageBestHitTest, RadialEventWithoutComponentHitsFallsBackToTheActor)
{
    FRadialDamageEvent Event;
    Event.Origin = FVector(-200.0f, 0.0f, 0.0f);
    FHitResult Hit;
    FVector ImpulseDir;
    // With no component hits the actor's location takes their place: from X -200 to X 100 is (300,
    // 0, 0), so the push is along +X.
    Event.GetBestHitInfo(Victim, Attacker, Hit, ImpulseDir);
    EXPECT_EQ(Hit.GetActor(), Victim);
    EXPECT_EQ(Hit.ImpactPoint, FVector(100.0f, 0.0f, 0.0f));
    EXPECT_VECTOR_NEAR(ImpulseDir, FVector(1.0f, 0.0f, 0.0f), 1e-6f);
}
