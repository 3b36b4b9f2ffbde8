// The life of a user widget on the viewport: construct and destruct with every add and remove, the z-order
// of tick and paint, visibility, widgets of a world that travelled away, and nested widgets in panels.

#include "Components/CanvasPanel.h"
#include "Components/PanelSlot.h"
#include "Components/VerticalBox.h"
#include "Engine/World.h"
#include "UMGTestFixture.h"

using UserWidget = FUMGTest;

TEST_F(UserWidget, ConstructsOnEveryAddAndDestructsOnEveryRemove)
{
    UTestLogWidget* Menu = MakeWidget(TEXT("Menu"));
    ASSERT_EQ(FWidgetTestLog::Get().Num(), 1);
    // Only the start is compared, because the entry was written inside CreateWidget, before
    // MakeWidget gave the widget the name "Menu".
    EXPECT_TRUE(FWidgetTestLog::Get()[0].StartsWith(TEXT("Initialized"))) << "made, not yet constructed";
    EXPECT_FALSE(Menu->IsInViewport());
    FWidgetTestLog::Get().Empty();

    Menu->AddToViewport();
    // Menu is already on screen, so this adds no second construct. The second of the two removes
    // below is just as silent.
    Menu->AddToViewport(5);
    EXPECT_TRUE(Menu->IsInViewport());
    Menu->RemoveFromViewport();
    Menu->RemoveFromViewport();
    EXPECT_FALSE(Menu->IsInViewport());
    Menu->AddToViewport();
    // For a widget that sits directly on the viewport, this has the same effect as
    // RemoveFromViewport.
    Menu->RemoveFromParent();
    EXPECT_FALSE(Menu->IsInViewport());

    // Native first, then the script event; a second add while on screen changes nothing.
    EXPECT_EQ(FWidgetTestLog::Joined(),
              "Construct Menu, ScriptConstruct Menu, Destruct Menu, Construct Menu, ScriptConstruct Menu, "
              "Destruct Menu");
}

TEST_F(UserWidget, InnerWidgetsConstructBeforeAndDestructAfterTheirOuterWidget)
{
    UTestLayoutWidget* Hud = MakeWidget<UTestLayoutWidget>(TEXT("Hud"));
    ASSERT_NE(Hud->GetInner(), nullptr);
    EXPECT_EQ(Hud->GetInner()->GetOwningUserWidget(), Hud);
    EXPECT_EQ(Hud->GetInner()->GetOwningPlayer(), Controller);

    FWidgetTestLog::Get().Empty();
    Hud->AddToViewport();
    Hud->RemoveFromViewport();
    // Going on screen works from the inside out, so Hud can rely on its inner widget when it
    // constructs. Coming off runs the other way, and Inner is still there while Hud destructs.
    EXPECT_EQ(FWidgetTestLog::Joined(TEXT("Construct")), "Construct Inner, Construct Hud");
    EXPECT_EQ(FWidgetTestLog::Joined(TEXT("Destruct")), "Destruct Hud, Destruct Inner");
}

TEST_F(UserWidget, TickAndPaintFollowTheZOrderBackToFront)
{
    struct FAdd
    {
        const TCHAR* Name;
        int32 ZOrder;
    };
    // Sorted by order this gives D (-1), B (0), then A and C (both 1). A stays ahead of C because
    // it was added first.
    const FAdd Adds[] = {{TEXT("A"), 1}, {TEXT("B"), 0}, {TEXT("C"), 1}, {TEXT("D"), -1}};
    for (const FAdd& Add : Adds)
    {
        MakeWidget(Add.Name)->AddToViewport(Add.ZOrder);
    }
    FWidgetTestLog::Get().Empty();

    TickFrames(1);
    // Equal orders keep the order of adding; every widget ticks before the first paints.
    EXPECT_EQ(FWidgetTestLog::Joined(),
              "Tick D, Tick B, Tick A, Tick C, Paint D 0, Paint B 1, Paint A 2, Paint C 3");
    ASSERT_NE(Layer(), nullptr);
    TArray<FString> Order;
    for (const UUserWidget* Widget : Layer()->GetWidgets())
    {
        Order.Add(Widget->GetName());
    }
    // The extra parentheses keep the commas in the braces from splitting the macro's arguments.
    EXPECT_EQ(Order, (TArray<FString>{TEXT("D"), TEXT("B"), TEXT("A"), TEXT("C")}));
}

TEST_F(UserWidget, ShownInnerWidgetsTickAfterTheirOuterWidgetAndWhileTheGameIsPaused)
{
    UTestLayoutWidget* Hud = MakeWidget<UTestLayoutWidget>(TEXT("Hud"));
    Hud->AddToViewport();
    // Pauses the world but not the viewport, which is what ticks the widgets, so menus go on
    // working in a paused game.
    World()->bDebugPauseExecution = true;
    ASSERT_TRUE(World()->IsPaused());
    FWidgetTestLog::Get().Empty();

    // Two frames, so the pair of ticks must show up twice, with Hud ahead of Inner each time.
    TickFrames(2);
    EXPECT_EQ(FWidgetTestLog::Joined(TEXT("Tick")), "Tick Hud, Tick Inner, Tick Hud, Tick Inner");

    // A hidden panel hides what it holds; the outer widget still ticks.
    Hud->GetBox()->SetVisibility(ESlateVisibility::Hidden);
    FWidgetTestLog::Get().Empty();
    TickFrames(1);
    EXPECT_EQ(FWidgetTestLog::Joined(TEXT("Tick")), "Tick Hud");
}

TEST_F(UserWidget, OnlyShownViewportWidgetsTickAndPaint)
{
    const ESlateVisibility Cases[] = {ESlateVisibility::Visible, ESlateVisibility::Collapsed, ESlateVisibility::Hidden,
                                      ESlateVisibility::HitTestInvisible, ESlateVisibility::SelfHitTestInvisible};
    for (ESlateVisibility Visibility : Cases)
    {
        // MakeWidget roots each widget, so those of earlier rows are still alive and every row
        // needs a name of its own. The number of the visibility provides it.
        const FString Name = FString::Printf(TEXT("W%d"), static_cast<int32>(Visibility));
        UTestLogWidget* Widget = MakeWidget(*Name);
        Widget->SetVisibility(Visibility);
        Widget->AddToViewport();
        FWidgetTestLog::Get().Empty();
        TickFrames(1);
        // A shown widget ticks and paints once, at layer 0 because it is alone on the viewport.
        // The three shown values are Visible and the two that only affect the mouse.
        const std::string Expected = UWidget::IsShownVisibility(Visibility)
            ? "Tick " + U8(Name) + ", Paint " + U8(Name) + " 0"
            : "";
        EXPECT_EQ(FWidgetTestLog::Joined(), Expected);
        // Takes the widget off before the next row; if it stayed, its entries would mix with those
        // of the next one.
        Widget->RemoveFromViewport();
    }
}

TEST_F(UserWidget, IsVisibleNeedsTheBuiltWidgetAndAShownVisibility)
{
    struct FCase
    {
        ESlateVisibility Visibility;
        bool bVisibleOnScreen;
    };
    const FCase Cases[] = {
        {ESlateVisibility::Visible, true},          {ESlateVisibility::Collapsed, false},
        {ESlateVisibility::Hidden, false},          {ESlateVisibility::HitTestInvisible, true},
        {ESlateVisibility::SelfHitTestInvisible, true},
    };
    UTestLayoutWidget* Hud = MakeWidget<UTestLayoutWidget>(TEXT("Hud"));
    UCanvasPanel* Root = Hud->GetCanvas();
    ASSERT_NE(Root, nullptr);
    for (const FCase& Case : Cases)
    {
        // The visibility is set while Hud is off screen and can be read back at once, but
        // IsVisible stays false for every value until Hud is built. After the removal it is false
        // again, so one Hud can serve all rows.
        Root->SetVisibility(Case.Visibility);
        EXPECT_EQ(Root->GetVisibility(), Case.Visibility);
        EXPECT_FALSE(Root->IsVisible()) << "not built before construct";
        Hud->AddToViewport();
        EXPECT_EQ(Root->IsVisible(), Case.bVisibleOnScreen) << static_cast<int>(Case.Visibility);
        Hud->RemoveFromViewport();
        EXPECT_FALSE(Root->IsVisible()) << "released after destruct";
    }
}

TEST_F(UserWidget, TheTickReceivesTheGeometrySetForTheWidget)
{
    UTestLogWidget* Button = MakeWidget(TEXT("Button"));
    Button->SetCachedGeometry(FGeometry(FVector2D(100.0f, 50.0f), FVector2D(40.0f, 20.0f), 2.0f));
    Button->AddToViewport();
    TickFrames(1);
    EXPECT_EQ(Button->LastTickGeometry.GetAbsolutePosition(), FVector2D(100.0f, 50.0f));
    // The size is the local one times the scale: 40 x 20 at scale 2 gives 80 x 40. The position is
    // not scaled.
    EXPECT_EQ(Button->LastTickGeometry.GetAbsoluteSize(), FVector2D(80.0f, 40.0f));
    // The area runs from (100, 50) to (180, 90), and its far corner still counts as inside; one
    // unit further right is outside.
    EXPECT_TRUE(Button->LastTickGeometry.IsUnderLocation(FVector2D(180.0f, 90.0f)));
    EXPECT_FALSE(Button->LastTickGeometry.IsUnderLocation(FVector2D(181.0f, 90.0f)));
}

TEST_F(UserWidget, AWidgetTakenOffDuringTheTickOfAnotherIsNotTickedOrPainted)
{
    UTestLogWidget* First = MakeWidget(TEXT("First"));
    UTestLogWidget* Second = MakeWidget(TEXT("Second"));
    UTestLogWidget* Third = MakeWidget(TEXT("Third"));
    First->AddToViewport();
    Second->AddToViewport();
    // First was added first at the same order, so it ticks before Second, and the list of widgets
    // changes while the layer is walking over it.
    First->OnNextTick = [Second, Third] {
        Second->RemoveFromViewport();
        Third->AddToViewport();
    };
    FWidgetTestLog::Get().Empty();
    TickFrames(1);
    // Second is gone before its turn, so it neither ticks nor paints. Third constructs at once but
    // has to wait for the next frame for its first tick and paint.
    EXPECT_EQ(FWidgetTestLog::Joined(), "Tick First, Destruct Second, Construct Third, ScriptConstruct Third, "
                                        "Paint First 0");
    FWidgetTestLog::Get().Empty();
    TickFrames(1);
    EXPECT_EQ(FWidgetTestLog::Joined(), "Tick First, Tick Third, Paint First 0, Paint Third 1");
}

TEST_F(UserWidget, WidgetsOfAWorldThatTravelledAwayAreTakenOff)
{
    // The target map has to be known before the travel is asked for.
    Maps.AddMap(TEXT("/Game/Maps/Second"));
    UTestLogWidget* Menu = MakeWidget(TEXT("Menu"));
    Menu->AddToViewport();
    ASSERT_TRUE(World()->ServerTravel(TEXT("/Game/Maps/Second")));
    FWidgetTestLog::Get().Empty();
    // The travel happens while these frames run. No tick is logged in either of them, so Menu
    // comes off before it could tick against the new world.
    TickFrames(2);
    EXPECT_FALSE(Menu->IsInViewport());
    EXPECT_EQ(FWidgetTestLog::Joined(TEXT("Destruct")), "Destruct Menu");
    EXPECT_EQ(FWidgetTestLog::Joined(TEXT("Tick")), "");
}

TEST_F(UserWidget, PanelsBuildTheChildrenTheyGainOnScreenAndReleaseThoseTheyLose)
{
    UTestLayoutWidget* Hud = MakeWidget<UTestLayoutWidget>(TEXT("Hud"));
    UTestLogWidget* Extra = MakeWidget(TEXT("Extra"));
    Hud->AddToViewport();
    FWidgetTestLog::Get().Empty();

    // The box is already on screen, so Extra is built as soon as it is added, without waiting for
    // a frame.
    UPanelSlot* Slot = Hud->GetBox()->AddChild(Extra);
    ASSERT_NE(Slot, nullptr);
    EXPECT_EQ(Extra->GetParent(), Hud->GetBox());
    EXPECT_TRUE(Extra->IsVisible());
    // Moving it to another panel releases it from the first one.
    Hud->GetCanvas()->AddChild(Extra);
    EXPECT_EQ(Hud->GetBox()->GetChildIndex(Extra), INDEX_NONE);
    // The canvas already holds the box at index 0, so Extra comes second.
    EXPECT_EQ(Hud->GetCanvas()->GetChildIndex(Extra), 1);
    Extra->RemoveFromParent();
    EXPECT_EQ(Extra->GetParent(), nullptr);
    // One construct for the box and one for the canvas. The destructs come from leaving the box
    // during the move and from the final RemoveFromParent.
    EXPECT_EQ(FWidgetTestLog::Joined(TEXT("Construct")), "Construct Extra, Construct Extra");
    EXPECT_EQ(FWidgetTestLog::Joined(TEXT("Destruct")), "Destruct Extra, Destruct Extra");

    // A widget in a panel is not added to the viewport on its own.
    Hud->GetBox()->AddChild(Extra);
    // Extra has a parent panel at this point, so the call leaves it where it is and the viewport
    // gets no entry for it.
    Extra->AddToViewport();
    EXPECT_FALSE(Extra->IsInViewport());
}

TEST_F(UserWidget, APanelRefusesToHoldItselfOrAWidgetThatHoldsIt)
{
    UTestLayoutWidget* Hud = MakeWidget<UTestLayoutWidget>(TEXT("Hud"));
    UVerticalBox* Box = Hud->GetBox();
    // Each of the first three would close a loop: the box in itself, then the canvas that holds
    // the box, then Hud, whose tree contains both. A null child is refused in the same way.
    EXPECT_EQ(Box->AddChild(Box), nullptr);
    EXPECT_EQ(Box->AddChild(Hud->GetCanvas()), nullptr);
    EXPECT_EQ(Box->AddChild(Hud), nullptr);
    EXPECT_EQ(Box->AddChild(nullptr), nullptr);
    // A refused child must not have been taken from its old place on the way, so the canvas still
    // holds its one child and the box still holds Inner.
    EXPECT_EQ(Hud->GetCanvas()->GetChildrenCount(), 1);
    EXPECT_EQ(Box->GetChildAt(0), Hud->GetInner());
}

TEST_F(UserWidget, TheViewportKeepsItsWidgetsFromTheCollectorUntilTheyAreTakenOff)
{
    // Made with CreateWidget directly, because MakeWidget roots its widget and would keep it alive
    // whatever the viewport does. The weak pointers watch without holding anything.
    UTestLayoutWidget* Hud = CreateWidget<UTestLayoutWidget>(World());
    ASSERT_NE(Hud, nullptr);
    const TWeakObjectPtr<UTestLayoutWidget> WeakHud(Hud);
    const TWeakObjectPtr<UTestLogWidget> WeakInner(Hud->GetInner());
    Hud->AddToViewport();
    // The collector runs after every frame, so Hud survives here only because the viewport holds
    // it, and Inner because Hud does.
    TickFrames(2);
    ASSERT_TRUE(WeakHud.IsValid());
    EXPECT_TRUE(WeakInner.IsValid());
    EXPECT_TRUE(Hud->IsInViewport());

    Hud->RemoveFromViewport();
    // With the entry gone nothing refers to Hud, and the next collection takes it together with
    // its tree.
    TickFrames(1);
    EXPECT_FALSE(WeakHud.IsValid());
    EXPECT_FALSE(WeakInner.IsValid());
}

TEST_F(UserWidget, AWidgetDestroyedWhileOnScreenIsForgotten)
{
    UTestLogWidget* Doomed = CreateWidget<UTestLogWidget>(World());
    ASSERT_TRUE(Doomed->Rename(TEXT("Doomed")));
    // Covers the point that is clicked below, and with order 1 the widget lies in front of Kept.
    // If its entry were still in use, it would get both the tick and the press.
    Doomed->SetCachedGeometry(FGeometry(FVector2D(0.0f, 0.0f), FVector2D(1280.0f, 720.0f)));
    Doomed->AddToViewport(1);
    MakeWidget(TEXT("Kept"))->AddToViewport();
    Doomed->MarkPendingKill();
    // The collector at the end of this frame destroys Doomed. The log is emptied afterwards, so
    // the checks see only what happens once it is gone.
    TickFrames(1);
    FWidgetTestLog::Get().Empty();

    TickFrames(1);
    Viewport->SetMousePosition(FVector2D(10.0f, 10.0f));
    // Sent straight to the viewport without another frame, so the log holds the one tick and paint
    // of Kept. Kept has no geometry set and is not hit.
    Viewport->InputKey(FInputKeyEventArgs(EKeys::LeftMouseButton, IE_Pressed));
    EXPECT_EQ(FWidgetTestLog::Joined(), "Tick Kept, Paint Kept 0");
    ASSERT_EQ(Layer()->GetWidgets().Num(), 1);
    EXPECT_EQ(Layer()->GetWidgets()[0]->GetName(), FString(TEXT("Kept")));
}
