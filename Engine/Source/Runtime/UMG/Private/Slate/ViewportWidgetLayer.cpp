/*
 * Shows user widgets over one game viewport: it orders them, ticks and paints them, keeps the
 * keyboard focus and routes input. Entries run from back to front, so painting goes forward
 * through them and hit tests go backward. Keys follow the focused widget and its ancestors, mouse
 * buttons the widgets under the cursor; both routes hold user widgets only, innermost first. Tick
 * and InputKey start by dropping entries whose widget is gone or belongs to another world, so that
 * the code after them can use the rest.
 */
#include "Slate/ViewportWidgetLayer.h"

#include "Blueprint/UserWidget.h"
#include "Components/PanelWidget.h"
#include "Engine/Engine.h"
#include "Engine/GameViewportClient.h"
#include "Engine/World.h"

namespace
{
const TCHAR* const LayerObjectName = TEXT("ViewportWidgetLayer");

// Finds the deepest widget under Point in Widget's subtree, front (later children) first; OutPath gets it and
// its ancestors up to Widget, innermost first.
bool FindHitPath(UWidget& Widget, const FVector2D& Point, TArray<UWidget*>& OutPath)
{
    if (!Widget.IsVisible())
    {
        return false;
    }
    const ESlateVisibility Visibility = Widget.GetVisibility();
    // HitTestInvisible shuts out the whole subtree, SelfHitTestInvisible only the widget itself.
    // Children are tried without checking this widget's bounds, so one that sticks out can still
    // be hit.
    if (Visibility != ESlateVisibility::HitTestInvisible)
    {
        TArray<UWidget*> Children;
        Widget.GetChildWidgets(Children);
        for (int32 Index = Children.Num() - 1; Index >= 0; --Index)
        {
            if (FindHitPath(*Children[Index], Point, OutPath))
            {
                // Added on the way back up: a button in a panel in a user widget gives button,
                // panel, user widget.
                OutPath.Add(&Widget);
                return true;
            }
        }
    }
    const FGeometry& Geometry = Widget.GetCachedGeometry();
    const FVector2D Size = Geometry.GetAbsoluteSize();
    if (Visibility == ESlateVisibility::Visible && Size.X > 0.0f && Size.Y > 0.0f && Geometry.IsUnderLocation(Point))
    {
        OutPath.Add(&Widget);
        return true;
    }
    return false;
}

TArray<UUserWidget*> UserWidgetsOf(const TArray<UWidget*>& Path)
{
    TArray<UUserWidget*> UserWidgets;
    for (UWidget* Widget : Path)
    {
        if (UUserWidget* AsUserWidget = Cast<UUserWidget>(Widget))
        {
            UserWidgets.Add(AsUserWidget);
        }
    }
    return UserWidgets;
}

const UUserWidget* GetOutermostUserWidget(const UWidget& Widget)
{
    const UUserWidget* Outermost = nullptr;
    for (const UWidget* Current = &Widget; Current != nullptr; Current = Current->GetWidgetAbove())
    {
        if (const UUserWidget* AsUserWidget = Cast<const UUserWidget>(Current))
        {
            Outermost = AsUserWidget;
        }
    }
    return Outermost;
}
}

UViewportWidgetLayer::UViewportWidgetLayer() = default;

UViewportWidgetLayer::UViewportWidgetLayer(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

UViewportWidgetLayer* UViewportWidgetLayer::Find(const UGameViewportClient* Viewport)
{
    // Name and outer identify the layer, so a viewport has at most one and it can be looked up
    // instead of stored.
    return Viewport != nullptr
        ? FindObject<UViewportWidgetLayer>(const_cast<UGameViewportClient*>(Viewport), LayerObjectName, true)
        : nullptr;
}

UViewportWidgetLayer* UViewportWidgetLayer::FindOrCreate(UGameViewportClient& Viewport)
{
    if (UViewportWidgetLayer* Existing = Find(&Viewport))
    {
        return Existing;
    }
    UViewportWidgetLayer* Layer = NewObject<UViewportWidgetLayer>(&Viewport, FName(LayerObjectName));
    // The viewport holds the layer only as its input layer, which the collector does not see.
    Layer->AddToRoot();
    Viewport.SetInputLayer(&Layer->InputHook);
    return Layer;
}

UGameViewportClient* UViewportWidgetLayer::GetViewportOfWorld(const UWorld* World)
{
    if (World == nullptr || GEngine == nullptr)
    {
        return nullptr;
    }
    const FWorldContext* Context = GEngine->GetWorldContextFromWorld(World);
    return Context != nullptr ? Context->GameViewport : nullptr;
}

UGameViewportClient* UViewportWidgetLayer::GetViewport() const
{
    return Cast<UGameViewportClient>(GetOuter());
}

void UViewportWidgetLayer::BeginDestroy()
{
    UGameViewportClient* Viewport = GetViewport();
    // Without this the viewport would keep a pointer to the destroyed hook. Another input layer
    // set since then is left alone.
    if (IsValid(Viewport) && Viewport->GetInputLayer() == &InputHook)
    {
        Viewport->SetInputLayer(nullptr);
    }
    Super::BeginDestroy();
}

// ---- Widgets ----

int32 UViewportWidgetLayer::FindEntry(const UUserWidget* Widget) const
{
    for (int32 Index = 0; Index < Entries.Num(); ++Index)
    {
        if (Widget != nullptr && Entries[Index].Widget == Widget)
        {
            return Index;
        }
    }
    return INDEX_NONE;
}

void UViewportWidgetLayer::AddWidget(UUserWidget& Widget, int32 ZOrder)
{
    // A second entry would survive RemoveWidget(), which takes off only the first one found.
    check(FindEntry(&Widget) == INDEX_NONE);
    // After every widget of a lower or equal order.
    int32 InsertAt = Entries.Num();
    // With orders 0, 5, 5, a new 0 goes to index 1 and a new 5 to index 3, so among equals the
    // latest is in front.
    while (InsertAt > 0 && Entries[InsertAt - 1].ZOrder > ZOrder)
    {
        --InsertAt;
    }
    FViewportWidgetEntry Entry;
    Entry.Widget = &Widget;
    Entry.ZOrder = ZOrder;
    Entry.World = Widget.GetWorld();
    Entries.Insert(Entry, InsertAt);
    // Entry and layer pointer are in place before the build, so Construct code can already set the
    // keyboard focus.
    Widget.ViewportLayer = this;
    Widget.BuildNativeWidget();
}

bool UViewportWidgetLayer::RemoveWidget(UUserWidget& Widget)
{
    const int32 Index = FindEntry(&Widget);
    if (Index == INDEX_NONE)
    {
        return false;
    }
    // Taken off the list before the release, so destruct code that removes the widget again finds
    // nothing. The focus needs no clearing: GetFocusedWidget() ignores a widget no longer shown
    // here.
    Entries.RemoveAt(Index);
    Widget.ViewportLayer = nullptr;
    Widget.ReleaseNativeWidget();
    return true;
}

bool UViewportWidgetLayer::HasWidget(const UUserWidget* Widget) const
{
    return FindEntry(Widget) != INDEX_NONE;
}

TArray<UUserWidget*> UViewportWidgetLayer::GetWidgets() const
{
    TArray<UUserWidget*> Widgets;
    for (const FViewportWidgetEntry& Entry : Entries)
    {
        Widgets.Add(Entry.Widget);
    }
    return Widgets;
}

void UViewportWidgetLayer::RemoveStaleWidgets()
{
    // Null entries go first, as the code below and GetHitRoute() use the pointers unchecked.
    Entries.RemoveAll([](const FViewportWidgetEntry& Entry) { return Entry.Widget == nullptr; });
    const UGameViewportClient* Viewport = GetViewport();
    const UWorld* ShownWorld = Viewport != nullptr ? Viewport->GetWorld() : nullptr;
    TArray<UUserWidget*> Stale;
    for (const FViewportWidgetEntry& Entry : Entries)
    {
        const UWorld* EntryWorld = Entry.World.Get();
        // An entry without a world is stale even when the viewport has none either, where the two
        // nulls would compare equal.
        if (EntryWorld == nullptr || EntryWorld != ShownWorld)
        {
            Stale.Add(Entry.Widget);
        }
    }
    // A widget's destruct may take others off: each is looked up again.
    for (UUserWidget* Widget : Stale)
    {
        RemoveWidget(*Widget);
    }
}

// ---- Focus ----

UViewportWidgetLayer* UViewportWidgetLayer::FindLayerShowing(const UWidget& Widget)
{
    const UUserWidget* Outermost = GetOutermostUserWidget(Widget);
    return Outermost != nullptr ? Outermost->GetViewportLayer() : nullptr;
}

bool UViewportWidgetLayer::SetFocusedWidget(UWidget* Widget)
{
    if (Widget == nullptr)
    {
        FocusedWidget = nullptr;
        return true;
    }
    // The widget must be built and lie under an entry of this very layer. A refusal leaves the
    // current focus as it was.
    if (!Widget->SupportsKeyboardFocus() || !Widget->IsNativeWidgetBuilt() || FindLayerShowing(*Widget) != this)
    {
        return false;
    }
    FocusedWidget = Widget;
    return true;
}

UWidget* UViewportWidgetLayer::GetFocusedWidget() const
{
    UWidget* Widget = FocusedWidget.Get();
    // Checked at each read because the widget may have been released or moved to another layer
    // since it took the focus.
    return Widget != nullptr && Widget->IsNativeWidgetBuilt() && FindLayerShowing(*Widget) == this ? Widget : nullptr;
}

TArray<UUserWidget*> UViewportWidgetLayer::GetFocusRoute() const
{
    TArray<UWidget*> Path;
    for (UWidget* Current = GetFocusedWidget(); Current != nullptr; Current = Current->GetWidgetAbove())
    {
        // A widget that is not shown breaks the path: keys then go to the game.
        if (!Current->IsVisible())
        {
            return {};
        }
        Path.Add(Current);
    }
    return UserWidgetsOf(Path);
}

TArray<UUserWidget*> UViewportWidgetLayer::GetHitRoute(const FVector2D& Point) const
{
    // The front entry comes first and the first hit ends the search, so entries behind it do not
    // get the event, even when nothing in front handles it.
    for (int32 Index = Entries.Num() - 1; Index >= 0; --Index)
    {
        TArray<UWidget*> Path;
        if (FindHitPath(*Entries[Index].Widget, Point, Path))
        {
            return UserWidgetsOf(Path);
        }
    }
    return {};
}

// ---- Frame and input ----

void UViewportWidgetLayer::Tick(float DeltaSeconds)
{
    RemoveStaleWidgets();
    // Widgets added during the pass start next frame; widgets removed during it are skipped.
    const TArray<UUserWidget*> Widgets = GetWidgets();
    // All ticks end before painting begins, so painting shows what a tick changed in other widgets
    // too.
    for (UUserWidget* Widget : Widgets)
    {
        if (HasWidget(Widget) && Widget->IsVisible())
        {
            Widget->TickWidget(DeltaSeconds);
        }
    }
    int32 LayerId = 0;
    for (UUserWidget* Widget : Widgets)
    {
        if (HasWidget(Widget) && Widget->IsVisible())
        {
            // One above the highest layer used: a widget that starts at 0 and reaches 3 puts the
            // next one at 4.
            LayerId = Widget->PaintWidget(LayerId) + 1;
        }
    }
}

bool UViewportWidgetLayer::InputKey(const FInputKeyEventArgs& EventArgs)
{
    // Needed here too, since input can arrive between a world change and the next tick.
    RemoveStaleWidgets();
    if (EventArgs.Key.IsFloatAxis())
    {
        return false;
    }
    return EventArgs.Key.IsMouseButton() ? RouteMouseButton(EventArgs) : RouteKey(EventArgs);
}

namespace
{
// Sends the event to each widget of the route in turn until one handles it.
template <class FEvent>
bool SendAlong(const TArray<UUserWidget*>& Route, FReply (UUserWidget::*Handler)(const FGeometry&, const FEvent&),
               const FEvent& Event, bool bOutermostFirst = false)
{
    for (int32 Step = 0; Step < Route.Num(); ++Step)
    {
        // For a route of inner, outer, the steps visit index 1 then 0 when bOutermostFirst is set,
        // and 0 then 1 otherwise.
        UUserWidget* Widget = Route[bOutermostFirst ? Route.Num() - 1 - Step : Step];
        if ((Widget->*Handler)(Widget->GetCachedGeometry(), Event).IsEventHandled())
        {
            return true;
        }
    }
    return false;
}

uint32 UserIndexOf(const FInputKeyEventArgs& EventArgs)
{
    // A negative id counts as user 0; cast directly, -1 would become 4294967295.
    return static_cast<uint32>(FMath::Max(EventArgs.ControllerId, 0));
}
}

bool UViewportWidgetLayer::RouteKey(const FInputKeyEventArgs& EventArgs)
{
    const TArray<UUserWidget*> Route = GetFocusRoute();
    if (Route.Num() == 0)
    {
        return false;
    }
    const FKeyEvent KeyEvent(EventArgs.Key, EventArgs.ModifierKeys, UserIndexOf(EventArgs), EventArgs.bIsRepeat);
    // A repeat is sent like a press, with bIsRepeat passed along in the event. A handled preview
    // ends the routing, and no widget then gets the key down.
    if (EventArgs.Event == IE_Pressed || EventArgs.Event == IE_Repeat)
    {
        // Preview from the outermost widget down, then bubble from the focused widget up.
        return SendAlong(Route, &UUserWidget::NativeOnPreviewKeyDown, KeyEvent, true)
            || SendAlong(Route, &UUserWidget::NativeOnKeyDown, KeyEvent);
    }
    return EventArgs.Event == IE_Released && SendAlong(Route, &UUserWidget::NativeOnKeyUp, KeyEvent);
}

bool UViewportWidgetLayer::RouteMouseButton(const FInputKeyEventArgs& EventArgs)
{
    const UGameViewportClient* Viewport = GetViewport();
    FVector2D MousePosition;
    // Without a cursor position nothing can be hit, so the button is reported as unhandled.
    if (Viewport == nullptr || !Viewport->GetMousePosition(MousePosition))
    {
        return false;
    }
    const TArray<UUserWidget*> Route = GetHitRoute(MousePosition);
    const FPointerEvent MouseEvent(MousePosition, EventArgs.Key, EventArgs.ModifierKeys, UserIndexOf(EventArgs));
    // A double click reaches widgets as another button down.
    if (EventArgs.Event == IE_Pressed || EventArgs.Event == IE_DoubleClick)
    {
        return SendAlong(Route, &UUserWidget::NativeOnMouseButtonDown, MouseEvent);
    }
    return EventArgs.Event == IE_Released && SendAlong(Route, &UUserWidget::NativeOnMouseButtonUp, MouseEvent);
}
