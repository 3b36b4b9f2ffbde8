#pragma once

// UVerticalBox: a panel that stacks its children top to bottom; the usual root of a menu list.

#include "CoreMinimal.h"
#include "Components/PanelWidget.h"
#include "VerticalBox.generated.h"

UCLASS()
class UVerticalBox : public UPanelWidget
{
    GENERATED_BODY()

public:
    UVerticalBox();
    explicit UVerticalBox(const FObjectInitializer& ObjectInitializer);
};
