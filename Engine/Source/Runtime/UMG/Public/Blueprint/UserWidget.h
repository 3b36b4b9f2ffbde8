#pragma once

// UUserWidget: a widget with a layout of its own (its widget tree), made by CreateWidget for a player and put
// on screen with AddToViewport or by adding it to a panel. On screen it constructs (NativeConstruct, then the
// script Construct), ticks and paints once per frame (also while the game is paused) and receives the keys
// routed to it; taken off screen it destructs (NativeDestruct, then the script Destruct).

#include "CoreMinimal.h"
#include "Blueprint/LocalPlayerContext.h"
#include "Blueprint/PaintContext.h"
#include "Components/Widget.h"
#include "Input/Events.h"
#include "Input/Reply.h"
#include "Templates/SubclassOf.h"
#include "UserWidget.generated.h"

class APlayerController;
class UGameInstance;
class ULocalPlayer;
class UViewportWidgetLayer;
class UWidgetTree;
class UWorld;

DECLARE_LOG_CATEGORY_EXTERN(LogUMG, Log, All);

UCLASS(Abstract, BlueprintType, Blueprintable)
class UUserWidget : public UWidget
{
    GENERATED_BODY()

public:
    UUserWidget();
    explicit UUserWidget(const FObjectInitializer& ObjectInitializer);

    // The layout; made by Initialize.
    UPROPERTY(Transient)
    UWidgetTree* WidgetTree = nullptr;

    // Whether keyboard focus may rest on this widget.
    UPROPERTY(EditAnywhere)
    bool bSupportsKeyboardFocus = true;

    // ---- Creation ----

    // Makes the widget tree and builds the layout (NativeBuildWidgetTree), then NativeOnInitialized. Runs once:
    // true the first time, false after.
    virtual bool Initialize();

    // Makes a user widget of WidgetClass with Outer as its owner and Context as its player. Null (logged) for a
    // null class, a class that is not a user widget, or an abstract class.
    static UUserWidget* CreateWidgetOfClass(UClass* WidgetClass, UObject* Outer, const FLocalPlayerContext& Context,
                                            FName WidgetName = NAME_None);

    // ---- Screen ----

    // Puts the widget on its viewport at ZOrder (higher is in front; equal orders keep the order of adding).
    // Nothing happens when it is already there, or (logged) when it is part of a panel or has no viewport.
    UFUNCTION(BlueprintCallable)
    void AddToViewport(int32 ZOrder = 0);
    // Takes the widget off its viewport; nothing happens when it is not there.
    UFUNCTION(BlueprintCallable)
    void RemoveFromViewport();
    UFUNCTION(BlueprintCallable)
    bool IsInViewport() const;
    // The viewport layer that shows this widget, or null when it is not on a viewport.
    UViewportWidgetLayer* GetViewportLayer() const;
    // Off the viewport, or out of its parent panel.
    void RemoveFromParent() override;

    UFUNCTION(BlueprintCallable)
    UWidget* GetRootWidget() const;

    // ---- Player ----

    const FLocalPlayerContext& GetPlayerContext() const { return PlayerContext; }
    void SetPlayerContext(const FLocalPlayerContext& InPlayerContext) { PlayerContext = InPlayerContext; }
    APlayerController* GetOwningPlayer() const override;
    // The controller's local player becomes this widget's player; a controller without one clears it.
    UFUNCTION(BlueprintCallable)
    void SetOwningPlayer(APlayerController* LocalPlayerController);
    ULocalPlayer* GetOwningLocalPlayer() const;
    // The player context's world when it has one, else the world of the outer chain (game instance, player
    // controller, ...).
    UWorld* GetWorld() const override;

    bool SupportsKeyboardFocus() const override { return bSupportsKeyboardFocus; }
    void GetChildWidgets(TArray<UWidget*>& OutChildren) const override;

    // ---- Frame ----

    // Called by the viewport once per frame while on screen: NativeTick, then the same for the user widgets
    // shown inside this one.
    void TickWidget(float DeltaTime);
    // Called after every widget ticked: NativePaint, then the same for the user widgets shown inside this one.
    // Answers the highest layer painted.
    int32 PaintWidget(int32 LayerId) const;

    // ---- Input (called by the viewport's routing of keys and mouse buttons) ----

    virtual FReply NativeOnPreviewKeyDown(const FGeometry& InGeometry, const FKeyEvent& InKeyEvent);
    virtual FReply NativeOnKeyDown(const FGeometry& InGeometry, const FKeyEvent& InKeyEvent);
    virtual FReply NativeOnKeyUp(const FGeometry& InGeometry, const FKeyEvent& InKeyEvent);
    virtual FReply NativeOnMouseButtonDown(const FGeometry& InGeometry, const FPointerEvent& InMouseEvent);
    virtual FReply NativeOnMouseButtonUp(const FGeometry& InGeometry, const FPointerEvent& InMouseEvent);

    // ---- Script events ----

    UFUNCTION(BlueprintImplementableEvent)
    void OnInitialized();
    UFUNCTION(BlueprintImplementableEvent)
    void Construct();
    UFUNCTION(BlueprintImplementableEvent)
    void Destruct();
    UFUNCTION(BlueprintImplementableEvent)
    void Tick(const FGeometry& MyGeometry, float InDeltaTime);
    UFUNCTION(BlueprintImplementableEvent)
    FEventReply OnPreviewKeyDown(const FGeometry& MyGeometry, const FKeyEvent& InKeyEvent);
    UFUNCTION(BlueprintImplementableEvent)
    FEventReply OnKeyDown(const FGeometry& MyGeometry, const FKeyEvent& InKeyEvent);
    UFUNCTION(BlueprintImplementableEvent)
    FEventReply OnKeyUp(const FGeometry& MyGeometry, const FKeyEvent& InKeyEvent);
    UFUNCTION(BlueprintImplementableEvent)
    FEventReply OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent);
    UFUNCTION(BlueprintImplementableEvent)
    FEventReply OnMouseButtonUp(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent);

protected:
    // Content layouts build their widgets here (WidgetTree->ConstructWidget, RootWidget, AddChild).
    virtual void NativeBuildWidgetTree(UWidgetTree& Tree);
    virtual void NativeOnInitialized();
    virtual void NativeConstruct();
    virtual void NativeDestruct();
    virtual void NativeTick(const FGeometry& MyGeometry, float InDeltaTime);
    // Headless paint: nothing is drawn; an override may raise InContext.MaxLayer.
    virtual void NativePaint(FPaintContext& InContext) const;

    void OnNativeWidgetBuilt() override;
    void OnNativeWidgetReleased() override;

private:
    // The layer sets it while the widget is on it.
    friend class UViewportWidgetLayer;
    TWeakObjectPtr<UViewportWidgetLayer> ViewportLayer;

    FLocalPlayerContext PlayerContext;
    bool bInitialized = false;
};

// Makes a user widget for a world: owned by the world's game instance, for the world's first local player.
// Null (logged) for a null world or class, a world without a game instance, a dedicated server, or a class
// that is not a user widget or is abstract.
UUserWidget* CreateWidgetFor(UWorld* World, UClass* UserWidgetClass);
// For a game instance: owned by it, for its first local player.
UUserWidget* CreateWidgetFor(UGameInstance* OwningGame, UClass* UserWidgetClass);
// For a local player controller: owned by it, for its local player. Null for a null controller or one that is
// not local.
UUserWidget* CreateWidgetFor(APlayerController* OwningPlayer, UClass* UserWidgetClass);

namespace UMGPrivate
{
// The class is a subclass of Expected (logged when not).
bool IsWidgetClassOf(const UClass* WidgetClass, const UClass* Expected);
}

// CreateWidget<T>(World | GameInstance | PlayerController, Class): the widget as a T, or null.
template <class T = UUserWidget, class OwnerType>
T* CreateWidget(OwnerType* Owner, UClass* UserWidgetClass = T::StaticClass())
{
    if (UserWidgetClass != nullptr && !UMGPrivate::IsWidgetClassOf(UserWidgetClass, T::StaticClass()))
    {
        return nullptr;
    }
    return static_cast<T*>(CreateWidgetFor(Owner, UserWidgetClass));
}
