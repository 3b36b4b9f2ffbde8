// The game state's own record: its "No team" state, the team list by number, the clock from the map goals,
// and the classes the game modes name.

#include "Foundation/VQBlueprintCommonHelper.h"
#include "MatchFlow/VQGameState_CollectCargo.h"
#include "MatchFlow/VQInGameEvents_CollectCargo.h"
#include "MatchFlow/VQInGameMode_CollectCargo.h"
#include "MatchFlow/VQPlayerState_CollectCargo.h"
#include "MatchFlow/VQTeamState.h"
#include "VQMatchTest.h"
#include "VQTestWorld.h"

using GameStateWorldTest = FVQTestWorld;

// The "No team" state is made by the game state, not entered by a caller. Its opaque white differs
// from the transparent black that a bare AVQTeamState has by default, so the game state has to
// fill it in itself. It also stays out of the numbered list, which starts empty.
TEST_F(GameStateWorldTest, EveryCopyHasItsOwnNoTeamState)
{
    AVQGameState* State = Spawn<AVQGameState>();
    AVQTeamState* NoTeam = State->GetNoTeamState();
    ASSERT_NE(NoTeam, nullptr);
    EXPECT_EQ(NoTeam->TeamNum, -1);
    EXPECT_EQ(U8(NoTeam->TeamName), "No team");
    EXPECT_EQ(NoTeam->TeamColor, FLinearColor(1.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_TRUE(State->GetTeamStates().IsEmpty());
    // This game state is spawned alone, without map goals, so 60 seconds is the clock's starting
    // value.
    EXPECT_EQ(State->GetRemainingGameTimeSeconds(), 60.0f);
    EXPECT_EQ(State->GetInGameState(), VQInGameState::None);
}

TEST_F(GameStateWorldTest, TeamStatesAreEnteredAtTheirNumber)
{
    // Arriving gives the team numbers in order of arrival. In "growing and filling", numbers 2
    // then 0 arrive: arrival 0 lands in slot 2, arrival 1 in slot 0, and slot 1 stays empty, hence
    // {1, -1, 0}.
    const struct
    {
        const char* Name;
        std::vector<int32> Arriving;
        // The index in Arriving of the state held at each slot (-1: empty).
        std::vector<int32> Slots;
    } Cases[] = {
        {"a high number first", {3}, {-1, -1, -1, 0}},
        {"a later state replaces an earlier one", {1, 1}, {-1, 1}},
        {"growing and filling", {2, 0}, {1, -1, 0}},
        {"below zero is not entered", {-1, -5}, {}},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        AVQGameState* State = Spawn<AVQGameState>();
        TArray<AVQTeamState*> Arrived;
        for (const int32 Number : Case.Arriving)
        {
            AVQTeamState* Team = Spawn<AVQTeamState>();
            Team->TeamNum = Number;
            State->AddTeamState(Team);
            Arrived.Add(Team);
        }
        // The list is as long as the highest number entered plus one, so a lone 3 gives four
        // slots. The assertion stops the case on a wrong length, because the loop below indexes
        // Case.Slots by the list's own size.
        ASSERT_EQ(State->GetTeamStates().Num(), static_cast<int32>(Case.Slots.size()));
        for (int32 Slot = 0; Slot < State->GetTeamStates().Num(); ++Slot)
        {
            EXPECT_EQ(State->GetTeamStates()[Slot], Case.Slots[Slot] < 0 ? nullptr : Arrived[Case.Slots[Slot]]);
        }
    }
}

TEST_F(GameStateWorldTest, ATeamArrivingRecoloursExactlyThatTeamsPawns)
{
    AVQGameState* State = Spawn<AVQGameState>();
    // Two players in teams 1 and 2, and a craft without a controller (team -1).
    AVQMatchTestCraft* Crafts[3];
    AVQPlayerState* PlayerStates[2];
    for (int32 Index = 0; Index < 3; ++Index)
    {
        Crafts[Index] = Spawn<AVQMatchTestCraft>();
        if (Index < 2)
        {
            AVQPlayerController* PC = Spawn<AVQPlayerController>();
            PlayerStates[Index] = Spawn<AVQPlayerState>();
            PlayerStates[Index]->TeamNum = Index + 1;
            // The player state and its number are in place before Possess, so the craft already
            // has its team when it is possessed.
            PC->PlayerState = PlayerStates[Index];
            PC->Possess(Crafts[Index]);
            ASSERT_EQ(Crafts[Index]->GetTeamNum(), Index + 1);
        }
        // Cleared after the setup, so that the counts below measure just the arrivals and not the
        // possession.
        Crafts[Index]->TeamChanges = 0;
    }
    EXPECT_EQ(Crafts[2]->GetTeamNum(), -1);

    AVQTeamState* TeamOne = Spawn<AVQTeamState>();
    // The number is set before the state is added, since it decides both the slot and whose pawns
    // are told.
    TeamOne->TeamNum = 1;
    State->AddTeamState(TeamOne);
    EXPECT_EQ(Crafts[0]->TeamChanges, 1);
    EXPECT_EQ(Crafts[1]->TeamChanges, 0);
    EXPECT_EQ(Crafts[2]->TeamChanges, 0);

    // A player's team number arriving recolours that team's pawns only.
    PlayerStates[1]->ProcessEvent(PlayerStates[1]->FindFunction(TEXT("OnRep_TeamNum")), nullptr);
    // The counts add up over the test: this 1 is still the one from the team state's arrival, so
    // the first craft was not told again.
    EXPECT_EQ(Crafts[0]->TeamChanges, 1);
    EXPECT_EQ(Crafts[1]->TeamChanges, 1);
    EXPECT_EQ(Crafts[2]->TeamChanges, 0);
}

TEST(TeamStateDefaults, ATeamStateReplicatesToEveryoneOnceASecond)
{
    // The class default object is enough here, so no world is created.
    const AVQTeamState* Defaults = GetDefault<AVQTeamState>();
    EXPECT_TRUE(Defaults->GetIsReplicated());
    EXPECT_TRUE(Defaults->bAlwaysRelevant);
    EXPECT_EQ(Defaults->NetUpdateFrequency, 1.0f);
    EXPECT_EQ(Defaults->TeamNum, -1);
    EXPECT_EQ(Defaults->TeamColor, FLinearColor(0.0f, 0.0f, 0.0f, 0.0f));
}

TEST(GameModeDefaults, TheModesNameTheirClasses)
{
    const AVQInGameMode* InGame = GetDefault<AVQInGameMode>();
    // This compares the class itself, so a subclass of AVQGameState would not pass.
    EXPECT_EQ(*InGame->GameStateClass, AVQGameState::StaticClass());
    EXPECT_EQ(*InGame->PlayerStateClass, AVQPlayerState::StaticClass());
    // No content controller class: the native one.
    EXPECT_EQ(*InGame->PlayerControllerClass, AVQPlayerController::StaticClass());
    EXPECT_EQ(*InGame->InGameEventsClass, UVQInGameEvents::StaticClass());
    EXPECT_EQ(InGame->MinRespawnDelay, 1.0f);

    // The cargo mode replaces three of the classes and keeps the native player controller.
    const AVQInGameMode_CollectCargo* Cargo = GetDefault<AVQInGameMode_CollectCargo>();
    EXPECT_EQ(*Cargo->GameStateClass, AVQGameState_CollectCargo::StaticClass());
    EXPECT_EQ(*Cargo->PlayerStateClass, AVQPlayerState_CollectCargo::StaticClass());
    EXPECT_EQ(*Cargo->InGameEventsClass, UVQInGameEvents_CollectCargo::StaticClass());
    EXPECT_EQ(*Cargo->PlayerControllerClass, AVQPlayerController::StaticClass());
}

using GameStateMatchTest = FVQMatchTest;

TEST_F(GameStateMatchTest, TheLastMapGoalsSetTheClock)
{
    // Differs from both times set below, so the 20 expected at the end can have come from just one
    // place.
    GoalsTimeSeconds = 42.0f;
    Maps.AddMap(TEXT("/Game/Maps/TwoGoals"),
                [](UWorld& InWorld)
                {
                    InWorld.SpawnActor<AVQMapGoals>()->TotalGameTimeSeconds = 10.0f;
                    InWorld.SpawnActor<AVQMapGoals>()->TotalGameTimeSeconds = 20.0f;
                },
                AVQMatchTestGameMode::StaticClass());
    PlayMap(TEXT("/Game/Maps/TwoGoals"));
    // Neither the first goals' 10 nor the sum of 30: the goals spawned last win.
    EXPECT_EQ(State()->GetRemainingGameTimeSeconds(), 20.0f);
}

TEST_F(GameStateMatchTest, TheCollectCargoModeSwitchesItsClassesIn)
{
    Maps.AddMap(TEXT("/Game/Maps/Cargo"), nullptr, AVQInGameMode_CollectCargo::StaticClass());
    PlayMap(TEXT("/Game/Maps/Cargo"));
    AVQGameState_CollectCargo* State = World()->GetGameState<AVQGameState_CollectCargo>();
    ASSERT_NE(State, nullptr);
    EXPECT_EQ(State->GetTotalCargoThatHasBeenCollected(), 0);
    // By now the mode has moved the match into warm-up; a game state that is merely spawned
    // reports None.
    EXPECT_EQ(State->GetInGameState(), VQInGameState::Warmup);
    APlayerController* PC = GameInstance()->GetFirstGamePlayer()->PlayerController;
    EXPECT_NE(Cast<AVQPlayerState_CollectCargo>(PC->PlayerState), nullptr);
    EXPECT_NE(Cast<UVQInGameEvents_CollectCargo>(UVQBlueprintCommonHelper::GetInGameEvents(PC)), nullptr);
}
