#pragma once

// Keys of the keyboard, the mouse and the gamepad, known by name, with their display texts.

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "InputCoreTypes.generated.h"

// One input key, identified by its name. The empty name is the unset (invalid) key.
USTRUCT(BlueprintType)
struct FKey
{
    GENERATED_BODY()

    FKey() = default;
    FKey(const FName InName)
        : KeyName(InName)
    {
    }
    FKey(const TCHAR* InName)
        : KeyName(InName)
    {
    }

    // A key the key table knows.
    bool IsValid() const;
    FName GetFName() const { return KeyName; }
    FString ToString() const { return KeyName.ToString(); }

    // The table's display text (for gamepad keys the label of the chosen console); the key name as text for a
    // key the table does not know; empty for the unset key.
    FText GetDisplayName() const;

    bool IsGamepadKey() const;
    bool IsMouseButton() const;
    bool IsModifierKey() const;
    // An analog axis rather than a button.
    bool IsFloatAxis() const;

    // The bare key name as text (the form config files use, "SpaceBar"), and back. ImportTextItem advances
    // Buffer past the name and leaves the key unchanged when no name is there.
    void ExportTextItem(FString& ValueStr) const;
    bool ImportTextItem(const TCHAR*& Buffer);

    bool operator==(const FKey& Other) const { return KeyName == Other.KeyName; }
    bool operator!=(const FKey& Other) const { return KeyName != Other.KeyName; }
    friend uint32 GetTypeHash(const FKey& Key) { return GetTypeHash(Key.KeyName); }

    UPROPERTY(EditAnywhere)
    FName KeyName;
};

// What the key table records of one key.
struct FKeyDetails
{
    enum EKeyFlags : uint8
    {
        NoFlags = 0,
        GamepadKey = 1 << 0,
        MouseButton = 1 << 1,
        ModifierKey = 1 << 2,
        FloatAxis = 1 << 3,
    };

    FKey Key;
    uint8 KeyFlags = NoFlags;
    // The generic display text (for gamepad keys the one shown when no console is chosen).
    FText DisplayName;
    // The labels on the Xbox One and PS4 controllers; empty for keys that are not gamepad keys.
    FText XBoxOneLabel;
    FText PS4Label;

    bool IsGamepadKey() const { return (KeyFlags & GamepadKey) != 0; }
    bool IsMouseButton() const { return (KeyFlags & MouseButton) != 0; }
    bool IsModifierKey() const { return (KeyFlags & ModifierKey) != 0; }
    bool IsFloatAxis() const { return (KeyFlags & FloatAxis) != 0; }
};

// The console whose controller labels the gamepad keys show.
namespace EConsoleForGamepadLabels
{
enum Type
{
    None,
    XBoxOne,
    PS4,
};
}

struct EKeys
{
    static inline const FKey Invalid{};

    static inline const FKey A{TEXT("A")};
    static inline const FKey B{TEXT("B")};
    static inline const FKey C{TEXT("C")};
    static inline const FKey D{TEXT("D")};
    static inline const FKey E{TEXT("E")};
    static inline const FKey F{TEXT("F")};
    static inline const FKey G{TEXT("G")};
    static inline const FKey H{TEXT("H")};
    static inline const FKey I{TEXT("I")};
    static inline const FKey J{TEXT("J")};
    static inline const FKey K{TEXT("K")};
    static inline const FKey L{TEXT("L")};
    static inline const FKey M{TEXT("M")};
    static inline const FKey N{TEXT("N")};
    static inline const FKey O{TEXT("O")};
    static inline const FKey P{TEXT("P")};
    static inline const FKey Q{TEXT("Q")};
    static inline const FKey R{TEXT("R")};
    static inline const FKey S{TEXT("S")};
    static inline const FKey T{TEXT("T")};
    static inline const FKey U{TEXT("U")};
    static inline const FKey V{TEXT("V")};
    static inline const FKey W{TEXT("W")};
    static inline const FKey X{TEXT("X")};
    static inline const FKey Y{TEXT("Y")};
    static inline const FKey Z{TEXT("Z")};

    static inline const FKey Zero{TEXT("Zero")};
    static inline const FKey One{TEXT("One")};
    static inline const FKey Two{TEXT("Two")};
    static inline const FKey Three{TEXT("Three")};
    static inline const FKey Four{TEXT("Four")};
    static inline const FKey Five{TEXT("Five")};
    static inline const FKey Six{TEXT("Six")};
    static inline const FKey Seven{TEXT("Seven")};
    static inline const FKey Eight{TEXT("Eight")};
    static inline const FKey Nine{TEXT("Nine")};

    static inline const FKey F1{TEXT("F1")};
    static inline const FKey F2{TEXT("F2")};
    static inline const FKey F3{TEXT("F3")};
    static inline const FKey F4{TEXT("F4")};
    static inline const FKey F5{TEXT("F5")};
    static inline const FKey F6{TEXT("F6")};
    static inline const FKey F7{TEXT("F7")};
    static inline const FKey F8{TEXT("F8")};
    static inline const FKey F9{TEXT("F9")};
    static inline const FKey F10{TEXT("F10")};
    static inline const FKey F11{TEXT("F11")};
    static inline const FKey F12{TEXT("F12")};

    static inline const FKey Left{TEXT("Left")};
    static inline const FKey Right{TEXT("Right")};
    static inline const FKey Up{TEXT("Up")};
    static inline const FKey Down{TEXT("Down")};

    static inline const FKey SpaceBar{TEXT("SpaceBar")};
    static inline const FKey Enter{TEXT("Enter")};
    static inline const FKey Escape{TEXT("Escape")};
    static inline const FKey Tab{TEXT("Tab")};
    static inline const FKey BackSpace{TEXT("BackSpace")};
    static inline const FKey Pause{TEXT("Pause")};
    static inline const FKey Insert{TEXT("Insert")};
    static inline const FKey Delete{TEXT("Delete")};
    static inline const FKey Home{TEXT("Home")};
    static inline const FKey End{TEXT("End")};
    static inline const FKey PageUp{TEXT("PageUp")};
    static inline const FKey PageDown{TEXT("PageDown")};
    static inline const FKey Tilde{TEXT("Tilde")};

    static inline const FKey LeftShift{TEXT("LeftShift")};
    static inline const FKey RightShift{TEXT("RightShift")};
    static inline const FKey LeftControl{TEXT("LeftControl")};
    static inline const FKey RightControl{TEXT("RightControl")};
    static inline const FKey LeftAlt{TEXT("LeftAlt")};
    static inline const FKey RightAlt{TEXT("RightAlt")};
    static inline const FKey LeftCommand{TEXT("LeftCommand")};
    static inline const FKey RightCommand{TEXT("RightCommand")};

    static inline const FKey LeftMouseButton{TEXT("LeftMouseButton")};
    static inline const FKey RightMouseButton{TEXT("RightMouseButton")};
    static inline const FKey MiddleMouseButton{TEXT("MiddleMouseButton")};
    static inline const FKey ThumbMouseButton{TEXT("ThumbMouseButton")};
    static inline const FKey ThumbMouseButton2{TEXT("ThumbMouseButton2")};
    static inline const FKey MouseX{TEXT("MouseX")};
    static inline const FKey MouseY{TEXT("MouseY")};
    static inline const FKey MouseWheelAxis{TEXT("MouseWheelAxis")};
    static inline const FKey MouseScrollUp{TEXT("MouseScrollUp")};
    static inline const FKey MouseScrollDown{TEXT("MouseScrollDown")};

    static inline const FKey Gamepad_LeftX{TEXT("Gamepad_LeftX")};
    static inline const FKey Gamepad_LeftY{TEXT("Gamepad_LeftY")};
    static inline const FKey Gamepad_RightX{TEXT("Gamepad_RightX")};
    static inline const FKey Gamepad_RightY{TEXT("Gamepad_RightY")};
    static inline const FKey Gamepad_LeftTriggerAxis{TEXT("Gamepad_LeftTriggerAxis")};
    static inline const FKey Gamepad_RightTriggerAxis{TEXT("Gamepad_RightTriggerAxis")};
    static inline const FKey Gamepad_LeftThumbstick{TEXT("Gamepad_LeftThumbstick")};
    static inline const FKey Gamepad_RightThumbstick{TEXT("Gamepad_RightThumbstick")};
    static inline const FKey Gamepad_Special_Left{TEXT("Gamepad_Special_Left")};
    static inline const FKey Gamepad_Special_Right{TEXT("Gamepad_Special_Right")};
    static inline const FKey Gamepad_FaceButton_Bottom{TEXT("Gamepad_FaceButton_Bottom")};
    static inline const FKey Gamepad_FaceButton_Right{TEXT("Gamepad_FaceButton_Right")};
    static inline const FKey Gamepad_FaceButton_Left{TEXT("Gamepad_FaceButton_Left")};
    static inline const FKey Gamepad_FaceButton_Top{TEXT("Gamepad_FaceButton_Top")};
    static inline const FKey Gamepad_LeftShoulder{TEXT("Gamepad_LeftShoulder")};
    static inline const FKey Gamepad_RightShoulder{TEXT("Gamepad_RightShoulder")};
    static inline const FKey Gamepad_LeftTrigger{TEXT("Gamepad_LeftTrigger")};
    static inline const FKey Gamepad_RightTrigger{TEXT("Gamepad_RightTrigger")};
    static inline const FKey Gamepad_DPad_Up{TEXT("Gamepad_DPad_Up")};
    static inline const FKey Gamepad_DPad_Down{TEXT("Gamepad_DPad_Down")};
    static inline const FKey Gamepad_DPad_Right{TEXT("Gamepad_DPad_Right")};
    static inline const FKey Gamepad_DPad_Left{TEXT("Gamepad_DPad_Left")};

    // Builds the key table once; later calls do nothing. Every lookup builds it on first use.
    static void Initialize();

    // The table's entry for a key, found by name ignoring case; null for a key the table does not know.
    static const FKeyDetails* GetKeyDetails(const FKey& Key);
    // The key of that name ignoring case, or the invalid key.
    static FKey FindKey(const FName& Name);
    static void GetAllKeys(TArray<FKey>& OutKeys);

    // Which console's labels the gamepad keys show; None shows the generic names.
    static void SetConsoleForGamepadLabels(EConsoleForGamepadLabels::Type Console);
    static EConsoleForGamepadLabels::Type GetConsoleForGamepadLabels();
    // The gamepad key's label on the chosen console; the key's display text for any other key.
    static FText GetGamepadDisplayName(const FKey& Key);

    // Back to the start-up state (generic gamepad labels), between tests.
    static void ResetForTesting();
};

// Which modifier keys (shift, control, alt, command; left and right apart) are held.
class FModifierKeysState
{
public:
    FModifierKeysState() = default;

    // Follows a key going down or up; keys that are not modifiers change nothing.
    void SetKeyDown(const FKey& Key, bool bDown);
    // Everything up.
    void Reset() { *this = FModifierKeysState(); }

    bool IsLeftShiftDown() const { return bIsLeftShiftDown; }
    bool IsRightShiftDown() const { return bIsRightShiftDown; }
    bool IsShiftDown() const { return bIsLeftShiftDown || bIsRightShiftDown; }
    bool IsLeftControlDown() const { return bIsLeftControlDown; }
    bool IsRightControlDown() const { return bIsRightControlDown; }
    bool IsControlDown() const { return bIsLeftControlDown || bIsRightControlDown; }
    bool IsLeftAltDown() const { return bIsLeftAltDown; }
    bool IsRightAltDown() const { return bIsRightAltDown; }
    bool IsAltDown() const { return bIsLeftAltDown || bIsRightAltDown; }
    bool IsLeftCommandDown() const { return bIsLeftCommandDown; }
    bool IsRightCommandDown() const { return bIsRightCommandDown; }
    bool IsCommandDown() const { return bIsLeftCommandDown || bIsRightCommandDown; }
    bool AnyModifiersDown() const { return IsShiftDown() || IsControlDown() || IsAltDown() || IsCommandDown(); }

    bool operator==(const FModifierKeysState& Other) const = default;

private:
    bool bIsLeftShiftDown = false;
    bool bIsRightShiftDown = false;
    bool bIsLeftControlDown = false;
    bool bIsRightControlDown = false;
    bool bIsLeftAltDown = false;
    bool bIsRightAltDown = false;
    bool bIsLeftCommandDown = false;
    bool bIsRightCommandDown = false;
};
