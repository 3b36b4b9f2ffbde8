// The apply steps of the match and the player state machines: what each (current, pending) pair runs, in
// which order, with which arguments, what the game state holds in between, and requests made in the hooks.

#include "Foundation/VQBlueprintCommonHelper.h"
#include "GameFramework/WorldSettings.h"
#include "MatchFlow/VQGameMode_Menu.h"
#include "VQMatchTest.h"

namespace
{
// One row of an apply table: the test stores Current and Pending, runs a single apply step and
// compares what was logged and what is left. The match and the player table share it; the player
// loop reads neither the request fields nor HubEvents, so its rows leave them at NAME_None and {}.
struct FApplyCase
{
    const char* Name;
    FName Current;
    FName Pending;
    FName RequestInEndHook;
    FName RequestInBeginHook;
    // Expected log lines in order. An end line names the state being left, then the one pending; a
    // begin line names the state entered, then the one left. "held" is what the state object
    // contained while the hook ran.
    std::vector<std::string> Hooks;
    std::vector<std::string> HubEvents;
    FName StoredAfter;
    FName PendingAfter;
};
}

// Adds two maps beside the fixture's own: one whose game mode yields no State(), and one run by
// the menu mode, which has no in-game hub.
class StateMachineTest : public FVQMatchTest
{
protected:
    void SetUp() override
    {
        FVQMatchTest::SetUp();
        Maps.AddMap(TEXT("/Game/Maps/PlainState"), nullptr, AVQMatchTestPlainStateGameMode::StaticClass());
        Maps.AddMap(TEXT("/Game/Maps/Menu"), nullptr, AVQGameMode_Menu::StaticClass());
    }
};

TEST_F(StateMachineTest, TheMatchApplyStepRunsTheHooksOfEachPair)
{
    using namespace VQInGameState;
    // In "a change", Warmup gives way to Playing: the end hook sees None stored, the begin hook
    // sees Playing, and pending goes back to None. With Ended requested in the end hook, that hook
    // was still told Playing, but the begin hook and the stored state are Ended. Pause requested
    // in the begin hook leaves no trace, as pending is cleared afterwards. When pending equals
    // current nothing runs, and pending is not cleared either.
    const FApplyCase Cases[] = {
        {"pending equals current", Playing, Playing, NAME_None, NAME_None, {}, {}, Playing, Playing},
        {"nothing pending", Playing, None, NAME_None, NAME_None, {}, {}, Playing, None},
        {"a change",
         Warmup,
         Playing,
         NAME_None,
         NAME_None,
         {"end Warmup Playing held None", "begin Playing Warmup held Playing"},
         {"changing Warmup Playing held None", "changed Warmup Playing held Playing"},
         Playing,
         None},
        {"a request in the end hook begins",
         Warmup,
         Playing,
         Ended,
         NAME_None,
         {"end Warmup Playing held None", "begin Ended Warmup held Ended"},
         {"changing Warmup Playing held None", "changed Warmup Ended held Ended"},
         Ended,
         None},
        {"a request in the begin hook is lost",
         Warmup,
         Playing,
         NAME_None,
         Pause,
         {"end Warmup Playing held None", "begin Playing Warmup held Playing"},
         {"changing Warmup Playing held None", "changed Warmup Playing held Playing"},
         Playing,
         None},
    };
    PlayMap();
    UVQMatchTestHubListener* Listener = NewObject<UVQMatchTestHubListener>();
    // Only a raw pointer and the hub's delegates refer to the listener, and dynamic delegates hold
    // their objects weakly, so it is rooted against garbage collection until the end of the test.
    Listener->AddToRoot();
    Listener->WatchedWorld = World();
    UVQInGameEvents* Hub = Mode()->GetInGameEvents();
    Hub->OnInGameStateChanging.AddDynamic(Listener, &UVQMatchTestHubListener::HeardChanging);
    Hub->OnInGameStateChanged.AddDynamic(Listener, &UVQMatchTestHubListener::HeardChanged);
    for (const FApplyCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        // The state is written directly, so a row does not depend on where the row before it
        // ended.
        State()->SetInGameState(Case.Current);
        Mode()->PendingInGameState = Case.Pending;
        Mode()->RequestInEndHook = Case.RequestInEndHook;
        Mode()->RequestInBeginHook = Case.RequestInBeginHook;
        // Both logs are emptied after the setup, so they hold just what this row's apply step
        // adds.
        Mode()->HookLog.Empty();
        Listener->Heard.Empty();
        // Called directly instead of through a tick, so the checks below see the result of exactly
        // one apply step.
        Mode()->ApplyPendingState();
        EXPECT_EQ(U8Log(Mode()->HookLog), Case.Hooks);
        EXPECT_EQ(U8Log(Listener->Heard), Case.HubEvents);
        EXPECT_EQ(State()->GetInGameState(), Case.StoredAfter);
        EXPECT_EQ(Mode()->PendingInGameState, Case.PendingAfter);
    }
    Listener->RemoveFromRoot();
}

TEST_F(StateMachineTest, WithoutTheGamesGameStateTheHooksRunButNothingIsStored)
{
    PlayMap(TEXT("/Game/Maps/PlainState"));
    ASSERT_EQ(State(), nullptr);
    // Start of play requested "Warmup" and the tick applied it, storing nothing.
    EXPECT_EQ(U8Log(Mode()->HookLog), (std::vector<std::string>{"end None Warmup held no game state",
                                                                "begin Warmup None held no game state"}));
    // Begin of Warmup has already been logged, yet the state reads "None", since there is no game
    // state object to keep it.
    EXPECT_EQ(MatchState(), "None");
    EXPECT_EQ(Mode()->PendingInGameState, VQInGameState::None);
    // So the same request is applied again and again.
    Mode()->GotoInitialInGameState();
    // The log is emptied after the request, and one frame must then add two lines, end and begin.
    // Had Warmup been stored, pending would equal current and the frame would add none.
    Mode()->HookLog.Empty();
    TickFrames(1);
    EXPECT_EQ(Mode()->HookLog.Num(), 2);
}

TEST_F(StateMachineTest, CheatsAreAllowedInEveryNetMode)
{
    PlayMap();
    for (const ENetMode NetMode : {NM_Standalone, NM_ListenServer, NM_DedicatedServer, NM_Client})
    {
        SCOPED_TRACE(static_cast<int>(NetMode));
        World()->SetNetMode(NetMode);
        EXPECT_TRUE(Mode()->AllowCheats(Controller()));
    }
    // The loop ends on NM_Client, so the world is put back to standalone before the fixture tears
    // it down.
    World()->SetNetMode(NM_Standalone);
}

TEST_F(StateMachineTest, TheMenuModeWarmsUpWithoutHubOrClock)
{
    PlayMap(TEXT("/Game/Maps/Menu"));
    TickFrames(1);
    AVQGameMode_Menu* Menu = World()->GetAuthGameMode<AVQGameMode_Menu>();
    ASSERT_NE(Menu, nullptr);
    ASSERT_NE(State(), nullptr);
    EXPECT_EQ(State()->GetInGameState(), VQInGameState::Warmup);
    EXPECT_EQ(UVQBlueprintCommonHelper::GetInGameEvents(World()->GetWorldSettings()), nullptr);
    // The menu mode allows cheats even without a controller to ask for.
    EXPECT_TRUE(Menu->AllowCheats(nullptr));
    Menu->GotoPlayingInGameState();
    TickFrames(3);
    EXPECT_EQ(State()->GetInGameState(), VQInGameState::Playing);
    // Three frames have passed since Playing was requested; a running clock would have taken their
    // time off the 60 seconds.
    EXPECT_EQ(State()->GetRemainingGameTimeSeconds(), 60.0f) << "the menu has no clock";
}

TEST_F(StateMachineTest, ThePlayerApplyStepRunsTheHooksOfEachPair)
{
    using namespace VQInGamePlayerState;
    // Same rules as the match table, with the state kept in the player state. "won then lost"
    // shows that Won is not final: a pending Lost still runs both hooks and replaces it.
    const FApplyCase Cases[] = {
        {"pending equals current", Playing, Playing, NAME_None, NAME_None, {}, {}, Playing, Playing},
        {"nothing pending", WaitingToSpawn, None, NAME_None, NAME_None, {}, {}, WaitingToSpawn, None},
        {"a change",
         WaitingToSpawn,
         Playing,
         NAME_None,
         NAME_None,
         {"end WaitingToSpawn Playing held None", "begin Playing WaitingToSpawn held Playing"},
         {},
         Playing,
         None},
        {"won then lost",
         Won,
         Lost,
         NAME_None,
         NAME_None,
         {"end Won Lost held None", "begin Lost Won held Lost"},
         {},
         Lost,
         None},
    };
    PlayMap();
    AVQMatchTestController* PC = Controller();
    for (const FApplyCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        PlayerStateOf(PC)->SetInGamePlayerState(Case.Current);
        PC->PendingInGamePlayerState = Case.Pending;
        PC->HookLog.Empty();
        PC->MoveToPendingInGamePlayerState();
        EXPECT_EQ(U8Log(PC->HookLog), Case.Hooks);
        EXPECT_EQ(PlayerStateOf(PC)->GetInGamePlayerState(), Case.StoredAfter);
        EXPECT_EQ(PC->PendingInGamePlayerState, Case.PendingAfter);
    }
}

TEST_F(StateMachineTest, LosingAppliesAtOnceAndALaterLossOnlyChangesTheReason)
{
    PlayWithCraft();
    AVQMatchTestController* PC = Controller();
    PC->HookLog.Empty();
    PC->SetInGamePlayerStateToLost(NSLOCTEXT("", "You crashed", "You crashed"));
    // No frame is ticked between the call and this check, so the loss cannot be waiting for a
    // later apply step.
    EXPECT_EQ(PlayerInGameState(), "Lost");
    EXPECT_EQ(U8(PC->GetLooseReasonText()), "You crashed");
    EXPECT_EQ(U8Log(PC->HookLog), (std::vector<std::string>{"end Playing Lost held None", "begin Lost Playing held Lost"}));

    PC->HookLog.Empty();
    PC->SetInGamePlayerStateToLost(NSLOCTEXT("", "You lost by cheating", "You lost by cheating"));
    EXPECT_EQ(U8(PC->GetLooseReasonText()), "You lost by cheating");
    // The second loss asks for Lost while Lost is current, which is the "pending equals current"
    // row above: no hook runs and pending stays at Lost, while the reason text is replaced all the
    // same.
    EXPECT_TRUE(PC->HookLog.IsEmpty());
    EXPECT_EQ(PC->PendingInGamePlayerState, VQInGamePlayerState::Lost);
}

TEST_F(StateMachineTest, AControllerWithoutTheGamesPlayerStateReadsNoneWhateverIsApplied)
{
    PlayMap();
    AVQMatchTestController* Other = World()->SpawnActor<AVQMatchTestController>();
    ASSERT_NE(Other, nullptr);
    // Without a player state the controller has nowhere to store the applied state.
    Other->PlayerState = nullptr;
    Other->PendingInGamePlayerState = VQInGamePlayerState::Playing;
    Other->MoveToPendingInGamePlayerState();
    // Both hooks still run, but the begin hook reads None where a stored state would already read
    // Playing.
    EXPECT_EQ(U8Log(Other->HookLog), (std::vector<std::string>{"end None Playing held None",
                                                               "begin Playing None held None"}));
    EXPECT_EQ(Other->GetInGamePlayerState(), VQInGamePlayerState::None);
    EXPECT_EQ(Other->PendingInGamePlayerState, VQInGamePlayerState::None);
}
