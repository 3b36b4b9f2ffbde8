// Map boundaries: the box's size, which points lie inside, and the damage dealt to crafts beyond the margin.

#include "Components/BoxComponent.h"
#include "Engine/CollisionProfile.h"
#include "GameFramework/GameModeBase.h"
#include "LevelObjects/VQMapBoundaries.h"
#include "VQCraftNetTest.h"
#include "VQCraftTestItems.h"
#include "VQTestWorld.h"
#include "VQWallsTestItems.h"

#include <string>
#include <vector>

namespace
{
// Length of one simulated frame in seconds, about 0.0167. The tests here count frames, not time,
// so none of their expected values is worked out from it.
constexpr float Step = 1.0f / 60.0f;

// Turns a damage log into standard strings so that a test can compare it whole with a vector. The
// number and order of entries then count too: a craft damaged twice in one frame would fail
// against a single expected line.
std::vector<std::string> U8Lines(const TArray<FString>& Lines)
{
    std::vector<std::string> Result;
    for (const FString& Line : Lines)
    {
        Result.push_back(U8(Line));
    }
    return Result;
}

// The whole health of a craft, dealt by the boundaries: plain damage type, no instigator, no causer.
const std::string FullHealthFromTheBoundaries = "100 DamageType none none point 0 0 1 damage 100 time 1";
}

// Gives each test a world without boundaries or crafts. A test spawns the boundaries first, then
// its crafts, and damage is looked for only after TickWorld, because the boundaries deal it while
// the world ticks.
class MapBoundariesTest : public FVQTestWorld
{
protected:
    // The base SetUp has to run first, since the next line already uses World and spawns an actor
    // into it.
    void SetUp() override
    {
        FVQTestWorld::SetUp();
        World->AuthorityGameMode = Spawn<AGameModeBase>();
    }

    // Spawns in two phases because the box takes its size only once: both size settings must be in
    // place before FinishSpawning. Written after it, they would leave the box at the size it
    // already had. The manual extent defaults to the same numbers that scale 1 gives, so tests
    // that don't care about the size get 1920 x 100 x 1080 half extents.
    AVQMapBoundaries* SpawnBoundaries(float Scale = 1.0f, const FVector& Manual = FVector(1920.0f, 100.0f, 1080.0f),
                                      const FRotator& Rotation = FRotator::ZeroRotator)
    {
        const FTransform Transform(Rotation);
        AVQMapBoundaries* Boundaries =
            World->SpawnActorDeferred<AVQMapBoundaries>(AVQMapBoundaries::StaticClass(), Transform);
        Boundaries->ScaleFromDefault = Scale;
        Boundaries->ManualBounds = Manual;
        Boundaries->FinishSpawning(Transform);
        return Boundaries;
    }

    AVQWallsTestCraft* SpawnCraftAt(const FVector& Location)
    {
        return World->SpawnActor<AVQWallsTestCraft>(AVQWallsTestCraft::StaticClass(), Location, FRotator::ZeroRotator);
    }

    void TickWorld(int32 Frames = 1)
    {
        for (int32 Frame = 0; Frame < Frames; ++Frame)
        {
            World->Tick(LEVELTICK_All, Step);
        }
    }
};

// Runs three sizes through the same checks. Scale 1 gives the half extents 1920, 100, 1080, scale
// 0.5 halves each of them to 960, 50, 540, and scale 0 hands over to the manual bounds. The size
// is compared again after a later change of the scale.
TEST_F(MapBoundariesTest, TheBoxIsTheRootCollidesWithNothingAndTakesItsSizeOnce)
{
    struct FCase
    {
        float Scale;
        FVector Expected;
    };
    // Unlike the default half extents on each axis, so the zero-scale row can pass only if the
    // manual bounds were really used.
    const FVector Manual(10.0f, 20.0f, 30.0f);
    for (const FCase& Case : {FCase{1.0f, FVector(1920.0f, 100.0f, 1080.0f)}, FCase{0.5f, FVector(960.0f, 50.0f, 540.0f)},
                              FCase{0.0f, Manual}})
    {
        SCOPED_TRACE(Case.Scale);
        AVQMapBoundaries* Boundaries = SpawnBoundaries(Case.Scale, Manual);
        EXPECT_EQ(Boundaries->GetBoxComponent()->GetUnscaledBoxExtent(), Case.Expected);
        EXPECT_EQ(Boundaries->GetRootComponent(), Boundaries->GetBoxComponent());
        EXPECT_EQ(Boundaries->GetBoxComponent()->GetCollisionProfileName(), UCollisionProfile::NoCollision_ProfileName);
        // If the size were worked out again on a tick, the first row would now read 5760, 300,
        // 3240 instead of its expected extent.
        Boundaries->ScaleFromDefault = 3.0f;
        TickWorld();
        EXPECT_EQ(Boundaries->GetBoxComponent()->GetUnscaledBoxExtent(), Case.Expected);
    }
    // The class defaults matter to the other tests: they never set the margin, so their limits of
    // 2170, 350 and 1330 come from these 250 units added to the half extents.
    const AVQMapBoundaries* Defaults = GetDefault<AVQMapBoundaries>();
    EXPECT_TRUE(Defaults->DestroyVelquinOutsideBoundaries);
    EXPECT_EQ(Defaults->DestroyVelquinGrace, FVector(250.0f, 250.0f, 250.0f));
    EXPECT_TRUE(Defaults->GetIsReplicated());
    EXPECT_TRUE(Defaults->PrimaryActorTick.bCanEverTick);
}

TEST_F(MapBoundariesTest, BothEndsAreInsideWithAndWithoutTheMargin)
{
    struct FCase
    {
        FVector Location;
        bool Grace;
        bool Inside;
    };
    // The expected answers follow from half extent plus margin on each axis. Without the margin x
    // = 1920 is still inside and 1921 is not. With it the limits are 1920 + 250 = 2170, 100 + 250
    // = 350 and 1080 + 250 = 1330, again inclusive, and one unit more is outside. Negative
    // coordinates are held to the same limits.
    const AVQMapBoundaries* Boundaries = SpawnBoundaries();
    for (const FCase& Case : {
             FCase{FVector(1920.0f, 0.0f, 0.0f), false, true},
             FCase{FVector(1921.0f, 0.0f, 0.0f), false, false},
             FCase{FVector(-1920.0f, -100.0f, -1080.0f), false, true},
             FCase{FVector(0.0f, 101.0f, 0.0f), false, false},
             FCase{FVector(0.0f, 0.0f, -1081.0f), false, false},
             FCase{FVector(2170.0f, 0.0f, 0.0f), true, true},
             FCase{FVector(2171.0f, 0.0f, 0.0f), true, false},
             FCase{FVector(0.0f, -350.0f, 1330.0f), true, true},
             FCase{FVector(0.0f, 351.0f, 0.0f), true, false},
         })
    {
        EXPECT_EQ(Boundaries->IsInsideMapBoundaries(Case.Location, Case.Grace), Case.Inside)
            << U8(Case.Location.ToString()) << " grace " << Case.Grace;
    }
}

// A yaw of 90 degrees swaps the x and y half extents, so the world box reaches 100 along x and
// 1920 along y. That puts y = 1919 and x = 99 inside and x = 102 outside. The points keep clear of
// the exact faces, where rounding in the rotation could tip the answer.
TEST_F(MapBoundariesTest, ATurnedBoxAnswersForTheWorldBoxAroundIt)
{
    const AVQMapBoundaries* Boundaries = SpawnBoundaries(1.0f, FVector(1920.0f, 100.0f, 1080.0f), FRotator(0.0f, 90.0f, 0.0f));
    EXPECT_TRUE(Boundaries->IsInsideMapBoundaries(FVector(0.0f, 1919.0f, 0.0f), false));
    EXPECT_TRUE(Boundaries->IsInsideMapBoundaries(FVector(99.0f, 0.0f, 0.0f), false));
    EXPECT_FALSE(Boundaries->IsInsideMapBoundaries(FVector(102.0f, 0.0f, 0.0f), false));
}

// Damage uses the box with its margin, edge included. The crafts at x = 2170 and z = -1330 lie
// exactly on the limit and stay untouched, while x = 2171 and y = -351 are one unit past it and
// receive one full dose each in a single frame.
TEST_F(MapBoundariesTest, ACraftBeyondTheMarginIsDealtItsWholeHealthAndOneOnTheEdgeIsNot)
{
    SpawnBoundaries();
    AVQWallsTestCraft* OnTheEdge = SpawnCraftAt(FVector(2170.0f, 0.0f, 0.0f));
    AVQWallsTestCraft* Below = SpawnCraftAt(FVector(0.0f, 0.0f, -1330.0f));
    AVQWallsTestCraft* Beyond = SpawnCraftAt(FVector(2171.0f, 0.0f, 0.0f));
    AVQWallsTestCraft* Deep = SpawnCraftAt(FVector(0.0f, -351.0f, 0.0f));
    TickWorld();
    EXPECT_TRUE(OnTheEdge->DamageLog.IsEmpty());
    EXPECT_TRUE(Below->DamageLog.IsEmpty());
    EXPECT_EQ(U8Lines(Beyond->DamageLog), (std::vector<std::string>{FullHealthFromTheBoundaries}));
    EXPECT_EQ(U8Lines(Deep->DamageLog), (std::vector<std::string>{FullHealthFromTheBoundaries}));
    // The damage destroyed both crafts. Their logs could still be read above because a destroyed
    // actor stays in memory until garbage collection, which is also why validity is tested and not
    // the pointer.
    EXPECT_FALSE(IsValid(Beyond));
    EXPECT_FALSE(IsValid(Deep));
    EXPECT_TRUE(IsValid(OnTheEdge));
}

TEST_F(MapBoundariesTest, ACraftThatSurvivesIsDealtItsRemainingHealthEveryFrame)
{
    SpawnBoundaries();
    AVQWallsTestCraft* Craft = SpawnCraftAt(FVector(0.0f, 0.0f, 5000.0f));
    // Keeps the craft alive through the damage, so it is still outside when the second frame
    // comes.
    Craft->CanBeDestroyed = false;
    TickWorld();
    // A value other than the first dose of 100 shows that the amount is read from the current
    // health anew in each frame.
    Craft->CurrentHealth = 40.0f;
    TickWorld();
    // Stops the test here if the second entry was not logged, as the next line indexes it.
    ASSERT_EQ(Craft->DamageLog.Num(), 2);
    EXPECT_EQ(U8(Craft->DamageLog[1]), "40 DamageType none none point 0 0 1 damage 40 time 1");
    EXPECT_TRUE(IsValid(Craft));
}

TEST_F(MapBoundariesTest, OtherPawnsAreLeftAloneAndTheSwitchTurnsDamageOff)
{
    AVQMapBoundaries* Boundaries = SpawnBoundaries();
    AVQCraftTestDamageablePawn* Other = World->SpawnActor<AVQCraftTestDamageablePawn>(
        AVQCraftTestDamageablePawn::StaticClass(), FVector(9000.0f, 0.0f, 0.0f), FRotator::ZeroRotator);
    TickWorld();
    EXPECT_TRUE(Other->EventLog.IsEmpty());

    // Switched off after a frame has already run, which shows that the flag is read while ticking
    // and not just at spawn. The craft at x = 9000 is far past 2170, so only the flag can spare
    // it, and the position query goes on calling it outside.
    Boundaries->DestroyVelquinOutsideBoundaries = false;
    AVQWallsTestCraft* Craft = SpawnCraftAt(FVector(9000.0f, 0.0f, 0.0f));
    TickWorld(3);
    EXPECT_TRUE(Craft->DamageLog.IsEmpty());
    EXPECT_FALSE(Boundaries->IsInsideMapBoundaries(Craft->GetActorLocation(), true));
}

// The damage runs the craft's own handling, which may destroy and spawn crafts: the walk goes on over the crafts
// as they were, skipping those destroyed meanwhile and leaving new ones to the next frame.
TEST_F(MapBoundariesTest, CraftsDestroyedOrSpawnedByTheDamageDoNotDisturbTheWalk)
{
    SpawnBoundaries();
    AVQWallsTestCraft* First = SpawnCraftAt(FVector(5000.0f, 0.0f, 0.0f));
    AVQWallsTestCraft* Second = SpawnCraftAt(FVector(6000.0f, 0.0f, 0.0f));
    AVQWallsTestCraft* Spawned = nullptr;
    // The hook runs inside the damage call, in the middle of the boundaries' walk. The test relies
    // on First being reached before Second: in the other order Second would already have an entry
    // in its log. The new craft is outside too, so its empty log after the first frame can only
    // mean that the walk did not pick it up.
    First->WhileTakingDamage = [&](AVQWallsTestCraft&)
    {
        Second->Destroy();
        Spawned = SpawnCraftAt(FVector(7000.0f, 0.0f, 0.0f));
    };
    TickWorld();
    EXPECT_EQ(First->DamageLog.Num(), 1);
    EXPECT_TRUE(Second->DamageLog.IsEmpty());
    ASSERT_NE(Spawned, nullptr);
    EXPECT_TRUE(Spawned->DamageLog.IsEmpty());
    TickWorld();
    EXPECT_EQ(U8Lines(Spawned->DamageLog), (std::vector<std::string>{FullHealthFromTheBoundaries}));
}

using MapBoundariesNetTest = TVQCraftNetTest<AVQWallsTestCraft>;

TEST_F(MapBoundariesNetTest, AClientsCopyNeverDealsDamage)
{
    StartWithPawn();
    AVQMapBoundaries* Boundaries = Net->Server().World()->SpawnActor<AVQMapBoundaries>(
        AVQMapBoundaries::StaticClass(), FVector::ZeroVector, FRotator::ZeroRotator);
    // The craft at z = 500 is inside for the server; each client moves its own copy far outside.
    ASSERT_TRUE(Net->StepUntil([&] { return Net->Client(0).FindCopy(Boundaries) != nullptr; }, 10));
    // Moves the client's copy only. The server's pawn stays within the box, so an entry in either
    // log would have to come from the client's boundaries.
    Copy(0)->SetActorLocation(FVector(9000.0f, 0.0f, 500.0f));
    Net->Step();
    Net->Step();
    EXPECT_TRUE(Copy(0)->DamageLog.IsEmpty());
    EXPECT_TRUE(ServerPawn->DamageLog.IsEmpty());
    EXPECT_FLOAT_EQ(Copy(0)->CurrentHealth, 100.0f);
}
