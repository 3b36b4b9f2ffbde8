/*
 * Makes the widgets of one user widget and searches them. ConstructWidgetOfClass makes each widget
 * with the tree as its outer, sending user widget classes through UUserWidget so that they are
 * also initialized. FindWidget relies on GetAllWidgets for the order and extent of its search.
 */
#include "Blueprint/WidgetTree.h"

#include "Blueprint/UserWidget.h"

UWidgetTree::UWidgetTree() = default;

UWidgetTree::UWidgetTree(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

UWidget* UWidgetTree::ConstructWidgetOfClass(UClass* WidgetClass, FName WidgetName)
{
    if (WidgetClass == nullptr || !WidgetClass->IsChildOf(UWidget::StaticClass())
        || WidgetClass->HasAnyClassFlags(CLASS_Abstract))
    {
        UE_LOG(LogUMG, Error, TEXT("ConstructWidget: no widget can be made of this class"));
        return nullptr;
    }
    if (WidgetClass->IsChildOf(UUserWidget::StaticClass()))
    {
        // A user widget inside another one plays for the same player.
        const UUserWidget* Owner = GetTypedOuter<UUserWidget>();
        return UUserWidget::CreateWidgetOfClass(WidgetClass, this,
                                                Owner != nullptr ? Owner->GetPlayerContext() : FLocalPlayerContext(),
                                                WidgetName);
    }
    return NewObject<UWidget>(this, WidgetClass, WidgetName);
}

// Only widgets reachable from RootWidget are found; one constructed but not yet placed gives null.
UWidget* UWidgetTree::FindWidget(FName Name) const
{
    TArray<UWidget*> Widgets;
    GetAllWidgets(Widgets);
    for (UWidget* Widget : Widgets)
    {
        if (Widget->GetFName() == Name)
        {
            return Widget;
        }
    }
    return nullptr;
}

void UWidgetTree::GetAllWidgets(TArray<UWidget*>& OutWidgets) const
{
    if (RootWidget == nullptr)
    {
        return;
    }
    // Depth first, parents before children; a nested user widget's own tree is not part of this one.
    TArray<UWidget*> Pending{RootWidget};
    while (Pending.Num() > 0)
    {
        UWidget* Widget = Pending.Pop();
        OutWidgets.Add(Widget);
        if (Widget->IsA<UUserWidget>())
        {
            continue;
        }
        TArray<UWidget*> Children;
        Widget->GetChildWidgets(Children);
        // Pushed in reverse because Pop() takes from the end: for children A and B, B goes in
        // first, so A and everything below it come out before B.
        for (int32 Index = Children.Num() - 1; Index >= 0; --Index)
        {
            Pending.Add(Children[Index]);
        }
    }
}
