/*
 * Keeps an ordered list of slots, each linking this panel to one child. Adding and removing set or
 * cut the links on both sides and build or release the child to match. Slot order is also the
 * order GetChildWidgets reports.
 */
#include "Components/PanelWidget.h"

#include "Blueprint/UserWidget.h"
#include "Components/PanelSlot.h"

UPanelWidget::UPanelWidget() = default;

UPanelWidget::UPanelWidget(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

UWidget* UPanelWidget::GetChildAt(int32 Index) const
{
    return Slots.IsValidIndex(Index) ? Slots[Index]->Content : nullptr;
}

int32 UPanelWidget::GetChildIndex(UWidget* Content) const
{
    for (int32 Index = 0; Index < Slots.Num(); ++Index)
    {
        if (Content != nullptr && Slots[Index]->Content == Content)
        {
            return Index;
        }
    }
    return INDEX_NONE;
}

namespace
{
// Whether Candidate is Widget or holds it (through panels and user widget roots).
bool IsSameOrAncestor(const UWidget* Candidate, const UWidget* Widget)
{
    for (const UWidget* Current = Widget; Current != nullptr; Current = Current->GetWidgetAbove())
    {
        if (Current == Candidate)
        {
            return true;
        }
    }
    return false;
}
}

UPanelSlot* UPanelWidget::AddChild(UWidget* Content)
{
    if (Content == nullptr)
    {
        return nullptr;
    }
    // Refusing this keeps the hierarchy free of loops, which a walk along GetWidgetAbove() would
    // never leave.
    if (IsSameOrAncestor(Content, this))
    {
        UE_LOG(LogUMG, Error, TEXT("AddChild: '%s' holds '%s' and cannot become its child"), *Content->GetName(),
               *GetName());
        return nullptr;
    }
    // This also covers a child that is already here: with children A and B, adding A again gives
    // B, A.
    Content->RemoveFromParent();

    UPanelSlot* NewSlot = NewObject<UPanelSlot>(this, GetSlotClass());
    NewSlot->Parent = this;
    NewSlot->Content = Content;
    Content->Slot = NewSlot;
    Slots.Add(NewSlot);
    // Built last, so that Construct code finds its parent; in an unbuilt panel the child waits
    // until the panel is built.
    if (IsNativeWidgetBuilt())
    {
        Content->BuildNativeWidget();
    }
    return NewSlot;
}

bool UPanelWidget::RemoveChild(UWidget* Content)
{
    return RemoveChildAt(GetChildIndex(Content));
}

bool UPanelWidget::RemoveChildAt(int32 Index)
{
    if (!Slots.IsValidIndex(Index))
    {
        return false;
    }
    UPanelSlot* OldSlot = Slots[Index];
    Slots.RemoveAt(Index);
    UWidget* Content = OldSlot->Content;
    // All links are cut before the release, so destruct code sees a widget without a parent and
    // cannot remove it twice.
    OldSlot->Parent = nullptr;
    OldSlot->Content = nullptr;
    Content->Slot = nullptr;
    Content->ReleaseNativeWidget();
    return true;
}

void UPanelWidget::ClearChildren()
{
    // The count is read again each round, since destruct code may remove further children.
    while (Slots.Num() > 0)
    {
        RemoveChildAt(Slots.Num() - 1);
    }
}

void UPanelWidget::GetChildWidgets(TArray<UWidget*>& OutChildren) const
{
    for (const UPanelSlot* ChildSlot : Slots)
    {
        OutChildren.Add(ChildSlot->Content);
    }
}

UClass* UPanelWidget::GetSlotClass() const
{
    return UPanelSlot::StaticClass();
}
