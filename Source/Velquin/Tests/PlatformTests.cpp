// Platforms: the landed-pawn list with its announcements, the body, and the fuel platform's refuelling under the
// match's rules.

#include "Engine/EngineTypes.h"
#include "GameFramework/GameModeBase.h"
#include "VQPlatformTest.h"

using PlatformTest = FVQPlatformTest;

TEST_F(PlatformTest, EachLandingIsAnnouncedWhileThePawnIsListedOnce)
{
    StartMatch(AVQInGameMode::StaticClass());
    AVQPlatformTestPlatform* Platform = SpawnAt<AVQPlatformTestPlatform>(FVector::ZeroVector);
    // Both crafts hover far from the platform, so no sensor reports and the direct calls below are
    // the only landings.
    AVQPlatformTestCraft* First = SpawnCraftInTheAir(-1000.0f);
    AVQPlatformTestCraft* Second = SpawnCraftInTheAir(1000.0f);

    Platform->OnPawnLanded(Second);
    Platform->OnPawnLanded(First);
    // A pawn already listed keeps its place and gets no second entry, but the landing is announced
    // again. Whoever calls this has to prevent repeats, as the landing gear does.
    Platform->OnPawnLanded(Second);
    EXPECT_EQ(Platform->GetAllLandedPawns(), (TArray<AVQLandablePawnTemplate*>{Second, First}))
        << "each pawn once, in the order of landing";
    const std::string Landed = "landed " + NameOf(Second) + " " + NameOf(Platform);
    EXPECT_EQ(TakeHeard(), (std::vector<std::string>{Landed, "landed " + NameOf(First) + " " + NameOf(Platform),
                                                     Landed}));

    Platform->OnPawnLiftedOff(Second);
    Platform->OnPawnLiftedOff(Second);
    EXPECT_EQ(Platform->GetAllLandedPawns(), (TArray<AVQLandablePawnTemplate*>{First}));
    const std::string Lifted = "lifted " + NameOf(Second) + " " + NameOf(Platform);
    EXPECT_EQ(TakeHeard(), (std::vector<std::string>{Lifted, Lifted})) << "an unlisted pawn's lift-off is told too";
}

TEST_F(PlatformTest, WithoutAnInGameModeLandingsAreRecordedUnannounced)
{
    // A hub is there, but not under the world's authority game mode: nothing may reach it.
    StartMatch(AVQInGameMode::StaticClass());
    // Replaced only after the match has started, so the listener exists and silence shows that the
    // platform goes by the world's current authority mode.
    World->AuthorityGameMode = Spawn<AGameModeBase>();
    AVQPlatformTestPlatform* Platform = SpawnAt<AVQPlatformTestPlatform>(FVector::ZeroVector);
    AVQPlatformTestCraft* Craft = SpawnCraftOnPlatform();
    EXPECT_EQ(Platform->GetAllLandedPawns(), (TArray<AVQLandablePawnTemplate*>{Craft}));
    Craft->SetActorLocation(FVector(0.0f, 0.0f, 5000.0f));
    EXPECT_TRUE(Platform->GetAllLandedPawns().IsEmpty());
    EXPECT_TRUE(TakeHeard().empty());
}

TEST_F(PlatformTest, TheBodyIsThePrimitiveRoot)
{
    AVQPlatformTestPlatform* Platform = SpawnAt<AVQPlatformTestPlatform>(FVector::ZeroVector);
    EXPECT_EQ(Platform->GetBody(), Platform->GetRootComponent());
    // A plain platform has no primitive component as its root, so callers must expect null here.
    EXPECT_EQ(Spawn<AVQPlatformTemplate>()->GetBody(), nullptr);
    EXPECT_TRUE(Platform->GetIsReplicated());
    EXPECT_TRUE(Platform->PrimaryActorTick.bCanEverTick);
}

// Refuelling: three ticks of one second at 10 per second for a craft that holds 995 of 1000.
struct FRefuelCase
{
    const char* Name;
    // Null: no authority game mode.
    UClass* (*ModeClass)();
    // Used only with the in-game mode; for the other modes it never reaches the world.
    FName MatchState;
    bool bClient;
    // The amount reported in each tick, in order. Empty means that no refuelling call may happen
    // at all, which differs from a call with 0.
    std::vector<std::string> Added;
    float FuelAfter;

    // gtest finds this by argument-dependent lookup and prints the case's name; without it a
    // failure would show the struct's raw bytes.
    friend void PrintTo(const FRefuelCase& Case, std::ostream* Stream) { *Stream << Case.Name; }
};

class FuelPlatformTest : public FVQPlatformTest, public ::testing::WithParamInterface<FRefuelCase>
{
};

TEST_P(FuelPlatformTest, ALandedCraftIsFilledUpOnlyWhileTheMatchIsPlaying)
{
    const FRefuelCase& Case = GetParam();
    // Compares function addresses: only the in-game mode goes through StartMatch, which also sets
    // the match state. Any other mode is just spawned and made the authority.
    if (Case.ModeClass == &AVQInGameMode::StaticClass)
    {
        StartMatch(AVQInGameMode::StaticClass(), Case.MatchState);
    }
    else if (Case.ModeClass != nullptr)
    {
        World->AuthorityGameMode = World->SpawnActor<AGameModeBase>(Case.ModeClass());
    }
    AVQPlatformTestFuelPlatform* Platform = SpawnAt<AVQPlatformTestFuelPlatform>(FVector::ZeroVector);
    AVQPlatformTestCraft* Craft = SpawnCraftOnPlatform();
    ASSERT_TRUE(Platform->IsPawnLanded(Craft));
    Craft->SetFuel(995.0f);
    if (Case.bClient)
    {
        // The role changes after the landing, so the craft is still listed and only the refuelling
        // is held back.
        Platform->SetRole(ROLE_SimulatedProxy);
    }
    // Each tick offers 10 per second times 1 second. From 995 the room is 5, so the first tick
    // adds 5 and the next two are still reported, with 0.
    Step(1.0f, 3);
    std::vector<std::string> Expected;
    for (const std::string& Amount : Case.Added)
    {
        Expected.push_back("fuel " + Amount + " " + NameOf(Craft));
    }
    EXPECT_EQ(Take(Platform->Log), Expected);
    EXPECT_FLOAT_EQ(Craft->GetRemainingFuel(), Case.FuelAfter);
}

namespace
{
// A function of its own, so its address differs from the in-game mode's and the test takes the
// branch that only spawns the mode.
UClass* GameModeBaseClass()
{
    return AGameModeBase::StaticClass();
}
}

// The first row is the one that refuels. The others fail one condition each: the match isn't
// playing, the platform isn't the authority, or the world's mode is another one or none.
INSTANTIATE_TEST_SUITE_P(
    Matches, FuelPlatformTest,
    ::testing::Values(
        FRefuelCase{"Playing", &AVQInGameMode::StaticClass, VQInGameState::Playing, false, {"5", "0", "0"}, 1000.0f},
        FRefuelCase{"Warmup", &AVQInGameMode::StaticClass, VQInGameState::Warmup, false, {}, 995.0f},
        FRefuelCase{"Pause", &AVQInGameMode::StaticClass, VQInGameState::Pause, false, {}, 995.0f},
        FRefuelCase{"Ended", &AVQInGameMode::StaticClass, VQInGameState::Ended, false, {}, 995.0f},
        FRefuelCase{"Client", &AVQInGameMode::StaticClass, VQInGameState::Playing, true, {}, 995.0f},
        FRefuelCase{"OtherGameMode", &GameModeBaseClass, VQInGameState::Playing, false, {}, 995.0f},
        FRefuelCase{"NoGameMode", nullptr, VQInGameState::Playing, false, {}, 995.0f}),
    [](const ::testing::TestParamInfo<FRefuelCase>& Info) { return std::string(Info.param.Name); });

TEST_F(PlatformTest, EveryLandedCraftIsRefuelledByItsOwnRoom)
{
    StartMatch(AVQInGameMode::StaticClass());
    AVQPlatformTestFuelPlatform* Platform = SpawnAt<AVQPlatformTestFuelPlatform>(FVector::ZeroVector);
    // An empty entry, as a script may make one, is passed over.
    Platform->OnPawnLanded(nullptr);
    AVQPlatformTestCraft* Nearly = SpawnCraftOnPlatform(-50.0f);
    AVQPlatformTestCraft* Low = SpawnCraftOnPlatform(50.0f);
    // The room is 1000 - 997 = 3 for this craft and 900 for the other, against 10 offered to each.
    // One gets 3 and the other 10, so what one craft can't take isn't passed on.
    Nearly->SetFuel(997.0f);
    Low->SetFuel(100.0f);
    Step(1.0f);
    EXPECT_EQ(Take(Platform->Log),
              (std::vector<std::string>{"fuel 3 " + NameOf(Nearly), "fuel 10 " + NameOf(Low)}));
    EXPECT_FLOAT_EQ(Nearly->GetRemainingFuel(), 1000.0f);
    EXPECT_FLOAT_EQ(Low->GetRemainingFuel(), 110.0f);
}

TEST_F(PlatformTest, ACraftThatLeavesDuringTheRefuellingWalkGetsNothingMore)
{
    StartMatch(AVQInGameMode::StaticClass());
    for (const FVQLeaveDuringWalkCase& Case : GVQLeaveDuringWalkCases)
    {
        SCOPED_TRACE(Case.Name);
        AVQPlatformTestFuelPlatform* Platform = SpawnAt<AVQPlatformTestFuelPlatform>(FVector::ZeroVector);
        AVQPlatformTestCraft* First = SpawnCraftOnPlatform(-50.0f);
        AVQPlatformTestCraft* Second = SpawnCraftOnPlatform(50.0f);
        First->SetFuel(0.0f);
        Second->SetFuel(0.0f);
        // Runs while the platform is still walking its landed crafts. It captures the loop's
        // locals by reference, so the platform must not tick again once this round is over.
        Platform->Script = [&](AVQFuelUsingPawnTemplate* Pawn)
        {
            // The first craft landed first and is served first, so the second one leaves just
            // before its turn. The walk has to notice that and neither fuel it nor log it.
            if (Pawn == First)
            {
                Case.Leave(Platform, Second);
            }
        };
        Step(1.0f);
        EXPECT_EQ(Take(Platform->Log), (std::vector<std::string>{"fuel 10 " + NameOf(First)}));
        EXPECT_FLOAT_EQ(Second->GetRemainingFuel(), 0.0f);
        EXPECT_FALSE(Platform->IsPawnLanded(Second));
        // The next case spawns at the same spots, so actors left over would overlap the new ones
        // and add landings of their own.
        Platform->Destroy();
        First->Destroy();
        Second->Destroy();
    }
}
