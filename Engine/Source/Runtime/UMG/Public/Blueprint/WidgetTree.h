#pragma once

// UWidgetTree: the widgets of one user widget's layout, with its root. Its outer is the user widget; the
// widgets it makes are its inner objects.

#include "CoreMinimal.h"
#include "Components/Widget.h"
#include "Templates/SubclassOf.h"
#include "UObject/Object.h"
#include "WidgetTree.generated.h"

UCLASS()
class UWidgetTree : public UObject
{
    GENERATED_BODY()

public:
    UWidgetTree();
    explicit UWidgetTree(const FObjectInitializer& ObjectInitializer);

    UPROPERTY()
    UWidget* RootWidget = nullptr;

    // Makes a widget of WidgetClass (T or a subclass) in this tree; null for a class that is not a T or is
    // abstract.
    template <class T>
    T* ConstructWidget(TSubclassOf<UWidget> WidgetClass = T::StaticClass(), FName WidgetName = NAME_None)
    {
        UClass* Class = WidgetClass.Get();
        if (Class == nullptr || !Class->IsChildOf(T::StaticClass()))
        {
            return nullptr;
        }
        return static_cast<T*>(ConstructWidgetOfClass(Class, WidgetName));
    }
    UWidget* ConstructWidgetOfClass(UClass* WidgetClass, FName WidgetName = NAME_None);

    // The widget of this name in the tree (through panels and from the root down), or null.
    UWidget* FindWidget(FName Name) const;
    // Every widget reachable from the root, parents before their children.
    void GetAllWidgets(TArray<UWidget*>& OutWidgets) const;
};
