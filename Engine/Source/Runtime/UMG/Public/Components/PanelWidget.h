#pragma once

// UPanelWidget: a widget that holds child widgets, each through a slot, in order.

#include "CoreMinimal.h"
#include "Components/Widget.h"
#include "PanelWidget.generated.h"

class UPanelSlot;

UCLASS(Abstract)
class UPanelWidget : public UWidget
{
    GENERATED_BODY()

public:
    UPanelWidget();
    explicit UPanelWidget(const FObjectInitializer& ObjectInitializer);

    UFUNCTION(BlueprintCallable)
    int32 GetChildrenCount() const { return Slots.Num(); }
    UFUNCTION(BlueprintCallable)
    UWidget* GetChildAt(int32 Index) const;
    UFUNCTION(BlueprintCallable)
    int32 GetChildIndex(UWidget* Content) const;
    UFUNCTION(BlueprintCallable)
    bool HasChild(UWidget* Content) const { return GetChildIndex(Content) != INDEX_NONE; }

    // Appends Content (taken out of its old parent first). When this panel is on screen the child's native
    // widget is built (so the user widgets in it construct). Null for a null widget or for this panel itself.
    UFUNCTION(BlueprintCallable)
    UPanelSlot* AddChild(UWidget* Content);
    // Takes Content out; its native widget is released (the user widgets in it destruct). False when it is not
    // a child.
    UFUNCTION(BlueprintCallable)
    bool RemoveChild(UWidget* Content);
    UFUNCTION(BlueprintCallable)
    bool RemoveChildAt(int32 Index);
    UFUNCTION(BlueprintCallable)
    void ClearChildren();

    void GetChildWidgets(TArray<UWidget*>& OutChildren) const override;

protected:
    // The slot class this panel makes for its children.
    virtual UClass* GetSlotClass() const;

    UPROPERTY()
    TArray<UPanelSlot*> Slots;
};
