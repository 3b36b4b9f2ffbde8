// An actor taking damage: the hooks each kind of event reaches, in the engine's order; the values they are handed;
// the refusals; the radial damage by distance.

#include "Engine/DamageEvents.h"
#include "Kismet/GameplayStatics.h"
#include "DamageTestTypes.h"
#include "WorldTestFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
using FHooks = std::vector<std::string>;

// Chosen per table row and passed to MakeEvent, where Plain has no case of its own and takes the
// default branch.
enum class EEventKind
{
    Plain,
    Point,
    Radial
};

// One row of the hook order test. ExpectedDamage is checked twice: as the return value of
// TakeDamage and as the damage handed to the hooks that come after the internal one. ExpectedHooks
// is compared as a whole list, so a missing, extra or misplaced hook fails the row.
struct FHookOrderCase
{
    const char* Name;
    EEventKind Kind;
    float Amount;
    // When set, the internal hook hands back this instead.
    bool bOverrideInternal;
    // Has meaning only with the flag above set. The Plain row leaves it at 0 and still expects 10
    // damage.
    float InternalDamage;
    float ExpectedDamage;
    FHooks ExpectedHooks;
};

// Names in call order: the internal hook, then the pair for this kind of event, then the pair
// shared with plain damage. Both lists must stay above HookOrderCases, because its rows copy them
// during initialisation and objects in one source file are initialised in order of definition.
const FHooks PointHooks = {"InternalPoint", "ReceivePoint", "OnTakePoint", "ReceiveAny", "OnTakeAny"};
const FHooks RadialHooks = {"InternalRadial", "ReceiveRadial", "OnTakeRadial", "ReceiveAny", "OnTakeAny"};

// Zero damage ends the sequence after the internal hook, whether it arrived as zero or became zero
// there: PointReducedToZero sends 10, the override gives 0, and InternalPoint is the sole name
// expected. ZeroPlain expects an empty list, as plain damage has no internal hook. Negative damage
// is not zero, so -4 runs the full point sequence.
const FHookOrderCase HookOrderCases[] = {
    {"Plain", EEventKind::Plain, 10.0f, false, 0.0f, 10.0f, {"ReceiveAny", "OnTakeAny"}},
    {"Point", EEventKind::Point, 10.0f, false, 0.0f, 10.0f, PointHooks},
    {"Radial", EEventKind::Radial, 10.0f, false, 0.0f, 10.0f, RadialHooks},
    {"NegativePoint", EEventKind::Point, -4.0f, false, 0.0f, -4.0f, PointHooks},
    {"ZeroPlain", EEventKind::Plain, 0.0f, false, 0.0f, 0.0f, {}},
    {"ZeroPoint", EEventKind::Point, 0.0f, false, 0.0f, 0.0f, {"InternalPoint"}},
    {"PointReducedToZero", EEventKind::Point, 10.0f, true, 0.0f, 0.0f, {"InternalPoint"}},
    {"RadialRaised", EEventKind::Radial, 10.0f, true, 30.0f, 30.0f, RadialHooks},
};

// Builds an event the caller owns, returned through the base class, so TakeDamage has to find the
// kind at run time. No damage type is chosen here. The amount comes from the argument of
// TakeDamage: the point event below carries 1, yet the Point row passes 10 and expects 10.
std::unique_ptr<FDamageEvent> MakeEvent(EEventKind Kind, ADamageTestVictim* Victim)
{
    switch (Kind)
    {
    case EEventKind::Point:
    {
        FHitResult Hit(Victim, nullptr, FVector(0.0f, 0.0f, 10.0f), FVector(0.0f, 0.0f, 1.0f));
        return std::make_unique<FPointDamageEvent>(1.0f, Hit, FVector(0.0f, 0.0f, -1.0f), nullptr);
    }
    case EEventKind::Radial:
    {
        auto Radial = std::make_unique<FRadialDamageEvent>();
        Radial->Params = FRadialDamageParams(10.0f, 1000.0f);
        // A radial event needs a component hit to deal more than its minimum damage. With this one
        // at the zero vector, the Radial row expects its 10 back without falloff.
        Radial->ComponentHits.Add(FHitResult(Victim, nullptr, FVector::ZeroVector, FVector(0.0f, 0.0f, 1.0f)));
        return Radial;
    }
    default:
        return std::make_unique<FDamageEvent>();
    }
}

class DamageTest : public FWorldTest
{
protected:
    // The base SetUp has to come first, because the spawns below go through World.
    void SetUp() override
    {
        FWorldTest::SetUp();
        Victim = World->SpawnActor<ADamageTestVictim>();
        Causer = World->SpawnActor<ADamageTestVictim>();
        Instigator = World->SpawnActor<ADamageTestController>();
    }

    // Spawned by the world and not deleted by this fixture. Causer has the same class as Victim
    // but is used just as the source of the damage.
    ADamageTestVictim* Victim = nullptr;
    ADamageTestVictim* Causer = nullptr;
    ADamageTestController* Instigator = nullptr;
};

// DamageTest already derives from the gtest base class, so the parameter is added through
// WithParamInterface; TestWithParam would bring in that base a second time.
class DamageHookOrderTest : public DamageTest, public ::testing::WithParamInterface<FHookOrderCase>
{
};
}

TEST_P(DamageHookOrderTest, HooksRunInTheEnginesOrder)
{
    const FHookOrderCase& Case = GetParam();
    // The override must be in place before TakeDamage, since the internal hook reads it during
    // that call.
    Victim->bOverrideInternalDamage = Case.bOverrideInternal;
    Victim->InternalDamageOverride = Case.InternalDamage;
    const std::unique_ptr<FDamageEvent> Event = MakeEvent(Case.Kind, Victim);

    const float Taken = Victim->TakeDamage(Case.Amount, *Event, Instigator, Causer);

    EXPECT_FLOAT_EQ(Taken, Case.ExpectedDamage);
    EXPECT_EQ(Victim->HookNames(), Case.ExpectedHooks);
    for (const FDamageHookCall& Call : Victim->Calls)
    {
        // A search limited to position 0 is a prefix test. Internal hooks are left out because
        // they run before the amount is settled; in RadialRaised the four later hooks must get 30,
        // not the 10 passed in.
        if (Call.Hook.rfind("Internal", 0) != 0)
        {
            EXPECT_FLOAT_EQ(Call.Damage, Case.ExpectedDamage) << Call.Hook << " gets the damage dealt";
        }
    }
    // The controller is told once per damage that is not zero, so the row with -4 counts as well.
    EXPECT_EQ(Instigator->InstigatedCount, Case.ExpectedDamage != 0.0f ? 1 : 0);
}

// The row's Name becomes part of the test name, so gtest needs it to be unique and made of plain
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, DamageHookOrderTest, ::testing::ValuesIn(HookOrderCases),
                         [](const ::testing::TestParamInfo<FHookOrderCase>& Info) { return Info.param.Name; });

TEST_F(DamageTest, InstigatorCauserTypeAndHitArePassedOn)
{
    FHitResult Hit(Victim, nullptr, FVector(5.0f, 0.0f, 7.0f), FVector(-1.0f, 0.0f, 0.0f));
    const FPointDamageEvent Event(3.0f, Hit, FVector(1.0f, 0.0f, 0.0f), UDamageTestDamageType::StaticClass());

    Victim->TakeDamage(3.0f, Event, Instigator, Causer);

    // Hooks receive the class default object of the damage type, not a new instance, so comparing
    // pointers is enough.
    const UDamageType* ExpectedType = GetDefault<UDamageTestDamageType>();
    for (const char* Hook : {"ReceivePoint", "OnTakePoint", "ReceiveAny", "OnTakeAny"})
    {
        const FDamageHookCall& Call = Victim->CallOf(Hook);
        EXPECT_EQ(Call.DamageType, ExpectedType) << Hook;
        EXPECT_EQ(Call.InstigatedBy, Instigator) << Hook;
        EXPECT_EQ(Call.DamageCauser, Causer) << Hook;
    }
    // The location handed on is the impact point of the hit, not the place of the victim.
    EXPECT_EQ(Victim->CallOf("ReceivePoint").Location, FVector(5.0f, 0.0f, 7.0f));
    EXPECT_EQ(Victim->CallOf("OnTakePoint").Location, FVector(5.0f, 0.0f, 7.0f));
    EXPECT_EQ(Instigator->LastDamagedActor, Victim);
    EXPECT_FLOAT_EQ(Instigator->LastInstigatedDamage, 3.0f);
}

TEST_F(DamageTest, NoInstigatorNoCauserAndThePlainTypeAreFine)
{
    EXPECT_FLOAT_EQ(Victim->TakeDamage(2.0f, FDamageEvent(), nullptr, nullptr), 2.0f);
    const FDamageHookCall& Call = Victim->CallOf("OnTakeAny");
    EXPECT_EQ(Call.InstigatedBy, nullptr);
    EXPECT_EQ(Call.DamageCauser, nullptr);
    // An event made without a damage class reports the default object of UDamageType, not null.
    EXPECT_EQ(Call.DamageType, GetDefault<UDamageType>());
}

TEST_F(DamageTest, ActorThatCannotBeDamagedTakesNothing)
{
    // Checked while damage is still allowed, so that the refusal below can be put down to the flag
    // alone.
    ASSERT_TRUE(Victim->ShouldTakeDamage(5.0f, FDamageEvent(), nullptr, nullptr));
    Victim->bCanBeDamaged = false;
    EXPECT_FALSE(Victim->ShouldTakeDamage(5.0f, FDamageEvent(), nullptr, nullptr));

    const std::unique_ptr<FDamageEvent> Point = MakeEvent(EEventKind::Point, Victim);
    // The refusal has to hold on both routes, the direct call and the gameplay helper, and come
    // before the internal hook: Calls stays empty.
    EXPECT_FLOAT_EQ(Victim->TakeDamage(5.0f, *Point, Instigator, Causer), 0.0f);
    EXPECT_FLOAT_EQ(UGameplayStatics::ApplyDamage(Victim, 5.0f, Instigator, Causer, nullptr), 0.0f);
    EXPECT_TRUE(Victim->Calls.empty());
    EXPECT_EQ(Instigator->InstigatedCount, 0);
}

TEST_F(DamageTest, DestroyedActorTakesNothing)
{
    // The pointer is used after Destroy, which relies on the object staying readable until its
    // memory is reclaimed.
    Victim->Destroy();
    EXPECT_FLOAT_EQ(Victim->TakeDamage(5.0f, FDamageEvent(), nullptr, nullptr), 0.0f);
    EXPECT_TRUE(Victim->Calls.empty());
}

TEST_F(DamageTest, WorldBeingTornDownDealsNoDamage)
{
    ADamageTestEndPlayAttacker* Attacker = World->SpawnActor<ADamageTestEndPlayAttacker>();
    Attacker->Target = Victim;
    World->DestroyWorld(false);
    // The world is gone, so the fixture's pointer is cleared and nothing after this line may use
    // it.
    World = nullptr;
    EXPECT_FLOAT_EQ(Attacker->DamageTakenAtEndPlay, 0.0f);
    EXPECT_TRUE(Victim->Calls.empty());
}

TEST_F(DamageTest, VictimDestroyedByItsPointHookFinishesTheDamage)
{
    Victim->bDestroyOnPointDamage = true;
    const std::unique_ptr<FDamageEvent> Point = MakeEvent(EEventKind::Point, Victim);
    // The destruction happens in the middle of this call, yet the full 5 is still returned and the
    // instigator is still told.
    EXPECT_FLOAT_EQ(Victim->TakeDamage(5.0f, *Point, Instigator, Causer), 5.0f);
    EXPECT_TRUE(Victim->IsPendingKillPending());
    // The native hooks of this damage still run; the victim's own delegate bindings went with it.
    EXPECT_EQ(Victim->HookNames(), (FHooks{"InternalPoint", "ReceivePoint", "ReceiveAny"}));
    EXPECT_EQ(Instigator->InstigatedCount, 1);
    EXPECT_FLOAT_EQ(Victim->TakeDamage(5.0f, *Point, Instigator, Causer), 0.0f) << "and takes no more";
}

TEST_F(DamageTest, RadialDamageFallsOffFromTheClosestComponentHit)
{
    FRadialDamageEvent Event;
    Event.Origin = FVector::ZeroVector;
    // Base 100, minimum 10, inner radius 100, outer radius 500, linear falloff.
    Event.Params = FRadialDamageParams(100.0f, 10.0f, 100.0f, 500.0f, 1.0f);
    // The farther hit is added first, so taking the first one would be noticed: at 300 the scale
    // is 0.5 and the damage 55.
    Event.ComponentHits.Add(FHitResult(Victim, nullptr, FVector(300.0f, 0.0f, 0.0f), FVector::ZeroVector));
    Event.ComponentHits.Add(FHitResult(Victim, nullptr, FVector(0.0f, 0.0f, -200.0f), FVector::ZeroVector));

    // Closest hit 200 away: scale 1 - (200 - 100) / 400 = 0.75, from the minimum 10 to the base 100.
    EXPECT_FLOAT_EQ(Victim->TakeDamage(100.0f, Event, nullptr, nullptr), 77.5f);

    Event.ComponentHits.Reset();
    EXPECT_FLOAT_EQ(Victim->TakeDamage(100.0f, Event, nullptr, nullptr), 10.0f) << "no hit: the minimum";
}

TEST_F(DamageTest, ApplyDamageMakesTheEventOfEachKind)
{
    // A null victim and zero damage are both refused with 0, before a hook is reached.
    EXPECT_FLOAT_EQ(UGameplayStatics::ApplyDamage(nullptr, 5.0f, nullptr, nullptr, nullptr), 0.0f);
    EXPECT_FLOAT_EQ(UGameplayStatics::ApplyDamage(Victim, 0.0f, nullptr, nullptr, nullptr), 0.0f);
    EXPECT_TRUE(Victim->Calls.empty());

    EXPECT_FLOAT_EQ(UGameplayStatics::ApplyDamage(Victim, 5.0f, Instigator, Causer, nullptr), 5.0f);
    EXPECT_EQ(Victim->HookNames(), (FHooks{"ReceiveAny", "OnTakeAny"}));
    EXPECT_EQ(Victim->CallOf("ReceiveAny").DamageType, GetDefault<UDamageType>());

    // Calls keeps growing from one damage to the next; without this the two names above would
    // precede the point hooks.
    Victim->Calls.clear();
    const FHitResult Hit(Victim, nullptr, FVector(0.0f, 0.0f, 40.0f), FVector(0.0f, 0.0f, 1.0f));
    EXPECT_FLOAT_EQ(UGameplayStatics::ApplyPointDamage(Victim, 6.0f, FVector(0.0f, 0.0f, -1.0f), Hit, Instigator,
                                                       Causer, UDamageTestDamageType::StaticClass()),
                    6.0f);
    EXPECT_EQ(Victim->HookNames(), PointHooks);
    EXPECT_EQ(Victim->CallOf("ReceivePoint").Location, FVector(0.0f, 0.0f, 40.0f));
    EXPECT_EQ(Victim->CallOf("ReceivePoint").DamageType, GetDefault<UDamageTestDamageType>());
    EXPECT_EQ(Victim->CallOf("ReceivePoint").DamageCauser, Causer);
}
