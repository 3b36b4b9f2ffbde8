// The scripted input source: events queued for frames, input script files (good and bad), and the engine loop
// pumping the source at the start of each frame.

#include "Engine/InputSource.h"
#include "InputTestFixture.h"
#include "Tests/EngineTestFixture.h"

#include <vector>

namespace
{
using InputScript = FInputTest;

// Lists events in the order they arrived, with "(pad)" after those flagged as coming from a
// gamepad, so the flag is checked together with the key.
std::string DescribeEvents(const TArray<FInputKeyEventArgs>& Events)
{
    std::string Result;
    for (const FInputKeyEventArgs& Event : Events)
    {
        // Indexed by the event's value, so the names have to stay in the order of the enum: 0 is a
        // press and 4 an axis.
        static const char* const EventNames[] = {"press", "release", "repeat", "doubleclick", "axis"};
        Result += (Result.empty() ? "" : " ") + std::string(EventNames[Event.Event]) + ":"
            + FInputTest::U8(Event.Key.ToString()) + (Event.bIsGamepad ? "(pad)" : "");
    }
    return Result;
}

// Binary mode keeps line ends exactly as given, which the "\r\n" case needs. The stream is a
// temporary that closes at the end of its statement, so the file is complete before it is loaded.
std::string WriteScript(const std::filesystem::path& Dir, const std::string& Name, const std::string& Text)
{
    const std::filesystem::path Path = Dir / Name;
    std::ofstream(Path, std::ios::binary) << Text;
    return Path.string();
}
}

// Events are queued out of frame order on purpose: the source has to deliver them by frame, and in
// the order queued within a frame.
TEST_F(InputScript, QueuedEventsReachTheViewportInTheirFrames)
{
    UGameViewportClient* Viewport = NewObject<UGameViewportClient>(GetTransientPackage());
    FRecordingInputLayer Layer;
    Viewport->SetInputLayer(&Layer);

    FScriptedInputSource Source;
    // A tap is two events, a press in the given frame and a release in the next, here 2 and 3.
    Source.TapKey(2, EKeys::SpaceBar);
    Source.PressKey(1, EKeys::Gamepad_FaceButton_Bottom);
    Source.SetMousePosition(2, FVector2D(40.0f, 30.0f));
    Source.ClearMousePosition(4);
    Source.ReleaseKey(1, EKeys::Gamepad_FaceButton_Bottom);

    // Entry 0 is frame 1. Frame 4 is empty because clearing the mouse position is no key event and
    // does not reach the layer.
    const char* const Expected[] = {"press:Gamepad_FaceButton_Bottom(pad) release:Gamepad_FaceButton_Bottom(pad)",
                                    "press:SpaceBar", "release:SpaceBar", ""};
    for (uint64 Frame = 1; Frame <= 4; ++Frame)
    {
        SCOPED_TRACE(Frame);
        Layer.Events.Reset();
        Source.PumpFrame(Frame, *Viewport);
        EXPECT_EQ(DescribeEvents(Layer.Events), Expected[Frame - 1]);
        FVector2D Mouse;
        // The position set in frame 2 holds through frame 3, where nothing touches the mouse,
        // until frame 4 clears it.
        EXPECT_EQ(Viewport->GetMousePosition(Mouse), Frame == 2 || Frame == 3);
        if (Frame == 2)
        {
            EXPECT_EQ(Mouse, FVector2D(40.0f, 30.0f));
        }
    }
    EXPECT_EQ(Source.GetNumPendingEvents(), 0);

    // An event queued for a frame already gone comes with the next pump, not never.
    Source.PressKey(2, EKeys::A);
    Layer.Events.Reset();
    // The pump takes everything due up to its frame, so the press queued for frame 2 arrives in
    // frame 5.
    Source.PumpFrame(5, *Viewport);
    EXPECT_EQ(DescribeEvents(Layer.Events), "press:A");
}

TEST_F(InputScript, AGoodFileQueuesItsEventsInOrder)
{
    // The text covers what the format forgives: comments, blank lines, extra spaces, key names in
    // any case and a carriage return at the end of a line.
    const std::string Path = WriteScript(GameDir, "good.txt",
                                         "# a short flight\n"
                                         "\n"
                                         "1 press W\n"
                                         "  1   axis Gamepad_LeftX -0.5  \n"
                                         "1 mouse 640 360.5\n"
                                         "3 repeat w\n"
                                         "3 release W\r\n"
                                         "5 nomouse\n"
                                         "5 press spacebar\n");
    UGameViewportClient* Viewport = NewObject<UGameViewportClient>(GetTransientPackage());
    FRecordingInputLayer Layer;
    Viewport->SetInputLayer(&Layer);
    FScriptedInputSource Source;
    FString Error;
    ASSERT_TRUE(Source.LoadScriptFile(FString(Path.c_str()), Error)) << U8(Error);
    // Nine lines less the comment and the blank one; axis and mouse lines count as events too.
    EXPECT_EQ(Source.GetNumPendingEvents(), 7);

    Source.PumpFrame(1, *Viewport);
    // The axis line of frame 1 is missing here because the layer's key handler does not receive
    // it.
    EXPECT_EQ(DescribeEvents(Layer.Events), "press:W");
    FVector2D Mouse;
    ASSERT_TRUE(Viewport->GetMousePosition(Mouse));
    EXPECT_EQ(Mouse, FVector2D(640.0f, 360.5f));
    Source.PumpFrame(2, *Viewport);
    // The log is not cleared between pumps in this test, so an unchanged text means frame 2
    // brought nothing.
    EXPECT_EQ(DescribeEvents(Layer.Events), "press:W");
    // Frame 3 is skipped, and both of its events arrive with frame 4.
    Source.PumpFrame(4, *Viewport);
    EXPECT_EQ(DescribeEvents(Layer.Events), "press:W repeat:W release:W");
    Source.PumpFrame(5, *Viewport);
    EXPECT_EQ(DescribeEvents(Layer.Events), "press:W repeat:W release:W press:SpaceBar");
    EXPECT_FALSE(Viewport->GetMousePosition(Mouse));
}

// Loading is all or nothing: good lines ahead of the bad one, as in the first case, leave no
// events behind.
TEST_F(InputScript, ABadFileNamesTheFileAndLineAndQueuesNothing)
{
    struct FCase
    {
        const char* Name;
        const char* Text;
        int32 Line;
        const char* Message;
    };
    const FCase Cases[] = {
        {"missing key", "1 press W\n# fine so far\n1 press\n", 3, "expected '<frame> press <Key>'"},
        {"frame zero", "0 press W\n", 1, "'0' is not a frame number (1 or more)"},
        {"frame not a number", "first press W\n", 1, "'first' is not a frame number (1 or more)"},
        {"negative frame", "-2 press W\n", 1, "'-2' is not a frame number (1 or more)"},
        {"unknown command", "1 hold W\n", 1, "unknown command 'hold' (press, release, repeat, axis, mouse, nomouse)"},
        {"unknown key", "1 press Wx\n", 1, "'Wx' is not a key name"},
        {"not a number", "1 axis Gamepad_LeftX fast\n", 1, "'fast' is not a finite decimal number"},
        {"not finite", "1 axis Gamepad_LeftX nan\n", 1, "'nan' is not a finite decimal number"},
        {"beyond a float", "1 axis Gamepad_LeftX 1e39\n", 1, "'1e39' is not a finite decimal number"},
        {"trailing text on a number", "1 mouse 10 20px\n", 1, "'20px' is not a finite decimal number"},
        {"too few numbers", "1 mouse 10\n", 1, "expected '<frame> mouse <x> <y>'"},
        {"too many words", "1 nomouse now\n", 1, "expected '<frame> nomouse'"},
        {"frames going back", "2 press W\n1 release W\n", 2, "frame 1 comes after frame 2"},
        {"only a frame", "7\n", 1, "expected '<frame> <command> ...'"},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        const std::string Path = WriteScript(GameDir, "bad.txt", Case.Text);
        FScriptedInputSource Source;
        FString Error;
        EXPECT_FALSE(Source.LoadScriptFile(FString(Path.c_str()), Error));
        EXPECT_EQ(U8(Error), Path + ":" + std::to_string(Case.Line) + ": " + Case.Message);
        EXPECT_EQ(Source.GetNumPendingEvents(), 0);
    }

    FScriptedInputSource Source;
    FString Error;
    const std::string Missing = (GameDir / "missing.txt").string();
    EXPECT_FALSE(Source.LoadScriptFile(FString(Missing.c_str()), Error));
    // No line was read, so this message has the path but no line number.
    EXPECT_EQ(U8(Error), Missing + ": cannot read the input script");
}

namespace
{
using InputScriptRun = FEngineTest;
}

// Covers the whole route from the command line through the engine loop to the viewport's layer,
// where the tests above call the source directly.
TEST_F(InputScriptRun, TheEngineLoopPumpsTheScriptBeforeEachFrameAndTicksTheViewport)
{
    WriteGameFile("input.txt", "1 press Escape\n2 release Escape\n3 mouse 5 6\n");
    const std::string Path = (GameDir / "input.txt").string();
    const FString CommandLine = FString::Printf(TEXT("-InputScript=\"%s\""), *FString(Path.c_str()));
    ASSERT_EQ(Boot(*CommandLine), 0) << U8(Loop.GetError());
    UGameViewportClient* Viewport = FirstContext().GameViewport;
    ASSERT_NE(Viewport, nullptr);
    FRecordingInputLayer Layer;
    // Attaching the layer after the boot is early enough, since events are delivered by ticks and
    // none has run yet.
    Viewport->SetInputLayer(&Layer);

    TickFrames(1);
    EXPECT_EQ(DescribeEvents(Layer.Events), "press:Escape");
    EXPECT_EQ(Layer.TickCount, 1);
    // Runs frames 2 and 3: the release comes in the first and the mouse move in the second,
    // bringing the tick count to 3.
    TickFrames(2);
    EXPECT_EQ(DescribeEvents(Layer.Events), "press:Escape release:Escape");
    FVector2D Mouse;
    EXPECT_TRUE(Viewport->GetMousePosition(Mouse));
    EXPECT_EQ(Layer.TickCount, 3);
    // The loop steps by a fixed time, so three ticks add up to three steps; the float comparison
    // allows for rounding in the sum.
    EXPECT_FLOAT_EQ(Layer.TickedSeconds, 3 * Loop.GetFixedDeltaSeconds());

    // The viewport keeps ticking while the game is paused.
    World()->bDebugPauseExecution = true;
    TickFrames(2);
    EXPECT_EQ(Layer.TickCount, 5);
    // The layer is a local variable and the viewport outlives it until the engine is torn down, so
    // it has to be detached before the test returns.
    Viewport->SetInputLayer(nullptr);
}

// A script that fails to load fails the boot as well, so the engine does not run on with the
// script ignored.
TEST_F(InputScriptRun, ABadScriptStopsTheStartWithTheFileAndLine)
{
    WriteGameFile("input.txt", "1 press Escape\n2 presss Escape\n");
    const std::string Path = (GameDir / "input.txt").string();
    const FString CommandLine = FString::Printf(TEXT("-InputScript=%s"), *FString(Path.c_str()));
    EXPECT_NE(Boot(*CommandLine), 0);
    EXPECT_EQ(U8(Loop.GetError()),
              Path + ":2: unknown command 'presss' (press, release, repeat, axis, mouse, nomouse)");
}
