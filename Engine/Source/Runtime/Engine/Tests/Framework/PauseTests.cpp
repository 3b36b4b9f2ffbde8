// Pausing: who may pause, what ticks while the world is paused (controllers and what is marked to tick
// when paused; only input bindings marked to run when paused fire), and unpausing.

#include "FrameworkTestFixture.h"

#include "GameFramework/InputSettings.h"
#include "GameFramework/PlayerInput.h"
#include "GameFramework/PlayerState.h"
#include "GameFramework/WorldSettings.h"
#include "Kismet/GameplayStatics.h"

namespace
{
// Gives each test a running map with two ticking actors that differ only in bTickEvenWhenPaused,
// so a difference in their tick counts comes down to that flag. It also holds the first player's
// recording controller, set up with two key bindings.
class FrameworkPauseTest : public FFrameworkTest
{
protected:
    void SetUp() override
    {
        FFrameworkTest::SetUp();
        BootPlayMap(AFwRecordingGameMode::StaticClass(), [this](UWorld& World) {
            Frozen = World.SpawnActor<AFwTickingActor>();
            Unfrozen = World.SpawnActor<AFwTickingActor>();
            Unfrozen->PrimaryActorTick.bTickEvenWhenPaused = true;
        });
        Controller = FirstControllerAs<AFwRecordingPlayerController>();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use
        // Controller without checking it again.
        ASSERT_NE(Controller, nullptr);
        UInputSettings* Settings = UInputSettings::GetInputSettings();
        // The mappings go into the shared input settings after the map is up, when the controller
        // already has its PlayerInput. The key maps are therefore rebuilt before the actions are
        // bound; without that the new keys might not be known to it.
        Settings->AddActionMapping(FInputActionKeyMapping(TEXT("FwAlways"), EKeys::P));
        Settings->AddActionMapping(FInputActionKeyMapping(TEXT("FwNormal"), EKeys::N));
        Controller->PlayerInput->ForceRebuildingKeyMaps(true);
        Controller->BindTestActions();
    }

    // Only queues a press: the tests look at the action counts after a TickFrames that follows. No
    // release is ever sent, so a second Press of the same key arrives with the key still down and
    // is expected to count again.
    void Press(const FKey& Key) { Controller->InputKey(Key, IE_Pressed, 1.0f, false); }

    AFwTickingActor* Frozen = nullptr;
    AFwTickingActor* Unfrozen = nullptr;
    AFwRecordingPlayerController* Controller = nullptr;
};
}

TEST_F(FrameworkPauseTest, WhilePausedOnlyControllersAndActorsMarkedToTickWhenPausedTick)
{
    TickFrames(1);
    const float TimeBefore = World()->GetTimeSeconds();
    ASSERT_TRUE(Controller->SetPause(true));
    EXPECT_TRUE(World()->IsPaused());
    EXPECT_TRUE(UGameplayStatics::IsGamePaused(World()));
    EXPECT_EQ(World()->GetWorldSettings()->GetPauserPlayerState(), Controller->PlayerState);

    // The counts are taken after the pause took hold, so the frames before it don't matter and
    // only the three paused frames show up in the differences.
    const int32 FrozenTicks = Frozen->Ticks;
    const int32 UnfrozenTicks = Unfrozen->Ticks;
    const int32 ControllerTicks = Controller->Ticks;
    const int32 PlayerTicks = Controller->PlayerTicks;
    TickFrames(3);
    EXPECT_EQ(Frozen->Ticks, FrozenTicks);
    EXPECT_EQ(Unfrozen->Ticks, UnfrozenTicks + 3);
    EXPECT_EQ(Controller->Ticks, ControllerTicks + 3);
    // The player tick is left out; input is still processed.
    EXPECT_EQ(Controller->PlayerTicks, PlayerTicks);
    // World time stands still as well: three frames have run since TimeBefore was read, yet the
    // value is the same.
    EXPECT_FLOAT_EQ(World()->GetTimeSeconds(), TimeBefore);

    ASSERT_TRUE(Controller->SetPause(false));
    EXPECT_FALSE(World()->IsPaused());
    // One frame after unpausing adds exactly one tick to each count. The three paused frames are
    // not made up for: Frozen ends at FrozenTicks + 1, not + 4.
    TickFrames(1);
    EXPECT_EQ(Frozen->Ticks, FrozenTicks + 1);
    EXPECT_EQ(Controller->PlayerTicks, PlayerTicks + 1);
    EXPECT_GT(World()->GetTimeSeconds(), TimeBefore);
}

TEST_F(FrameworkPauseTest, WhilePausedOnlyBindingsMarkedToRunWhenPausedFire)
{
    // Both keys fire once while the game runs. This proves the bindings work, so that N staying at
    // 1 below can only be put down to the pause.
    Press(EKeys::P);
    Press(EKeys::N);
    TickFrames(1);
    EXPECT_EQ(Controller->AlwaysActions, 1);
    EXPECT_EQ(Controller->NormalActions, 1);

    ASSERT_TRUE(UGameplayStatics::SetGamePaused(World(), true));
    Press(EKeys::P);
    Press(EKeys::N);
    TickFrames(1);
    EXPECT_EQ(Controller->AlwaysActions, 2);
    EXPECT_EQ(Controller->NormalActions, 1);
}

TEST_F(FrameworkPauseTest, PauseIsRefusedOnClientsAndWhereTheModeDoesNotAllowIt)
{
    struct FCase
    {
        const char* Name;
        ENetMode NetMode;
        bool bPauseable;
        bool bExpectPaused;
    };
    // Standalone may pause even with bPauseable false, while a listen server follows the flag. The
    // client case sets the flag to true, so its refusal comes from the net mode alone.
    const FCase Cases[] = {
        {"standalone, not pauseable", NM_Standalone, false, true},
        {"listen server, pauseable", NM_ListenServer, true, true},
        {"listen server, not pauseable", NM_ListenServer, false, false},
        {"client", NM_Client, true, false},
    };
    AGameModeBase* Mode = GameMode<AGameModeBase>();
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        World()->SetNetMode(Case.NetMode);
        Mode->bPauseable = Case.bPauseable;
        EXPECT_EQ(Controller->SetPause(true), Case.bExpectPaused);
        EXPECT_EQ(World()->IsPaused(), Case.bExpectPaused);
        // Going back to standalone before unpausing keeps the case's net mode from having a say in
        // it. Each case has to start unpaused, or the IsPaused check of a refused case would see
        // the pause of the one before; hence the fatal assert.
        World()->SetNetMode(NM_Standalone);
        Controller->SetPause(false);
        ASSERT_FALSE(World()->IsPaused());
    }
}

TEST_F(FrameworkPauseTest, APauserThatDoesNotAgreeKeepsTheGamePaused)
{
    // The lambda holds bAgrees by reference, so changing the local later changes the answer of the
    // delegate already handed over, with no second pause needed.
    bool bAgrees = false;
    FCanUnpause CanUnpause;
    CanUnpause.BindLambda([&bAgrees]() { return bAgrees; });
    ASSERT_TRUE(Controller->SetPause(true, CanUnpause));

    // A refused unpause returns false and leaves the delegate in place: the same request succeeds
    // below once bAgrees is true.
    EXPECT_FALSE(Controller->SetPause(false));
    EXPECT_TRUE(World()->IsPaused());

    bAgrees = true;
    EXPECT_TRUE(Controller->SetPause(false));
    EXPECT_FALSE(World()->IsPaused());
}
