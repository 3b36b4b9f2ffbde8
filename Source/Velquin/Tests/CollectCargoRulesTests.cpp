// The collect-cargo rules: who may use a map exit, and the score of a won map with its record.

#include "MatchFlow/VQGameState_CollectCargo.h"
#include "MatchFlow/VQInGameLogicSingleton_CollectCargo.h"
#include "MatchFlow/VQInGameScore.h"
#include "MatchFlow/VQInGameScorePart.h"
#include "MatchFlow/VQPlayerController.h"
#include "VQControlTestItems.h"
#include "VQCraftTestItems.h"
#include "VQMatchTest.h"
#include "VQTestWorld.h"

#include <string>
#include <vector>

namespace
{
// "<name> <amount> <score>" per part, in order.
std::vector<std::string> DescribeParts(const UVQInGameScore* Score)
{
    // The parts keep the order in which the score lists them, so comparing with a list of expected
    // lines checks the order as well as the values.
    std::vector<std::string> Lines;
    for (const UVQInGameScorePart* Part : Score->GetScoreParts())
    {
        Lines.push_back(FStringConv::ToUtf8(FString::Printf(TEXT("%s %d %d"), *Part->GetPartName().ToString(),
                                                            Part->GetPartAmount(), Part->GetPartScore())));
    }
    return Lines;
}
}

// ---- May the player leave? ----

enum class EExitPawn
{
    // A controller without any pawn, unlike NotCargo, which is a pawn that has no hold.
    None,
    NotCargo,
    Cargo,
};

struct FExitCase
{
    const char* Name;
    bool bController;
    bool bExit;
    bool bActivated;
    EExitPawn Pawn;
    // A fraction, while the amount needed is a whole number. The comparison drops the fraction
    // first, which is why rows such as 2.99 against 3 exist.
    float UsedCargo;
    int32 CargoNeeded;
    bool bExpected;
};

class CollectCargoExitTest : public FVQTestWorld, public ::testing::WithParamInterface<FExitCase>
{
};

// The rows pin down an order of decisions. Without a controller or an exit the answer is no. An
// activated exit then lets the player leave, whatever the pawn or its load. Otherwise the pawn
// must have a hold whose whole units reach the need: 2.99 counts as 2 and fails against 3, while
// 4.5 counts as 4 and passes. A need of 0 still calls for a cargo craft: an empty hold passes, no
// pawn does not.
TEST_P(CollectCargoExitTest, AnswersWhetherThePlayerMayLeave)
{
    const FExitCase& Case = GetParam();
    AVQPlayerController* Controller = Case.bController ? Spawn<AVQPlayerController>() : nullptr;
    AVQControlTestMapExit* Exit = Case.bExit ? Spawn<AVQControlTestMapExit>() : nullptr;
    if (Exit != nullptr)
    {
        Exit->SetCargoNeededForActivation(Case.CargoNeeded);
        // Activation is forced here independently of the load, so the activated rows can combine
        // it with an empty hold or no pawn at all.
        if (Case.bActivated)
        {
            Exit->ActivateExit();
        }
    }
    APawn* Pawn = nullptr;
    if (Case.Pawn == EExitPawn::Cargo)
    {
        AVQControlTestCargoPawn* Craft = Spawn<AVQControlTestCargoPawn>();
        Craft->SetUsedCargoSpace(Case.UsedCargo);
        Pawn = Craft;
    }
    else if (Case.Pawn == EExitPawn::NotCargo)
    {
        Pawn = Spawn<AVQCraftTestLandablePawn>();
    }
    // In the row without a controller the craft is spawned but stays unpossessed, so the missing
    // controller alone decides the answer.
    if (Controller != nullptr && Pawn != nullptr)
    {
        Controller->Possess(Pawn);
        ASSERT_EQ(Controller->GetPawn(), Pawn);
    }

    UVQInGameLogicSingleton_CollectCargo* Logic = NewObject<UVQInGameLogicSingleton_CollectCargo>();
    EXPECT_EQ(Logic->CanPlayerExitMap(Controller, Exit), Case.bExpected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CollectCargoExitTest,
    ::testing::Values(FExitCase{"NoController", false, true, true, EExitPawn::Cargo, 5.0f, 0, false},
                      FExitCase{"NoExit", true, false, false, EExitPawn::Cargo, 5.0f, 0, false},
                      FExitCase{"ActivatedWithoutPawn", true, true, true, EExitPawn::None, 0.0f, 3, true},
                      FExitCase{"ActivatedWithEmptyHold", true, true, true, EExitPawn::Cargo, 0.0f, 3, true},
                      FExitCase{"ActivatedForACraftWithoutHold", true, true, true, EExitPawn::NotCargo, 0.0f, 3,
                                true},
                      FExitCase{"NoPawn", true, true, false, EExitPawn::None, 0.0f, 0, false},
                      FExitCase{"NotACargoCraft", true, true, false, EExitPawn::NotCargo, 0.0f, 0, false},
                      FExitCase{"HalfAUnitShort", true, true, false, EExitPawn::Cargo, 2.5f, 3, false},
                      FExitCase{"AlmostEnoughIsTruncated", true, true, false, EExitPawn::Cargo, 2.99f, 3, false},
                      FExitCase{"Enough", true, true, false, EExitPawn::Cargo, 3.0f, 3, true},
                      FExitCase{"More", true, true, false, EExitPawn::Cargo, 4.5f, 3, true},
                      FExitCase{"NothingNeededEmptyHold", true, true, false, EExitPawn::Cargo, 0.0f, 0, true}),
    [](const ::testing::TestParamInfo<FExitCase>& Info) { return std::string(Info.param.Name); });

// ---- The score outside a collect-cargo match ----

using CollectCargoScoreWorldTest = FVQTestWorld;

// The caller gets a score object in every case, even for a null controller, and has to ask
// GetIsValidScore instead of testing for null. An invalid score has no parts and a total of 0.
TEST_F(CollectCargoScoreWorldTest, WithoutAnAuthorityGameModeOrControllerTheScoreIsInvalid)
{
    AVQPlayerController* Controller = Spawn<AVQPlayerController>();
    ASSERT_EQ(World->GetAuthGameMode(), nullptr);
    UVQInGameLogicSingleton_CollectCargo* Logic = NewObject<UVQInGameLogicSingleton_CollectCargo>();

    // The cast gives both list elements the same type. With a bare nullptr the compiler could not
    // deduce the type of the list.
    for (AVQPlayerController* Asker : {Controller, static_cast<AVQPlayerController*>(nullptr)})
    {
        UVQInGameScore* Score = Logic->GetScoreForPlayer(Asker);
        ASSERT_NE(Score, nullptr);
        EXPECT_FALSE(Score->GetIsValidScore());
        EXPECT_TRUE(Score->GetScoreParts().IsEmpty());
        EXPECT_EQ(Score->GetTotalScore(), 0);
        EXPECT_EQ(Score->GetScorePart(FName(TEXT("Time"))), nullptr);
    }
    // A fresh score for every call.
    EXPECT_NE(Logic->GetScoreForPlayer(Controller), Logic->GetScoreForPlayer(Controller));
    EXPECT_EQ(Logic->GetScoreForPlayer(Controller)->GetOuter(), Controller);
}

// ---- The score in a match ----

class CollectCargoMatchTest : public FVQMatchTest
{
protected:
    static constexpr const TCHAR* CargoMap = TEXT("/Game/Maps/CargoMatch");

    void SetUp() override
    {
        FVQMatchTest::SetUp();
        // The same world content as the ordinary match map, but under the collect-cargo game mode,
        // so differences in the score come from the mode and not from the map.
        Maps.AddMap(CargoMap, [this](UWorld& InWorld) { BuildMatchMap(InWorld); },
                    AVQControlTestCargoGameMode::StaticClass());
    }

    // A collect-cargo match in "Playing" with the player flying the default craft.
    AVQMatchTestCraft* PlayCargoMatchWithCraft()
    {
        PlayMap(CargoMap);
        AVQMatchTestCraft* Craft = SpawnCraft();
        // The craft has to exist before this tick, after which the match is expected to be in
        // "Playing".
        TickFrames(1);
        EXPECT_EQ(CargoState()->GetInGameState(), VQInGameState::Playing);
        return Craft;
    }

    AVQGameState_CollectCargo* CargoState() const { return World()->GetGameState<AVQGameState_CollectCargo>(); }
    UVQInGameLogicSingleton_CollectCargo* Logic() const { return Game()->GetInGameLogicSingleton_CollectCargo(); }

    // Stores the states without running their hooks.
    void SetStates(FName MatchState, FName PlayerState) const
    {
        CargoState()->SetInGameState(MatchState);
        PlayerStateOf(Controller())->SetInGamePlayerState(PlayerState);
    }
};

TEST_F(CollectCargoMatchTest, TheScoreIsValidOnlyOnceTheMatchHasEndedWithThePlayerWon)
{
    PlayCargoMatchWithCraft();
    ASSERT_FALSE(HasFatalFailure());
    struct FCase
    {
        FName MatchState;
        FName PlayerState;
        bool bValid;
    };
    // The first row is the valid pair, and each other row changes one of its two states. That
    // shows that neither the ended match nor the won player is enough alone.
    const FCase Cases[] = {
        {VQInGameState::Ended, VQInGamePlayerState::Won, true},
        {VQInGameState::Playing, VQInGamePlayerState::Won, false},
        {VQInGameState::Pause, VQInGamePlayerState::Won, false},
        {VQInGameState::Ended, VQInGamePlayerState::Lost, false},
        {VQInGameState::Ended, VQInGamePlayerState::Playing, false},
    };
    for (const FCase& Case : Cases)
    {
        SetStates(Case.MatchState, Case.PlayerState);
        UVQInGameScore* Score = Logic()->GetScoreForPlayer(Controller());
        SCOPED_TRACE(U8(Case.MatchState.ToString()) + " " + U8(Case.PlayerState.ToString()));
        EXPECT_EQ(Score->GetIsValidScore(), Case.bValid);
        // An invalid score has no parts at all, not two parts with zero points.
        EXPECT_EQ(Score->GetScoreParts().Num(), Case.bValid ? 2 : 0);
    }
}

TEST_F(CollectCargoMatchTest, TheScoreIsTheWholeSecondsLeftAnd25PerCollectedUnit)
{
    PlayCargoMatchWithCraft();
    ASSERT_FALSE(HasFatalFailure());
    SetStates(VQInGameState::Ended, VQInGamePlayerState::Won);
    struct FCase
    {
        float Seconds;
        int32 Collected;
        std::vector<std::string> Parts;
        int32 Total;
    };
    const FCase Cases[] = {
        {47.8f, 6, {"Time 47 47", "Cargo 6 150"}, 197},
        {12.9f, 2, {"Time 12 12", "Cargo 2 50"}, 62},
        {0.6f, 0, {"Time 0 0", "Cargo 0 0"}, 0},
        // Points beyond the 32-bit range wrap around instead of overflowing.
        {1.0f, 100000000, {"Time 1 1", "Cargo 100000000 -1794967296"}, -1794967295},
    };
    for (const FCase& Case : Cases)
    {
        // The score is asked for without a tick in between, so the running clock cannot take
        // anything from the stored seconds.
        CargoState()->SetRemainingGameTimeSeconds(Case.Seconds);
        CargoState()->SetTotalCargoThatHasBeenCollected(Case.Collected);
        const UVQInGameScore* Score = Logic()->GetScoreForPlayer(Controller());
        SCOPED_TRACE(Case.Parts[1]);
        EXPECT_EQ(DescribeParts(Score), Case.Parts);
        EXPECT_EQ(Score->GetTotalScore(), Case.Total);
    }
}

TEST_F(CollectCargoMatchTest, PartsAreFoundByNameAndMadeInsideTheController)
{
    PlayCargoMatchWithCraft();
    ASSERT_FALSE(HasFatalFailure());
    SetStates(VQInGameState::Ended, VQInGamePlayerState::Won);
    UVQInGameScore* Score = Logic()->GetScoreForPlayer(Controller());
    const TArray<UVQInGameScorePart*> Parts = Score->GetScoreParts();
    ASSERT_EQ(Parts.Num(), 2);
    // Compares pointers: the lookup returns the part held by the score, not a copy. "Time" comes
    // before "Cargo", an order that the described lists in the test above also rely on.
    EXPECT_EQ(Score->GetScorePart(FName(TEXT("Time"))), Parts[0]);
    EXPECT_EQ(Score->GetScorePart(FName(TEXT("cargo"))), Parts[1]) << "names ignore case";
    EXPECT_EQ(Score->GetScorePart(FName(TEXT("Bonus"))), nullptr);
    EXPECT_EQ(Score->GetScorePart(NAME_None), nullptr);
    EXPECT_EQ(Score->GetOuter(), Controller());
    // The parts are made beside the score, not inside it, so following a part's outer leads to the
    // controller and never to its score.
    EXPECT_EQ(Parts[0]->GetOuter(), Controller());
    EXPECT_EQ(Parts[1]->GetOuter(), Controller());
}

TEST_F(CollectCargoMatchTest, UnderThePlainInGameModeTheScoreIsInvalid)
{
    PlayWithCraft();
    ASSERT_FALSE(HasFatalFailure());
    // The pair that gives a valid score in a collect-cargo match, so the game mode is the one
    // thing left that can make it invalid.
    State()->SetInGameState(VQInGameState::Ended);
    PlayerStateOf(Controller())->SetInGamePlayerState(VQInGamePlayerState::Won);
    UVQInGameScore* Score = Logic()->GetScoreForPlayer(Controller());
    EXPECT_FALSE(Score->GetIsValidScore());
    EXPECT_EQ(Score->GetTotalScore(), 0);
}

TEST_F(CollectCargoMatchTest, AWonMapRecordsTheCollectCargoScore)
{
    AVQMatchTestCraft* Craft = PlayCargoMatchWithCraft();
    ASSERT_NE(Craft, nullptr);
    // Two units loaded count into the collected total.
    Craft->LoadCargo(2);
    EXPECT_EQ(CargoState()->GetTotalCargoThatHasBeenCollected(), 2);
    // The fraction leaves some room: a tick shorter than 0.8 seconds still gives 47 whole seconds.
    CargoState()->SetRemainingGameTimeSeconds(47.8f);

    // The map exit's steps: "Won" at once, then the end of the match.
    Controller()->PendingInGamePlayerState = VQInGamePlayerState::Won;
    // Takes over the pending state stored just above, so that assignment has to come first. The
    // player must also be "Won" before the match ends, because the score is valid only with both
    // states in place.
    Controller()->MoveToPendingInGamePlayerState();
    // Goes through the game mode instead of storing the state as SetStates does, because the
    // record is written by what runs on entering "Ended".
    World()->GetAuthGameMode<AVQInGameMode>()->GotoInGameState(VQInGameState::Ended);
    TickFrames(1);
    EXPECT_EQ(CargoState()->GetInGameState(), VQInGameState::Ended);
    // 47 whole seconds and 2 units at 25 points each: 47 + 50 = 97.
    EXPECT_EQ(ReadUserFile("highscores.json"),
              R"({"version":1,"highscores":[{"mapfile":"CargoMatch","isdynamiclevel":false,"highestscore":97}]})");
}
