// The craft's collision rules (by the kind of the other actor and the speed of the craft's body at the contact
// point), its slow-hit memory, projectile damage, the reason a player is told when the craft is destroyed
// during play, its team, which of its state is reflected how, and the pawn factory.

#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/SphereComponent.h"
#include "Craft/VQDamageType.h"
#include "Craft/VQInGamePawnFactorySingleton.h"
#include "Craft/VQLandingGearComponent.h"
#include "Craft/VQPlatformSensorComponent.h"
#include "GameFramework/GameModeBase.h"
#include "LevelObjects/VQAIController.h"
#include "LevelObjects/VQTurretEnemy.h"
#include "MatchFlow/VQPlayerController.h"
#include "PhysicsEngine/DestructibleActor.h"
#include "UObject/UnrealType.h"
#include "VQMatchTest.h"
#include "VQTestText.h"
#include "VQTestWorld.h"
#include "VQVelquinTestItems.h"

#include <string>
#include <vector>

namespace
{
// Turns a log into standard strings, so that a whole log can be compared with a list of literals
// in one expectation and a failure prints both sides readably.
std::vector<std::string> Lines(const TArray<FString>& Log)
{
    std::vector<std::string> Result;
    for (const FString& Line : Log)
    {
        Result.push_back(U8(Line));
    }
    return Result;
}

// A bare world with an authority game mode (so that damage counts) and one craft at rest at the origin.
class VelquinHitTest : public FVQTestWorld
{
protected:
    void SetUp() override
    {
        FVQTestWorld::SetUp();
        World->AuthorityGameMode = Spawn<AGameModeBase>();
        Craft = Spawn<AVQVelquinTestCraft>();
    }

    // The turn is cleared along with the speed, because the speed at a contact point includes the
    // turn. With no turn, every point of the craft moves at exactly the velocity given here.
    void SetCraftVelocity(const FVector& Velocity) const
    {
        Craft->GetCapsuleComponent()->SetPhysicsLinearVelocity(Velocity);
        Craft->GetCapsuleComponent()->SetPhysicsAngularVelocity(FVector::ZeroVector);
    }

    // Reports a contact by hand, without a physics step, at the craft's own location. Other may be
    // null, which stands for a hit on something without an actor. The hit result is empty, so
    // tests that care about its contents call NotifyHit themselves.
    void Hit(UPrimitiveComponent* MyComp, AActor* Other) const
    {
        const FVector Location = Craft->GetActorLocation();
        Craft->NotifyHit(MyComp, Other, nullptr, true, Location, FVector(-1.0f, 0.0f, 0.0f), FVector::ZeroVector,
                         FHitResult());
    }

    // Game time runs on in steps of 1/8 s, which add up exactly.
    void RunFor(float Seconds)
    {
        constexpr float TimeStep = 0.125f;
        // Stops at the first step that reaches Seconds: 0.375 takes three ticks and 0 takes none.
        // A time that is no multiple of 1/8 s would be rounded up to the next step, so callers
        // keep to multiples.
        for (float Run = 0.0f; Run < Seconds; Run += TimeStep)
        {
            World->Tick(LEVELTICK_All, TimeStep);
        }
    }

    AVQVelquinTestCraft* Craft = nullptr;
};

enum class EOther : uint8
{
    Wall,
    NoActor,
    Platform,
    Enemy,
    OtherCraft,
    InGamePawn,
    Destructible,
};

enum class EPart : uint8
{
    Hull,
    Gear,
    TaggedGear,
};

// SlowHit means that the craft survives and remembers one time stamp, Fatal that it is destroyed,
// and Nothing that it keeps its health and remembers no stamp.
enum class EOutcome : uint8
{
    Nothing,
    SlowHit,
    Fatal,
};

struct FHitCase
{
    const char* Name;
    EOther Other;
    EPart Part;
    // Only false is acted on, by retracting the gear before the hit; true leaves the gear as the
    // craft was spawned.
    bool bGearExtended;
    FVector Velocity;
    EOutcome Expected;
};

class VelquinHitTableTest : public VelquinHitTest, public ::testing::WithParamInterface<FHitCase>
{
protected:
    AActor* SpawnOther(EOther Kind)
    {
        // The wall and the second craft go 5000 units above the craft under test, which sits at
        // the origin, so that they do not start out overlapping it.
        const FVector Far(0.0f, 0.0f, 5000.0f);
        switch (Kind)
        {
        case EOther::Wall:
            return World->SpawnActor<AVQVelquinTestWall>(AVQVelquinTestWall::StaticClass(), Far, FRotator::ZeroRotator);
        case EOther::Platform:
            return Spawn<AVQVelquinTestPlatform>();
        case EOther::Enemy:
            return Spawn<AVQTurretEnemy>();
        case EOther::OtherCraft:
            return World->SpawnActor<AVQVelquinTestCraft>(AVQVelquinTestCraft::StaticClass(), Far,
                                                          FRotator::ZeroRotator);
        case EOther::InGamePawn:
            return Spawn<AVQInGamePawnTemplate>();
        case EOther::Destructible:
            return Spawn<ADestructibleActor>();
        case EOther::NoActor:
            break;
        }
        return nullptr;
    }

    UPrimitiveComponent* PartOf(EPart Part) const
    {
        switch (Part)
        {
        case EPart::Gear:
            return Craft->GetGear();
        case EPart::TaggedGear:
            return Craft->GetTaggedGear();
        case EPart::Hull:
            break;
        }
        // The hull is returned after the switch, so that the function has a result on every path.
        return Craft->GetHull();
    }
};

TEST_P(VelquinHitTableTest, TheContactIsJudgedByItsKindAndTheSpeedAtThePoint)
{
    const FHitCase& Case = GetParam();
    AActor* Other = SpawnOther(Case.Other);
    // A failed spawn would also give null and would then silently run as the case of a hit without
    // an actor, so null is accepted for that case alone.
    ASSERT_EQ(Other == nullptr, Case.Other == EOther::NoActor);
    if (!Case.bGearExtended)
    {
        Craft->SetIsLandingGearExtended(false);
        ASSERT_FALSE(Craft->GetIsLandingGearExtended());
    }
    SetCraftVelocity(Case.Velocity);

    Hit(PartOf(Case.Part), Other);

    // The stamps are read only from a living craft; -1 marks a destroyed one, so a craft that dies
    // unexpectedly also fails the two cases that expect 0 or 1 stamps.
    const int32 Stamps = IsValid(Craft) ? Craft->GetTimeStampsOfLastWallCollisions().Num() : -1;
    switch (Case.Expected)
    {
    case EOutcome::Nothing:
        EXPECT_TRUE(Craft->DamageLog.IsEmpty());
        EXPECT_EQ(Stamps, 0);
        // The test craft starts with a health of 1, so any damage that got through would show
        // here.
        EXPECT_EQ(Craft->CurrentHealth, 1.0f);
        break;
    case EOutcome::SlowHit:
        EXPECT_TRUE(Craft->DamageLog.IsEmpty());
        EXPECT_EQ(Stamps, 1);
        break;
    case EOutcome::Fatal:
    {
        // The remaining health as point damage of the kinetic class (the engine's plain class where the
        // content is missing), caused by the other actor.
        const std::string Causer = Other != nullptr ? U8(Other->GetName()) : "none";
        // The amount is 1 because that is all the health the craft has. No instigator is named,
        // even where another actor caused the contact. The log can still be read after the
        // destruction, since no garbage collection runs between the hit and this line.
        EXPECT_EQ(Lines(Craft->DamageLog), (std::vector<std::string>{"1 DamageType 1 none " + Causer}));
        EXPECT_FALSE(IsValid(Craft)) << "the craft was destroyed";
        break;
    }
    }
}

const FVector Up(0.0f, 0.0f, 1.0f);
const FVector Forward(1.0f, 0.0f, 0.0f);

// The rows sit on both sides of each limit. An obstacle is survived at 5000 and fatal at 5001, by
// the length of the whole velocity: 3000 and -4001 give 3000² + 4001² = 25,008,001, just above
// 5000² = 25,000,000. Extended gear on a platform is judged by upward speed alone, so -20000 does
// nothing, 10000 is still allowed and 10001 is fatal. Retracted gear falls back to the limit of
// 5000 but leaves no stamp below it. An enemy kills at a speed of 1 but not at 0.
const FHitCase HitCases[] = {
    {"WallAtTheLimitIsASlowHit", EOther::Wall, EPart::Hull, true, Forward * 5000.0f, EOutcome::SlowHit},
    {"WallAboveTheLimitIsFatal", EOther::Wall, EPart::Hull, true, Forward * 5001.0f, EOutcome::Fatal},
    {"TheWholeSpeedCounts", EOther::Wall, EPart::Hull, true, FVector(3000.0f, 0.0f, -4001.0f), EOutcome::Fatal},
    {"AHitWithoutAnActorIsAnObstacle", EOther::NoActor, EPart::Hull, true, Forward * 5001.0f, EOutcome::Fatal},
    {"SlowHitWithoutAnActor", EOther::NoActor, EPart::Hull, true, Forward * 100.0f, EOutcome::SlowHit},
    {"HullOnAPlatformIsAnObstacle", EOther::Platform, EPart::Hull, true, Up * -100.0f, EOutcome::SlowHit},
    {"HullOnAPlatformTooFast", EOther::Platform, EPart::Hull, true, Up * -5001.0f, EOutcome::Fatal},
    {"GearLandingDownwardsFast", EOther::Platform, EPart::Gear, true, Up * -20000.0f, EOutcome::Nothing},
    {"GearReboundAtTheLandingLimit", EOther::Platform, EPart::Gear, true, Up * 10000.0f, EOutcome::Nothing},
    {"GearReboundAboveTheLandingLimit", EOther::Platform, EPart::Gear, true, Up * 10001.0f, EOutcome::Fatal},
    {"TaggedGearLandingDownwardsFast", EOther::Platform, EPart::TaggedGear, true, Up * -20000.0f,
     EOutcome::Nothing},
    {"TaggedGearReboundAboveTheLandingLimit", EOther::Platform, EPart::TaggedGear, true, Up * 10001.0f,
     EOutcome::Fatal},
    {"RetractedGearSlowIsNoSlowHit", EOther::Platform, EPart::Gear, false, Up * -5000.0f, EOutcome::Nothing},
    {"RetractedGearByTheWholeSpeed", EOther::Platform, EPart::Gear, false, Up * -5001.0f, EOutcome::Fatal},
    {"GearOnAWallIsAnObstacle", EOther::Wall, EPart::Gear, true, Up * -100.0f, EOutcome::SlowHit},
    {"EnemyAtAnySpeed", EOther::Enemy, EPart::Hull, true, Forward * 1.0f, EOutcome::Fatal},
    {"EnemyAgainstACraftAtRest", EOther::Enemy, EPart::Hull, true, FVector::ZeroVector, EOutcome::Nothing},
    {"EnemySlowIsNoSlowHit", EOther::Enemy, EPart::Hull, true, FVector::ZeroVector, EOutcome::Nothing},
    {"AnotherCraftNever", EOther::OtherCraft, EPart::Hull, true, Forward * 20000.0f, EOutcome::Nothing},
    {"AnInGamePawnNever", EOther::InGamePawn, EPart::Hull, true, Forward * 20000.0f, EOutcome::Nothing},
    {"ChunksNever", EOther::Destructible, EPart::Hull, true, Forward * 20000.0f, EOutcome::Nothing},
};

// The case's name becomes part of the test's name, so it must be unique within the table and made
// of letters, digits and underscores only. The same holds for the other tables below.
INSTANTIATE_TEST_SUITE_P(Hits, VelquinHitTableTest, ::testing::ValuesIn(HitCases),
                         [](const ::testing::TestParamInfo<FHitCase>& Info) { return std::string(Info.param.Name); });

TEST_F(VelquinHitTest, TheVelocityAtTheContactPointIncludesTheTurn)
{
    // At rest but turning: a point 100 units off the centre moves at 100 x the turn rate in radians.
    Craft->GetCapsuleComponent()->SetPhysicsLinearVelocity(FVector::ZeroVector);
    // The rate is in degrees per second: 3600 is ten turns a second, or about 62.8 radians. The
    // axis is Y, so a point out along X moves at right angles to it.
    Craft->GetCapsuleComponent()->SetPhysicsAngularVelocity(FVector(0.0f, 3600.0f, 0.0f));
    // The point has to lie off the axis of the turn. At the craft's centre the speed would be 0
    // and the same hit would count as a slow one.
    const FVector Point = Craft->GetActorLocation() + FVector(100.0f, 0.0f, 0.0f);
    Craft->NotifyHit(Craft->GetHull(), nullptr, nullptr, true, Point, Forward, FVector::ZeroVector, FHitResult());
    EXPECT_FALSE(IsValid(Craft)) << "100 x 62.8 rad/s is above 5000";
}

struct FStampCase
{
    const char* Name;
    // Seconds since the start of the test, in ascending order and in multiples of 1/8 s, because
    // RunFor advances time in such steps.
    float HitTimes[4];
    // The hit that destroys the craft (1 to 4), 0 for none.
    int32 FatalHit;
    // Compared only when FatalHit is 0; a destroyed craft is not asked for its stamps.
    int32 StampsLeft;
};

class VelquinSlowHitTest : public VelquinHitTest, public ::testing::WithParamInterface<FStampCase>
{
};

TEST_P(VelquinSlowHitTest, OnlyTheSlowHitsOfTheLastSecondCount)
{
    const FStampCase& Case = GetParam();
    AActor* Wall = Spawn<AVQVelquinTestWall>();
    float Now = 0.0f;
    for (int32 Index = 0; Index < 4; ++Index)
    {
        // The times in the table count from the start, while RunFor takes a duration, so only the
        // difference to the previous hit is run. A first hit at 0 happens before any tick.
        RunFor(Case.HitTimes[Index] - Now);
        Now = Case.HitTimes[Index];
        // Set again for each hit, since the ticks in between let the physics change the velocity.
        // At 100 the hit stays far below the fatal speed, so only the number of hits can destroy
        // the craft.
        SetCraftVelocity(Forward * 100.0f);
        Hit(Craft->GetHull(), Wall);
        // Checked after every hit, not just at the end, so that a craft destroyed too early is
        // noticed at the hit that did it. The assertion also ends the test there, before a
        // destroyed craft is hit again.
        const bool bShouldBeDead = Case.FatalHit != 0 && Index + 1 >= Case.FatalHit;
        ASSERT_EQ(!IsValid(Craft), bShouldBeDead) << "after hit " << Index + 1;
    }
    if (Case.FatalHit == 0)
    {
        EXPECT_EQ(Craft->GetTimeStampsOfLastWallCollisions().Num(), Case.StampsLeft);
        EXPECT_TRUE(Craft->DamageLog.IsEmpty());
    }
}

const FStampCase StampCases[] = {
    {"FourWithinLessThanASecondDestroyAtTheFourth", {0.0f, 0.25f, 0.5f, 0.875f}, 4, 0},
    {"FourSpreadOverMoreThanASecondDoNot", {0.0f, 0.5f, 1.0f, 1.5f}, 0, 2},
    {"AStampExactlyOneSecondOldIsForgotten", {0.0f, 0.25f, 0.5f, 1.0f}, 0, 3},
};

INSTANTIATE_TEST_SUITE_P(Stamps, VelquinSlowHitTest, ::testing::ValuesIn(StampCases),
                         [](const ::testing::TestParamInfo<FStampCase>& Info) { return std::string(Info.param.Name); });

TEST_F(VelquinHitTest, AProjectileDealsItsDamageWithItsGameDamageClassOnly)
{
    // Enough health to survive both hits, so that the second one still meets a living craft.
    Craft->CurrentHealth = 50.0f;
    APawn* Shooter = Spawn<AVQTurretEnemy>();
    AController* ShooterController = Spawn<AVQAIController>();
    // The damage names a controller as its instigator, and it is found through the projectile's
    // instigator pawn, so the shooter has to be possessed before the first hit.
    ShooterController->Possess(Shooter);
    AVQVelquinTestProjectile* Projectile = Spawn<AVQVelquinTestProjectile>();
    Projectile->SetInstigator(Shooter);
    // A projectile is never judged by speed: only its damage counts.
    SetCraftVelocity(Forward * 20000.0f);

    // The first hit uses the projectile's damage and class as spawned, which the log below shows
    // as 10 and VQDamageType.
    Hit(Craft->GetHull(), Projectile);
    Projectile->SetDamage(4);
    // The engine's plain damage class is not one of the game's, so the second hit is expected to
    // arrive with no class at all, though its amount still counts.
    Projectile->SetDamageTypeClass(UDamageType::StaticClass());
    Hit(Craft->GetHull(), Projectile);

    const std::string Names = U8(ShooterController->GetName()) + " " + U8(Projectile->GetName());
    EXPECT_EQ(Lines(Craft->DamageLog),
              (std::vector<std::string>{"10 VQDamageType 1 " + Names, "4 none 1 " + Names}));
    // Both amounts are taken off: 50 - 10 - 4 = 36.
    EXPECT_EQ(Craft->CurrentHealth, 36.0f);
    EXPECT_TRUE(Craft->GetTimeStampsOfLastWallCollisions().IsEmpty());
}

struct FPointDetailsCase
{
    const char* Name;
    bool bProjectile;
    float Damage;
};

class VelquinPointDetailsTest : public VelquinHitTest, public ::testing::WithParamInterface<FPointDetailsCase>
{
};

TEST_P(VelquinPointDetailsTest, TheDamageCarriesTheHitAndItsNormalAsTheShotDirection)
{
    const FPointDetailsCase& Case = GetParam();
    Craft->CurrentHealth = 50.0f;
    // Both branches are cast to AActor*, because the conditional operator needs one common type
    // and the two classes are siblings.
    AActor* Other = Case.bProjectile ? static_cast<AActor*>(Spawn<AVQVelquinTestProjectile>())
                                     : static_cast<AActor*>(Spawn<AVQVelquinTestWall>());
    // Above the limit of 5000, so the wall's contact is fatal and costs all 50 health, while the
    // projectile deals its own 10 whatever the speed.
    SetCraftVelocity(Forward * 6000.0f);
    FHitResult ContactHit;
    // Differs from the location passed to NotifyHit, so the check below can tell whether the hit
    // result itself was handed on.
    ContactHit.ImpactPoint = FVector(12.0f, 0.0f, -34.0f);
    const FVector Normal(0.0f, 0.0f, 1.0f);
    // Normal and impulse point along different axes; if the impulse were used as the shot
    // direction, the comparison below would fail.
    Craft->NotifyHit(Craft->GetHull(), Other, nullptr, true, Craft->GetActorLocation(), Normal,
                     FVector(-7.0f, 0.0f, 0.0f), ContactHit);

    ASSERT_EQ(Craft->DamageLog.Num(), 1);
    EXPECT_EQ(Craft->LastPointDamage, Case.Damage);
    EXPECT_EQ(Craft->LastShotDirection, Normal) << "the normal, not the impulse";
    EXPECT_EQ(Craft->LastImpactPoint, ContactHit.ImpactPoint);
}

const FPointDetailsCase PointDetailsCases[] = {
    {"Projectile", true, 10.0f},
    {"FatalContact", false, 50.0f},
};

INSTANTIATE_TEST_SUITE_P(Hits, VelquinPointDetailsTest, ::testing::ValuesIn(PointDetailsCases),
                         [](const ::testing::TestParamInfo<FPointDetailsCase>& Info)
                         { return std::string(Info.param.Name); });

// The craft has a health of 1 and is hit for 10: the log shows the projectile's full amount, not
// one cut down to the health that was left.
TEST_F(VelquinHitTest, AProjectileWithoutInstigatorNamesNone)
{
    AVQVelquinTestProjectile* Projectile = Spawn<AVQVelquinTestProjectile>();
    Hit(Craft->GetHull(), Projectile);
    EXPECT_EQ(Lines(Craft->DamageLog),
              (std::vector<std::string>{"10 VQDamageType 1 none " + U8(Projectile->GetName())}));
    EXPECT_FALSE(IsValid(Craft));
}

// The hit is one that destroys the craft where it has authority: no actor, at a speed of 20000.
// Taking the authority away by the role is the only difference, so an untouched craft shows that
// the judgement belongs to the server.
TEST_F(VelquinHitTest, OnAClientNothingButTheScriptEventHappens)
{
    Craft->SetRole(ROLE_SimulatedProxy);
    SetCraftVelocity(Forward * 20000.0f);
    Hit(Craft->GetHull(), nullptr);
    EXPECT_TRUE(IsValid(Craft));
    EXPECT_TRUE(Craft->DamageLog.IsEmpty());
    EXPECT_TRUE(Craft->GetTimeStampsOfLastWallCollisions().IsEmpty());
}

// The full health of 1 checked here is also what the expected logs of the fatal contacts rest on.
TEST_F(VelquinHitTest, ACraftWithoutAnInGamePlayerStateHasNoTeam)
{
    EXPECT_EQ(Craft->GetTeamNum(), -1);
    EXPECT_EQ(Craft->FullHealth, 1.0f);
}

// What the editor, scripts and replication see of the craft's state: its collision limits are tuning, while its
// hit memory and what its gear and sensors keep are reflected for the engine alone.
struct FCraftPropertyCase
{
    const char* Name;
    // A function rather than the class itself, because the table is filled during static
    // initialisation, when the engine's classes may not be registered yet. It is called only once
    // the test runs.
    UClass* (*Class)();
    const TCHAR* Property;
    EPropertyFlags Required;
    EPropertyFlags Forbidden;
};

class CraftPropertyTest : public FVQTestWorld, public ::testing::WithParamInterface<FCraftPropertyCase>
{
};

TEST_P(CraftPropertyTest, IsReflectedWithItsSpecifiers)
{
    const FCraftPropertyCase& Case = GetParam();
    const UProperty* Property = Case.Class()->FindPropertyByName(FName(Case.Property));
    ASSERT_NE(Property, nullptr);
    // A row that requires CPF_None passes this check with any flags; such rows say something only
    // through what they forbid.
    EXPECT_TRUE(Property->HasAllPropertyFlags(Case.Required));
    EXPECT_FALSE(Property->HasAnyPropertyFlags(Case.Forbidden));
}

// Tuning is required as a whole, while EngineOnly is used as a list of forbidden flags: a property
// fails if it has even one of them.
constexpr EPropertyFlags Tuning = CPF_Edit | CPF_BlueprintVisible;
constexpr EPropertyFlags EngineOnly = CPF_Edit | CPF_BlueprintVisible | CPF_Net;

// Properties are looked up by name at run time, so renaming one compiles but fails its row with a
// null property. The two limits must also stay writable for scripts, which is why the read-only
// flag is forbidden for them. The pawn's gear flag has to replicate and notify, yet stay hidden
// from editor and scripts.
const FCraftPropertyCase CraftPropertyCases[] = {
    {"WallSpeedLimit", &AVQVelquinTemplate::StaticClass, TEXT("MaxWallCollisionImpulseToSurvive"), Tuning,
     CPF_BlueprintReadOnly | CPF_Net},
    {"SlowHitLimit", &AVQVelquinTemplate::StaticClass, TEXT("MaxWallCollisionsInASecondToSurvive"), Tuning,
     CPF_BlueprintReadOnly | CPF_Net},
    {"SlowHitMemory", &AVQVelquinTemplate::StaticClass, TEXT("TimeStampsOfLastWallCollisions"), CPF_None,
     EngineOnly},
    {"GearState", &UVQLandingGearComponent::StaticClass, TEXT("IsExtended"), CPF_None, EngineOnly},
    {"GearPlatforms", &UVQLandingGearComponent::StaticClass, TEXT("LandedOnPlatforms"), CPF_None, EngineOnly},
    {"SensedPlatforms", &UVQPlatformSensorComponent::StaticClass, TEXT("SensedPlatforms"), CPF_None, EngineOnly},
    {"PawnGearFlag", &AVQLandablePawnTemplate::StaticClass, TEXT("IsLandingGearExtended"), CPF_Net | CPF_RepNotify,
     CPF_Edit | CPF_BlueprintVisible},
};

INSTANTIATE_TEST_SUITE_P(Properties, CraftPropertyTest, ::testing::ValuesIn(CraftPropertyCases),
                         [](const ::testing::TestParamInfo<FCraftPropertyCase>& Info)
                         { return std::string(Info.param.Name); });

struct FFactoryCase
{
    const char* Name;
    UClass* (*Class)();
    bool bSpawns;
};

// Has the signature of StaticClass, so that a null class can stand in the same table column as
// real ones.
UClass* NoClass()
{
    return nullptr;
}

class PawnFactoryTest : public FVQTestWorld, public ::testing::WithParamInterface<FFactoryCase>
{
};

TEST_P(PawnFactoryTest, OnlyCraftClassesAreSpawnedAndLeftUnfinished)
{
    const FFactoryCase& Case = GetParam();
    const UVQInGamePawnFactorySingleton* Factory = NewObject<UVQInGamePawnFactorySingleton>();
    const FVector Location(100.0f, 0.0f, 300.0f);
    // Spawned at once even where something is in the way.
    Spawn<AVQVelquinTestWall>()->SetActorLocation(Location);

    // The class is passed straight from the table, so the factory itself has to turn down null and
    // unsuitable classes.
    AVQVelquinTemplate* Craft = Factory->SpawnInGamePawn(World, Case.Class(), Location, FRotator(0.0f, 90.0f, 0.0f));

    if (!Case.bSpawns)
    {
        EXPECT_EQ(Craft, nullptr);
        return;
    }
    ASSERT_NE(Craft, nullptr);
    EXPECT_EQ(Craft->GetClass(), Case.Class());
    EXPECT_FALSE(Craft->IsActorInitialized()) << "the caller finishes the spawn";
    // The craft's own transform is passed back in, so finishing must neither move nor turn it; the
    // two checks that follow rely on this.
    Craft->FinishSpawning(Craft->GetActorTransform());
    EXPECT_TRUE(Craft->IsActorInitialized());
    EXPECT_EQ(Craft->GetActorLocation(), Location);
    // Yaw is compared with a tolerance because a rotation passes through a quaternion and may come
    // back slightly rounded, unlike the location.
    EXPECT_NEAR(Craft->GetActorRotation().Yaw, 90.0f, 1e-3f);
}

const FFactoryCase FactoryCases[] = {
    {"NoClass", &NoClass, false},
    {"AnEnemyClass", &AVQTurretEnemy::StaticClass, false},
    {"AnInGamePawnClass", &AVQInGamePawnTemplate::StaticClass, false},
    {"ACraftClass", &AVQVelquinTestCraft::StaticClass, true},
};

INSTANTIATE_TEST_SUITE_P(Classes, PawnFactoryTest, ::testing::ValuesIn(FactoryCases),
                         [](const ::testing::TestParamInfo<FFactoryCase>& Info)
                         { return std::string(Info.param.Name); });

// A match in "Playing" with the player flying the test craft.
class VelquinMatchTest : public FVQMatchTest
{
protected:
    void SetUp() override
    {
        FVQMatchTest::SetUp();
        Craft = PlayWithCraft();
        // A fatal failure during set-up skips the test's body, so the tests below can use the
        // craft without checking it.
        ASSERT_NE(Craft, nullptr);
    }

    // 6000 is above the survivable 5000, so a contact with an obstacle is fatal at the first hit.
    // A null actor is allowed and counts as an obstacle too. The velocity goes to the body that
    // also reports the contact.
    void CrashInto(AActor* Other)
    {
        Craft->GetBody()->SetPhysicsLinearVelocity(Forward * 6000.0f);
        Craft->NotifyHit(Craft->GetBody(), Other, nullptr, true, Craft->GetActorLocation(), Forward,
                         FVector::ZeroVector, FHitResult());
    }

    std::string LooseReason() const { return U8(Controller()->GetLooseReasonText()); }

    AVQMatchTestCraft* Craft = nullptr;
};

struct FReasonCase
{
    const char* Name;
    // Gives the class of the actor to crash into, or null for a hit without an actor. It is a
    // function for the same reason as in the property table.
    UClass* (*Causer)();
    const char* Reason;
};

class VelquinReasonTest : public VelquinMatchTest, public ::testing::WithParamInterface<FReasonCase>
{
};

TEST_P(VelquinReasonTest, DuringPlayTheMatchEndsAndThePlayerLosesWithTheCausersReason)
{
    const FReasonCase& Case = GetParam();
    UClass* CauserClass = Case.Causer();
    // The causer appears far above the craft, so it takes part in nothing but the contact that
    // CrashInto reports.
    AActor* Causer = CauserClass != nullptr
                         ? World()->SpawnActor<AActor>(CauserClass, FVector(0.0f, 0.0f, 5000.0f), FRotator::ZeroRotator)
                         : nullptr;
    CrashInto(Causer);

    EXPECT_FALSE(IsValid(Craft));
    EXPECT_EQ(PlayerInGameState(), "Lost") << "at once";
    EXPECT_EQ(LooseReason(), Case.Reason);
    // The player's loss is immediate, but the match state is only pending at this point. The
    // change is carried out by the next frame, so the tick has to come between this check and the
    // last one.
    EXPECT_EQ(U8(Mode()->PendingInGameState.ToString()), "Ended");
    TickFrames(1);
    EXPECT_EQ(MatchState(), "Ended");
}

UClass* NoCauser()
{
    return nullptr;
}

// The text depends on what kind of actor caused the damage. A projectile and a missing causer
// share the general text, while walls and enemies have their own.
const FReasonCase ReasonCases[] = {
    {"AWallCrashes", &AVQVelquinTestWall::StaticClass, "You crashed"},
    {"AnEnemyKills", &AVQTurretEnemy::StaticClass, "You were killed"},
    {"AProjectileIsADeath", &AVQVelquinTestProjectile::StaticClass, "You died"},
    {"NoCauserIsADeath", &NoCauser, "You died"},
};

INSTANTIATE_TEST_SUITE_P(Causers, VelquinReasonTest, ::testing::ValuesIn(ReasonCases),
                         [](const ::testing::TestParamInfo<FReasonCase>& Info)
                         { return std::string(Info.param.Name); });

class VelquinOutsidePlayTest : public VelquinMatchTest, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(VelquinOutsidePlayTest, ADeathChangesNeitherTheMatchNorThePlayer)
{
    // Only the match's state is changed. The player's own state stays at "Playing", so the check
    // below would notice if the death moved it to "Lost".
    State()->SetInGameState(FName(GetParam()));
    AActor* Wall = World()->SpawnActor<AVQVelquinTestWall>(AVQVelquinTestWall::StaticClass(),
                                                           FVector(0.0f, 0.0f, 5000.0f), FRotator::ZeroRotator);
    // The same crash ends the match in VelquinReasonTest; here the state set above is what makes
    // the difference.
    CrashInto(Wall);
    EXPECT_FALSE(IsValid(Craft)) << "the craft is destroyed all the same";
    EXPECT_EQ(PlayerInGameState(), "Playing");
    EXPECT_TRUE(Mode()->PendingInGameState.IsNone());
    EXPECT_TRUE(Controller()->GetLooseReasonText().IsEmpty());
}

// Each value serves both as the name of the state and as the name of the test.
INSTANTIATE_TEST_SUITE_P(States, VelquinOutsidePlayTest, ::testing::Values("Warmup", "Pause", "Ended"),
                         [](const ::testing::TestParamInfo<const char*>& Info) { return std::string(Info.param); });

TEST_F(VelquinMatchTest, TheTeamIsThatOfTheCraftsPlayerState)
{
    PlayerStateOf(Controller())->TeamNum = 2;
    EXPECT_EQ(Craft->GetTeamNum(), 2);
    // The craft itself lives on, but without its controller it has no player state either, so it
    // falls back to -1, the value for no team.
    Controller()->UnPossess();
    EXPECT_EQ(Craft->GetTeamNum(), -1);
}

// Hits are judged after the physics step, by the velocity the contact left: a head-on crash rebounds slowly,
// while a craft that scrapes a wall fast keeps its speed along it.
TEST_F(VelquinMatchTest, FlownIntoAWallFastTheCraftCrashes)
{
    // Unlike the tests above, this one reports no hit by hand: the contact has to come from the
    // physics. The wall stands ahead and higher up because the craft climbs much faster than it
    // moves forward.
    const FVector Start = Craft->GetActorLocation();
    World()->SpawnActor<AVQVelquinTestWall>(AVQVelquinTestWall::StaticClass(), Start + FVector(400.0f, 0.0f, 1500.0f),
                                            FRotator::ZeroRotator);
    // Only a body that reports its contacts hears of them.
    Craft->GetBody()->SetNotifyRigidBodyCollision(true);
    // Without gravity the craft keeps the velocity set below until it touches the wall.
    Craft->GetBody()->SetEnableGravity(false);
    // At 3000 the 400 units to the wall's centre take about 0.13 s. The 15000 upwards runs along
    // the wall and is alone three times the fatal speed, so enough is left after the contact has
    // stopped the forward motion.
    Craft->GetBody()->SetPhysicsLinearVelocity(FVector(3000.0f, 0.0f, 15000.0f));

    // The collector frees the craft once it is destroyed.
    const TWeakObjectPtr<AVQMatchTestCraft> Flying(Craft);
    // Ends as soon as the craft is gone. The limit of 30 frames turns a craft that misses or
    // survives into a failed check instead of an endless loop.
    for (int32 Frame = 0; Frame < 30 && Flying.IsValid(); ++Frame)
    {
        TickFrames(1);
    }
    EXPECT_FALSE(Flying.IsValid());
    EXPECT_EQ(PlayerInGameState(), "Lost");
    EXPECT_EQ(LooseReason(), "You crashed");
}
}
