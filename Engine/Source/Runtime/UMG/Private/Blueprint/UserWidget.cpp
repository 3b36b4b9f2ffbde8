/*
 * Creates user widgets for a player, puts them on and off the screen and passes build, frame and
 * input calls on to their events. The CreateWidgetFor overloads check the owner and pick the
 * player, then CreateWidgetOfClass makes the object, sets its player context and initializes it.
 * AddToViewport hands the widget to the viewport's layer, which builds it and later calls
 * TickWidget, PaintWidget and the input handlers. Each user widget ticks and paints itself first
 * and then the shown user widgets nested directly in it.
 */
#include "Blueprint/UserWidget.h"

#include "Blueprint/WidgetTree.h"
#include "Engine/GameInstance.h"
#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "Slate/ViewportWidgetLayer.h"

DEFINE_LOG_CATEGORY(LogUMG);

UUserWidget::UUserWidget() = default;

UUserWidget::UUserWidget(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

// ---- Creation ----

bool UUserWidget::Initialize()
{
    if (bInitialized)
    {
        return false;
    }
    // Set before the tree is built, so a call to Initialize() from NativeBuildWidgetTree() or
    // NativeOnInitialized() returns false instead of building twice.
    bInitialized = true;
    if (WidgetTree == nullptr)
    {
        // The tree's outer must be this widget: GetOwningUserWidget() goes from a widget to its
        // tree and from there to the user widget.
        WidgetTree = NewObject<UWidgetTree>(this, FName(TEXT("WidgetTree")));
    }
    NativeBuildWidgetTree(*WidgetTree);
    NativeOnInitialized();
    return true;
}

UUserWidget* UUserWidget::CreateWidgetOfClass(UClass* WidgetClass, UObject* Outer, const FLocalPlayerContext& Context,
                                              FName WidgetName)
{
    if (WidgetClass == nullptr)
    {
        UE_LOG(LogUMG, Error, TEXT("CreateWidget: no widget class given"));
        return nullptr;
    }
    if (!UMGPrivate::IsWidgetClassOf(WidgetClass, UUserWidget::StaticClass()))
    {
        return nullptr;
    }
    if (WidgetClass->HasAnyClassFlags(CLASS_Abstract))
    {
        UE_LOG(LogUMG, Error, TEXT("CreateWidget: '%s' is abstract"), *WidgetClass->GetName());
        return nullptr;
    }
    UUserWidget* Widget = NewObject<UUserWidget>(Outer, WidgetClass, WidgetName);
    if (Widget == nullptr)
    {
        return nullptr;
    }
    // The context comes before Initialize() because user widgets constructed in this widget's tree
    // take their player from it.
    Widget->SetPlayerContext(Context);
    Widget->Initialize();
    return Widget;
}

void UUserWidget::NativeBuildWidgetTree(UWidgetTree&)
{
}

void UUserWidget::NativeOnInitialized()
{
    OnInitialized();
}

// ---- Screen ----

void UUserWidget::AddToViewport(int32 ZOrder)
{
    // A widget already on screen keeps its place; calling again with another ZOrder changes
    // nothing.
    if (IsInViewport())
    {
        return;
    }
    if (GetParent() != nullptr)
    {
        UE_LOG(LogUMG, Warning, TEXT("AddToViewport: '%s' is already in a panel"), *GetName());
        return;
    }
    UGameViewportClient* Viewport = UViewportWidgetLayer::GetViewportOfWorld(GetWorld());
    if (Viewport == nullptr)
    {
        UE_LOG(LogUMG, Warning, TEXT("AddToViewport: '%s' has no game viewport"), *GetName());
        return;
    }
    UViewportWidgetLayer::FindOrCreate(*Viewport)->AddWidget(*this, ZOrder);
}

void UUserWidget::RemoveFromViewport()
{
    if (UViewportWidgetLayer* Layer = GetViewportLayer())
    {
        Layer->RemoveWidget(*this);
    }
}

bool UUserWidget::IsInViewport() const
{
    return GetViewportLayer() != nullptr;
}

// The stored pointer counts only while the layer still lists this widget, so an entry dropped by
// the layer also ends IsInViewport().
UViewportWidgetLayer* UUserWidget::GetViewportLayer() const
{
    UViewportWidgetLayer* Layer = ViewportLayer.Get();
    return Layer != nullptr && Layer->HasWidget(this) ? Layer : nullptr;
}

// A widget sits either on a layer or in a panel: AddToViewport() refuses one with a parent, and
// UPanelWidget::AddChild() calls this before it takes the widget. Leaving one place is therefore
// enough.
void UUserWidget::RemoveFromParent()
{
    if (IsInViewport())
    {
        RemoveFromViewport();
        return;
    }
    Super::RemoveFromParent();
}

UWidget* UUserWidget::GetRootWidget() const
{
    return WidgetTree != nullptr ? WidgetTree->RootWidget : nullptr;
}

// The root is the only child reported, which lets building, releasing, ticking and hit tests pass
// from this widget into its tree.
void UUserWidget::GetChildWidgets(TArray<UWidget*>& OutChildren) const
{
    if (UWidget* Root = GetRootWidget())
    {
        OutChildren.Add(Root);
    }
}

// Runs after the tree below is built, so an inner user widget constructs before the outer one; on
// release the outer one destructs first.
void UUserWidget::OnNativeWidgetBuilt()
{
    NativeConstruct();
}

void UUserWidget::OnNativeWidgetReleased()
{
    NativeDestruct();
}

void UUserWidget::NativeConstruct()
{
    Construct();
}

void UUserWidget::NativeDestruct()
{
    Destruct();
}

// ---- Player ----

APlayerController* UUserWidget::GetOwningPlayer() const
{
    return PlayerContext.GetPlayerController();
}

// Replaces the whole context, so the world changes along with the player; null leaves the widget
// without a player.
void UUserWidget::SetOwningPlayer(APlayerController* LocalPlayerController)
{
    PlayerContext = FLocalPlayerContext(LocalPlayerController);
}

ULocalPlayer* UUserWidget::GetOwningLocalPlayer() const
{
    return PlayerContext.GetLocalPlayer();
}

UWorld* UUserWidget::GetWorld() const
{
    if (HasAnyFlags(RF_ClassDefaultObject))
    {
        return nullptr;
    }
    if (UWorld* ContextWorld = PlayerContext.GetWorld())
    {
        return ContextWorld;
    }
    return Super::GetWorld();
}

// ---- Frame ----

namespace
{
// Calls Visit for each user widget shown inside From's subtree (not below them: each handles its own).
template <class FVisit>
void ForEachShownInnerUserWidget(const UWidget& From, FVisit&& Visit)
{
    // Visit may change the panels, so the loop runs over its own list of children; a child
    // released meanwhile fails IsVisible() and is skipped.
    TArray<UWidget*> Children;
    From.GetChildWidgets(Children);
    for (UWidget* Child : Children)
    {
        if (!Child->IsVisible())
        {
            continue;
        }
        if (UUserWidget* Inner = Cast<UUserWidget>(Child))
        {
            Visit(*Inner);
        }
        else
        {
            ForEachShownInnerUserWidget(*Child, Visit);
        }
    }
}
}

void UUserWidget::TickWidget(float DeltaTime)
{
    NativeTick(GetCachedGeometry(), DeltaTime);
    ForEachShownInnerUserWidget(*this, [DeltaTime](UUserWidget& Inner) { Inner.TickWidget(DeltaTime); });
}

// Returns the highest layer used by this widget and its inner ones. Each inner widget starts at
// the highest layer so far: if this widget reaches 2 and the first inner one 5, the second starts
// at 5.
int32 UUserWidget::PaintWidget(int32 LayerId) const
{
    FPaintContext Context(GetCachedGeometry(), LayerId);
    NativePaint(Context);
    int32 MaxLayer = Context.MaxLayer;
    ForEachShownInnerUserWidget(*this, [&MaxLayer](UUserWidget& Inner) {
        MaxLayer = FMath::Max(MaxLayer, Inner.PaintWidget(MaxLayer));
    });
    return MaxLayer;
}

void UUserWidget::NativeTick(const FGeometry& MyGeometry, float InDeltaTime)
{
    Tick(MyGeometry, InDeltaTime);
}

void UUserWidget::NativePaint(FPaintContext&) const
{
}

// ---- Input ----

FReply UUserWidget::NativeOnPreviewKeyDown(const FGeometry& InGeometry, const FKeyEvent& InKeyEvent)
{
    return OnPreviewKeyDown(InGeometry, InKeyEvent).NativeReply;
}

// The reply decides the route: UViewportWidgetLayer stops at the first widget that reports the
// event as handled.
FReply UUserWidget::NativeOnKeyDown(const FGeometry& InGeometry, const FKeyEvent& InKeyEvent)
{
    return OnKeyDown(InGeometry, InKeyEvent).NativeReply;
}

FReply UUserWidget::NativeOnKeyUp(const FGeometry& InGeometry, const FKeyEvent& InKeyEvent)
{
    return OnKeyUp(InGeometry, InKeyEvent).NativeReply;
}

FReply UUserWidget::NativeOnMouseButtonDown(const FGeometry& InGeometry, const FPointerEvent& InMouseEvent)
{
    return OnMouseButtonDown(InGeometry, InMouseEvent).NativeReply;
}

FReply UUserWidget::NativeOnMouseButtonUp(const FGeometry& InGeometry, const FPointerEvent& InMouseEvent)
{
    return OnMouseButtonUp(InGeometry, InMouseEvent).NativeReply;
}

// ---- CreateWidget ----

bool UMGPrivate::IsWidgetClassOf(const UClass* WidgetClass, const UClass* Expected)
{
    if (WidgetClass != nullptr && WidgetClass->IsChildOf(Expected))
    {
        return true;
    }
    UE_LOG(LogUMG, Error, TEXT("CreateWidget: '%s' is not a %s"),
           WidgetClass != nullptr ? *WidgetClass->GetName() : TEXT("None"), *Expected->GetName());
    return false;
}

namespace
{
// Widgets are for players: a dedicated server makes none.
bool CanWorldShowWidgets(const UWorld* World)
{
    // A null world passes, so a game instance without one can still make widgets.
    if (World != nullptr && World->GetNetMode() == NM_DedicatedServer)
    {
        UE_LOG(LogUMG, Log, TEXT("CreateWidget: no widgets on a dedicated server"));
        return false;
    }
    return true;
}

// Without a player the context stays empty, and with a null World it reads the world from the
// player at each call.
FLocalPlayerContext FirstLocalPlayerContext(const UGameInstance& GameInstance, UWorld* World)
{
    ULocalPlayer* FirstPlayer = GameInstance.GetFirstGamePlayer();
    return FirstPlayer != nullptr ? FLocalPlayerContext(FirstPlayer, World) : FLocalPlayerContext();
}
}

UUserWidget* CreateWidgetFor(UWorld* World, UClass* UserWidgetClass)
{
    if (World == nullptr)
    {
        UE_LOG(LogUMG, Error, TEXT("CreateWidget: no world given"));
        return nullptr;
    }
    if (!CanWorldShowWidgets(World))
    {
        return nullptr;
    }
    UGameInstance* GameInstance = World->GetGameInstance();
    if (GameInstance == nullptr)
    {
        UE_LOG(LogUMG, Error, TEXT("CreateWidget: the world has no game instance"));
        return nullptr;
    }
    return UUserWidget::CreateWidgetOfClass(UserWidgetClass, GameInstance,
                                            FirstLocalPlayerContext(*GameInstance, World));
}

UUserWidget* CreateWidgetFor(UGameInstance* OwningGame, UClass* UserWidgetClass)
{
    if (OwningGame == nullptr)
    {
        UE_LOG(LogUMG, Error, TEXT("CreateWidget: no game instance given"));
        return nullptr;
    }
    UWorld* World = OwningGame->GetWorld();
    if (!CanWorldShowWidgets(World))
    {
        return nullptr;
    }
    return UUserWidget::CreateWidgetOfClass(UserWidgetClass, OwningGame, FirstLocalPlayerContext(*OwningGame, World));
}

// The controller becomes the outer and the source of the context; one without a local player, such
// as a remote player's on a server, is refused.
UUserWidget* CreateWidgetFor(APlayerController* OwningPlayer, UClass* UserWidgetClass)
{
    if (OwningPlayer == nullptr)
    {
        UE_LOG(LogUMG, Error, TEXT("CreateWidget: no player controller given"));
        return nullptr;
    }
    if (!OwningPlayer->IsLocalPlayerController() || OwningPlayer->GetLocalPlayer() == nullptr)
    {
        UE_LOG(LogUMG, Error, TEXT("CreateWidget: '%s' is not a local player controller"), *OwningPlayer->GetName());
        return nullptr;
    }
    return UUserWidget::CreateWidgetOfClass(UserWidgetClass, OwningPlayer, FLocalPlayerContext(OwningPlayer));
}
