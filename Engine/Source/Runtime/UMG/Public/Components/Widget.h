#pragma once

// UWidget: one element of a widget tree. It has a visibility, a place in its parent panel (its slot), the
// geometry of its last layout (set from outside: there is no layout pass) and the flag of its native (screen)
// widget, which exists from the moment the tree it is in is put on screen until it is taken off again.

#include "CoreMinimal.h"
#include "Components/SlateWrapperTypes.h"
#include "Components/Visual.h"
#include "Layout/Geometry.h"
#include "Widget.generated.h"

class APlayerController;
class UPanelSlot;
class UPanelWidget;
class UUserWidget;

UCLASS(Abstract, BlueprintType)
class UWidget : public UVisual
{
    GENERATED_BODY()

public:
    UWidget();
    explicit UWidget(const FObjectInitializer& ObjectInitializer);

    // The slot that places this widget in its parent panel; null for a root or a widget outside any panel.
    UPROPERTY()
    UPanelSlot* Slot = nullptr;

    // ---- Visibility ----

    UFUNCTION(BlueprintCallable)
    ESlateVisibility GetVisibility() const { return Visibility; }
    UFUNCTION(BlueprintCallable)
    virtual void SetVisibility(ESlateVisibility InVisibility);
    // Shown: the native widget is built and the visibility is Visible, HitTestInvisible or
    // SelfHitTestInvisible. The parent's visibility is not consulted.
    UFUNCTION(BlueprintCallable)
    bool IsVisible() const;
    // Visible, HitTestInvisible and SelfHitTestInvisible show a widget; Hidden and Collapsed do not.
    static bool IsShownVisibility(ESlateVisibility InVisibility);

    // ---- Tree ----

    UFUNCTION(BlueprintCallable)
    UPanelWidget* GetParent() const;
    // Takes the widget out of its parent panel.
    UFUNCTION(BlueprintCallable)
    virtual void RemoveFromParent();
    // The user widget whose tree holds this widget (through the outer chain), or null.
    UUserWidget* GetOwningUserWidget() const;
    // The next widget up on screen: the parent panel, or the user widget whose layout root this is; null at
    // the top.
    UWidget* GetWidgetAbove() const;

    // ---- Native widget ----

    bool IsNativeWidgetBuilt() const { return bNativeWidgetBuilt; }
    // Builds the native widget of this widget and its children (each once). Called when the tree goes on
    // screen (added to the viewport or to a panel that is on screen).
    void BuildNativeWidget();
    // Releases the native widget of this widget and its children. Called when the tree leaves the screen.
    void ReleaseNativeWidget();

    // ---- Geometry ----

    const FGeometry& GetCachedGeometry() const { return CachedGeometry; }
    // Stands in for a layout pass: the geometry handed to this widget's tick, paint and input events.
    void SetCachedGeometry(const FGeometry& InGeometry) { CachedGeometry = InGeometry; }

    // ---- Focus ----

    // Gives keyboard focus to this widget in the viewport that shows it. Nothing happens when the widget
    // cannot take focus or is not on screen.
    UFUNCTION(BlueprintCallable)
    void SetKeyboardFocus();
    // The same for the focus of a player (one focus per viewport: there is one local user).
    UFUNCTION(BlueprintCallable)
    void SetUserFocus(APlayerController* PlayerController);
    UFUNCTION(BlueprintCallable)
    bool HasKeyboardFocus() const;
    // Whether keyboard focus may rest on this widget.
    virtual bool SupportsKeyboardFocus() const { return false; }

    // ---- Owner ----

    // The player controller of the user widget that holds this widget.
    UFUNCTION(BlueprintCallable)
    virtual APlayerController* GetOwningPlayer() const;

    // The widgets directly below this one (a panel's children, a user widget's root), for tree walks.
    virtual void GetChildWidgets(TArray<UWidget*>& OutChildren) const;

protected:
    // The native widget was built / is being released; children are handled by the caller.
    virtual void OnNativeWidgetBuilt() {}
    virtual void OnNativeWidgetReleased() {}

    UPROPERTY(EditAnywhere, BlueprintReadOnly)
    ESlateVisibility Visibility = ESlateVisibility::Visible;

private:
    FGeometry CachedGeometry;
    bool bNativeWidgetBuilt = false;
};
