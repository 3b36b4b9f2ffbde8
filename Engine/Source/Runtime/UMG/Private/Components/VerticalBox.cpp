/*
 * Passes construction on to the base class and adds no behaviour.
 */
#include "Components/VerticalBox.h"

UVerticalBox::UVerticalBox() = default;

UVerticalBox::UVerticalBox(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}
