// Mouse buttons through the viewport's widget layer: the user widgets under the mouse (by the geometry set
// for them) get the press from the innermost up; a handled press never reaches the game, an unhandled one
// does (and the game then holds the mouse capture).

#include "Components/CanvasPanel.h"
#include "Components/VerticalBox.h"
#include "UMGTestFixture.h"

#include <functional>

namespace
{
// Puts Menu on the viewport with geometry set by hand, as hit tests go by the geometry each widget
// was given. The tests click at points chosen from these rectangles, so changing one means
// checking the points as well.
class MouseRouting : public FUMGTest
{
protected:
    void SetUp() override
    {
        FUMGTest::SetUp();
        Menu = MakeWidget<UTestLayoutWidget>(TEXT("Menu"));
        Menu->AddToViewport();
        // The canvas fills the whole 1280 x 720 area, so a press far from the box, such as (600,
        // 600), still finds Menu.
        Menu->GetCanvas()->SetCachedGeometry(FGeometry(FVector2D(0.0f, 0.0f), FVector2D(1280.0f, 720.0f)));
        Menu->GetBox()->SetCachedGeometry(FGeometry(FVector2D(100.0f, 100.0f), FVector2D(200.0f, 100.0f)));
        // The scale of 2 doubles the size: 100 x 25 becomes 200 x 50, so Inner covers x from 100
        // to 300 and y from 100 to 150. The point (299, 149) is just inside and (301, 120) just
        // outside.
        Menu->GetInner()->SetCachedGeometry(FGeometry(FVector2D(100.0f, 100.0f), FVector2D(100.0f, 25.0f), 2.0f));
        FWidgetTestLog::Get().Empty();
    }

    // One frame with the mouse at Point and the left button pressed: whether the game saw the press.
    bool ClickReachesGame(const FVector2D& Point)
    {
        // The position comes before the press in the same frame, so the press is routed with the
        // mouse already at Point.
        Source.SetMousePosition(NextFrame(), Point);
        Source.PressKey(NextFrame(), EKeys::LeftMouseButton);
        TickFrames(1);
        // Read before the release runs, because the next frame would no longer report the button
        // as just pressed.
        const bool bGameSawIt = Controller->WasInputKeyJustPressed(EKeys::LeftMouseButton);
        // The viewport captures the mouse for a press the game gets and must not for one a widget
        // handled, so the two answers have to agree while the button is down.
        EXPECT_EQ(Viewport->HasMouseCapture(), bGameSawIt);
        // Lets the button go again, so that the next click is a new press.
        Source.ReleaseKey(NextFrame(), EKeys::LeftMouseButton);
        TickFrames(1);
        return bGameSawIt;
    }

    static std::string Downs() { return FWidgetTestLog::Joined(TEXT("MouseDown")); }

    UTestLayoutWidget* Menu = nullptr;
};
}

TEST_F(MouseRouting, APressGoesToTheWidgetsUnderTheMouseInnermostFirst)
{
    struct FCase
    {
        const char* Name;
        FVector2D Point;
        // Gets Menu as an argument, so the lambdas in the table need no capture.
        std::function<void(UTestLayoutWidget&)> Arrange;
        std::string ExpectedDowns;
        bool bReachesGame;
    };
    // The visibility rows differ in reach. HitTestInvisible on the box takes Inner out of the
    // route with it, SelfHitTestInvisible takes out the box alone and Inner still gets the press,
    // and a hidden menu leaves no widget to ask. In the row with the point outside Inner, its wish
    // to handle the button has no effect.
    const FCase Cases[] = {
        {"nobody handles it", FVector2D(150.0f, 120.0f), [](UTestLayoutWidget&) {},
         "MouseDown Inner LeftMouseButton, MouseDown Menu LeftMouseButton", true},
        {"the inner widget handles it", FVector2D(299.0f, 149.0f),
         [](UTestLayoutWidget& W) { W.GetInner()->MouseHandledButtons.Add(EKeys::LeftMouseButton); },
         "MouseDown Inner LeftMouseButton", false},
        {"the outer widget handles it", FVector2D(150.0f, 120.0f),
         [](UTestLayoutWidget& W) { W.MouseHandledButtons.Add(EKeys::LeftMouseButton); },
         "MouseDown Inner LeftMouseButton, MouseDown Menu LeftMouseButton", false},
        {"outside the inner widget", FVector2D(301.0f, 120.0f),
         [](UTestLayoutWidget& W) { W.GetInner()->MouseHandledButtons.Add(EKeys::LeftMouseButton); },
         "MouseDown Menu LeftMouseButton", true},
        {"the inner widget is not hit-testable", FVector2D(150.0f, 120.0f),
         [](UTestLayoutWidget& W) { W.GetInner()->SetVisibility(ESlateVisibility::HitTestInvisible); },
         "MouseDown Menu LeftMouseButton", true},
        {"its panel hides it from the mouse", FVector2D(150.0f, 120.0f),
         [](UTestLayoutWidget& W) { W.GetBox()->SetVisibility(ESlateVisibility::HitTestInvisible); },
         "MouseDown Menu LeftMouseButton", true},
        {"its panel only is not hit-testable", FVector2D(150.0f, 120.0f),
         [](UTestLayoutWidget& W) { W.GetBox()->SetVisibility(ESlateVisibility::SelfHitTestInvisible); },
         "MouseDown Inner LeftMouseButton, MouseDown Menu LeftMouseButton", true},
        {"the menu is hidden", FVector2D(150.0f, 120.0f),
         [](UTestLayoutWidget& W) { W.SetVisibility(ESlateVisibility::Hidden); }, "", true},
    };
    for (const FCase& Case : Cases)
    {
        // The rows share one Menu, so handlers and visibility go back to their defaults before
        // Arrange changes them. The box is no log widget and is reset separately below.
        for (UTestLogWidget* Widget : {static_cast<UTestLogWidget*>(Menu), Menu->GetInner()})
        {
            Widget->MouseHandledButtons.Empty();
            Widget->SetVisibility(ESlateVisibility::Visible);
        }
        Menu->GetBox()->SetVisibility(ESlateVisibility::Visible);
        Case.Arrange(*Menu);
        FWidgetTestLog::Get().Empty();
        EXPECT_EQ(ClickReachesGame(Case.Point), Case.bReachesGame) << Case.Name;
        EXPECT_EQ(Downs(), Case.ExpectedDowns) << Case.Name;
    }
}

TEST_F(MouseRouting, TheFrontmostWidgetUnderTheMouseGetsThePressAndTheRelease)
{
    UTestLogWidget* Popup = MakeWidget(TEXT("Popup"));
    // Order 10 puts Popup in front of Menu. It covers x from 120 to 170 and y from 110 to 160, so
    // (130, 120) lies in Popup and in Inner at once.
    Popup->AddToViewport(10);
    Popup->SetCachedGeometry(FGeometry(FVector2D(120.0f, 110.0f), FVector2D(50.0f, 50.0f)));
    Popup->MouseHandledButtons.Add(EKeys::LeftMouseButton);

    EXPECT_FALSE(ClickReachesGame(FVector2D(130.0f, 120.0f)));
    // The prefix "Mouse" matches both the down and the up entries. Neither Menu nor Inner appears,
    // because the route is taken from the frontmost widget under the mouse alone.
    EXPECT_EQ(FWidgetTestLog::Joined(TEXT("Mouse")), "MouseDown Popup LeftMouseButton, MouseUp Popup LeftMouseButton");

    FWidgetTestLog::Get().Empty();
    // This point is outside Popup, so being in front does not matter and the press falls to Menu,
    // which leaves it to the game.
    EXPECT_TRUE(ClickReachesGame(FVector2D(600.0f, 600.0f)));
    EXPECT_EQ(Downs(), "MouseDown Menu LeftMouseButton");
}
