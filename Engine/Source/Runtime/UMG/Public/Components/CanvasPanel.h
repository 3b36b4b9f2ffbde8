#pragma once

// UCanvasPanel: a panel whose children are placed freely; the usual root of a screen layout.

#include "CoreMinimal.h"
#include "Components/PanelWidget.h"
#include "CanvasPanel.generated.h"

UCLASS()
class UCanvasPanel : public UPanelWidget
{
    GENERATED_BODY()

public:
    UCanvasPanel();
    explicit UCanvasPanel(const FObjectInitializer& ObjectInitializer);
};
