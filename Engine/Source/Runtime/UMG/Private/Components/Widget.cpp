/*
 * Gives widgets their visibility, their place in the hierarchy, their build state and their focus
 * calls. Building and releasing walk down through GetChildWidgets, while GetWidgetAbove walks up,
 * crossing from a tree's root to the user widget that owns it. Focus is kept by the viewport layer
 * showing the widget, not here.
 */
#include "Components/Widget.h"

#include "Blueprint/UserWidget.h"
#include "Components/PanelSlot.h"
#include "Components/PanelWidget.h"
#include "Slate/ViewportWidgetLayer.h"

UWidget::UWidget() = default;

UWidget::UWidget(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

void UWidget::SetVisibility(ESlateVisibility InVisibility)
{
    Visibility = InVisibility;
}

// Looks at this widget alone: a hidden ancestor does not make it false, so callers check each
// level on the way.
bool UWidget::IsVisible() const
{
    return bNativeWidgetBuilt && IsShownVisibility(Visibility);
}

bool UWidget::IsShownVisibility(ESlateVisibility InVisibility)
{
    return InVisibility == ESlateVisibility::Visible || InVisibility == ESlateVisibility::HitTestInvisible
        || InVisibility == ESlateVisibility::SelfHitTestInvisible;
}

UPanelWidget* UWidget::GetParent() const
{
    return Slot != nullptr ? Slot->Parent : nullptr;
}

void UWidget::RemoveFromParent()
{
    if (UPanelWidget* Parent = GetParent())
    {
        Parent->RemoveChild(this);
    }
}

UUserWidget* UWidget::GetOwningUserWidget() const
{
    UObject* Outer = GetOuter();
    // The search starts above the direct outer, which is the widget tree for widgets made by one.
    return Outer != nullptr ? Outer->GetTypedOuter<UUserWidget>() : nullptr;
}

UWidget* UWidget::GetWidgetAbove() const
{
    if (UPanelWidget* Parent = GetParent())
    {
        return Parent;
    }
    UUserWidget* Owner = GetOwningUserWidget();
    return Owner != nullptr && Owner->GetRootWidget() == this ? Owner : nullptr;
}

void UWidget::BuildNativeWidget()
{
    if (bNativeWidgetBuilt)
    {
        return;
    }
    // Set first, so a panel that gains a child while its children are being built builds that
    // child at once.
    bNativeWidgetBuilt = true;
    TArray<UWidget*> Children;
    GetChildWidgets(Children);
    for (UWidget* Child : Children)
    {
        Child->BuildNativeWidget();
    }
    OnNativeWidgetBuilt();
}

void UWidget::ReleaseNativeWidget()
{
    if (!bNativeWidgetBuilt)
    {
        return;
    }
    // The reverse order of building: this widget is told while everything below it is still built.
    OnNativeWidgetReleased();
    TArray<UWidget*> Children;
    GetChildWidgets(Children);
    for (UWidget* Child : Children)
    {
        Child->ReleaseNativeWidget();
    }
    bNativeWidgetBuilt = false;
}

void UWidget::SetKeyboardFocus()
{
    if (UViewportWidgetLayer* Layer = UViewportWidgetLayer::FindLayerShowing(*this))
    {
        Layer->SetFocusedWidget(this);
    }
}

void UWidget::SetUserFocus(APlayerController* PlayerController)
{
    // The controller only has to exist; the focus is one per layer, not one per player.
    if (PlayerController != nullptr)
    {
        SetKeyboardFocus();
    }
}

bool UWidget::HasKeyboardFocus() const
{
    const UViewportWidgetLayer* Layer = UViewportWidgetLayer::FindLayerShowing(*this);
    return Layer != nullptr && Layer->GetFocusedWidget() == this;
}

APlayerController* UWidget::GetOwningPlayer() const
{
    const UUserWidget* Owner = GetOwningUserWidget();
    return Owner != nullptr ? Owner->GetOwningPlayer() : nullptr;
}

void UWidget::GetChildWidgets(TArray<UWidget*>&) const
{
}
