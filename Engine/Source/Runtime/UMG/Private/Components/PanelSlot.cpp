/*
 * Passes construction on to the base class and adds no behaviour.
 */
#include "Components/PanelSlot.h"

UPanelSlot::UPanelSlot() = default;

UPanelSlot::UPanelSlot(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}
