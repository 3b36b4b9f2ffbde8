#pragma once

// UInputComponent: the named actions and axes an actor (or a controller) listens to. The player controller
// puts the components of its input stack in order; its player input calls the bindings each frame.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Delegates/Delegate.h"
#include "Engine/EngineBaseTypes.h"
#include "InputComponent.generated.h"

DECLARE_DELEGATE(FInputActionHandlerSignature);
DECLARE_DELEGATE_OneParam(FInputAxisHandlerSignature, float);

// A handler for one event (pressed, released, ...) of a named action.
struct FInputActionBinding
{
    FName ActionName;
    EInputEvent KeyEvent = IE_Pressed;
    // The action's keys are hidden from the input components below this one.
    bool bConsumeInput = true;
    // Called also while the game is paused.
    bool bExecuteWhenPaused = false;
    FInputActionHandlerSignature ActionDelegate;

    FInputActionBinding() = default;
    FInputActionBinding(FName InActionName, EInputEvent InKeyEvent)
        : ActionName(InActionName)
        , KeyEvent(InKeyEvent)
    {
    }

    FName GetActionName() const { return ActionName; }
};

// A handler called every frame with the value of a named axis.
struct FInputAxisBinding
{
    FName AxisName;
    bool bConsumeInput = true;
    bool bExecuteWhenPaused = false;
    FInputAxisHandlerSignature AxisDelegate;
    // The value of the last processed frame.
    float AxisValue = 0.0f;

    FInputAxisBinding() = default;
    explicit FInputAxisBinding(FName InAxisName)
        : AxisName(InAxisName)
    {
    }
};

UCLASS(Transient)
class UInputComponent : public UActorComponent
{
    GENERATED_BODY()

public:
    UInputComponent();
    explicit UInputComponent(const FObjectInitializer& ObjectInitializer);

    // Among pushed components, a higher priority sits higher in the input stack.
    int32 Priority = 0;
    // Hides every key from the components below this one.
    uint8 bBlockInput : 1;

    // Binds Func of Object to the event of the action. An object-model object is held weakly (the binding
    // does nothing once it is gone); any other object must outlive the binding. The reference stays valid
    // until the next binding is added: set bExecuteWhenPaused or bConsumeInput on it right away.
    template <class UserClass>
    FInputActionBinding& BindAction(FName ActionName, EInputEvent KeyEvent, UserClass* Object,
                                    void (UserClass::*Func)())
    {
        FInputActionBinding Binding(ActionName, KeyEvent);
        Binding.ActionDelegate = MakeDelegate<FInputActionHandlerSignature>(Object, Func);
        return AddActionBinding(MoveTemp(Binding));
    }

    // Binds Func of Object to the axis; held as BindAction holds it.
    template <class UserClass>
    FInputAxisBinding& BindAxis(FName AxisName, UserClass* Object, void (UserClass::*Func)(float))
    {
        FInputAxisBinding Binding(AxisName);
        Binding.AxisDelegate = MakeDelegate<FInputAxisHandlerSignature>(Object, Func);
        AxisBindings.Add(MoveTemp(Binding));
        return AxisBindings.Last();
    }

    // An axis whose value is only read (GetAxisValue), with no handler.
    FInputAxisBinding& BindAxis(FName AxisName);

    FInputActionBinding& AddActionBinding(FInputActionBinding Binding);
    int32 GetNumActionBindings() const { return ActionBindings.Num(); }
    FInputActionBinding& GetActionBinding(int32 BindingIndex) { return ActionBindings[BindingIndex]; }
    const FInputActionBinding& GetActionBinding(int32 BindingIndex) const { return ActionBindings[BindingIndex]; }
    void ClearActionBindings();

    // The value that the first axis binding of that name recorded in the last processed frame; 0 without one.
    float GetAxisValue(FName AxisName) const;
    bool HasBindings() const { return !ActionBindings.IsEmpty() || !AxisBindings.IsEmpty(); }

    TArray<FInputAxisBinding> AxisBindings;

private:
    template <class DelegateType, class UserClass, class MethodType>
    static DelegateType MakeDelegate(UserClass* Object, MethodType Func)
    {
        if constexpr (std::is_base_of_v<UObject, UserClass>)
        {
            return DelegateType::CreateUObject(Object, Func);
        }
        else
        {
            return DelegateType::CreateRaw(Object, Func);
        }
    }

    TArray<FInputActionBinding> ActionBindings;
};
