#pragma once

// UPanelSlot: the link between a panel and one of its children.

#include "CoreMinimal.h"
#include "Components/Visual.h"
#include "PanelSlot.generated.h"

class UPanelWidget;
class UWidget;

UCLASS(BlueprintType)
class UPanelSlot : public UVisual
{
    GENERATED_BODY()

public:
    UPanelSlot();
    explicit UPanelSlot(const FObjectInitializer& ObjectInitializer);

    UPROPERTY()
    UPanelWidget* Parent = nullptr;

    UPROPERTY()
    UWidget* Content = nullptr;
};
