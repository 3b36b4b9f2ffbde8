#pragma once

// UPlayerInput: the key states of one player and the mapping of keys to named actions and axes. Key events
// arrive between frames (InputKey, InputAxis); once a frame the player controller hands over its stack of
// input components and ProcessInputStack turns the frame's events into action calls and axis values, from
// the top of the stack down. A key consumed by a component is hidden from the components below it.

#include "CoreMinimal.h"
#include "Engine/EngineBaseTypes.h"
#include "InputCoreTypes.h"
#include "UObject/Object.h"
#include "PlayerInput.generated.h"

class UInputComponent;
struct FInputActionBinding;
struct FInputAxisBinding;

// A key (with the modifiers it needs) that triggers a named action.
USTRUCT(BlueprintType)
struct FInputActionKeyMapping
{
    GENERATED_BODY()

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    FName ActionName;

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    uint8 bShift : 1;

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    uint8 bCtrl : 1;

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    uint8 bAlt : 1;

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    uint8 bCmd : 1;

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    FKey Key;

    FInputActionKeyMapping();
    explicit FInputActionKeyMapping(FName InActionName, FKey InKey = EKeys::Invalid, bool bInShift = false,
                                    bool bInCtrl = false, bool bInAlt = false, bool bInCmd = false);

    // Equal in action name, key and all four modifiers.
    bool operator==(const FInputActionKeyMapping& Other) const;
    bool operator!=(const FInputActionKeyMapping& Other) const { return !(*this == Other); }
    // Orders by action name (as text, ignoring case) only.
    bool operator<(const FInputActionKeyMapping& Other) const { return ActionName.LexicalLess(Other.ActionName); }
};

// A key that drives a named axis, its value multiplied by Scale.
USTRUCT(BlueprintType)
struct FInputAxisKeyMapping
{
    GENERATED_BODY()

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    FName AxisName;

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    float Scale = 1.0f;

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    FKey Key;

    FInputAxisKeyMapping() = default;
    explicit FInputAxisKeyMapping(FName InAxisName, FKey InKey = EKeys::Invalid, float InScale = 1.0f);

    // Equal in axis name, key and scale.
    bool operator==(const FInputAxisKeyMapping& Other) const;
    bool operator!=(const FInputAxisKeyMapping& Other) const { return !(*this == Other); }
    // Orders by axis name (as text, ignoring case) only.
    bool operator<(const FInputAxisKeyMapping& Other) const { return AxisName.LexicalLess(Other.AxisName); }
};

UCLASS(Transient)
class UPlayerInput : public UObject
{
    GENERATED_BODY()

public:
    UPlayerInput();
    explicit UPlayerInput(const FObjectInitializer& ObjectInitializer);

    // This player's mappings: the input settings' ones, copied when the key maps are (re)built with defaults.
    UPROPERTY()
    TArray<FInputActionKeyMapping> ActionMappings;

    UPROPERTY()
    TArray<FInputAxisKeyMapping> AxisMappings;

    // ---- Events, delivered between frames ----

    // A key event. Pressed sets the key down with AmountDepressed as its value, released sets it up; every
    // event is counted for the next ProcessInputStack. False for an unset key.
    virtual bool InputKey(const FKey& Key, EInputEvent Event, float AmountDepressed, bool bGamepad);
    // An analog sample. The samples of a frame add up to the key's value for that frame; a gamepad axis keeps
    // its last value until its next sample, a mouse axis reads zero in a frame without samples.
    virtual bool InputAxis(const FKey& Key, float Delta, float DeltaTime, int32 NumSamples, bool bGamepad);

    // ---- The frame ----

    // Takes the events since the last call as this frame's, then walks InputComponentStack from its last
    // entry (the top) down: action bindings whose mapped keys had their event this frame are called (once
    // per event, in event order), axis bindings record the sum of their mapped keys' values times the
    // mappings' scales and are called with it. While bGamePaused only bindings marked bExecuteWhenPaused run
    // (the others record zero). A component consumes the keys of its bindings that have bConsumeInput; a
    // component with bBlockInput hides every key from those below it.
    virtual void ProcessInputStack(const TArray<UInputComponent*>& InputComponentStack, float DeltaTime,
                                   bool bGamePaused);

    // ---- Key state ----

    bool IsPressed(FKey Key) const;
    // The key had a pressed (released) event in the frame that the last ProcessInputStack took; false again
    // once the next frame has been taken without one.
    bool WasJustPressed(FKey Key) const;
    bool WasJustReleased(FKey Key) const;
    // Seconds the key has been held (by the time ProcessInputStack counts); 0 when it is up.
    float GetTimeDown(FKey Key) const;
    // The key's value: its amount depressed while down (0 when up), an axis's value for the frame.
    float GetKeyValue(FKey Key) const;

    bool IsShiftPressed() const;
    bool IsCtrlPressed() const;
    bool IsAltPressed() const;
    bool IsCmdPressed() const;

    // Every held key gets a released event (counted for the next frame) and reads up at once.
    void FlushPressedKeys();

    // ---- Mappings ----

    // Rebuilds the key maps from ActionMappings and AxisMappings; bRestoreDefaults first copies them from the
    // input settings. UInputSettings::ForceRebuildKeymaps calls it on every player input.
    void ForceRebuildingKeyMaps(bool bRestoreDefaults = false);
    const TArray<FInputActionKeyMapping>& GetKeysForAction(FName ActionName);
    const TArray<FInputAxisKeyMapping>& GetKeysForAxis(FName AxisName);

private:
    struct FKeyState
    {
        float RawValue = 0.0f;
        float RawValueAccumulator = 0.0f;
        int32 SampleCountAccumulator = 0;
        // The clock when the key went down.
        float DownTime = 0.0f;
        bool bDown = false;
        bool bDownPrevious = false;
        // Hidden from the input components below the one that consumed it (this frame only).
        bool bConsumed = false;
        // Sequence numbers of the events since the last frame, and of the events of the frame being processed.
        TArray<uint32> EventAccumulator[IE_MAX];
        TArray<uint32> EventCounts[IE_MAX];
    };

    // A binding call found while walking the stack, made once the walk is over.
    struct FPendingAction;
    struct FPendingAxis;

    void ConditionalBuildKeyMappings();
    void TakeFrameEvents();
    void CollectActionCalls(const FInputActionBinding& Binding, bool bGamePaused,
                            TArray<FPendingAction>& OutCalls, TArray<FKey>& KeysToConsume);
    float DetermineAxisValue(const FInputAxisBinding& Binding, TArray<FKey>& KeysToConsume);
    bool IsKeyConsumed(const FKey& Key) const;
    bool AreModifiersHeld(const FInputActionKeyMapping& Mapping) const;
    const FKeyState* FindKeyState(const FKey& Key) const { return KeyStateMap.Find(Key); }

    TMap<FKey, FKeyState> KeyStateMap;
    TMap<FName, TArray<FInputActionKeyMapping>> ActionKeyMap;
    TMap<FName, TArray<FInputAxisKeyMapping>> AxisKeyMap;
    bool bKeyMapsBuilt = false;
    // Numbers the events in the order they arrived.
    uint32 EventCount = 0;
    // Seconds of frames processed so far (also while paused).
    float Clock = 0.0f;
};
