// The map exit: who may leave (explicit activation or enough cargo, and not lost), what leaving does to the
// player and the match, and that clients and other game modes decide nothing.

#include "Engine/World.h"
#include "Foundation/VQNames.h"
#include "GameFramework/GameModeBase.h"
#include "MatchFlow/VQPlayerState.h"
#include "VQCraftNetTest.h"
#include "VQMatchTest.h"
#include "VQTestWorld.h"
#include "VQWallsTestItems.h"

#include <string>

// Each test calls Start first, because Craft and Exit are null until then. The exit is then
// questioned directly through its Ask methods, with no overlap or flight involved, and the results
// are read from the player state, the match state and the hook logs.
class MapExitTest : public FVQMatchTest
{
protected:
    // A match in "Playing" with the player flying a craft whose hold the test fills.
    void Start()
    {
        PlayWithCraft();
        // The controller leaves the craft that PlayWithCraft gave it and takes this one, whose
        // used cargo space can be set by hand.
        Craft = World()->SpawnActor<AVQWallsTestCraft>(AVQWallsTestCraft::StaticClass(), FVector(0.0f, 0.0f, 300.0f),
                                                      FRotator::ZeroRotator);
        Controller()->Possess(Craft);
        Exit = World()->SpawnActor<AVQWallsTestMapExit>();
    }

    // Both actors belong to the world; the fixture only points at them.
    AVQWallsTestCraft* Craft = nullptr;
    AVQWallsTestMapExit* Exit = nullptr;
};

// Asks a row's exit two questions: whether the player may leave, and whether the exit should look
// open to him. The two answers differ only for a lost player, who sees an open exit but may not
// use it.
TEST_F(MapExitTest, APlayerLeavesThroughAnActivatedExitOrWithEnoughWholeUnitsOfCargoUnlessLost)
{
    struct FCase
    {
        const char* Name;
        bool Activated;
        int32 CargoNeeded;
        float Cargo;
        bool HasPawn;
        bool Lost;
        bool CanExit;
        bool LooksOpen;
    };
    // The cargo minimum is inclusive and a part of a unit is not rounded up: 2.5 against 3 fails,
    // 3 against 3 passes, and 0 against 0 passes with an empty hold. Without a pawn there is no
    // hold to count, so even a need of 0 refuses, whereas explicit activation works without one.
    const FCase Cases[] = {
        {"nothing needed, empty hold", false, 0, 0.0f, true, false, true, true},
        {"2.5 units against 3", false, 3, 2.5f, true, false, false, false},
        {"3 units against 3", false, 3, 3.0f, true, false, true, true},
        {"activated, empty hold", true, 3, 0.0f, true, false, true, true},
        {"activated, no pawn", true, 3, 0.0f, false, false, true, true},
        {"not activated, no pawn", false, 0, 0.0f, false, false, false, false},
        {"activated, lost", true, 0, 0.0f, true, true, false, true},
    };
    Start();
    ASSERT_NE(Craft, nullptr);
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        // A new exit for each row, since activation would otherwise carry over. The craft, the
        // controller and the player state are shared, which is why the loop sets the cargo, the
        // possession and the state again each time.
        AVQWallsTestMapExit* CaseExit = World()->SpawnActor<AVQWallsTestMapExit>();
        CaseExit->SetCargoNeededForActivation(Case.CargoNeeded);
        if (Case.Activated)
        {
            CaseExit->ActivateExit();
        }
        EXPECT_EQ(CaseExit->IsExitActivatedExplicitly(), Case.Activated);
        Craft->SetUsedCargoSpace(Case.Cargo);
        if (Case.HasPawn)
        {
            Controller()->Possess(Craft);
        }
        else
        {
            Controller()->UnPossess();
        }
        PlayerStateOf(Controller())->SetInGamePlayerState(Case.Lost ? VQInGamePlayerState::Lost
                                                                    : VQInGamePlayerState::Playing);
        EXPECT_EQ(CaseExit->AskCanExitMap(Controller()), Case.CanExit);
        EXPECT_EQ(CaseExit->AskShouldLookLikeThePlayerCanExitMap(Controller()), Case.LooksOpen);
    }
}

TEST_F(MapExitTest, LeavingWinsTheMapAtOnceAndEndsTheMatchOnTheNextTickOnce)
{
    Start();
    ASSERT_NE(Craft, nullptr);
    // Start has already moved player and match through earlier states. Emptying both logs leaves
    // just the hooks caused by the exit to be counted.
    Controller()->HookLog.Empty();
    Mode()->HookLog.Empty();
    Exit->AskPerformMapExit(Controller());
    EXPECT_EQ(PlayerInGameState(), "Won");
    EXPECT_TRUE(Craft->GetIsUnmovableAndIndestructibleAndIgnoringInput());
    // The win is applied within the call, but the end of the match is only requested; the next
    // tick carries it out.
    EXPECT_EQ(MatchState(), "Playing");
    EXPECT_EQ(Mode()->PendingInGameState, VQInGameState::Ended);
    TickFrames(1);
    EXPECT_EQ(MatchState(), "Ended");
    // The counts are kept for the second exit below, which must add nothing to either log.
    const int32 PlayerHooks = Controller()->HookLog.Num();
    const int32 MatchHooks = Mode()->HookLog.Num();
    EXPECT_EQ(PlayerHooks, 2);
    EXPECT_EQ(MatchHooks, 2);

    // Again: the player is already "Won" and the match already "Ended".
    Exit->AskPerformMapExit(Controller());
    TickFrames(1);
    EXPECT_EQ(PlayerInGameState(), "Won");
    EXPECT_EQ(MatchState(), "Ended");
    EXPECT_EQ(Controller()->HookLog.Num(), PlayerHooks);
    EXPECT_EQ(Mode()->HookLog.Num(), MatchHooks);
}

TEST_F(MapExitTest, WithoutAControllerNothingIsAllowedOrDone)
{
    Start();
    // Activated, so that the refusals below come from the null controller and not from a closed
    // exit.
    Exit->ActivateExit();
    EXPECT_FALSE(Exit->AskCanExitMap(nullptr));
    EXPECT_FALSE(Exit->AskShouldLookLikeThePlayerCanExitMap(nullptr));
    Exit->AskPerformMapExit(nullptr);
    TickFrames(1);
    EXPECT_EQ(MatchState(), "Playing");
    EXPECT_EQ(PlayerInGameState(), "Playing");
}

// A world outside the game's game instance and game modes: the cargo rule is skipped, only the player state
// counts, the look answers false and leaving does nothing.
class MapExitBareWorldTest : public FVQTestWorld
{
};

// The exit needs 5 units and the player has no craft, yet leaving is allowed, because the cargo
// rule drops out in this world. Performing the exit must still leave the player without a
// requested state, as the plain game mode has no match to end.
TEST_F(MapExitBareWorldTest, TheCargoRuleNeedsTheGamesInstanceAndLeavingNeedsAnInGameMode)
{
    World->AuthorityGameMode = Spawn<AGameModeBase>();
    AVQWallsTestMapExit* Exit = Spawn<AVQWallsTestMapExit>();
    Exit->SetCargoNeededForActivation(5);
    AVQPlayerController* Player = Spawn<AVQPlayerController>();
    EXPECT_TRUE(Exit->AskCanExitMap(Player));
    EXPECT_FALSE(Exit->AskShouldLookLikeThePlayerCanExitMap(Player));
    Exit->AskPerformMapExit(Player);
    EXPECT_EQ(Player->PendingInGamePlayerState, VQInGamePlayerState::None);
}

class MapExitNetTest : public FVQNetGameTest
{
};

// Both copies are activated by hand, so the client's refusal can't be put down to a closed exit.
// What separates the two answers is authority alone.
TEST_F(MapExitNetTest, AClientsCopyNeitherAllowsNorPerformsAnExit)
{
    StartServerWithClients(1);
    AVQWallsTestMapExit* Exit = Net->Server().World()->SpawnActor<AVQWallsTestMapExit>();
    // The client's copy exists only after replication, and it is dereferenced soon after.
    ASSERT_TRUE(Net->StepUntil([&] { return Net->Client(0).FindCopy(Exit) != nullptr; }, 10));
    AVQWallsTestMapExit* ClientExit = Net->Client(0).FindCopy(Exit);
    Exit->ActivateExit();
    ClientExit->ActivateExit();
    AVQPlayerController* ServerPlayer = Net->Server().World()->SpawnActor<AVQPlayerController>();
    AVQPlayerController* ClientPlayer = Net->Client(0).World()->SpawnActor<AVQPlayerController>();

    EXPECT_TRUE(Exit->AskCanExitMap(ServerPlayer));
    EXPECT_FALSE(ClientExit->AskCanExitMap(ClientPlayer));
    // The look makes no authority test.
    EXPECT_TRUE(ClientExit->AskShouldLookLikeThePlayerCanExitMap(ClientPlayer));
    ClientExit->AskPerformMapExit(ClientPlayer);
    // No win was requested on the client, even though its exit was activated and its player was
    // not lost.
    EXPECT_EQ(ClientPlayer->PendingInGamePlayerState, VQInGamePlayerState::None);
}
