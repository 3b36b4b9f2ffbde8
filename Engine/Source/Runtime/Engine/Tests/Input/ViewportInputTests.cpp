// Input through the running engine: scripted events go through the game viewport (its input layer first) to
// the local player's controller and its bindings; the viewport's mouse capture and modifier keys.

#include "Components/InputComponent.h"
#include "Engine/GameInstance.h"
#include "Engine/GameViewportClient.h"
#include "Engine/InputSource.h"
#include "Engine/LocalPlayer.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerInput.h"
#include "InputTestFixture.h"
#include "Tests/EngineTestFixture.h"
#include "UObject/Package.h"

namespace
{
// Boots the engine with the game's input config and puts a scripted source at one end and a
// recorder at the other. Each test calls BootWithGameInput first; scripted events then run from
// Source through the viewport and Layer to the controller's bindings.
class ViewportInput : public FEngineTest
{
protected:
    void BootWithGameInput()
    {
        // Written before Boot so that the engine starts up with these mappings.
        WriteGameFile("Config/DefaultInput.ini", FInputTest::GameDefaultInputIni());
        ASSERT_EQ(Boot(), 0) << U8(Loop.GetError());
        Loop.SetInputSource(&Source);
        Viewport = FirstContext().GameViewport;
        ASSERT_NE(Viewport, nullptr);
        Viewport->SetInputLayer(&Layer);
        Controller = GameInstance()->GetFirstGamePlayer()->PlayerController;
        ASSERT_NE(Controller, nullptr);
        ASSERT_NE(Controller->InputComponent, nullptr);
        // Kept from the collector that runs after every frame.
        Recorder = NewObject<UInputTestRecorder>(GetTransientPackage());
        Recorder->AddToRoot();
        UInputComponent& Input = *Controller->InputComponent;
        Input.BindAxis(TEXT("Left"), Recorder, &UInputTestRecorder::OnLeft);
        Input.BindAction(TEXT("Respawn"), IE_Pressed, Recorder, &UInputTestRecorder::OnRespawn);
        Input.BindAction(TEXT("Pause"), IE_Pressed, Recorder, &UInputTestRecorder::OnPause).bExecuteWhenPaused = true;
    }

    void TearDown() override
    {
        // Layer is a member of this fixture, so the viewport must let go of its pointer before the
        // fixture is destroyed. Viewport is still null if the boot failed before it was set.
        if (Viewport != nullptr)
        {
            Viewport->SetInputLayer(nullptr);
        }
        FEngineTest::TearDown();
    }

    // Number of the frame the next tick will run, which is how the scripted source addresses its
    // events. It goes stale after a tick, so the tests ask again before scripting more.
    uint64 NextFrame() const { return Loop.GetFrameCount() + 1; }

    FScriptedInputSource Source;
    FRecordingInputLayer Layer;
    UGameViewportClient* Viewport = nullptr;
    APlayerController* Controller = nullptr;
    UInputTestRecorder* Recorder = nullptr;
};
}

TEST_F(ViewportInput, ScriptedKeysReachTheControllerInTheirFrame)
{
    BootWithGameInput();
    const uint64 First = NextFrame();
    Source.PressKey(First, EKeys::SpaceBar);
    // The stick at -0.5 reads as 0.5 on Left, which takes this axis with its sign turned round.
    // The release below is scripted for the third tick, two frames after the press.
    Source.AddAxis(First, EKeys::Gamepad_LeftX, -0.5f);
    Source.ReleaseKey(First + 2, EKeys::SpaceBar);

    TickFrames(1);
    EXPECT_EQ(FInputTest::Joined(Recorder->Log), "Respawn Left=0.5");
    EXPECT_TRUE(Controller->IsInputKeyDown(EKeys::SpaceBar));
    EXPECT_TRUE(Controller->WasInputKeyJustPressed(EKeys::SpaceBar));
    EXPECT_FLOAT_EQ(Controller->GetInputAxisValue(TEXT("Left")), 0.5f);

    TickFrames(1);
    EXPECT_TRUE(Controller->IsInputKeyDown(EKeys::SpaceBar));
    EXPECT_FALSE(Controller->WasInputKeyJustPressed(EKeys::SpaceBar));
    // Time down includes the frame of the press, so the second frame already reads two deltas.
    EXPECT_FLOAT_EQ(Controller->GetInputKeyTimeDown(EKeys::SpaceBar), 2 * Loop.GetFixedDeltaSeconds());

    TickFrames(1);
    EXPECT_FALSE(Controller->IsInputKeyDown(EKeys::SpaceBar));
    EXPECT_TRUE(Controller->WasInputKeyJustReleased(EKeys::SpaceBar));
    EXPECT_EQ(Recorder->Count(TEXT("Respawn")), 1);
    // The layer saw the keys but not the axis.
    ASSERT_EQ(Layer.Events.Num(), 2);
    EXPECT_EQ(Layer.Events[0].Key, EKeys::SpaceBar);
}

TEST_F(ViewportInput, KeysTheLayerHandlesNeverReachTheGame)
{
    BootWithGameInput();
    // Escape and Pause are both mapped to the Pause action. The layer takes Escape, so the single
    // Pause in the log must come from the other key.
    Layer.HandledKeys = {EKeys::Escape};
    Source.TapKey(NextFrame(), EKeys::Escape);
    Source.TapKey(NextFrame(), EKeys::Pause);
    TickFrames(1);
    EXPECT_EQ(FInputTest::Joined(Recorder->Log), "Pause");
    EXPECT_FALSE(Controller->WasInputKeyJustPressed(EKeys::Escape));
    EXPECT_TRUE(Controller->WasInputKeyJustPressed(EKeys::Pause));
}

TEST_F(ViewportInput, AReleaseOfAKeyTheGameHoldsAlwaysReachesIt)
{
    BootWithGameInput();
    Source.PressKey(NextFrame(), EKeys::Left);
    TickFrames(1);
    EXPECT_TRUE(Controller->IsInputKeyDown(EKeys::Left));

    // A widget takes the keyboard while the key is held.
    Layer.HandledKeys = {EKeys::Left};
    // The layer claims the key now, yet the release must get through: the press went to the game,
    // and without its release the key would stay down there and Left would keep reading 1.
    Source.ReleaseKey(NextFrame(), EKeys::Left);
    TickFrames(1);
    EXPECT_FALSE(Controller->IsInputKeyDown(EKeys::Left));
    EXPECT_EQ(Controller->GetInputAxisValue(TEXT("Left")), 0.0f);

    // A press the layer handled never went down in the game, so its release stays with the layer.
    Source.TapKey(NextFrame(), EKeys::Left);
    TickFrames(2);
    EXPECT_FALSE(Controller->WasInputKeyJustReleased(EKeys::Left));
}

TEST_F(ViewportInput, WhilePausedOnlyThePauseBindingRuns)
{
    BootWithGameInput();
    ASSERT_TRUE(Controller->SetPause(true));
    Source.PressKey(NextFrame(), EKeys::SpaceBar);
    Source.PressKey(NextFrame(), EKeys::Escape);
    TickFrames(1);
    // The recorder's handler does not unpause anything, so the world is still paused after the
    // frame.
    EXPECT_TRUE(World()->IsPaused());
    EXPECT_EQ(FInputTest::Joined(Recorder->Log), "Pause");
}

TEST_F(ViewportInput, TheGameHoldsTheMouseCaptureWhileItsButtonPressIsHeld)
{
    BootWithGameInput();
    struct FStep
    {
        const char* Name;
        FKey Key;
        EInputEvent Event;
        bool bLayerHandles;
        bool bCaptured;
    };
    // The rows are one continuous sequence on the same viewport, each starting from the capture
    // the row before left. The capture belongs to the button that began it: releasing the right
    // button keeps a left capture, while a left press taken by a widget ends a capture begun by
    // the right button.
    const FStep Steps[] = {
        {"a press on the game captures", EKeys::LeftMouseButton, IE_Pressed, false, true},
        {"another button's release keeps it", EKeys::RightMouseButton, IE_Released, false, true},
        {"a key changes nothing", EKeys::A, IE_Pressed, true, true},
        {"the release ends it", EKeys::LeftMouseButton, IE_Released, false, false},
        {"a press on a widget does not capture", EKeys::LeftMouseButton, IE_Pressed, true, false},
        {"its release", EKeys::LeftMouseButton, IE_Released, true, false},
        {"a right press on the game captures", EKeys::RightMouseButton, IE_Pressed, false, true},
        {"a left press on a widget takes it away", EKeys::LeftMouseButton, IE_Pressed, true, false},
    };
    for (const FStep& Step : Steps)
    {
        SCOPED_TRACE(Step.Name);
        Layer.HandledKeys.Reset();
        if (Step.bLayerHandles)
        {
            Layer.HandledKeys.Add(Step.Key);
        }
        // Sent straight to the viewport; the capture changes with the event, without a tick.
        Viewport->InputKey(FInputKeyEventArgs(Step.Key, Step.Event));
        EXPECT_EQ(Viewport->HasMouseCapture(), Step.bCaptured);
    }
}

TEST_F(ViewportInput, KeyEventsCarryTheModifierKeysHeld)
{
    BootWithGameInput();
    Layer.HandledKeys = {EKeys::LeftShift};
    Viewport->InputKey(FInputKeyEventArgs(EKeys::LeftShift, IE_Pressed));
    Viewport->InputKey(FInputKeyEventArgs(EKeys::RightControl, IE_Pressed));
    Viewport->InputKey(FInputKeyEventArgs(EKeys::A, IE_Pressed));
    Viewport->InputKey(FInputKeyEventArgs(EKeys::LeftShift, IE_Released));
    Viewport->InputKey(FInputKeyEventArgs(EKeys::B, IE_Pressed));
    // The layer records the events it handles as well as those it passes on, so all five are here:
    // index 2 is A, with Shift and Control held, and index 4 is B, after Shift was released.
    ASSERT_EQ(Layer.Events.Num(), 5);
    const FModifierKeysState& WithA = Layer.Events[2].ModifierKeys;
    EXPECT_TRUE(WithA.IsLeftShiftDown());
    EXPECT_TRUE(WithA.IsControlDown());
    EXPECT_FALSE(WithA.IsAltDown());
    const FModifierKeysState& WithB = Layer.Events[4].ModifierKeys;
    EXPECT_FALSE(WithB.IsShiftDown());
    EXPECT_TRUE(WithB.IsRightControlDown());
    // The modifiers a widget took still count for the viewport; the game saw only the control key.
    EXPECT_TRUE(Viewport->GetModifierKeys().IsControlDown());
    EXPECT_FALSE(Controller->IsInputKeyDown(EKeys::LeftShift));
    EXPECT_TRUE(Controller->IsInputKeyDown(EKeys::RightControl));
}

TEST(ViewportInputWithoutPlayer, EventsWithNoControllerAreNotHandled)
{
    // A viewport on its own, with no engine booted and so no player to receive input; each call
    // has to report that by returning false.
    UGameViewportClient* Viewport = NewObject<UGameViewportClient>(GetTransientPackage());
    EXPECT_FALSE(Viewport->InputKey(FInputKeyEventArgs(EKeys::A, IE_Pressed)));
    EXPECT_FALSE(Viewport->InputAxis(EKeys::Gamepad_LeftX, 1.0f, 0.0f));
    FVector2D Mouse;
    EXPECT_FALSE(Viewport->GetMousePosition(Mouse));
    EXPECT_FALSE(Viewport->HasMouseCapture());
    // No fixture cleans up after a plain TEST, so the object system is reset by hand.
    UObjectTesting::ResetForTesting();
}
