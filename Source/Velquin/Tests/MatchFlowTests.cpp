// A whole standalone match on a content map: log-in as a spectator, the spawn request, the clock and time-up,
// the modal pause, the engine pause with its menu, the HUD, and the record of a won map.

#include "Blueprint/UserWidget.h"
#include "Components/SphereComponent.h"
#include "GameFramework/ObserverPawn.h"
#include "MatchFlow/VQPlayerStateSubController.h"
#include "UI/VQInGameMenuWidget.h"
#include "UI/VQInGameWidget.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "VQMapsTestItems.h"
#include "VQMatchTest.h"

#include <cmath>
#include <limits>

using MatchFlowTest = FVQMatchTest;

// Follows one player from log-in to flight. Each stage checks the pawn, the player state and the
// match state together, since the pawn is swapped inside the request while both states wait for a
// tick.
TEST_F(MatchFlowTest, APlayerWaitsAsASpectatorThenSpawnsAndTheMatchStarts)
{
    PlayMap();
    AVQMatchTestController* PC = Controller();
    ASSERT_NE(PC, nullptr);
    ASSERT_NE(State(), nullptr);
    UVQMatchTestHubListener* Listener = NewObject<UVQMatchTestHubListener>();
    // A dynamic delegate does not keep its listener alive, so the root set has to. The matching
    // RemoveFromRoot at the end lets the object go again.
    Listener->AddToRoot();
    Listener->WatchedWorld = World();
    // Bound before the spawn request, because the event fires during it.
    Mode()->GetInGameEvents()->OnPlayerVelquinSpawned.AddDynamic(Listener, &UVQMatchTestHubListener::HeardVelquinSpawned);

    // Logged in as a spectator at the scripted start location, with only the platform's yaw.
    APawn* Spectator = PC->GetPawn();
    ASSERT_NE(Spectator, nullptr);
    EXPECT_EQ(Spectator->GetClass(), ASpectatorPawn::StaticClass());
    EXPECT_EQ(Spectator->GetActorLocation(), FVector(100.0f, 0.0f, 250.0f));
    EXPECT_EQ(Spectator->GetActorRotation(), FRotator(0.0f, 30.0f, 0.0f));
    EXPECT_EQ(U8Log(Platform()->Spawned), (std::vector<std::string>{"SpectatorPawn"}));
    EXPECT_EQ(MatchState(), "Warmup");
    EXPECT_EQ(PlayerInGameState(), "WaitingToSpawn");
    // A change of state calls two hooks, first "end" and then "begin". Each line names the hook's
    // own state, then the other one, then the value held at that moment, which is None in the end
    // hook and the new state in the begin hook.
    EXPECT_EQ(U8Log(Mode()->HookLog), (std::vector<std::string>{"end None Warmup held None",
                                                                "begin Warmup None held Warmup"}));

    // The clock does not run before "Playing".
    TickFrames(3);
    EXPECT_EQ(State()->GetRemainingGameTimeSeconds(), 60.0f);

    // The spawn request replaces the spectator by the default craft at the platform.
    const TWeakObjectPtr<APawn> OldPawn(Spectator);
    PC->Server_ReceiveClientWantsToSpawn();
    // The spectator is destroyed and not merely left behind; the weak pointer can tell this
    // without touching the old object.
    EXPECT_FALSE(OldPawn.IsValid());
    AVQVelquinTemplate* Craft = Cast<AVQVelquinTemplate>(PC->GetPawn());
    ASSERT_NE(Craft, nullptr);
    EXPECT_EQ(Craft->GetClass(), ABP_UFOVelquin_C::StaticClass());
    EXPECT_EQ(Craft->GetController(), PC);
    EXPECT_EQ(Craft->GetActorLocation(), FVector(100.0f, 0.0f, 250.0f));
    EXPECT_EQ(U8Log(Platform()->Spawned), (std::vector<std::string>{"SpectatorPawn", "BP_UFOVelquin_C"}));
    EXPECT_EQ(U8Log(Listener->Heard), (std::vector<std::string>{"craft BP_UFOVelquin_C"}));
    // Requests only: the ticks apply them.
    EXPECT_EQ(PlayerInGameState(), "WaitingToSpawn");
    EXPECT_EQ(MatchState(), "Warmup");

    TickFrames(1);
    EXPECT_EQ(MatchState(), "Playing");
    EXPECT_EQ(PlayerInGameState(), "Playing");
    // The clock already runs in the tick that starts the match, so the full 60 seconds are gone
    // after one frame.
    EXPECT_LT(State()->GetRemainingGameTimeSeconds(), 60.0f);

    // Flying: a second request changes nothing.
    PC->Server_ReceiveClientWantsToSpawn();
    // The same craft and a single event prove that no second spawn took place.
    EXPECT_EQ(PC->GetPawn(), Craft);
    EXPECT_EQ(U8Log(Listener->Heard).size(), 1u);
    Listener->RemoveFromRoot();
}

TEST_F(MatchFlowTest, TimeUpMakesEveryPlayerLoseAndEndsTheMatchOneTickLater)
{
    // Has to be set before PlayMap, as the match takes its clock from the map's goals when it
    // starts.
    GoalsTimeSeconds = 0.05f;
    PlayMap();
    EXPECT_EQ(State()->GetRemainingGameTimeSeconds(), 0.05f) << "the map goals set the clock";
    SpawnCraft();
    int32 Frames = 0;
    // Runs to the very frame in which the clock reaches zero. The limit of 20 frames keeps a clock
    // that never runs out from hanging the test; the assertion after the loop then fails.
    while (State()->GetRemainingGameTimeSeconds() > 0.0f && Frames < 20)
    {
        TickFrames(1);
        ++Frames;
    }
    ASSERT_EQ(State()->GetRemainingGameTimeSeconds(), 0.0f);
    // In the tick that ran out: the player has lost at once, the match ends next tick.
    EXPECT_EQ(PlayerInGameState(), "Lost");
    EXPECT_EQ(U8(Controller()->GetLooseReasonText()), "Time is up");
    EXPECT_EQ(MatchState(), "Playing");
    EXPECT_EQ(Mode()->PendingInGameState, VQInGameState::Ended);

    // Three ticks follow with the clock already at zero. One pair of hooks in the emptied log
    // shows that the match ends once and not on each further tick.
    Mode()->HookLog.Empty();
    TickFrames(3);
    EXPECT_EQ(MatchState(), "Ended");
    EXPECT_EQ(U8Log(Mode()->HookLog), (std::vector<std::string>{"end Playing Ended held None",
                                                                "begin Ended Playing held Ended"}));
    EXPECT_FALSE(UserFileExists("highscores.json")) << "nobody won";
}

// Ticks the mode directly, so that each row controls the exact frame time. What is left is never
// stored below zero.
TEST_F(MatchFlowTest, TheClockStepStoresWhatIsLeftAndRunsOutAtZero)
{
    PlayWithCraft();
    struct FCase
    {
        float Remaining;
        float Delta;
        float Stored;
        bool bTimeUp;
    };
    // 10 - 0.5 leaves 9.5, while 0.3 - 0.5 would be -0.2 and is stored as 0. A clock already at 0
    // reports time-up again. 5 minus NaN is NaN and 5 minus infinity is negative infinity; both
    // must end as 0, since a stored NaN would fail every later comparison and the match could not
    // run out.
    const FCase Cases[] = {
        {10.0f, 0.5f, 9.5f, false},
        {0.3f, 0.5f, 0.0f, true},
        {0.0f, 0.016f, 0.0f, true},
        {5.0f, std::numeric_limits<float>::quiet_NaN(), 0.0f, true},
        {5.0f, std::numeric_limits<float>::infinity(), 0.0f, true},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Remaining);
        SCOPED_TRACE(Case.Delta);
        // Withdraws the end requested by the row before. Otherwise this tick would carry it out,
        // and the clock stands still outside "Playing".
        Mode()->PendingInGameState = VQInGameState::None;
        State()->SetRemainingGameTimeSeconds(Case.Remaining);
        Mode()->Tick(Case.Delta);
        EXPECT_EQ(State()->GetRemainingGameTimeSeconds(), Case.Stored);
        EXPECT_EQ(Mode()->PendingInGameState == VQInGameState::Ended, Case.bTimeUp);
    }
}

TEST_F(MatchFlowTest, TheEnginePauseIsAllowedOnlyInWarmupAndPlaying)
{
    PlayMap();
    const struct
    {
        FName MatchState;
        bool bAllowed;
    } Cases[] = {{VQInGameState::None, false},
                 {VQInGameState::Warmup, true},
                 {VQInGameState::Playing, true},
                 {VQInGameState::Pause, false},
                 {VQInGameState::Ended, false}};
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(U8(Case.MatchState.ToString()));
        // Writes the state directly, without a transition, so each row tests the pause rule alone.
        State()->SetInGameState(Case.MatchState);
        EXPECT_EQ(Mode()->SetPause(Controller()), Case.bAllowed);
        EXPECT_EQ(World()->IsPaused(), Case.bAllowed);
        // Lifts an accepted pause, so that the next row does not find the world already paused.
        Mode()->ClearPause();
    }
}

// The state's flag, the world's pause and the menu must move together. They are checked as a group
// after pausing, after resuming and after a refusal.
TEST_F(MatchFlowTest, TogglePauseFlipsTheFlagAndTheMenuOnlyWhenTheEngineAccepts)
{
    PlayWithCraft();
    AVQMatchTestController* PC = Controller();
    PC->TogglePause();
    EXPECT_TRUE(State()->GetIsPaused());
    EXPECT_TRUE(World()->IsPaused());
    UVQInGameMenuWidget* Menu = PC->GetInGameMenuWidget();
    ASSERT_NE(Menu, nullptr);
    EXPECT_TRUE(Menu->IsInViewport());

    // While paused the match clock stands still but the controller still applies requests.
    const float Remaining = State()->GetRemainingGameTimeSeconds();
    // Requested while the world is paused: the win must be applied although the clock does not
    // move in the same two ticks.
    PC->PendingInGamePlayerState = VQInGamePlayerState::Won;
    TickFrames(2);
    EXPECT_EQ(State()->GetRemainingGameTimeSeconds(), Remaining);
    EXPECT_EQ(PlayerInGameState(), "Won");

    PC->TogglePause();
    EXPECT_FALSE(State()->GetIsPaused());
    EXPECT_FALSE(World()->IsPaused());
    EXPECT_FALSE(Menu->IsInViewport());

    // A refused pause changes nothing.
    State()->SetInGameState(VQInGameState::Ended);
    PC->TogglePause();
    EXPECT_FALSE(State()->GetIsPaused());
    EXPECT_FALSE(World()->IsPaused());
    EXPECT_FALSE(Menu->IsInViewport());

    // The menu can be shown without pausing, once.
    PC->AddInGameMenuWidgetToViewport();
    // The second call must neither fail nor build another widget; the menu made by the first pause
    // is still the one in use.
    PC->AddInGameMenuWidgetToViewport();
    EXPECT_TRUE(Menu->IsInViewport());
    EXPECT_EQ(PC->GetInGameMenuWidget(), Menu);
    EXPECT_FALSE(World()->IsPaused());
}

TEST_F(MatchFlowTest, TheLocalControllerShowsItsHudWhichHideAndShowKeep)
{
    PlayMap();
    UVQInGameWidget* Hud = Controller()->GetInGameWidget();
    ASSERT_NE(Hud, nullptr);
    EXPECT_TRUE(Hud->IsInViewport());
    // Hiding changes only the visibility. The widget stays in the viewport, so ShowUI brings back
    // the same one without creating it again.
    Controller()->HideUI();
    EXPECT_EQ(Hud->GetVisibility(), ESlateVisibility::Hidden);
    EXPECT_TRUE(Hud->IsInViewport());
    Controller()->ShowUI();
    EXPECT_EQ(Hud->GetVisibility(), ESlateVisibility::Visible);
    EXPECT_EQ(Controller()->GetInGameWidget(), Hud);
}

// This pause is a state of the match and not the engine's pause: the world goes on ticking, so the
// craft has to be frozen by switching off its physics, gravity and damage. Returning to "Playing"
// must restore all three.
TEST_F(MatchFlowTest, AModalPauseFreezesEveryCraftAndPlayingReleasesThem)
{
    AVQMatchTestCraft* Craft = PlayWithCraft();
    ASSERT_NE(Craft, nullptr);
    // Checked beforehand, because a body that never simulated would make the frozen state below
    // meaningless.
    ASSERT_TRUE(Craft->GetBody()->IsSimulatingPhysics());
    Mode()->GotoInGameState(VQInGameState::Pause);
    TickFrames(1);
    EXPECT_EQ(MatchState(), "Pause");
    EXPECT_TRUE(Craft->IsUnmovableAndIndestructibleAndIgnoringInput);
    EXPECT_FALSE(Craft->GetBody()->IsSimulatingPhysics());
    EXPECT_FALSE(Craft->GetBody()->IsGravityEnabled());
    EXPECT_FALSE(Craft->bCanBeDamaged);
    const float Remaining = State()->GetRemainingGameTimeSeconds();
    TickFrames(2);
    EXPECT_EQ(State()->GetRemainingGameTimeSeconds(), Remaining) << "no clock during a pause";

    Mode()->GotoInGameState(VQInGameState::Playing);
    TickFrames(1);
    EXPECT_FALSE(Craft->IsUnmovableAndIndestructibleAndIgnoringInput);
    EXPECT_TRUE(Craft->GetBody()->IsSimulatingPhysics());
    EXPECT_TRUE(Craft->GetBody()->IsGravityEnabled());
    EXPECT_TRUE(Craft->bCanBeDamaged);
}

// Wins a map that belongs to a collection and reads both files written at the end of the match.
// The win alone freezes the craft and the input but writes no score; that waits for "Ended".
TEST_F(MatchFlowTest, AWonMapRecordsTheScoreAndTheProgressOfTheLocalWinner)
{
    AVQMatchTestCraft* Craft = PlayWithCraft();
    UVQMapsTestCollection* Collection = NewObject<UVQMapsTestCollection>();
    Collection->SetData(FName(TEXT("Main")), 0);
    Game()->CurrentMapCollection = Collection;
    // The progress file stores the index after the one just won, so winning map 2 is recorded as
    // 3.
    Game()->CurrentMapCollectionMapIndex = 2;

    // The map exit's steps: "Won" at once, then the end of the match.
    AVQMatchTestController* PC = Controller();
    PC->PendingInGamePlayerState = VQInGamePlayerState::Won;
    // Applies the request at once instead of leaving it to the controller's next tick, so the
    // player has won before the match is told to end.
    PC->MoveToPendingInGamePlayerState();
    EXPECT_EQ(PlayerInGameState(), "Won");
    EXPECT_TRUE(Craft->IsUnmovableAndIndestructibleAndIgnoringInput);
    EXPECT_FALSE(Craft->GetBody()->IsSimulatingPhysics());
    EXPECT_TRUE(PC->IsMoveInputIgnored());
    EXPECT_FALSE(UserFileExists("highscores.json"));

    Mode()->GotoInGameState(VQInGameState::Ended);
    TickFrames(1);
    EXPECT_EQ(MatchState(), "Ended");
    EXPECT_EQ(ReadUserFile("highscores.json"),
              R"({"version":1,"highscores":[{"mapfile":"Match","isdynamiclevel":false,"highestscore":0}]})");
    EXPECT_EQ(ReadUserFile("progress.json"),
              R"({"version":1,"highestmapindices":[{"mapcollectionname":"Main","highestmapindex":3}]})");
}

// Without a collection there is no index to advance, so no progress file may appear, while the
// score is still kept under the map itself.
TEST_F(MatchFlowTest, AWinWithoutAStoredCollectionRecordsOnlyTheScore)
{
    PlayWithCraft();
    Controller()->PendingInGamePlayerState = VQInGamePlayerState::Won;
    Controller()->MoveToPendingInGamePlayerState();
    Mode()->GotoInGameState(VQInGameState::Ended);
    TickFrames(1);
    EXPECT_TRUE(UserFileExists("highscores.json"));
    EXPECT_FALSE(UserFileExists("progress.json"));
}

TEST_F(MatchFlowTest, ADynamicLevelSpawnsTheItemsOfItsFileAndAnUnreadableFileNothing)
{
    const std::string Item = R"({"pathname":"/Script/VelquinTests.VQMapsTestLevelItem","location":"X=5.000 Y=0.000 Z=7.000",)"
                             R"("rotation":"P=0.000000 Y=0.000000 R=0.000000","properties":[]})";
    // The same item stands in the list twice, at the same place. Two actors are expected, so equal
    // entries are not merged and an overlap does not stop the second spawn.
    const std::string Level = R"({"version":1,"actors":[)" + Item + "," + Item + "]}";
    WriteGameFile("Levels/Two.map", Level);
    // Only "*.map" files are read as levels, whatever a file of another kind holds.
    WriteGameFile("Levels/Two.txt", Level);
    const struct
    {
        std::string File;
        int32 Items;
    } Cases[] = {{"Levels/Two.map", 2}, {"Levels/Missing.map", 0}, {"Levels/Two.txt", 0}};
    ASSERT_EQ(Boot(), 0);
    TickFrames(1);
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.File);
        // The absolute path of the file in the test's game folder, passed on as the level file
        // option of the match map.
        const std::string Path = (GameDir / Case.File).string();
        Game()->GotoPlayingState_Url(FString::Printf(TEXT("%s?DynamicLevelFile=%s"), MatchMap,
                                                     *FString(Path.c_str())));
        TickFrames(3);
        ASSERT_EQ(CurrentMap(), U8(FString(MatchMap)));
        // Counted anew for each row. The game is booted once and travels between rows, so a zero
        // after the first row also shows that the items of the previous level are gone.
        int32 Items = 0;
        for (TActorIterator<AVQMapsTestLevelItem> It(World()); It; ++It)
        {
            EXPECT_EQ(It->GetActorLocation(), FVector(5.0f, 0.0f, 7.0f));
            ++Items;
        }
        EXPECT_EQ(Items, Case.Items);
        // A level that can't be read must not stop the match: the mode still has its events and
        // waits in "Warmup" as usual.
        EXPECT_NE(Mode()->GetInGameEvents(), nullptr);
        EXPECT_EQ(MatchState(), "Warmup");
    }
}
