/*
 * Passes construction on to the base class and adds no behaviour.
 */
#include "Components/CanvasPanel.h"

UCanvasPanel::UCanvasPanel() = default;

UCanvasPanel::UCanvasPanel(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}
