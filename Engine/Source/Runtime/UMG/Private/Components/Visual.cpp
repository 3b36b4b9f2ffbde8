/*
 * Passes construction on to the base class and adds no behaviour.
 */
#include "Components/Visual.h"

UVisual::UVisual() = default;

UVisual::UVisual(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}
