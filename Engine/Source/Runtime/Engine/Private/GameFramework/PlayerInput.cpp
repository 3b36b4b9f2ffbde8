/*
 * Records raw key and axis events, then turns them into calls on the bindings of a stack of input
 * components. InputKey and InputAxis only write to KeyStateMap. ProcessInputStack moves those
 * records into the current frame's state, walks the stack from its last element down, collects
 * matching delegates, and calls them once the walk is over. Bindings name actions and axes, which
 * ActionKeyMap and AxisKeyMap resolve to keys; both maps are filled from the input settings on
 * first use. The key queries read the same KeyStateMap.
 */
#include "GameFramework/PlayerInput.h"

#include "Components/InputComponent.h"
#include "GameFramework/InputSettings.h"

// ---- Mappings ----

FInputActionKeyMapping::FInputActionKeyMapping()
    : bShift(false)
    , bCtrl(false)
    , bAlt(false)
    , bCmd(false)
{
}

FInputActionKeyMapping::FInputActionKeyMapping(FName InActionName, FKey InKey, bool bInShift, bool bInCtrl,
                                               bool bInAlt, bool bInCmd)
    : ActionName(InActionName)
    , bShift(bInShift)
    , bCtrl(bInCtrl)
    , bAlt(bInAlt)
    , bCmd(bInCmd)
    , Key(InKey)
{
}

bool FInputActionKeyMapping::operator==(const FInputActionKeyMapping& Other) const
{
    return ActionName == Other.ActionName && Key == Other.Key && bShift == Other.bShift && bCtrl == Other.bCtrl
        && bAlt == Other.bAlt && bCmd == Other.bCmd;
}

FInputAxisKeyMapping::FInputAxisKeyMapping(FName InAxisName, FKey InKey, float InScale)
    : AxisName(InAxisName)
    , Scale(InScale)
    , Key(InKey)
{
}

bool FInputAxisKeyMapping::operator==(const FInputAxisKeyMapping& Other) const
{
    // Scale is compared exactly, so 1.0 and 1.0001 make two different mappings.
    return AxisName == Other.AxisName && Key == Other.Key && Scale == Other.Scale;
}

// ---- UPlayerInput ----

struct UPlayerInput::FPendingAction
{
    // Held by value, so the call no longer depends on the binding once handlers start changing
    // components.
    FInputActionHandlerSignature Delegate;
    // The EventCount value given to the event, used to order calls across different keys.
    uint32 EventIndex = 0;
};

struct UPlayerInput::FPendingAxis
{
    FInputAxisHandlerSignature Delegate;
    float Value = 0.0f;
};

UPlayerInput::UPlayerInput() = default;

UPlayerInput::UPlayerInput(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

// Records one key event. True means it was recorded, not that a binding will handle it.
bool UPlayerInput::InputKey(const FKey& Key, EInputEvent Event, float AmountDepressed, bool)
{
    // Event indexes EventAccumulator below, so it must stay under IE_MAX; the unsigned cast also
    // turns a negative value into a large one that fails here.
    if (Key.GetFName().IsNone() || static_cast<uint32>(Event) >= IE_MAX)
    {
        return false;
    }
    FKeyState& KeyState = KeyStateMap.FindOrAdd(Key);
    switch (Event)
    {
    case IE_Pressed:
        // A second press without a release keeps the first DownTime, so GetTimeDown measures the
        // whole hold.
        if (!KeyState.bDown)
        {
            KeyState.DownTime = Clock;
        }
        KeyState.bDown = true;
        KeyState.RawValue = AmountDepressed;
        break;
    case IE_Released:
        KeyState.bDown = false;
        KeyState.RawValue = 0.0f;
        break;
    default:
        break;
    }
    // EventCount is shared by all keys and by InputAxis, so a larger index means a later event
    // whichever key it came from.
    KeyState.EventAccumulator[Event].Add(++EventCount);
    return true;
}

// Adds up movement until the next TakeFrameEvents; RawValue itself does not change here.
bool UPlayerInput::InputAxis(const FKey& Key, float Delta, float, int32 NumSamples, bool)
{
    if (Key.GetFName().IsNone())
    {
        return false;
    }
    FKeyState& KeyState = KeyStateMap.FindOrAdd(Key);
    KeyState.RawValueAccumulator += Delta;
    // Counts at least one sample even when the caller passes 0, because TakeFrameEvents takes a
    // zero count to mean that nothing arrived.
    KeyState.SampleCountAccumulator += FMath::Max(NumSamples, 1);
    KeyState.EventAccumulator[IE_Axis].Add(++EventCount);
    return true;
}

void UPlayerInput::TakeFrameEvents()
{
    for (auto& Pair : KeyStateMap)
    {
        const FKey& Key = Pair.Key;
        FKeyState& KeyState = Pair.Value;
        for (int32 EventIndex = 0; EventIndex < IE_MAX; ++EventIndex)
        {
            // Replaces the previous frame's events even when no new ones came, so a press is
            // reported for one frame only.
            KeyState.EventCounts[EventIndex] = MoveTemp(KeyState.EventAccumulator[EventIndex]);
            KeyState.EventAccumulator[EventIndex].Reset();
        }
        // Deltas of 0.5 and 0.25 since the last call give a RawValue of 0.75. Without samples, a
        // held button or a gamepad axis keeps its last RawValue.
        if (KeyState.SampleCountAccumulator > 0)
        {
            KeyState.RawValue = KeyState.RawValueAccumulator;
        }
        else if (Key.IsFloatAxis() && !Key.IsGamepadKey())
        {
            // A mouse axis moves by its samples: no sample, no movement.
            KeyState.RawValue = 0.0f;
        }
        KeyState.RawValueAccumulator = 0.0f;
        KeyState.SampleCountAccumulator = 0;
        KeyState.bConsumed = false;
    }
}

void UPlayerInput::ProcessInputStack(const TArray<UInputComponent*>& InputComponentStack, float DeltaTime,
                                     bool bGamePaused)
{
    ConditionalBuildKeyMappings();
    // A zero or negative step leaves Clock alone, but the recorded events are still handled.
    if (DeltaTime > 0.0f)
    {
        Clock += DeltaTime;
    }
    TakeFrameEvents();

    TArray<FPendingAction> ActionCalls;
    TArray<FPendingAxis> AxisCalls;
    // The last component in the array has priority: it is asked first and can consume keys before
    // the others see them.
    for (int32 StackIndex = InputComponentStack.Num() - 1; StackIndex >= 0; --StackIndex)
    {
        UInputComponent* InputComponent = InputComponentStack[StackIndex];
        if (!IsValid(InputComponent))
        {
            continue;
        }
        // Keys consumed by this component stay visible to its other bindings (one key may serve two actions).
        TArray<FKey> KeysToConsume;
        for (int32 BindingIndex = 0; BindingIndex < InputComponent->GetNumActionBindings(); ++BindingIndex)
        {
            CollectActionCalls(InputComponent->GetActionBinding(BindingIndex), bGamePaused, ActionCalls,
                               KeysToConsume);
        }
        for (FInputAxisBinding& Binding : InputComponent->AxisBindings)
        {
            // A skipped axis reads as zero rather than holding its value from before the pause,
            // and its keys are not consumed.
            if (bGamePaused && !Binding.bExecuteWhenPaused)
            {
                Binding.AxisValue = 0.0f;
                continue;
            }
            Binding.AxisValue = DetermineAxisValue(Binding, KeysToConsume);
            if (Binding.AxisDelegate.IsBound())
            {
                AxisCalls.Add({Binding.AxisDelegate, Binding.AxisValue});
            }
        }
        for (const FKey& Key : KeysToConsume)
        {
            KeyStateMap.FindOrAdd(Key).bConsumed = true;
        }
        // Components further down are not visited at all, so they get no calls even for keys
        // nobody consumed.
        if (InputComponent->bBlockInput)
        {
            break;
        }
    }

    // Handlers run once the stack has been walked (they may change it), actions in the order of their
    // events, then the axes.
    ActionCalls.StableSort(
        [](const FPendingAction& A, const FPendingAction& B) { return A.EventIndex < B.EventIndex; });
    // Calls with indexes 7 and 5 run as 5, then 7, whichever component collected them. Bindings on
    // the same event share an index and keep the order of the walk.
    for (const FPendingAction& Call : ActionCalls)
    {
        Call.Delegate.ExecuteIfBound();
    }
    for (const FPendingAxis& Call : AxisCalls)
    {
        Call.Delegate.ExecuteIfBound(Call.Value);
    }

    // Consumption lasts for one walk only; the marks are cleared so that the next one starts with
    // every key available.
    for (auto& Pair : KeyStateMap)
    {
        Pair.Value.bDownPrevious = Pair.Value.bDown;
        Pair.Value.bConsumed = false;
    }
}

void UPlayerInput::CollectActionCalls(const FInputActionBinding& Binding, bool bGamePaused,
                                      TArray<FPendingAction>& OutCalls, TArray<FKey>& KeysToConsume)
{
    const bool bMayRun = !bGamePaused || Binding.bExecuteWhenPaused;
    for (const FInputActionKeyMapping& Mapping : GetKeysForAction(Binding.ActionName))
    {
        // The consumed mark can only come from a component visited earlier, since
        // ProcessInputStack sets it after a component's bindings are done.
        if (Mapping.Key.GetFName().IsNone() || IsKeyConsumed(Mapping.Key))
        {
            continue;
        }
        const FKeyState* KeyState = FindKeyState(Mapping.Key);
        if (bMayRun && KeyState != nullptr && Binding.ActionDelegate.IsBound() && AreModifiersHeld(Mapping))
        {
            // One call is added per recorded event, so two presses between frames run the handler
            // twice.
            for (const uint32 EventIndex : KeyState->EventCounts[Binding.KeyEvent])
            {
                OutCalls.Add({Binding.ActionDelegate, EventIndex});
            }
        }
        if (Binding.bConsumeInput)
        {
            KeysToConsume.AddUnique(Mapping.Key);
        }
    }
}

float UPlayerInput::DetermineAxisValue(const FInputAxisBinding& Binding, TArray<FKey>& KeysToConsume)
{
    float Value = 0.0f;
    for (const FInputAxisKeyMapping& Mapping : GetKeysForAxis(Binding.AxisName))
    {
        if (Mapping.Key.GetFName().IsNone() || IsKeyConsumed(Mapping.Key))
        {
            continue;
        }
        // Contributions add up: with keys scaled 1 and -1 both held at 1.0, the axis value is 0.
        Value += GetKeyValue(Mapping.Key) * Mapping.Scale;
        if (Binding.bConsumeInput)
        {
            KeysToConsume.AddUnique(Mapping.Key);
        }
    }
    return Value;
}

bool UPlayerInput::IsKeyConsumed(const FKey& Key) const
{
    const FKeyState* KeyState = FindKeyState(Key);
    return KeyState != nullptr && KeyState->bConsumed;
}

// Tests only the modifiers the mapping asks for. Extra ones do not block it, so a mapping without
// bShift also matches while Shift is held.
bool UPlayerInput::AreModifiersHeld(const FInputActionKeyMapping& Mapping) const
{
    return (!Mapping.bShift || IsShiftPressed()) && (!Mapping.bCtrl || IsCtrlPressed())
        && (!Mapping.bAlt || IsAltPressed()) && (!Mapping.bCmd || IsCmdPressed());
}

// Follows InputKey at once, whereas WasJustPressed and WasJustReleased change only when
// TakeFrameEvents runs.
bool UPlayerInput::IsPressed(FKey Key) const
{
    const FKeyState* KeyState = FindKeyState(Key);
    return KeyState != nullptr && KeyState->bDown;
}

bool UPlayerInput::WasJustPressed(FKey Key) const
{
    const FKeyState* KeyState = FindKeyState(Key);
    return KeyState != nullptr && !KeyState->EventCounts[IE_Pressed].IsEmpty();
}

bool UPlayerInput::WasJustReleased(FKey Key) const
{
    const FKeyState* KeyState = FindKeyState(Key);
    return KeyState != nullptr && !KeyState->EventCounts[IE_Released].IsEmpty();
}

float UPlayerInput::GetTimeDown(FKey Key) const
{
    const FKeyState* KeyState = FindKeyState(Key);
    // A key pressed when Clock was 2.0 gives 0.5 at 2.5, and 0 as soon as it is up.
    return KeyState != nullptr && KeyState->bDown ? Clock - KeyState->DownTime : 0.0f;
}

float UPlayerInput::GetKeyValue(FKey Key) const
{
    const FKeyState* KeyState = FindKeyState(Key);
    return KeyState != nullptr ? KeyState->RawValue : 0.0f;
}

bool UPlayerInput::IsShiftPressed() const
{
    return IsPressed(EKeys::LeftShift) || IsPressed(EKeys::RightShift);
}

bool UPlayerInput::IsCtrlPressed() const
{
    return IsPressed(EKeys::LeftControl) || IsPressed(EKeys::RightControl);
}

bool UPlayerInput::IsAltPressed() const
{
    return IsPressed(EKeys::LeftAlt) || IsPressed(EKeys::RightAlt);
}

bool UPlayerInput::IsCmdPressed() const
{
    return IsPressed(EKeys::LeftCommand) || IsPressed(EKeys::RightCommand);
}

void UPlayerInput::FlushPressedKeys()
{
    // Keys are gathered first because InputKey calls FindOrAdd on KeyStateMap, which must not
    // happen while the map is being iterated.
    TArray<FKey> PressedKeys;
    for (const auto& Pair : KeyStateMap)
    {
        if (Pair.Value.bDown)
        {
            PressedKeys.Add(Pair.Key);
        }
    }
    for (const FKey& Key : PressedKeys)
    {
        // The release goes through the normal event path, so bindings on IE_Released still run at
        // the next ProcessInputStack.
        InputKey(Key, IE_Released, 0.0f, Key.IsGamepadKey());
    }
    // Covers axis keys too, which hold a RawValue without ever being down.
    for (auto& Pair : KeyStateMap)
    {
        Pair.Value.RawValue = 0.0f;
        Pair.Value.bDownPrevious = false;
    }
}

void UPlayerInput::ConditionalBuildKeyMappings()
{
    if (!bKeyMapsBuilt)
    {
        ForceRebuildingKeyMaps(true);
    }
}

// With bRestoreDefaults the current mappings are overwritten from the settings; without it the
// maps are rebuilt from ActionMappings and AxisMappings as they stand.
void UPlayerInput::ForceRebuildingKeyMaps(bool bRestoreDefaults)
{
    if (bRestoreDefaults)
    {
        const UInputSettings* Settings = UInputSettings::GetInputSettings();
        ActionMappings = Settings->ActionMappings;
        AxisMappings = Settings->AxisMappings;
    }
    // Both maps must be emptied first, or each rebuild would append every mapping again and an
    // axis key would count twice.
    ActionKeyMap.Empty();
    AxisKeyMap.Empty();
    for (const FInputActionKeyMapping& Mapping : ActionMappings)
    {
        ActionKeyMap.FindOrAdd(Mapping.ActionName).Add(Mapping);
    }
    for (const FInputAxisKeyMapping& Mapping : AxisMappings)
    {
        AxisKeyMap.FindOrAdd(Mapping.AxisName).Add(Mapping);
    }
    bKeyMapsBuilt = true;
}

// The returned reference points into ActionKeyMap and must not be kept across a rebuild. An
// unknown name gives a shared empty array.
const TArray<FInputActionKeyMapping>& UPlayerInput::GetKeysForAction(FName ActionName)
{
    static const TArray<FInputActionKeyMapping> None;
    ConditionalBuildKeyMappings();
    const TArray<FInputActionKeyMapping>* Found = ActionKeyMap.Find(ActionName);
    return Found != nullptr ? *Found : None;
}

const TArray<FInputAxisKeyMapping>& UPlayerInput::GetKeysForAxis(FName AxisName)
{
    static const TArray<FInputAxisKeyMapping> None;
    ConditionalBuildKeyMappings();
    const TArray<FInputAxisKeyMapping>* Found = AxisKeyMap.Find(AxisName);
    return Found != nullptr ? *Found : None;
}
