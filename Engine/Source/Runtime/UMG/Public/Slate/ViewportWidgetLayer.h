#pragma once

// UViewportWidgetLayer: the widgets on one game viewport, over the game. It keeps them in z-order (back to
// front; equal orders in the order added), ticks and then paints them once per frame, holds the keyboard
// focus and routes key events: first the preview pass from the outermost widget on the focus path down to the
// focused one, then the bubbling pass from the focused widget back up. A handled event stops there; an
// unhandled one (and every key while nothing has focus) goes on to the game. A mouse button goes to the user
// widgets under the mouse, from the innermost up (a widget is under the mouse where the geometry set for it
// says so, and only when its visibility is Visible; HitTestInvisible hides its children from the mouse too);
// unhandled, it goes on to the game. It is installed as the viewport's input layer when the first widget is
// added, and stays for the viewport's life.

#include "CoreMinimal.h"
#include "Engine/ViewportInputLayer.h"
#include "UObject/Object.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "ViewportWidgetLayer.generated.h"

class UGameViewportClient;
class UUserWidget;
class UWidget;
class UWorld;

USTRUCT()
struct FViewportWidgetEntry
{
    GENERATED_BODY()

    UPROPERTY()
    UUserWidget* Widget = nullptr;

    UPROPERTY()
    int32 ZOrder = 0;

    // The world the widget was added in: when the viewport shows another world, the widget is taken off.
    UPROPERTY()
    TWeakObjectPtr<UWorld> World;
};

UCLASS(Transient)
class UViewportWidgetLayer : public UObject
{
    GENERATED_BODY()

public:
    UViewportWidgetLayer();
    explicit UViewportWidgetLayer(const FObjectInitializer& ObjectInitializer);

    // The layer of the viewport, or null before its first widget.
    static UViewportWidgetLayer* Find(const UGameViewportClient* Viewport);
    // Makes the layer on first use and installs it as the viewport's input layer.
    static UViewportWidgetLayer* FindOrCreate(UGameViewportClient& Viewport);
    // The viewport that shows the world (through its engine context), or null.
    static UGameViewportClient* GetViewportOfWorld(const UWorld* World);

    UGameViewportClient* GetViewport() const;

    // ---- Widgets ----

    // Adds the widget at ZOrder and builds it (it constructs). The widget must not be on a layer already.
    void AddWidget(UUserWidget& Widget, int32 ZOrder);
    // Takes the widget off and releases it (it destructs); false when it is not on this layer.
    bool RemoveWidget(UUserWidget& Widget);
    bool HasWidget(const UUserWidget* Widget) const;
    // The widgets back to front.
    TArray<UUserWidget*> GetWidgets() const;

    // ---- Focus ----

    // Focus on Widget, which must be on screen in this layer and able to take focus; false (focus unchanged)
    // otherwise. Null clears the focus (keys go to the game).
    bool SetFocusedWidget(UWidget* Widget);
    // The focused widget while it is still on screen here, else null.
    UWidget* GetFocusedWidget() const;
    // The layer that shows the widget (its outermost user widget is on it), or null.
    static UViewportWidgetLayer* FindLayerShowing(const UWidget& Widget);

    // ---- Frame and input (the viewport calls these through its input layer) ----

    // Ticks every shown widget back to front, then paints them in the same order.
    void Tick(float DeltaSeconds);
    // True when a widget handled the key.
    bool InputKey(const FInputKeyEventArgs& EventArgs);

    void BeginDestroy() override;

private:
    // The viewport's view of this layer.
    class FInputHook final : public IViewportInputLayer
    {
    public:
        explicit FInputHook(UViewportWidgetLayer& InOwner)
            : Owner(InOwner)
        {
        }
        bool InputKey(const FInputKeyEventArgs& EventArgs) override { return Owner.InputKey(EventArgs); }
        void Tick(float DeltaSeconds) override { Owner.Tick(DeltaSeconds); }

    private:
        UViewportWidgetLayer& Owner;
    };

    int32 FindEntry(const UUserWidget* Widget) const;
    // Forgets widgets the collector took away (they were destroyed) and takes off the widgets of a world the
    // viewport no longer shows.
    void RemoveStaleWidgets();
    // The user widgets from the focused widget up to the outermost (empty when nothing on screen has focus).
    TArray<UUserWidget*> GetFocusRoute() const;
    // The user widgets under Point, innermost first, in the frontmost widget that has one under it.
    TArray<UUserWidget*> GetHitRoute(const FVector2D& Point) const;
    bool RouteKey(const FInputKeyEventArgs& EventArgs);
    bool RouteMouseButton(const FInputKeyEventArgs& EventArgs);

    UPROPERTY()
    TArray<FViewportWidgetEntry> Entries;

    TWeakObjectPtr<UWidget> FocusedWidget;
    FInputHook InputHook{*this};
};
