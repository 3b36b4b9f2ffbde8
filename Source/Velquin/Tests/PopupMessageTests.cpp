// Pop-up message markers in a running game: showing and hiding with their widget, the tutorial lines, the
// match states that a modal marker asks for (also while a match is ending), the hide keys taken from the
// "Respawn" bindings and the key release that hides a modal message after its minimum time.

#include "GameFramework/GameModeBase.h"
#include "Foundation/VQGameInstance.h"
#include "LevelObjects/VQPopupMessage_Tutorial.h"
#include "MatchFlow/VQInputManagerSingleton.h"
#include "MatchFlow/VQSimpleInputBinding.h"
#include "UI/VQInGameWidget.h"
#include "UI/VQPopupMessageWidget_Tutorial.h"
#include "VQMatchTest.h"
#include "VQPopupTestItems.h"
#include "VQTestWorld.h"

#include <ostream>
#include <string>
#include <vector>

namespace
{
// Turns the keys into strings that the test library can compare and print. The order is kept, and
// the tests rely on it: keyboard keys are expected before gamepad keys.
std::vector<std::string> U8Keys(const TArray<FKey>& Keys)
{
    std::vector<std::string> Names;
    for (const FKey& Key : Keys)
    {
        Names.push_back(FStringConv::ToUtf8(Key.ToString()));
    }
    return Names;
}

// Keeps number and order of the lines, so a leftover or missing line fails the comparison.
std::vector<std::string> U8Lines(const TArray<FText>& Lines)
{
    std::vector<std::string> Texts;
    for (const FText& Line : Lines)
    {
        Texts.push_back(FStringConv::ToUtf8(Line.ToString()));
    }
    return Texts;
}
}

// A match with the input of the test: 32 frames a second, so that 8 frames are exactly the 0.25 seconds a
// modal message stays before a key counts.
class FVQPopupTest : public FVQMatchTest
{
protected:
    // A power of two has an exact float value: eight additions of 0.03125 give 0.25 without
    // rounding. With a step such as 1/30 a case placed right on the minimum time could fall to
    // either side.
    static constexpr float FrameSeconds = 1.0f / 32.0f;

    void SetUp() override
    {
        FVQMatchTest::SetUp();
        Loop.SetFixedDeltaSeconds(FrameSeconds);
        // The loop is given the address of the fixture's own source, so events that a test queues
        // later still reach it.
        Loop.SetInputSource(&Input);
    }

    // Modality and widget class are set after the spawn but before the first show, which is when
    // the widget is made. The hide keys, in contrast, are already fixed by the spawn. Listening to
    // the hidden event is what adds "hidden self" to the marker's log.
    AVQPopupTestMarker* SpawnMarker(bool bModal, UClass* WidgetClass = UVQPopupTestWidget::StaticClass()) const
    {
        AVQPopupTestMarker* Marker = World()->SpawnActor<AVQPopupTestMarker>();
        Marker->IsModal = bModal;
        Marker->WidgetClass = WidgetClass;
        Marker->ListenToHiddenEvent();
        return Marker;
    }

    // Null until the marker has been shown once, and also when its widget is of another class.
    static UVQPopupTestWidget* TestWidgetOf(const AVQPopupMessageTemplate* Marker)
    {
        return Cast<UVQPopupTestWidget>(Marker->GetWidget());
    }

    // The state that has been asked for but not yet entered; "None" means no request is open.
    // Tests read it between a show or hide and the next frame, and MatchState() after that frame.
    std::string PendingMatchState() const { return U8(Mode()->PendingInGameState.ToString()); }

    // Queues a key event for the frame that many frames from now (1: the next frame).
    void QueueKey(int32 FramesFromNow, const FKey& Key, EInputEvent Event)
    {
        // The offset counts from the moment of this call, so queue before ticking. With the frame
        // count at 100, an offset of 1 means frame 101, the one that the next TickFrames(1) runs.
        Input.AddKeyEvent(Loop.GetFrameCount() + FramesFromNow, Key, Event);
    }

    // Presses Key in the next frame and releases it in the frame FramesToRelease from now (at least 2).
    void PressAndRelease(const FKey& Key, int32 FramesToRelease)
    {
        // Both events are queued at once. A following TickFrames(FramesToRelease) therefore ends
        // with the very frame of the release, and the caller can check its effect directly.
        QueueKey(1, Key, IE_Pressed);
        QueueKey(FramesToRelease, Key, IE_Released);
    }

    FScriptedInputSource Input;
};

using PopupMessageTest = FVQPopupTest;

TEST_F(PopupMessageTest, AMarkerStartsHiddenWithThePlainWidgetClassAndTicks)
{
    PlayMap();
    AVQPopupMessageTemplate* Marker = World()->SpawnActor<AVQPopupMessageTemplate>();
    EXPECT_FALSE(Marker->GetIsMessageShown());
    EXPECT_EQ(Marker->GetWidget(), nullptr);
    EXPECT_EQ(*Marker->WidgetClass, UVQPopupMessageWidget::StaticClass());
    EXPECT_FALSE(Marker->IsModal);
    // The frame counts in the key tests rest on this default: 8 frames of 1/32 second reach it and
    // 7 do not.
    EXPECT_EQ(Marker->MinTimeAfterWhichModalMessageCanBeHidden, 0.25f);
    EXPECT_TRUE(Marker->PrimaryActorTick.bCanEverTick);
    EXPECT_TRUE(Marker->GetIsReplicated());

    // The first show makes the widget from WidgetClass and gives it to the game's first local
    // player; until then the marker holds none.
    Marker->ShowMessage();
    ASSERT_NE(Marker->GetWidget(), nullptr);
    EXPECT_EQ(Marker->GetWidget()->GetClass(), UVQPopupMessageWidget::StaticClass());
    EXPECT_TRUE(Marker->GetWidget()->IsInViewport());
    EXPECT_EQ(Marker->GetWidget()->GetOwningLocalPlayer(), GameInstance()->GetFirstGamePlayer());
}

TEST_F(PopupMessageTest, ShowingTwiceShowsOnceAndLaterShowsReuseTheWidget)
{
    PlayMap();
    AVQPopupTestMarker* Marker = SpawnMarker(false);
    Marker->ShowMessage();
    // A show while the message is up must leave no trace: neither the widget's count nor the log
    // may grow.
    Marker->ShowMessage();
    UVQPopupTestWidget* Widget = TestWidgetOf(Marker);
    ASSERT_NE(Widget, nullptr);
    EXPECT_TRUE(Marker->GetIsMessageShown());
    EXPECT_EQ(Widget->Shows, 1);
    EXPECT_TRUE(Widget->IsInViewport());
    EXPECT_EQ(U8Log(Marker->Log), (std::vector<std::string>{"show"}));

    Marker->HideMessage();
    EXPECT_FALSE(Widget->IsInViewport());
    // Off the screen the marker alone keeps the widget through the frames' collections.
    TickFrames(3);
    Marker->ShowMessage();
    // The same pointer together with a count of 2 proves reuse; a new widget would start counting
    // again.
    EXPECT_EQ(Marker->GetWidget(), Widget);
    EXPECT_EQ(Widget->Shows, 2);
    EXPECT_TRUE(Widget->IsInViewport());
    EXPECT_EQ(U8Log(Marker->Log), (std::vector<std::string>{"show", "hide", "hidden self", "show"}));
}

// Covers both ways to be hidden: never shown, where a hide must not even make a widget, and
// already hidden again.
TEST_F(PopupMessageTest, HidingAHiddenMessageDoesNothing)
{
    PlayMap();
    AVQPopupTestMarker* Marker = SpawnMarker(true);
    Marker->HideMessage();
    EXPECT_TRUE(Marker->Log.IsEmpty());
    EXPECT_EQ(Marker->GetWidget(), nullptr);

    Marker->ShowMessage();
    TickFrames(1);
    Marker->HideMessage();
    // Lets the match take up the "Playing" that the first hide asked for. The pending state is
    // then "None" again, so a request from the second hide would show.
    TickFrames(1);
    Marker->HideMessage();
    EXPECT_EQ(TestWidgetOf(Marker)->Hides, 1);
    EXPECT_EQ(U8Log(Marker->Log), (std::vector<std::string>{"show", "hide", "hidden self"}));
    EXPECT_EQ(PendingMatchState(), "None") << "the second hide asks for nothing";
}

TEST_F(PopupMessageTest, AMarkerWithoutAPopupWidgetClassStaysHiddenAndAsksForNothing)
{
    PlayMap();
    struct FCase
    {
        const char* Name;
        UClass* WidgetClass;
    };
    const FCase Cases[] = {
        {"no class", nullptr},
        {"another user widget", UVQInGameWidget::StaticClass()},
        {"not a widget", AVQPopupTestMarker::StaticClass()},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        // The marker is modal so that a show which went ahead by mistake would also be seen as a
        // pending "Pause".
        AVQPopupTestMarker* Marker = SpawnMarker(true, Case.WidgetClass);
        Marker->ShowMessage();
        EXPECT_FALSE(Marker->GetIsMessageShown());
        EXPECT_EQ(Marker->GetWidget(), nullptr);
        EXPECT_TRUE(Marker->Log.IsEmpty());
        EXPECT_EQ(PendingMatchState(), "None");
    }
}

// Putting the widget on the viewport is part of the default show, not of the marker's work. The
// marker still counts as shown when a widget's own show leaves that out.
TEST_F(PopupMessageTest, AWidgetThatReplacesTheDefaultShowIsNotPutOnTheViewport)
{
    PlayMap();
    AVQPopupTestMarker* Marker = SpawnMarker(false, UVQPopupTestOwnShowWidget::StaticClass());
    Marker->ShowMessage();
    const UVQPopupTestOwnShowWidget* Widget = Cast<UVQPopupTestOwnShowWidget>(Marker->GetWidget());
    ASSERT_NE(Widget, nullptr);
    EXPECT_EQ(Widget->Shows, 1);
    EXPECT_TRUE(Marker->GetIsMessageShown());
    EXPECT_FALSE(Widget->IsInViewport());
}

TEST_F(PopupMessageTest, TheTutorialMarkerIsModalAndHandsItsLinesToTheWidgetOnEveryShow)
{
    PlayMap();
    AVQPopupMessage_Tutorial* Marker = World()->SpawnActor<AVQPopupMessage_Tutorial>();
    EXPECT_TRUE(Marker->IsModal);
    EXPECT_EQ(*Marker->WidgetClass, UVQPopupMessageWidget_Tutorial::StaticClass());
    Marker->MessageLines = {FText::FromString(TEXT("Fly up")), FText::FromString(TEXT("Land softly"))};
    Marker->ShowMessage();
    UVQPopupMessageWidget_Tutorial* Widget = Cast<UVQPopupMessageWidget_Tutorial>(Marker->GetWidget());
    ASSERT_NE(Widget, nullptr);
    EXPECT_EQ(U8Lines(Widget->MessageLines), (std::vector<std::string>{"Fly up", "Land softly"}));
    EXPECT_TRUE(Widget->IsInViewport());
    EXPECT_EQ(PendingMatchState(), "Pause");

    Marker->HideMessage();
    Marker->MessageLines = {FText::FromString(TEXT("Deliver the cargo"))};
    // An extra line in the widget tells replacing from appending: the next show must leave just
    // "Deliver the cargo", with neither the old lines nor this one.
    Widget->MessageLines.Add(FText::FromString(TEXT("stale")));
    Marker->ShowMessage();
    EXPECT_EQ(Marker->GetWidget(), Widget);
    EXPECT_EQ(U8Lines(Widget->MessageLines), (std::vector<std::string>{"Deliver the cargo"}));
}

// The tutorial marker does not insist on the tutorial widget. With another popup widget the lines
// have nowhere to go, and the show goes ahead all the same.
TEST_F(PopupMessageTest, ATutorialMarkerWithThePlainWidgetShowsItWithoutLines)
{
    PlayMap();
    AVQPopupMessage_Tutorial* Marker = World()->SpawnActor<AVQPopupMessage_Tutorial>();
    Marker->WidgetClass = UVQPopupMessageWidget::StaticClass();
    Marker->MessageLines = {FText::FromString(TEXT("Fly up"))};
    Marker->ShowMessage();
    ASSERT_NE(Marker->GetWidget(), nullptr);
    EXPECT_EQ(Marker->GetWidget()->GetClass(), UVQPopupMessageWidget::StaticClass());
    EXPECT_TRUE(Marker->GetIsMessageShown());
    EXPECT_TRUE(Marker->GetWidget()->IsInViewport());
}

TEST_F(PopupMessageTest, AModalMessageShownInWarmupPausesAndItsHideStartsPlay)
{
    PlayMap();
    ASSERT_EQ(MatchState(), "Warmup");
    AVQPopupTestMarker* Marker = SpawnMarker(true);
    Marker->ShowMessage();
    EXPECT_EQ(PendingMatchState(), "Pause");
    TickFrames(1);
    EXPECT_EQ(MatchState(), "Pause");

    // Once the pause has begun, hiding asks for "Playing" and not for the state before it, so
    // dismissing a message in "Warmup" starts the match.
    Marker->HideMessage();
    EXPECT_EQ(PendingMatchState(), "Playing");
    TickFrames(1);
    EXPECT_EQ(MatchState(), "Playing");
}

TEST_F(PopupMessageTest, AModalMessageShownDuringAPauseResumesPlayWhenHidden)
{
    PlayWithCraft();
    // The pause comes from the game mode, not from the marker. Hiding the message ends it
    // nevertheless: what counts is that the match is in "Pause", not who asked for it.
    Mode()->GotoInGameState(VQInGameState::Pause);
    TickFrames(1);
    ASSERT_EQ(MatchState(), "Pause");
    AVQPopupTestMarker* Marker = SpawnMarker(true);
    Marker->ShowMessage();
    TickFrames(2);
    EXPECT_EQ(MatchState(), "Pause");
    Marker->HideMessage();
    EXPECT_EQ(PendingMatchState(), "Playing");
    TickFrames(1);
    EXPECT_EQ(MatchState(), "Playing");
}

TEST_F(PopupMessageTest, ANonModalMessageAsksForNoStateAndIgnoresTheHideKeys)
{
    PlayWithCraft();
    AVQPopupTestMarker* Marker = SpawnMarker(false);
    Marker->ShowMessage();
    EXPECT_EQ(PendingMatchState(), "None");
    // The release falls in frame 12, after 0.375 seconds, when a modal message would be hidden.
    // The message staying is thus due to the marker not being modal, not to an early key.
    PressAndRelease(EKeys::SpaceBar, 12);
    TickFrames(14);
    EXPECT_TRUE(Marker->GetIsMessageShown());
    EXPECT_EQ(MatchState(), "Playing");
    EXPECT_NEAR(Marker->GetElapsedTimeSinceMessageIsShown(), 14 * FrameSeconds, 1e-5f) << "counted all the same";

    Marker->HideMessage();
    EXPECT_EQ(PendingMatchState(), "None");
}

TEST_F(PopupMessageTest, WithoutAnInGameModeAModalMessageShowsAndHidesOnly)
{
    ASSERT_EQ(Boot(), 0);
    TickFrames(1);
    ASSERT_EQ(Cast<AVQInGameMode>(World()->GetAuthGameMode()), nullptr);
    // The cast above would also give null if there were no game mode at all; this check rules that
    // out.
    ASSERT_NE(World()->GetAuthGameMode(), nullptr);
    AVQPopupTestMarker* Marker = SpawnMarker(true);
    Marker->ShowMessage();
    EXPECT_TRUE(TestWidgetOf(Marker)->IsInViewport());
    PressAndRelease(EKeys::SpaceBar, 10);
    TickFrames(10);
    EXPECT_FALSE(Marker->GetIsMessageShown()) << "the keys still hide it";
    EXPECT_FALSE(TestWidgetOf(Marker)->IsInViewport());
}

// ---- A whole match ----

TEST_F(PopupMessageTest, AModalMessageFreezesTheMatchAndItsHideResumesIt)
{
    AVQMatchTestCraft* Craft = PlayWithCraft();
    ASSERT_NE(Craft, nullptr);
    AVQPopupTestMarker* Marker = SpawnMarker(true);
    Marker->ShowMessage();
    TickFrames(1);
    EXPECT_EQ(MatchState(), "Pause");
    EXPECT_TRUE(Craft->IsUnmovableAndIndestructibleAndIgnoringInput);
    // Read when the pause has already begun, so the exact comparison four frames later is not
    // disturbed by the frame that entered it.
    const float Remaining = State()->GetRemainingGameTimeSeconds();
    TickFrames(4);
    EXPECT_EQ(State()->GetRemainingGameTimeSeconds(), Remaining) << "the clock stops";

    // Frames spent in the pause count towards the minimum time. Five have passed since the show
    // and the release comes eight later, so 13 frames, about 0.41 seconds, are on the clock.
    PressAndRelease(EKeys::SpaceBar, 8);
    TickFrames(8);
    EXPECT_FALSE(Marker->GetIsMessageShown());
    // The release hides the message and asks for "Playing" within its frame, but the match enters
    // that state one frame later. Another frame is then needed before the clock has visibly run
    // down.
    TickFrames(1);
    EXPECT_EQ(MatchState(), "Playing");
    EXPECT_FALSE(Craft->IsUnmovableAndIndestructibleAndIgnoringInput);
    TickFrames(1);
    EXPECT_LT(State()->GetRemainingGameTimeSeconds(), Remaining);
}

// Modal or not, a message still shown when the match ends is hidden, and the end holds.
class PopupMessageMatchEndTest : public FVQPopupTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(PopupMessageMatchEndTest, AMatchThatEndsWhileAMessageIsShownEndsAndHidesIt)
{
    PlayWithCraft();
    AVQPopupTestMarker* Marker = SpawnMarker(GetParam());
    // Shown in the frame in which the player wins at the map exit: the pause has not begun yet.
    Marker->ShowMessage();
    Controller()->PendingInGamePlayerState = VQInGamePlayerState::Won;
    Controller()->MoveToPendingInGamePlayerState();
    // For the modal marker this replaces the "Pause" that its show has just asked for. No frame
    // may run in between, or the pause would begin first.
    Mode()->GotoInGameState(VQInGameState::Ended);
    TickFrames(1);
    EXPECT_EQ(MatchState(), "Ended");
    EXPECT_FALSE(Marker->GetIsMessageShown());
    EXPECT_FALSE(TestWidgetOf(Marker)->IsInViewport());
    EXPECT_EQ(U8Log(Marker->Log), (std::vector<std::string>{"show", "hide", "hidden self"}));
    EXPECT_TRUE(UserFileExists("highscores.json")) << "the winner is recorded";
    // Hiding a modal message can ask for "Playing". The extra frames would bring out such a
    // request, which must not restart the ended match.
    TickFrames(3);
    EXPECT_EQ(MatchState(), "Ended");
    EXPECT_EQ(PlayerInGameState(), "Won");
}

// Bool() runs the test with false and true. The lambda names the runs "NotModal" and "Modal" in
// place of bare indices.
INSTANTIATE_TEST_SUITE_P(Markers, PopupMessageMatchEndTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& Info)
                         { return std::string(Info.param ? "Modal" : "NotModal"); });

TEST_F(PopupMessageTest, AModalMessageShownAfterTheMatchWasAskedToEndKeepsTheEnd)
{
    PlayWithCraft();
    AVQPopupTestMarker* Marker = SpawnMarker(true);
    Mode()->GotoInGameState(VQInGameState::Ended);
    // The reverse order of the test before: here the end is already pending, and the show must not
    // put "Pause" in its place.
    Marker->ShowMessage();
    EXPECT_TRUE(Marker->GetIsMessageShown());
    EXPECT_EQ(PendingMatchState(), "Ended");
    TickFrames(1);
    EXPECT_EQ(MatchState(), "Ended");
    EXPECT_FALSE(Marker->GetIsMessageShown()) << "hidden by the end of the match";

    // Shown and hidden once the match has ended: the match stays over.
    Marker->ShowMessage();
    // Showing still works in an ended match, but it no longer asks for a pause. The key below then
    // hides the message without asking for "Playing".
    EXPECT_EQ(PendingMatchState(), "None");
    PressAndRelease(EKeys::SpaceBar, 9);
    TickFrames(9);
    EXPECT_FALSE(Marker->GetIsMessageShown());
    EXPECT_EQ(PendingMatchState(), "None");
    TickFrames(2);
    EXPECT_EQ(MatchState(), "Ended");
}

TEST_F(PopupMessageTest, HidingAModalMessageResumesPlayOnlyFromThePause)
{
    AVQMatchTestCraft* Craft = PlayWithCraft();
    AVQPopupTestMarker* Marker = SpawnMarker(true);
    Marker->ShowMessage();
    TickFrames(1);
    ASSERT_EQ(MatchState(), "Pause");
    // A script ends the paused match; the message is dismissed afterwards.
    Mode()->GotoInGameState(VQInGameState::Ended);
    TickFrames(1);
    ASSERT_EQ(MatchState(), "Ended");
    // A hide that asked for "Playing" whatever the match state would revive the match here and
    // release the crafts. The two frames below give such a request time to take effect.
    Marker->HideMessage();
    EXPECT_EQ(PendingMatchState(), "None");
    TickFrames(2);
    EXPECT_EQ(MatchState(), "Ended");
    EXPECT_TRUE(Craft->IsUnmovableAndIndestructibleAndIgnoringInput) << "the crafts stay frozen";
}

// A modal message shown and hidden in one frame, before the match enters the pause: the pause request is
// taken back and the request it replaced stands.
struct FWithdrawnPauseCase
{
    const char* Name;
    // Spawning in "Warmup" asks for "Playing".
    bool bSpawnCraft;
    // The match state two frames after the show and hide.
    const char* ExpectedState;
};

// The test library finds this overload through the struct's namespace and prints the name; without
// it a failure would show the struct as raw bytes.
void PrintTo(const FWithdrawnPauseCase& Case, std::ostream* Stream)
{
    *Stream << Case.Name;
}

class PopupMessageWithdrawnPauseTest : public FVQPopupTest, public ::testing::WithParamInterface<FWithdrawnPauseCase>
{
};

// In the "SpawnInWarmup" row the pending state goes from "Playing" to "Pause" and back to
// "Playing", which the match then enters. In the "Warmup" row nothing was pending before, so the
// match stays where it was. A frame between show and hide would let the pause begin, and the hide
// would then ask for "Playing" in both rows.
TEST_P(PopupMessageWithdrawnPauseTest, HidingBeforeThePauseBeginsTakesBackOnlyThePauseRequest)
{
    PlayMap();
    if (GetParam().bSpawnCraft)
    {
        ASSERT_NE(SpawnCraft(), nullptr);
    }
    AVQPopupTestMarker* Marker = SpawnMarker(true);
    Marker->ShowMessage();
    Marker->HideMessage();
    TickFrames(2);
    EXPECT_EQ(MatchState(), GetParam().ExpectedState);
}

INSTANTIATE_TEST_SUITE_P(Requests, PopupMessageWithdrawnPauseTest,
                         ::testing::Values(FWithdrawnPauseCase{"Warmup", false, "Warmup"},
                                           FWithdrawnPauseCase{"SpawnInWarmup", true, "Playing"}),
                         [](const ::testing::TestParamInfo<FWithdrawnPauseCase>& Info)
                         { return std::string(Info.param.Name); });

// ---- Hide keys ----

TEST_F(PopupMessageTest, AModalMessageHidesOnAReleaseOnlyAfterItsMinimumTime)
{
    PlayMap();
    struct FCase
    {
        int32 FramesToRelease;
        bool bHides;
    };
    // At 1/32 second a frame, the releases come after 0.09375, 0.21875, 0.25 and 0.375 seconds.
    // The 8-frame row fixes the comparison as "at least": a release exactly at the minimum hides
    // the message.
    const FCase Cases[] = {
        {3, false},  // about 0.1 seconds
        {7, false},
        {8, true},   // exactly the minimum
        {12, true},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.FramesToRelease);
        AVQPopupTestMarker* Marker = SpawnMarker(true);
        Marker->ShowMessage();
        PressAndRelease(EKeys::SpaceBar, Case.FramesToRelease);
        TickFrames(Case.FramesToRelease);
        EXPECT_EQ(Marker->GetIsMessageShown(), !Case.bHides);
        // Takes the 3-frame row to 13 frames, well past the minimum. The early release must not be
        // remembered and acted on once the time is up.
        TickFrames(10);
        EXPECT_EQ(Marker->GetIsMessageShown(), !Case.bHides) << "a release counts only in its frame";
        // Needed for the rows whose message is still up: the marker stays in the world, and its
        // message must not be open during the next row. For a message that is already hidden this
        // does nothing.
        Marker->HideMessage();
        TickFrames(1);
    }
}

TEST_F(PopupMessageTest, EveryShowStartsTheMinimumTimeAgain)
{
    PlayMap();
    AVQPopupTestMarker* Marker = SpawnMarker(true);
    Marker->ShowMessage();
    TickFrames(12);
    // Hidden and shown again without a frame in between, so the zero below can come from the new
    // show alone. The first show had already reached 12 frames, or 0.375 seconds.
    Marker->HideMessage();
    Marker->ShowMessage();
    EXPECT_EQ(Marker->GetElapsedTimeSinceMessageIsShown(), 0.0f);
    // Released 0.125 seconds into the new show: too early, however long the first show was up.
    PressAndRelease(EKeys::SpaceBar, 4);
    TickFrames(4);
    EXPECT_TRUE(Marker->GetIsMessageShown());
    // Four more frames make eight since the second show, exactly 0.25 seconds, so this release
    // counts.
    PressAndRelease(EKeys::SpaceBar, 4);
    TickFrames(4);
    EXPECT_FALSE(Marker->GetIsMessageShown());
}

TEST_F(PopupMessageTest, TheHideKeysAreTakenOnceWhenTheMarkerIsMade)
{
    PlayMap();
    // This match's input configuration binds no key to "Respawn": the marker has the fallback pair.
    AVQPopupTestMarker* Marker = SpawnMarker(true);
    // Rebound afterwards: the marker keeps the keys it was made with.
    Game()->GetInputManagerSingleton()->GetBindingForKeyboard(FName(TEXT("Respawn")))->Key = EKeys::Enter;
    EXPECT_EQ(U8Keys(Marker->GetHideMessageKeys()),
              (std::vector<std::string>{"SpaceBar", "Gamepad_FaceButton_Bottom"}));
    Marker->ShowMessage();
    PressAndRelease(EKeys::Enter, 9);
    TickFrames(9);
    EXPECT_TRUE(Marker->GetIsMessageShown());
    // By this release 11 frames have passed since the show. The old key works although "Respawn"
    // is now on Enter.
    PressAndRelease(EKeys::SpaceBar, 2);
    TickFrames(2);
    EXPECT_FALSE(Marker->GetIsMessageShown());

    // One key, not three: the fallback pair stands in for missing bindings and is not added to
    // existing ones.
    EXPECT_EQ(U8Keys(SpawnMarker(true)->GetHideMessageKeys()), (std::vector<std::string>{"Enter"}))
        << "a marker made later takes the new binding";
}

TEST_F(PopupMessageTest, AHeldKeyDoesNotHideTheMessageButItsReleaseDoes)
{
    PlayMap();
    AVQPopupTestMarker* Marker = SpawnMarker(true);
    Marker->ShowMessage();
    // Pressed in frame 10, past the minimum time, and held for the ten frames after. Neither the
    // press nor the holding may hide the message, so the release in frame 21 is what does.
    QueueKey(10, EKeys::Gamepad_FaceButton_Bottom, IE_Pressed);
    TickFrames(20);
    EXPECT_TRUE(Marker->GetIsMessageShown());
    QueueKey(1, EKeys::Gamepad_FaceButton_Bottom, IE_Released);
    TickFrames(1);
    EXPECT_FALSE(Marker->GetIsMessageShown());
    EXPECT_EQ(U8Log(Marker->Log), (std::vector<std::string>{"show", "hide", "hidden self"}));
}

TEST_F(PopupMessageTest, AKeyOutsideTheHideKeysDoesNotHideTheMessage)
{
    PlayMap();
    AVQPopupTestMarker* Marker = SpawnMarker(true);
    Marker->ShowMessage();
    // Released after 0.3125 seconds, late enough for a hide key, so the key itself is the reason
    // that nothing happens.
    PressAndRelease(EKeys::Enter, 10);
    TickFrames(12);
    EXPECT_TRUE(Marker->GetIsMessageShown());
}

// The engine's plain local player in place of the game's: the markers find no local player of the game.
class PopupMessagePlainLocalPlayerTest : public FVQPopupTest
{
protected:
    std::string EngineIni() const override
    {
        std::string Ini = FVQPopupTest::EngineIni();
        const std::string GameLocalPlayer = "/Script/Velquin.VQLocalPlayer";
        // Depends on the base text naming the game's class. If it did not, find would return npos
        // and replace would throw, so the test could not quietly run with the game's own local
        // player.
        Ini.replace(Ini.find(GameLocalPlayer), GameLocalPlayer.size(), "/Script/Engine.LocalPlayer");
        return Ini;
    }
};

TEST_F(PopupMessagePlainLocalPlayerTest, WithoutTheGamesLocalPlayerNoKeyHidesAModalMessage)
{
    PlayMap();
    ASSERT_NE(Controller(), nullptr);
    AVQPopupTestMarker* Marker = SpawnMarker(true);
    Marker->ShowMessage();
    PressAndRelease(EKeys::SpaceBar, 10);
    TickFrames(10);
    // Proves that the release did arrive in this frame. The message stays because the marker finds
    // no local player of the game, not because the key was lost.
    EXPECT_TRUE(Controller()->WasInputKeyJustReleased(EKeys::SpaceBar));
    EXPECT_TRUE(Marker->GetIsMessageShown());
}

using PopupMessageBareWorldTest = FVQTestWorld;

TEST_F(PopupMessageBareWorldTest, WithoutTheGamesGameInstanceTheHideKeysAreTheFallbackPair)
{
    // There is no input manager to ask in this world. The marker has its keys from the spawn,
    // without ever being shown.
    const AVQPopupMessageTemplate* Marker = Spawn<AVQPopupMessageTemplate>();
    EXPECT_EQ(U8Keys(Marker->GetHideMessageKeys()),
              (std::vector<std::string>{"SpaceBar", "Gamepad_FaceButton_Bottom"}));
}

// The hide keys built from the "Respawn" mappings of the game's input configuration.
struct FHideKeysCase
{
    const char* Name;
    std::vector<std::string> RespawnKeys;
    // Compared in order: keyboard keys first, then gamepad keys, both in the order of the
    // configuration.
    std::vector<std::string> ExpectedHideKeys;
};

void PrintTo(const FHideKeysCase& Case, std::ostream* Stream)
{
    *Stream << Case.Name;
}

class PopupMessageHideKeysTest : public FVQPopupTest, public ::testing::WithParamInterface<FHideKeysCase>
{
protected:
    void SetUp() override
    {
        FVQPopupTest::SetUp();
        // The "Suicide" line is there in all cases. It keeps a mapping in the file when "Respawn"
        // has none, and BackSpace must not turn up among the hide keys.
        std::string Ini = "[/Script/Engine.InputSettings]\n"
                          "+ActionMappings=(ActionName=\"Suicide\",Key=BackSpace)\n";
        for (const std::string& Key : GetParam().RespawnKeys)
        {
            Ini += "+ActionMappings=(ActionName=\"Respawn\",Key=" + Key + ")\n";
        }
        // Has to be written before the test body calls PlayMap, because the marker's keys come
        // from the bindings that the running game has loaded.
        WriteGameFile("Config/DefaultInput.ini", Ini);
    }
};

TEST_P(PopupMessageHideKeysTest, TheKeysComeFromTheRespawnBindingsAndEachHidesTheMessage)
{
    PlayMap();
    AVQPopupTestMarker* Marker = SpawnMarker(true);
    EXPECT_EQ(U8Keys(Marker->GetHideMessageKeys()), GetParam().ExpectedHideKeys);
    for (const std::string& Name : GetParam().ExpectedHideKeys)
    {
        SCOPED_TRACE(Name);
        // One marker is shown anew for each key, which restarts its minimum time. The release in
        // frame 9, after about 0.28 seconds, is therefore late enough in each round.
        Marker->ShowMessage();
        PressAndRelease(FKey(FName(FString(Name.c_str()))), 9);
        TickFrames(9);
        EXPECT_FALSE(Marker->GetIsMessageShown());
    }
}

// "FourKeysKeyboardFirst" shows the sorting: Right, Enter, Left, E becomes Enter, E, Right, Left.
// "GamepadOnly" shows that one bound key is enough to keep the fallback out, so no keyboard key is
// added. The first case expects the same pair as the fallback, so it is the other bound cases that
// prove the keys come from the file.
INSTANTIATE_TEST_SUITE_P(
    Bindings, PopupMessageHideKeysTest,
    ::testing::Values(
        FHideKeysCase{"KeyboardAndGamepad", {"SpaceBar", "Gamepad_FaceButton_Bottom"},
                      {"SpaceBar", "Gamepad_FaceButton_Bottom"}},
        FHideKeysCase{"KeyboardAlternativeKey", {"SpaceBar", "Enter", "Gamepad_FaceButton_Bottom"},
                      {"SpaceBar", "Enter", "Gamepad_FaceButton_Bottom"}},
        FHideKeysCase{"FourKeysKeyboardFirst", {"Gamepad_FaceButton_Right", "Enter", "Gamepad_FaceButton_Left", "E"},
                      {"Enter", "E", "Gamepad_FaceButton_Right", "Gamepad_FaceButton_Left"}},
        FHideKeysCase{"GamepadOnly", {"Gamepad_FaceButton_Right"}, {"Gamepad_FaceButton_Right"}},
        FHideKeysCase{"NoRespawnBinding", {}, {"SpaceBar", "Gamepad_FaceButton_Bottom"}}),
    [](const ::testing::TestParamInfo<FHideKeysCase>& Info) { return std::string(Info.param.Name); });
