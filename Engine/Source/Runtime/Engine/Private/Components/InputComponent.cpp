/*
 * Holds axis and action bindings in two arrays and looks up axis values by name.
 */
#include "Components/InputComponent.h"

UInputComponent::UInputComponent()
    : bBlockInput(false)
{
}

UInputComponent::UInputComponent(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
    , bBlockInput(false)
{
}

FInputAxisBinding& UInputComponent::BindAxis(FName AxisName)
{
    AxisBindings.Add(FInputAxisBinding(AxisName));
    // The reference points into the array, so a later BindAxis that makes it grow can leave it
    // dangling. The same holds for AddActionBinding.
    return AxisBindings.Last();
}

FInputActionBinding& UInputComponent::AddActionBinding(FInputActionBinding Binding)
{
    ActionBindings.Add(MoveTemp(Binding));
    return ActionBindings.Last();
}

void UInputComponent::ClearActionBindings()
{
    ActionBindings.Empty();
}

float UInputComponent::GetAxisValue(FName AxisName) const
{
    // With several bindings for one name the first added answers; an unbound name reads as 0.
    const FInputAxisBinding* Binding = AxisBindings.FindByPredicate(
        [AxisName](const FInputAxisBinding& Candidate) { return Candidate.AxisName == AxisName; });
    return Binding != nullptr ? Binding->AxisValue : 0.0f;
}
