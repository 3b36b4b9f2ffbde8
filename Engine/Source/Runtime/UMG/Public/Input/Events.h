#pragma once

// The input events widgets receive: a key event (key, repeat flag, modifier keys, user) and a pointer event
// (the mouse position and the button that changed).

#include "CoreMinimal.h"
#include "InputCoreTypes.h"
#include "Math/Vector2D.h"
#include "UObject/ObjectMacros.h"
#include "Events.generated.h"

USTRUCT()
struct FInputEvent
{
    GENERATED_BODY()

    FInputEvent() = default;
    FInputEvent(const FModifierKeysState& InModifierKeys, uint32 InUserIndex, bool bInIsRepeat)
        : ModifierKeys(InModifierKeys)
        , UserIndex(InUserIndex)
        , bIsRepeat(bInIsRepeat)
    {
    }

    bool IsRepeat() const { return bIsRepeat; }
    bool IsShiftDown() const { return ModifierKeys.IsShiftDown(); }
    bool IsControlDown() const { return ModifierKeys.IsControlDown(); }
    bool IsAltDown() const { return ModifierKeys.IsAltDown(); }
    const FModifierKeysState& GetModifierKeys() const { return ModifierKeys; }
    uint32 GetUserIndex() const { return UserIndex; }

private:
    FModifierKeysState ModifierKeys;
    uint32 UserIndex = 0;
    bool bIsRepeat = false;
};

USTRUCT()
struct FKeyEvent : public FInputEvent
{
    GENERATED_BODY()

    FKeyEvent() = default;
    FKeyEvent(const FKey InKey, const FModifierKeysState& InModifierKeys, uint32 InUserIndex, bool bInIsRepeat,
              uint32 InCharacterCode = 0, uint32 InKeyCode = 0)
        : FInputEvent(InModifierKeys, InUserIndex, bInIsRepeat)
        , Key(InKey)
        , CharacterCode(InCharacterCode)
        , KeyCode(InKeyCode)
    {
    }

    FKey GetKey() const { return Key; }
    uint32 GetCharacter() const { return CharacterCode; }
    uint32 GetKeyCode() const { return KeyCode; }

private:
    FKey Key;
    uint32 CharacterCode = 0;
    uint32 KeyCode = 0;
};

USTRUCT()
struct FPointerEvent : public FInputEvent
{
    GENERATED_BODY()

    FPointerEvent() = default;
    FPointerEvent(const FVector2D& InScreenSpacePosition, const FKey InEffectingButton,
                  const FModifierKeysState& InModifierKeys, uint32 InUserIndex = 0)
        : FInputEvent(InModifierKeys, InUserIndex, false)
        , ScreenSpacePosition(InScreenSpacePosition)
        , EffectingButton(InEffectingButton)
    {
    }

    const FVector2D& GetScreenSpacePosition() const { return ScreenSpacePosition; }
    // The button that went down or up.
    FKey GetEffectingButton() const { return EffectingButton; }

private:
    FVector2D ScreenSpacePosition = FVector2D(0.0f, 0.0f);
    FKey EffectingButton;
};
