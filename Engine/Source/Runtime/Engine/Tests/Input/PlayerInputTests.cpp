// The player input: key states per frame, the game's mappings turned into axis values and actions, the input
// stack's consumption, pausing and modifiers.

#include "InputTestFixture.h"

#include <vector>

namespace
{
using PlayerInput = FInputTest;

// The game's in-flight bindings, in the order the player's input sub-controller makes them.
void BindGameInput(UInputComponent& Component, UInputTestRecorder& Recorder)
{
    // CameraZoom is the fifth axis bound here, so the pausing test finds it at AxisBindings[4]. A
    // new axis belongs after it, or that index has to move too.
    Component.BindAxis(TEXT("Left"), &Recorder, &UInputTestRecorder::OnLeft);
    // Right, Up and Down have no handler. Their values can still be read with GetAxisValue, but
    // they add nothing to the recorder's log.
    Component.BindAxis(TEXT("Right"));
    Component.BindAxis(TEXT("Up"));
    Component.BindAxis(TEXT("Down"));
    Component.BindAxis(TEXT("CameraZoom"), &Recorder, &UInputTestRecorder::OnCameraZoom);
    Component.BindAction(TEXT("ToggleLandingGear"), IE_Pressed, &Recorder, &UInputTestRecorder::OnToggleLandingGear);
    // Pause alone is marked to run while paused, which is what lets it through a paused frame
    // while the other actions are held back.
    Component.BindAction(TEXT("Pause"), IE_Pressed, &Recorder, &UInputTestRecorder::OnPause).bExecuteWhenPaused = true;
    Component.BindAction(TEXT("Respawn"), IE_Pressed, &Recorder, &UInputTestRecorder::OnRespawn);
    Component.BindAction(TEXT("Suicide"), IE_Pressed, &Recorder, &UInputTestRecorder::OnSuicide);
}

// One event to feed to the input. The defaults make a step with just a key a full press, so
// {EKeys::Left} means Left, Press, 1.0; a release adds its kind, and an axis sample its kind and
// value.
struct FInputStep
{
    enum EKind
    {
        Press,
        Release,
        Axis,
    };
    FKey Key;
    EKind Kind = Press;
    float Value = 1.0f;
};

// Hands over the steps in order without running a frame, so all of them fall into the frame the
// caller runs next.
void Apply(UPlayerInput& Input, const std::vector<FInputStep>& Steps)
{
    for (const FInputStep& Step : Steps)
    {
        switch (Step.Kind)
        {
        case FInputStep::Press:
            Input.InputKey(Step.Key, IE_Pressed, Step.Value, Step.Key.IsGamepadKey());
            break;
        case FInputStep::Release:
            Input.InputKey(Step.Key, IE_Released, 0.0f, Step.Key.IsGamepadKey());
            break;
        case FInputStep::Axis:
            Input.InputAxis(Step.Key, Step.Value, FInputTest::FrameSeconds, 1, Step.Key.IsGamepadKey());
            break;
        }
    }
}

struct FMappingCase
{
    const char* Name;
    std::vector<FInputStep> Steps;
    float Left, Right, Up, Down, Zoom;
    // The handlers called, in order.
    const char* Calls;
};
}

TEST_F(PlayerInput, GameMappingsTurnKeysIntoAxisValuesAndActions)
{
    using S = FInputStep;
    // An axis value is the sum of its keys' contributions: W gives 1 and the trigger 0.25, so Up
    // reads 1.25. The stick at 0.5 feeds Left and Right with opposite signs, hence -0.5 and 0.5.
    // An axis at zero leaves nothing in the log, which is why D, with Left at 0, expects no calls.
    const FMappingCase Cases[] = {
        {"arrow left", {{EKeys::Left}}, 1, 0, 0, 0, 0, "Left=1"},
        {"A and arrow left add up", {{EKeys::A}, {EKeys::Left}}, 2, 0, 0, 0, 0, "Left=2"},
        {"D is right", {{EKeys::D}}, 0, 1, 0, 0, 0, ""},
        {"stick pushed right", {{EKeys::Gamepad_LeftX, S::Axis, 0.5f}}, -0.5f, 0.5f, 0, 0, 0, "Left=-0.5"},
        {"stick pushed left", {{EKeys::Gamepad_LeftX, S::Axis, -1.0f}}, 1, -1, 0, 0, 0, "Left=1"},
        {"W with the right trigger", {{EKeys::W}, {EKeys::Gamepad_RightTriggerAxis, S::Axis, 0.25f}}, 0, 0, 1.25f, 0, 0,
         ""},
        {"left trigger is down", {{EKeys::Gamepad_LeftTriggerAxis, S::Axis, 0.75f}}, 0, 0, 0, 0.75f, 0, ""},
        {"S and arrow down", {{EKeys::S}, {EKeys::Down}}, 0, 0, 0, 2, 0, ""},
        {"mouse wheel zooms", {{EKeys::MouseWheelAxis, S::Axis, 2.0f}}, 0, 0, 0, 0, 2, "CameraZoom=2"},
        {"space bar toggles the gear and respawns", {{EKeys::SpaceBar}}, 0, 0, 0, 0, 0, "ToggleLandingGear Respawn"},
        {"gamepad A does the same", {{EKeys::Gamepad_FaceButton_Bottom}}, 0, 0, 0, 0, 0, "ToggleLandingGear Respawn"},
        {"escape pauses", {{EKeys::Escape}}, 0, 0, 0, 0, 0, "Pause"},
        {"pause key pauses", {{EKeys::Pause}}, 0, 0, 0, 0, 0, "Pause"},
        {"gamepad start pauses", {{EKeys::Gamepad_Special_Right}}, 0, 0, 0, 0, 0, "Pause"},
        {"backspace and gamepad Y both suicide", {{EKeys::BackSpace}, {EKeys::Gamepad_FaceButton_Top}}, 0, 0, 0, 0, 0,
         "Suicide Suicide"},
        {"a tap within one frame still fires", {{EKeys::SpaceBar}, {EKeys::SpaceBar, S::Release}}, 0, 0, 0, 0, 0,
         "ToggleLandingGear Respawn"},
        {"a key released within the frame adds nothing", {{EKeys::Left}, {EKeys::Left, S::Release}}, 0, 0, 0, 0, 0,
         ""},
        {"unmapped key", {{EKeys::F5}}, 0, 0, 0, 0, 0, ""},
    };
    for (const FMappingCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        UPlayerInput* Input = MakePlayerInput();
        UInputComponent* Component = MakeInputComponent();
        UInputTestRecorder* Recorder = MakeRecorder();
        BindGameInput(*Component, *Recorder);

        // All steps land before the one frame. A tapped Space bar is therefore up again when the
        // frame runs: its press still fires the actions, whereas a Left key tapped the same way
        // contributes 0 to its axis.
        Apply(*Input, Case.Steps);
        Frame(*Input, {Component});

        EXPECT_FLOAT_EQ(Component->GetAxisValue(TEXT("Left")), Case.Left);
        EXPECT_FLOAT_EQ(Component->GetAxisValue(TEXT("Right")), Case.Right);
        EXPECT_FLOAT_EQ(Component->GetAxisValue(TEXT("Up")), Case.Up);
        EXPECT_FLOAT_EQ(Component->GetAxisValue(TEXT("Down")), Case.Down);
        EXPECT_FLOAT_EQ(Component->GetAxisValue(TEXT("CameraZoom")), Case.Zoom);
        EXPECT_EQ(Joined(Recorder->Log), Case.Calls);
    }
}

TEST_F(PlayerInput, JustPressedAndJustReleasedHoldOnlyInTheFrameOfTheEvent)
{
    UPlayerInput* Input = MakePlayerInput();
    UInputComponent* Component = MakeInputComponent();
    UInputTestRecorder* Recorder = MakeRecorder();
    BindGameInput(*Component, *Recorder);

    Press(*Input, EKeys::SpaceBar);
    // Between frames the event waits for the next one.
    EXPECT_TRUE(Input->IsPressed(EKeys::SpaceBar));
    // IsPressed changes with the event itself, but the just-pressed state is set by the frame that
    // processes it.
    EXPECT_FALSE(Input->WasJustPressed(EKeys::SpaceBar));

    // Respawns is the total since the start of the test, not the calls of that frame, so a steady
    // 1 shows that holding and releasing the key add no call.
    struct FFrameExpectation
    {
        bool bReleaseBefore;
        bool bPressed, bJustPressed, bJustReleased;
        int32 Respawns;
    };
    // Frame 1 processes the press, frame 2 sees the key merely held, frame 3 processes the release
    // sent just before it, and frame 4 has no event left.
    const FFrameExpectation Frames[] = {
        {false, true, true, false, 1},
        {false, true, false, false, 1},
        {true, false, false, true, 1},
        {false, false, false, false, 1},
    };
    for (int32 Index = 0; Index < static_cast<int32>(std::size(Frames)); ++Index)
    {
        SCOPED_TRACE(Index + 1);
        const FFrameExpectation& Expected = Frames[Index];
        if (Expected.bReleaseBefore)
        {
            Release(*Input, EKeys::SpaceBar);
        }
        Frame(*Input, {Component});
        EXPECT_EQ(Input->IsPressed(EKeys::SpaceBar), Expected.bPressed);
        EXPECT_EQ(Input->WasJustPressed(EKeys::SpaceBar), Expected.bJustPressed);
        EXPECT_EQ(Input->WasJustReleased(EKeys::SpaceBar), Expected.bJustReleased);
        EXPECT_EQ(Recorder->Count(TEXT("Respawn")), Expected.Respawns);
    }
}

TEST_F(PlayerInput, TimeDownCountsTheFramesAKeyIsHeld)
{
    UPlayerInput* Input = MakePlayerInput();
    Press(*Input, EKeys::W);
    for (int32 Index = 0; Index < 3; ++Index)
    {
        // Time down grows by one FrameSeconds for each frame run, even with no component on the
        // stack.
        Frame(*Input, {});
    }
    EXPECT_FLOAT_EQ(Input->GetTimeDown(EKeys::W), 3 * FrameSeconds);
    // A second press while held does not restart the count.
    Press(*Input, EKeys::W);
    Frame(*Input, {});
    EXPECT_FLOAT_EQ(Input->GetTimeDown(EKeys::W), 4 * FrameSeconds);
    Release(*Input, EKeys::W);
    // The release clears the time at once, without waiting for a frame.
    EXPECT_EQ(Input->GetTimeDown(EKeys::W), 0.0f);
}

TEST_F(PlayerInput, GamepadAxesHoldTheirValueAndMouseAxesReadOnlyTheirSamples)
{
    UPlayerInput* Input = MakePlayerInput();
    UInputComponent* Component = MakeInputComponent();
    UInputTestRecorder* Recorder = MakeRecorder();
    BindGameInput(*Component, *Recorder);

    Input->InputAxis(EKeys::Gamepad_RightTriggerAxis, 0.5f, FrameSeconds, 1, true);
    // Two wheel samples within one frame add up: 1 + 2 = 3. The trigger's 0.5 instead stays as it
    // is until another sample replaces it.
    Input->InputAxis(EKeys::MouseWheelAxis, 1.0f, FrameSeconds, 1, false);
    Input->InputAxis(EKeys::MouseWheelAxis, 2.0f, FrameSeconds, 1, false);
    Frame(*Input, {Component});
    EXPECT_FLOAT_EQ(Component->GetAxisValue(TEXT("Up")), 0.5f);
    EXPECT_FLOAT_EQ(Component->GetAxisValue(TEXT("CameraZoom")), 3.0f);

    // No new samples arrive here. The trigger still reads 0.5, the wheel falls back to 0, and the
    // log keeps its single CameraZoom=3 because a zero axis adds no entry.
    Frame(*Input, {Component});
    EXPECT_FLOAT_EQ(Component->GetAxisValue(TEXT("Up")), 0.5f);
    EXPECT_EQ(Component->GetAxisValue(TEXT("CameraZoom")), 0.0f);
    EXPECT_EQ(Joined(Recorder->Log), "CameraZoom=3");

    Input->InputAxis(EKeys::Gamepad_RightTriggerAxis, 0.0f, FrameSeconds, 1, true);
    Frame(*Input, {Component});
    EXPECT_EQ(Component->GetAxisValue(TEXT("Up")), 0.0f);
}

TEST_F(PlayerInput, ActionsRunInTheOrderOfTheirEventsOncePerEvent)
{
    UPlayerInput* Input = MakePlayerInput();
    UInputComponent* Component = MakeInputComponent();
    UInputTestRecorder* Recorder = MakeRecorder();
    BindGameInput(*Component, *Recorder);

    // BackSpace goes first although BindGameInput binds Pause before Suicide, so the expected log
    // reflects event order, not binding order. The second Escape press is an event of its own and
    // gives a second Pause.
    Press(*Input, EKeys::BackSpace);
    Press(*Input, EKeys::Escape);
    Release(*Input, EKeys::Escape);
    Press(*Input, EKeys::Escape);
    Frame(*Input, {Component});
    EXPECT_EQ(Joined(Recorder->Log), "Suicide Pause Pause");
}

namespace
{
// One arrangement of two stacked components, with what each should see of the same three key
// presses.
struct FStackCase
{
    const char* Name;
    // What the upper component binds.
    bool bUpperBindsRespawn;
    // Applies to the upper Respawn binding alone; rows that do not bind Respawn never read it.
    bool bUpperConsumes;
    bool bUpperBindsLeft;
    bool bUpperBlocks;
    // What the lower component (the game's bindings) then sees of SpaceBar, Left and Escape.
    const char* LowerCalls;
    float LowerLeft;
    const char* UpperCalls;
};
}

TEST_F(PlayerInput, AHigherComponentHidesTheKeysItConsumes)
{
    // Consumption works on the key, not the action: taking Respawn above uses up Space bar, so
    // ToggleLandingGear below disappears as well, while Pause on Escape gets through. Left=1 comes
    // last although Left is pressed before Escape, as axis handlers are called after the actions.
    const FStackCase Cases[] = {
        {"nothing bound above", false, true, false, false, "ToggleLandingGear Respawn Pause Left=1", 1, ""},
        {"respawn consumed above hides space bar from both actions below", true, true, false, false,
         "Pause Left=1", 1, "Respawn"},
        {"respawn bound above without consuming", true, false, false, false, "ToggleLandingGear Respawn Pause Left=1",
         1, "Respawn"},
        {"an axis consumed above reads zero below", false, true, true, false, "ToggleLandingGear Respawn Pause", 0,
         "Left=1"},
        {"a blocking component hides every key", false, true, false, true, "", 0, ""},
    };
    for (const FStackCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        UPlayerInput* Input = MakePlayerInput();
        UInputComponent* Lower = MakeInputComponent();
        UInputTestRecorder* LowerRecorder = MakeRecorder();
        BindGameInput(*Lower, *LowerRecorder);
        UInputComponent* Upper = MakeInputComponent();
        UInputTestRecorder* UpperRecorder = MakeRecorder();
        if (Case.bUpperBindsRespawn)
        {
            FInputActionBinding& Respawn =
                Upper->BindAction(TEXT("Respawn"), IE_Pressed, UpperRecorder, &UInputTestRecorder::OnRespawn);
            Respawn.bConsumeInput = Case.bUpperConsumes;
        }
        if (Case.bUpperBindsLeft)
        {
            // No consume flag is set on this axis binding; the 0 expected below it shows that an
            // axis consumes by default.
            Upper->BindAxis(TEXT("Left"), UpperRecorder, &UInputTestRecorder::OnLeft);
        }
        Upper->bBlockInput = Case.bUpperBlocks;

        Press(*Input, EKeys::SpaceBar);
        Press(*Input, EKeys::Left);
        Press(*Input, EKeys::Escape);
        // The stack is listed from bottom to top: Upper comes last and is offered the keys first.
        Frame(*Input, {Lower, Upper});

        EXPECT_EQ(Joined(LowerRecorder->Log), Case.LowerCalls);
        EXPECT_FLOAT_EQ(Lower->GetAxisValue(TEXT("Left")), Case.LowerLeft);
        EXPECT_EQ(Joined(UpperRecorder->Log), Case.UpperCalls);
        // Consumption lasts one frame: the held key reaches the lower component again when the upper one is gone.
        Frame(*Input, {Lower});
        EXPECT_FLOAT_EQ(Lower->GetAxisValue(TEXT("Left")), 1.0f);
    }
}

TEST_F(PlayerInput, WhilePausedOnlyBindingsMarkedToRunWhenPausedRun)
{
    UPlayerInput* Input = MakePlayerInput();
    UInputComponent* Component = MakeInputComponent();
    UInputTestRecorder* Recorder = MakeRecorder();
    BindGameInput(*Component, *Recorder);
    FInputAxisBinding& Zoom = Component->AxisBindings[4];
    // Guards the index used above: if the binding order in BindGameInput changes, the test stops
    // here instead of marking some other axis.
    ASSERT_EQ(Zoom.AxisName, FName(TEXT("CameraZoom")));

    Press(*Input, EKeys::SpaceBar);
    Press(*Input, EKeys::Escape);
    Press(*Input, EKeys::Left);
    Input->InputAxis(EKeys::MouseWheelAxis, 1.0f, FrameSeconds, 1, false);
    // The last argument runs the frame as paused. Of the four inputs just the Escape action gets
    // through; Left is held down yet reads 0.
    Frame(*Input, {Component}, true);
    EXPECT_EQ(Joined(Recorder->Log), "Pause");
    EXPECT_EQ(Component->GetAxisValue(TEXT("Left")), 0.0f);

    // An axis marked to run while paused keeps reading.
    Zoom.bExecuteWhenPaused = true;
    // The wheel needs a fresh sample. The expected CameraZoom=1, not 2, shows that the sample from
    // the first paused frame was dropped rather than saved up.
    Input->InputAxis(EKeys::MouseWheelAxis, 1.0f, FrameSeconds, 1, false);
    Frame(*Input, {Component}, true);
    EXPECT_EQ(Joined(Recorder->Log), "Pause CameraZoom=1");

    // The held key reads again once the game runs.
    Frame(*Input, {Component}, false);
    EXPECT_FLOAT_EQ(Component->GetAxisValue(TEXT("Left")), 1.0f);
}

TEST_F(PlayerInput, ActionMappingsWithModifiersNeedThemHeld)
{
    // The mappings are set up before any player input is made. In the ini format a leading + adds
    // an entry to the array, so both lines for F stay in force.
    UseDefaultInputIni("[/Script/Engine.InputSettings]\n"
                       "+ActionMappings=(ActionName=\"Fire\",Key=F)\n"
                       "+ActionMappings=(ActionName=\"ShiftFire\",Key=F,bShift=True)\n"
                       "+ActionMappings=(ActionName=\"CtrlAltFire\",Key=G,bCtrl=True,bAlt=True)\n"
                       "+ActionMappings=(ActionName=\"CmdFire\",Key=H,bCmd=True)\n");
    struct FModifierCase
    {
        const char* Name;
        std::vector<FKey> Held;
        FKey Key;
        const char* Calls;
    };
    // A mapping asks for the modifiers it names and ignores others: F with Shift held fires both
    // Fire and ShiftFire, and F with Control still fires Fire. The Shift key may be the left or
    // the right one. For G and H the log says Fire because those actions are bound to the OnFire
    // handler too.
    const FModifierCase Cases[] = {
        {"no modifier", {}, EKeys::F, "Fire"},
        {"left shift", {EKeys::LeftShift}, EKeys::F, "Fire ShiftFire"},
        {"right shift", {EKeys::RightShift}, EKeys::F, "Fire ShiftFire"},
        {"control is not shift", {EKeys::LeftControl}, EKeys::F, "Fire"},
        {"control and alt", {EKeys::RightControl, EKeys::LeftAlt}, EKeys::G, "Fire"},
        {"control alone is not enough", {EKeys::LeftControl}, EKeys::G, ""},
        {"command", {EKeys::LeftCommand}, EKeys::H, "Fire"},
    };
    for (const FModifierCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        UPlayerInput* Input = MakePlayerInput();
        UInputComponent* Component = MakeInputComponent();
        UInputTestRecorder* Recorder = MakeRecorder();
        Component->BindAction(TEXT("Fire"), IE_Pressed, Recorder, &UInputTestRecorder::OnFire);
        Component->BindAction(TEXT("ShiftFire"), IE_Pressed, Recorder, &UInputTestRecorder::OnShiftFire);
        Component->BindAction(TEXT("CtrlAltFire"), IE_Pressed, Recorder, &UInputTestRecorder::OnFire);
        Component->BindAction(TEXT("CmdFire"), IE_Pressed, Recorder, &UInputTestRecorder::OnFire);
        for (const FKey& Modifier : Case.Held)
        {
            Press(*Input, Modifier);
        }
        // The modifiers go down in a frame of their own, so they are already held when the key's
        // press is processed.
        Frame(*Input, {Component});
        Press(*Input, Case.Key);
        Frame(*Input, {Component});
        EXPECT_EQ(Joined(Recorder->Log), Case.Calls);
    }
}

TEST_F(PlayerInput, ReleasedBindingsAndFlushedKeys)
{
    UPlayerInput* Input = MakePlayerInput();
    UInputComponent* Component = MakeInputComponent();
    UInputTestRecorder* Recorder = MakeRecorder();
    Component->BindAction(TEXT("Respawn"), IE_Released, Recorder, &UInputTestRecorder::OnRespawnReleased);
    Component->BindAxis(TEXT("Up"));

    Press(*Input, EKeys::SpaceBar);
    Press(*Input, EKeys::W);
    Frame(*Input, {Component});
    EXPECT_EQ(Joined(Recorder->Log), "");
    EXPECT_FLOAT_EQ(Component->GetAxisValue(TEXT("Up")), 1.0f);

    // Flushing lets go of every held key as if released.
    Input->FlushPressedKeys();
    // The key state drops at once, before a frame has run. The releases are processed by the next
    // frame, which is when RespawnReleased is logged and W counts as just released.
    EXPECT_FALSE(Input->IsPressed(EKeys::SpaceBar));
    EXPECT_EQ(Input->GetKeyValue(EKeys::W), 0.0f);
    Frame(*Input, {Component});
    EXPECT_EQ(Joined(Recorder->Log), "RespawnReleased");
    EXPECT_TRUE(Input->WasJustReleased(EKeys::W));
    EXPECT_EQ(Component->GetAxisValue(TEXT("Up")), 0.0f);
}

TEST_F(PlayerInput, AHandlerWhoseObjectIsGoneIsSkipped)
{
    UPlayerInput* Input = MakePlayerInput();
    UInputComponent* Component = MakeInputComponent();
    UInputTestRecorder* Gone = MakeRecorder();
    UInputTestRecorder* Alive = MakeRecorder();
    // The recorder that will be gone is bound first, so the test also shows that skipping it does
    // not stop the binding after it.
    Component->BindAction(TEXT("Pause"), IE_Pressed, Gone, &UInputTestRecorder::OnPause);
    Component->BindAction(TEXT("Pause"), IE_Pressed, Alive, &UInputTestRecorder::OnPause);
    // Marks the object as dead without freeing it, so its Log can still be read after the frame.
    Gone->MarkPendingKill();

    Press(*Input, EKeys::Escape);
    Frame(*Input, {Component});
    EXPECT_EQ(Joined(Gone->Log), "");
    EXPECT_EQ(Joined(Alive->Log), "Pause");
}

TEST_F(PlayerInput, InvalidKeysAreRefused)
{
    UPlayerInput* Input = MakePlayerInput();
    // The return value tells whether the event was accepted. IE_MAX is the end marker of the event
    // enum, not an event, so even the valid key A is refused with it; the same key with IE_Pressed
    // is taken.
    EXPECT_FALSE(Input->InputKey(EKeys::Invalid, IE_Pressed, 1.0f, false));
    EXPECT_FALSE(Input->InputAxis(EKeys::Invalid, 1.0f, FrameSeconds, 1, false));
    EXPECT_FALSE(Input->InputKey(EKeys::A, IE_MAX, 1.0f, false));
    EXPECT_TRUE(Input->InputKey(EKeys::A, IE_Pressed, 1.0f, false));
}
