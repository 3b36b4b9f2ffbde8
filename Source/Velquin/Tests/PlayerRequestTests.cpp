// The in-game controller's requests as the server runs them: spawn, suicide and the craft switch, by player
// state; and the freeze of a winner's craft.

#include "Components/SphereComponent.h"
#include "GameFramework/ObserverPawn.h"
#include "MatchFlow/VQPlayerStateSubController.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "VQMatchTest.h"

using PlayerRequestTest = FVQMatchTest;

// One match serves all five rows, so a row sets up what it depends on: a new craft, an empty
// pending state and the player state. Suicide is asked for before the spawn, because an accepted
// spawn request destroys the craft whose damage log is read here.
TEST_F(PlayerRequestTest, SpawnAndSuicideAreAcceptedOnlyInTheirStates)
{
    using namespace VQInGamePlayerState;
    const struct
    {
        FName State;
        // What the spawn request hands out: "craft", "spectator" or "" (ignored).
        const char* Spawned;
        bool bSuicideAccepted;
    } Cases[] = {
        {None, "spectator", false},
        {WaitingToSpawn, "craft", false},
        {Playing, "", true},
        {Won, "", false},
        {Lost, "", false},
    };
    PlayMap();
    AVQMatchTestController* PC = Controller();
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(U8(Case.State.ToString()));
        AVQMatchTestCraft* Craft = SpawnCraft();
        ASSERT_NE(Craft, nullptr);
        // Kept alive by the suicide's damage, so that what follows can still see it.
        Craft->CanBeDestroyed = false;
        // Both fields are written after SpawnCraft, so that they hold the row's values when the
        // requests come. Without the reset, the "WaitingToSpawn" left by the first row would still
        // be pending in the second.
        PC->PendingInGamePlayerState = None;
        PlayerStateOf(PC)->SetInGamePlayerState(Case.State);

        PC->Server_ReceiveClientWantsToSuicide();
        if (Case.bSuicideAccepted)
        {
            EXPECT_EQ(U8Log(Craft->DamageLog),
                      // A plain event: no damage type class.
                      (std::vector<std::string>{"100 none " + U8(PC->GetName()) + " " + U8(Craft->GetName())}));
        }
        else
        {
            EXPECT_TRUE(Craft->DamageLog.IsEmpty());
        }

        // A weak pointer can tell that the craft is gone without touching the destroyed object. In
        // the "WaitingToSpawn" row Spawned is "craft", so the old craft must be gone; in the
        // "Playing" row it is empty, so the craft must still be there.
        const TWeakObjectPtr<AVQMatchTestCraft> Before(Craft);
        PC->Server_ReceiveClientWantsToSpawn();
        const std::string Spawned = Case.Spawned;
        EXPECT_EQ(Before.IsValid(), Spawned.empty());
        if (Spawned == "spectator")
        {
            EXPECT_EQ(PC->GetPawn()->GetClass(), ASpectatorPawn::StaticClass());
            // No frame runs inside the loop, so this reads the state that the request asked for,
            // not one the player has already entered.
            EXPECT_EQ(PC->PendingInGamePlayerState, WaitingToSpawn);
        }
        else if (Spawned == "craft")
        {
            EXPECT_EQ(PC->GetPawn()->GetClass(), ABP_UFOVelquin_C::StaticClass());
            EXPECT_EQ(PC->PendingInGamePlayerState, Playing);
        }
        else
        {
            EXPECT_EQ(PC->GetPawn(), Craft);
        }
    }
}

TEST_F(PlayerRequestTest, SuicideWithoutAPawnIsIgnored)
{
    PlayWithCraft();
    AVQMatchTestController* PC = Controller();
    AVQMatchTestCraft* Craft = Cast<AVQMatchTestCraft>(PC->GetPawn());
    // The craft stays in the world but is no longer the player's pawn, hence the pointer taken
    // beforehand. Its empty log shows that the request goes by possession.
    PC->UnPossess();
    PC->Server_ReceiveClientWantsToSuicide();
    EXPECT_TRUE(Craft->DamageLog.IsEmpty());
}

TEST_F(PlayerRequestTest, TheCraftSwitchLoadsOnlyCraftClassesAndAlwaysRespawnsAsASpectator)
{
    const struct
    {
        // Two spellings select ABP_Fast_C. A refused name leaves the held class alone, yet the
        // craft still gives way to a spectator.
        const TCHAR* Name;
        UClass* ClassAfter;
    } Cases[] = {
        {TEXT("Fast"), ABP_Fast_C::StaticClass()},
        {TEXT("bp_Fast"), ABP_Fast_C::StaticClass()},
        {TEXT("Balloon"), ABP_UFOVelquin_C::StaticClass()},
        {TEXT("Missing"), ABP_UFOVelquin_C::StaticClass()},
        {TEXT("../Player/Fast"), ABP_UFOVelquin_C::StaticClass()},
        {TEXT("/Script/Velquin.VQVelquinTemplate"), ABP_UFOVelquin_C::StaticClass()},
        {TEXT(""), ABP_UFOVelquin_C::StaticClass()},
    };
    PlayMap();
    AVQMatchTestController* PC = Controller();
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(U8(FString(Case.Name)));
        // The rows share one controller. Without this reset "bp_Fast" would pass on the class left
        // by "Fast", and "Balloon" would start from ABP_Fast_C and fail.
        PC->GetStateSubController()->VelquinClass = ABP_UFOVelquin_C::StaticClass();
        const TWeakObjectPtr<AVQMatchTestCraft> Craft(SpawnCraft());
        ASSERT_TRUE(Craft.IsValid());
        PlayerStateOf(PC)->SetInGamePlayerState(VQInGamePlayerState::Playing);
        PC->PendingInGamePlayerState = VQInGamePlayerState::None;

        PC->Server_ClientWantsToSwitchToVelquin(Case.Name);
        EXPECT_EQ(*PC->GetStateSubController()->VelquinClass, Case.ClassAfter);
        EXPECT_FALSE(Craft.IsValid());
        ASSERT_NE(PC->GetPawn(), nullptr);
        EXPECT_EQ(PC->GetPawn()->GetClass(), ASpectatorPawn::StaticClass());
        EXPECT_EQ(PC->PendingInGamePlayerState, VQInGamePlayerState::WaitingToSpawn);

        // The next spawn brings a craft of the class now held.
        TickFrames(1);
        // The frame before lets the player enter the pending "WaitingToSpawn", the state in which
        // a spawn request yields a craft.
        PC->Server_ReceiveClientWantsToSpawn();
        EXPECT_EQ(PC->GetPawn()->GetClass(), Case.ClassAfter);
    }
}

TEST_F(PlayerRequestTest, ASwitchKeepsASpectatorPawn)
{
    PlayMap();
    AVQMatchTestController* PC = Controller();
    // Comparing the pointer, not the class, shows that the same spectator is kept rather than
    // replaced by a new one.
    APawn* Spectator = PC->GetPawn();
    PC->Server_ClientWantsToSwitchToVelquin(TEXT("Fast"));
    EXPECT_EQ(PC->GetPawn(), Spectator);
    EXPECT_EQ(*PC->GetStateSubController()->VelquinClass, ABP_Fast_C::StaticClass());
}

TEST_F(PlayerRequestTest, WinningFreezesTheCraftAndPlayingAgainLetsMoveInputThrough)
{
    AVQMatchTestCraft* Craft = PlayWithCraft();
    AVQMatchTestController* PC = Controller();
    EXPECT_FALSE(PC->IsMoveInputIgnored());
    PC->PendingInGamePlayerState = VQInGamePlayerState::Won;
    // Carries out the pending state at once, without a frame, so the field has to be set first.
    PC->MoveToPendingInGamePlayerState();
    EXPECT_TRUE(Craft->IsUnmovableAndIndestructibleAndIgnoringInput);
    EXPECT_FALSE(Craft->GetBody()->IsSimulatingPhysics());
    EXPECT_TRUE(PC->IsMoveInputIgnored());

    // A switch and a new craft: "Playing" takes the win's count back.
    PC->Server_ClientWantsToSwitchToVelquin(TEXT("Fast"));
    // This frame takes the player from "Won" to "WaitingToSpawn", since a spawn request in "Won"
    // is ignored. The frame after the request then brings "Playing".
    TickFrames(1);
    PC->Server_ReceiveClientWantsToSpawn();
    TickFrames(1);
    EXPECT_EQ(PlayerInGameState(), "Playing");
    EXPECT_FALSE(PC->IsMoveInputIgnored());
    AVQMatchTestCraft* NewCraft = Cast<AVQMatchTestCraft>(PC->GetPawn());
    ASSERT_NE(NewCraft, nullptr);
    EXPECT_FALSE(NewCraft->IsUnmovableAndIndestructibleAndIgnoringInput);
}

// With no craft to freeze, the win leaves move input alone as well, so there is no ignore count
// for a later "Playing" to take back.
TEST_F(PlayerRequestTest, WinningAsASpectatorOnlyChangesTheState)
{
    PlayMap();
    AVQMatchTestController* PC = Controller();
    PC->PendingInGamePlayerState = VQInGamePlayerState::Won;
    PC->MoveToPendingInGamePlayerState();
    EXPECT_EQ(PlayerInGameState(), "Won");
    EXPECT_FALSE(PC->IsMoveInputIgnored());
}
