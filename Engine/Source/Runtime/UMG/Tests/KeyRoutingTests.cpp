// Keys through the viewport's widget layer: the preview pass from the outermost widget down to the focused
// one, then the bubbling pass back up; a handled key stops there and never reaches the game, an unhandled one
// (and every key while no shown widget has focus) reaches the player's input.

#include "Components/CanvasPanel.h"
#include "UMGTestFixture.h"

namespace
{
// Starts each test with Menu on the viewport, Inner inside it holding the focus, and an empty log.
// The focus path is therefore Menu, then Inner, on the way down and the reverse on the way up.
class KeyRouting : public FUMGTest
{
protected:
    void SetUp() override
    {
        FUMGTest::SetUp();
        Menu = MakeWidget<UTestLayoutWidget>(TEXT("Menu"));
        Menu->AddToViewport();
        Inner = Menu->GetInner();
        ASSERT_NE(Inner, nullptr);
        // This has to follow AddToViewport, because focus is refused to a widget that is not on
        // screen.
        Inner->SetKeyboardFocus();
        FWidgetTestLog::Get().Empty();
    }

    // One frame with Key pressed: answers whether the game saw the press.
    bool PressReachesGame(const FKey& Key)
    {
        // NextFrame is the frame count plus one, so the press is scripted for exactly the frame
        // that TickFrames(1) runs. The controller has to be asked right after it, since a key
        // counts as just pressed for one frame only.
        Source.PressKey(NextFrame(), Key);
        TickFrames(1);
        return Controller->WasInputKeyJustPressed(Key);
    }

    // Each half is filtered from the log on its own, so the text shows the order within a pass.
    // With no key routed to a widget it is just " | ".
    std::string Keys() const { return FWidgetTestLog::Joined(TEXT("Preview")) + " | " + KeyDowns(); }
    static std::string KeyDowns() { return FWidgetTestLog::Joined(TEXT("KeyDown")); }

    UTestLayoutWidget* Menu = nullptr;
    UTestLogWidget* Inner = nullptr;
};
}

TEST_F(KeyRouting, PreviewRunsDownToTheFocusedWidgetThenTheKeyBubblesUp)
{
    ASSERT_TRUE(Inner->HasKeyboardFocus());
    EXPECT_TRUE(PressReachesGame(EKeys::Escape));
    // Four steps for one key: Menu and Inner preview it, then Inner and Menu get the key-down.
    // Nobody handles it, so the game sees it too.
    EXPECT_EQ(Keys(), "Preview Menu Escape, Preview Inner Escape | KeyDown Inner Escape, KeyDown Menu Escape");
}

TEST_F(KeyRouting, AHandledKeyStopsWhereItIsHandledAndNeverReachesTheGame)
{
    struct FCase
    {
        // Names the handler and also selects it: the first word picks the list to fill (preview or
        // key-down), the last word picks the widget.
        const char* HandledBy;
        std::string ExpectedRoute;
    };
    // The rows follow the route, so each one lets the key travel one step further than the row
    // before. Handling in a preview leaves the key-down half empty.
    const FCase Cases[] = {
        {"Preview Menu", "Preview Menu Escape | "},
        {"Preview Inner", "Preview Menu Escape, Preview Inner Escape | "},
        {"KeyDown Inner", "Preview Menu Escape, Preview Inner Escape | KeyDown Inner Escape"},
        {"KeyDown Menu", "Preview Menu Escape, Preview Inner Escape | KeyDown Inner Escape, KeyDown Menu Escape"},
    };
    for (const FCase& Case : Cases)
    {
        // Both widgets serve all rows, so the lists of the previous row have to be emptied or its
        // handler would stop the key again. The cast gives both list elements one type.
        for (UTestLogWidget* Widget : {static_cast<UTestLogWidget*>(Menu), Inner})
        {
            Widget->PreviewHandledKeys.Empty();
            Widget->KeyDownHandledKeys.Empty();
        }
        const std::string HandledBy = Case.HandledBy;
        UTestLogWidget* Handler = HandledBy.ends_with("Menu") ? static_cast<UTestLogWidget*>(Menu) : Inner;
        (HandledBy.starts_with("Preview") ? Handler->PreviewHandledKeys : Handler->KeyDownHandledKeys)
            .Add(EKeys::Escape);
        FWidgetTestLog::Get().Empty();

        EXPECT_FALSE(PressReachesGame(EKeys::Escape)) << Case.HandledBy;
        EXPECT_EQ(Keys(), Case.ExpectedRoute) << Case.HandledBy;
        // The release is not handled and lets the game forget nothing it never saw.
        Source.ReleaseKey(NextFrame(), EKeys::Escape);
        // Runs the release in a frame of its own, so that the next row's press starts from a key
        // that is up.
        TickFrames(1);
    }
}

TEST_F(KeyRouting, WithoutAShownFocusedWidgetKeysGoStraightToTheGame)
{
    struct FCase
    {
        const char* Name;
        std::function<void()> Arrange;
    };
    const FCase Cases[] = {
        {"focus cleared", [this] { Layer()->SetFocusedWidget(nullptr); }},
        {"focused widget hidden", [this] { Inner->SetVisibility(ESlateVisibility::Hidden); }},
        {"outer widget collapsed", [this] { Menu->SetVisibility(ESlateVisibility::Collapsed); }},
        {"focused widget off screen", [this] { Menu->RemoveFromViewport(); }},
    };
    for (const FCase& Case : Cases)
    {
        // Undoes what the previous row arranged. Menu has to be on screen before Inner asks for
        // the focus; adding it while it is still there changes nothing.
        Menu->AddToViewport();
        Menu->SetVisibility(ESlateVisibility::Visible);
        Inner->SetVisibility(ESlateVisibility::Visible);
        Inner->SetKeyboardFocus();
        Case.Arrange();
        // Emptied after Arrange, as taking Menu off the screen writes entries of its own.
        FWidgetTestLog::Get().Empty();
        EXPECT_TRUE(PressReachesGame(EKeys::Escape)) << Case.Name;
        EXPECT_EQ(Keys(), " | ") << Case.Name;
        Source.ReleaseKey(NextFrame(), EKeys::Escape);
        TickFrames(1);
    }
}

TEST_F(KeyRouting, FocusRestsOnlyOnShownWidgetsThatSupportIt)
{
    UTestLogWidget* Loose = MakeWidget(TEXT("Loose"));
    // A refused request leaves the focus where it was, so Inner keeps it here and again when Menu
    // does not support focus.
    Loose->SetKeyboardFocus();
    EXPECT_FALSE(Loose->HasKeyboardFocus()) << "not on screen";
    EXPECT_TRUE(Inner->HasKeyboardFocus());

    Menu->GetCanvas()->SetKeyboardFocus();
    EXPECT_FALSE(Menu->GetCanvas()->HasKeyboardFocus()) << "a panel takes no focus";

    Menu->bSupportsKeyboardFocus = false;
    Menu->SetKeyboardFocus();
    EXPECT_FALSE(Menu->HasKeyboardFocus());
    EXPECT_TRUE(Inner->HasKeyboardFocus());

    Menu->bSupportsKeyboardFocus = true;
    // Now the request is granted and the focus moves from Inner to Menu. The route ends at the
    // focused widget, so Inner, which lies below it, gets neither the preview nor the key-down.
    Menu->SetUserFocus(Controller);
    EXPECT_TRUE(Menu->HasKeyboardFocus());
    EXPECT_FALSE(Inner->HasKeyboardFocus());
    EXPECT_TRUE(PressReachesGame(EKeys::Enter));
    EXPECT_EQ(Keys(), "Preview Menu Enter | KeyDown Menu Enter");
}

TEST_F(KeyRouting, RepeatsCarryTheirFlagAndReleasesBubbleAsKeyUp)
{
    // Only the key-up is handled: the press and the repeat still bubble on to Menu, while the
    // release stops at Inner.
    Inner->KeyUpHandledKeys.Add(EKeys::Escape);
    Source.PressKey(NextFrame(), EKeys::Escape);
    Source.AddKeyEvent(NextFrame(), EKeys::Escape, IE_Repeat);
    Source.ReleaseKey(NextFrame(), EKeys::Escape);
    // NextFrame does not move until a frame has run, so the press, the repeat and the release all
    // arrive in this one frame, in the order they were scripted.
    TickFrames(1);
    EXPECT_EQ(KeyDowns(), "KeyDown Inner Escape, KeyDown Menu Escape, KeyDown Inner Escape repeat, "
                          "KeyDown Menu Escape repeat");
    EXPECT_EQ(FWidgetTestLog::Joined(TEXT("KeyUp")), "KeyUp Inner Escape");
}

TEST_F(KeyRouting, MouseButtonsAndAxesAreNoKeyEventsForTheFocusedWidget)
{
    // Inner would handle both keys in its preview if they were routed as key events, so the game
    // seeing the button shows that they were not. Inner would handle the button as a mouse press
    // as well, but no mouse position was given and so no widget is hit.
    Inner->PreviewHandledKeys = {EKeys::LeftMouseButton, EKeys::Gamepad_LeftX};
    Inner->MouseHandledButtons = {EKeys::LeftMouseButton};
    EXPECT_TRUE(PressReachesGame(EKeys::LeftMouseButton));
    Source.AddAxis(NextFrame(), EKeys::Gamepad_LeftX, 1.0f);
    TickFrames(1);
    EXPECT_EQ(Keys(), " | ");
    EXPECT_EQ(FWidgetTestLog::Joined(TEXT("Mouse")), "") << "no mouse over the viewport";
}
