/*
 * Describes the known input keys and answers questions about them by name. A static table of rows
 * is turned, on the first lookup, into a map of details and an ordered list of keys, and FKey's
 * queries go through EKeys::GetKeyDetails to that map. Gamepad keys carry extra labels, chosen
 * when a name is asked for by one process-wide console setting. The file also reads and writes
 * keys as text and tracks which modifier keys are held.
 */
#include "InputCoreTypes.h"

#include "Misc/Char.h"

namespace
{
constexpr uint8 NoFlags = FKeyDetails::NoFlags;
constexpr uint8 Gamepad = FKeyDetails::GamepadKey;
// Both bits are set, so a gamepad stick or trigger axis answers true to IsGamepadKey and to
// IsFloatAxis.
constexpr uint8 GamepadAxis = FKeyDetails::GamepadKey | FKeyDetails::FloatAxis;
constexpr uint8 Mouse = FKeyDetails::MouseButton;
// Only the axis bit: mouse movement is not a mouse button.
constexpr uint8 MouseAxis = FKeyDetails::FloatAxis;
constexpr uint8 Modifier = FKeyDetails::ModifierKey;

// One row of the key table: the key, its flags, its generic display text and, for gamepad keys, its labels on
// the Xbox One and PS4 controllers.
struct FKeyRow
{
    // A reference, so that building the table does not read the key itself. Its name is read only
    // when EKeys::Initialize runs, which avoids depending on the order in which static objects are
    // set up.
    const FKey& Key;
    uint8 Flags;
    const TCHAR* DisplayName;
    // Rows that leave the labels out get null here, which MakeKeyText turns into empty text.
    const TCHAR* XBoxOneLabel = nullptr;
    const TCHAR* PS4Label = nullptr;
};

// A key without a row here has no details and is not valid. The order of the rows is the order in
// which GetAllKeys lists them, and each row needs a name of its own: a repeated one would replace
// the earlier details yet be listed twice.
const FKeyRow KeyRows[] = {
    {EKeys::A, NoFlags, TEXT("A")},
    {EKeys::B, NoFlags, TEXT("B")},
    {EKeys::C, NoFlags, TEXT("C")},
    {EKeys::D, NoFlags, TEXT("D")},
    {EKeys::E, NoFlags, TEXT("E")},
    {EKeys::F, NoFlags, TEXT("F")},
    {EKeys::G, NoFlags, TEXT("G")},
    {EKeys::H, NoFlags, TEXT("H")},
    {EKeys::I, NoFlags, TEXT("I")},
    {EKeys::J, NoFlags, TEXT("J")},
    {EKeys::K, NoFlags, TEXT("K")},
    {EKeys::L, NoFlags, TEXT("L")},
    {EKeys::M, NoFlags, TEXT("M")},
    {EKeys::N, NoFlags, TEXT("N")},
    {EKeys::O, NoFlags, TEXT("O")},
    {EKeys::P, NoFlags, TEXT("P")},
    {EKeys::Q, NoFlags, TEXT("Q")},
    {EKeys::R, NoFlags, TEXT("R")},
    {EKeys::S, NoFlags, TEXT("S")},
    {EKeys::T, NoFlags, TEXT("T")},
    {EKeys::U, NoFlags, TEXT("U")},
    {EKeys::V, NoFlags, TEXT("V")},
    {EKeys::W, NoFlags, TEXT("W")},
    {EKeys::X, NoFlags, TEXT("X")},
    {EKeys::Y, NoFlags, TEXT("Y")},
    {EKeys::Z, NoFlags, TEXT("Z")},

    {EKeys::Zero, NoFlags, TEXT("0")},
    {EKeys::One, NoFlags, TEXT("1")},
    {EKeys::Two, NoFlags, TEXT("2")},
    {EKeys::Three, NoFlags, TEXT("3")},
    {EKeys::Four, NoFlags, TEXT("4")},
    {EKeys::Five, NoFlags, TEXT("5")},
    {EKeys::Six, NoFlags, TEXT("6")},
    {EKeys::Seven, NoFlags, TEXT("7")},
    {EKeys::Eight, NoFlags, TEXT("8")},
    {EKeys::Nine, NoFlags, TEXT("9")},

    {EKeys::F1, NoFlags, TEXT("F1")},
    {EKeys::F2, NoFlags, TEXT("F2")},
    {EKeys::F3, NoFlags, TEXT("F3")},
    {EKeys::F4, NoFlags, TEXT("F4")},
    {EKeys::F5, NoFlags, TEXT("F5")},
    {EKeys::F6, NoFlags, TEXT("F6")},
    {EKeys::F7, NoFlags, TEXT("F7")},
    {EKeys::F8, NoFlags, TEXT("F8")},
    {EKeys::F9, NoFlags, TEXT("F9")},
    {EKeys::F10, NoFlags, TEXT("F10")},
    {EKeys::F11, NoFlags, TEXT("F11")},
    {EKeys::F12, NoFlags, TEXT("F12")},

    {EKeys::Left, NoFlags, TEXT("Left")},
    {EKeys::Right, NoFlags, TEXT("Right")},
    {EKeys::Up, NoFlags, TEXT("Up")},
    {EKeys::Down, NoFlags, TEXT("Down")},

    {EKeys::SpaceBar, NoFlags, TEXT("Space Bar")},
    {EKeys::Enter, NoFlags, TEXT("Enter")},
    {EKeys::Escape, NoFlags, TEXT("Escape")},
    {EKeys::Tab, NoFlags, TEXT("Tab")},
    {EKeys::BackSpace, NoFlags, TEXT("Backspace")},
    {EKeys::Pause, NoFlags, TEXT("Pause")},
    {EKeys::Insert, NoFlags, TEXT("Insert")},
    {EKeys::Delete, NoFlags, TEXT("Delete")},
    {EKeys::Home, NoFlags, TEXT("Home")},
    {EKeys::End, NoFlags, TEXT("End")},
    {EKeys::PageUp, NoFlags, TEXT("Page Up")},
    {EKeys::PageDown, NoFlags, TEXT("Page Down")},
    {EKeys::Tilde, NoFlags, TEXT("`")},

    {EKeys::LeftShift, Modifier, TEXT("Left Shift")},
    {EKeys::RightShift, Modifier, TEXT("Right Shift")},
    {EKeys::LeftControl, Modifier, TEXT("Left Ctrl")},
    {EKeys::RightControl, Modifier, TEXT("Right Ctrl")},
    {EKeys::LeftAlt, Modifier, TEXT("Left Alt")},
    {EKeys::RightAlt, Modifier, TEXT("Right Alt")},
    {EKeys::LeftCommand, Modifier, TEXT("Left Cmd")},
    {EKeys::RightCommand, Modifier, TEXT("Right Cmd")},

    {EKeys::LeftMouseButton, Mouse, TEXT("Left Mouse Button")},
    {EKeys::RightMouseButton, Mouse, TEXT("Right Mouse Button")},
    {EKeys::MiddleMouseButton, Mouse, TEXT("Middle Mouse Button")},
    {EKeys::ThumbMouseButton, Mouse, TEXT("Thumb Mouse Button")},
    {EKeys::ThumbMouseButton2, Mouse, TEXT("Thumb Mouse Button 2")},
    {EKeys::MouseX, MouseAxis, TEXT("Mouse X")},
    {EKeys::MouseY, MouseAxis, TEXT("Mouse Y")},
    {EKeys::MouseWheelAxis, MouseAxis, TEXT("Mouse Wheel Axis")},
    {EKeys::MouseScrollUp, NoFlags, TEXT("Mouse Wheel Up")},
    {EKeys::MouseScrollDown, NoFlags, TEXT("Mouse Wheel Down")},

    {EKeys::Gamepad_LeftX, GamepadAxis, TEXT("Gamepad Left Thumbstick X-Axis"),
     TEXT("Gamepad Left Thumbstick X-Axis"), TEXT("Gamepad Left Stick X-Axis")},
    {EKeys::Gamepad_LeftY, GamepadAxis, TEXT("Gamepad Left Thumbstick Y-Axis"),
     TEXT("Gamepad Left Thumbstick Y-Axis"), TEXT("Gamepad Left Stick Y-Axis")},
    {EKeys::Gamepad_RightX, GamepadAxis, TEXT("Gamepad Right Thumbstick X-Axis"),
     TEXT("Gamepad Right Thumbstick X-Axis"), TEXT("Gamepad Right Stick X-Axis")},
    {EKeys::Gamepad_RightY, GamepadAxis, TEXT("Gamepad Right Thumbstick Y-Axis"),
     TEXT("Gamepad Right Thumbstick Y-Axis"), TEXT("Gamepad Right Stick Y-Axis")},
    {EKeys::Gamepad_LeftTriggerAxis, GamepadAxis, TEXT("Gamepad Left Trigger Axis"),
     TEXT("Gamepad Left Trigger Axis"), TEXT("Gamepad L2 Axis")},
    {EKeys::Gamepad_RightTriggerAxis, GamepadAxis, TEXT("Gamepad Right Trigger Axis"),
     TEXT("Gamepad Right Trigger Axis"), TEXT("Gamepad R2 Axis")},
    {EKeys::Gamepad_LeftThumbstick, Gamepad, TEXT("Gamepad Left Thumbstick Button"),
     TEXT("Gamepad Left Thumbstick Button"), TEXT("Gamepad L3")},
    {EKeys::Gamepad_RightThumbstick, Gamepad, TEXT("Gamepad Right Thumbstick Button"),
     TEXT("Gamepad Right Thumbstick Button"), TEXT("Gamepad R3")},
    {EKeys::Gamepad_Special_Left, Gamepad, TEXT("Gamepad Special Left"), TEXT("Gamepad Back"),
     TEXT("Gamepad Share")},
    {EKeys::Gamepad_Special_Right, Gamepad, TEXT("Gamepad Special Right"), TEXT("Gamepad Start"),
     TEXT("Gamepad Options")},
    {EKeys::Gamepad_FaceButton_Bottom, Gamepad, TEXT("Gamepad Face Button Bottom"), TEXT("Gamepad A"),
     TEXT("Gamepad Cross")},
    {EKeys::Gamepad_FaceButton_Right, Gamepad, TEXT("Gamepad Face Button Right"), TEXT("Gamepad B"),
     TEXT("Gamepad Circle")},
    {EKeys::Gamepad_FaceButton_Left, Gamepad, TEXT("Gamepad Face Button Left"), TEXT("Gamepad X"),
     TEXT("Gamepad Square")},
    {EKeys::Gamepad_FaceButton_Top, Gamepad, TEXT("Gamepad Face Button Top"), TEXT("Gamepad Y"),
     TEXT("Gamepad Triangle")},
    {EKeys::Gamepad_LeftShoulder, Gamepad, TEXT("Gamepad Left Shoulder"), TEXT("Gamepad Left Shoulder"),
     TEXT("Gamepad L1")},
    {EKeys::Gamepad_RightShoulder, Gamepad, TEXT("Gamepad Right Shoulder"), TEXT("Gamepad Right Shoulder"),
     TEXT("Gamepad R1")},
    {EKeys::Gamepad_LeftTrigger, Gamepad, TEXT("Gamepad Left Trigger"), TEXT("Gamepad Left Trigger"),
     TEXT("Gamepad L2")},
    {EKeys::Gamepad_RightTrigger, Gamepad, TEXT("Gamepad Right Trigger"), TEXT("Gamepad Right Trigger"),
     TEXT("Gamepad R2")},
    {EKeys::Gamepad_DPad_Up, Gamepad, TEXT("Gamepad D-pad Up"), TEXT("Gamepad D-pad Up"),
     TEXT("Gamepad D-pad Up")},
    {EKeys::Gamepad_DPad_Down, Gamepad, TEXT("Gamepad D-pad Down"), TEXT("Gamepad D-pad Down"),
     TEXT("Gamepad D-pad Down")},
    {EKeys::Gamepad_DPad_Right, Gamepad, TEXT("Gamepad D-pad Right"), TEXT("Gamepad D-pad Right"),
     TEXT("Gamepad D-pad Right")},
    {EKeys::Gamepad_DPad_Left, Gamepad, TEXT("Gamepad D-pad Left"), TEXT("Gamepad D-pad Left"),
     TEXT("Gamepad D-pad Left")},
};

// Builds the localisation key from the key's name and a suffix, so a key's generic text, its
// "_XBoxOne" label and its "_PS4" label can be translated separately. Null text gives an empty
// result and no localisation entry.
FText MakeKeyText(const FString& KeyName, const TCHAR* Suffix, const TCHAR* Text)
{
    if (Text == nullptr)
    {
        return FText::GetEmpty();
    }
    return FText::FromLocalizedLiteral(TEXT("InputKeys"), *(KeyName + Suffix), Text);
}

// The key table, found by key name (names ignore case).
struct FKeyTable
{
    TMap<FName, FKeyDetails> Details;
    // Kept beside the map to preserve the row order. It also tells Initialize whether the table
    // has been filled.
    TArray<FKey> Keys;
};

FKeyTable& GetKeyTable()
{
    // Made on first use, so a lookup from another static object's constructor finds a constructed
    // table.
    static FKeyTable Table;
    return Table;
}

// Shared by the whole process; it affects only the names of gamepad keys.
EConsoleForGamepadLabels::Type GConsoleForGamepadLabels = EConsoleForGamepadLabels::None;

// Meant for gamepad keys, as the other rows have no console labels and would come out empty. The
// bottom face button, for example, reads "Gamepad Cross" for PS4, "Gamepad A" for Xbox One and
// "Gamepad Face Button Bottom" when no console is set.
FText GetLabelForConsole(const FKeyDetails& Details)
{
    switch (GConsoleForGamepadLabels)
    {
    case EConsoleForGamepadLabels::XBoxOne:
        return Details.XBoxOneLabel;
    case EConsoleForGamepadLabels::PS4:
        return Details.PS4Label;
    case EConsoleForGamepadLabels::None:
        break;
    }
    return Details.DisplayName;
}

// The characters an imported key name may hold. The terminating null is not among them, which is
// what stops the scan in ImportTextItem at the end of the text.
bool IsKeyNameChar(TCHAR Character)
{
    return FChar::IsAlnum(Character) || Character == TEXT('_');
}
}

// ---- FKey ----

bool FKey::IsValid() const
{
    // Validity means having a row in the table, so a key built from an unknown name is not valid
    // even though it has a name.
    return EKeys::GetKeyDetails(*this) != nullptr;
}

FText FKey::GetDisplayName() const
{
    if (KeyName.IsNone())
    {
        return FText::GetEmpty();
    }
    const FKeyDetails* Details = EKeys::GetKeyDetails(*this);
    if (Details == nullptr)
    {
        // A named key without a row shows its raw name, so it can still be recognised on screen.
        return FText::FromName(KeyName);
    }
    // The console setting is read on each call, so a change takes effect at once for gamepad keys
    // and leaves the others alone.
    return Details->IsGamepadKey() ? GetLabelForConsole(*Details) : Details->DisplayName;
}

bool FKey::IsGamepadKey() const
{
    const FKeyDetails* Details = EKeys::GetKeyDetails(*this);
    // A key without details answers false, here and in the three queries below.
    return Details != nullptr && Details->IsGamepadKey();
}

bool FKey::IsMouseButton() const
{
    const FKeyDetails* Details = EKeys::GetKeyDetails(*this);
    return Details != nullptr && Details->IsMouseButton();
}

bool FKey::IsModifierKey() const
{
    const FKeyDetails* Details = EKeys::GetKeyDetails(*this);
    return Details != nullptr && Details->IsModifierKey();
}

bool FKey::IsFloatAxis() const
{
    const FKeyDetails* Details = EKeys::GetKeyDetails(*this);
    return Details != nullptr && Details->IsFloatAxis();
}

void FKey::ExportTextItem(FString& ValueStr) const
{
    // Appends, keeping what the string already holds, and writes no quotes.
    KeyName.AppendString(ValueStr);
}

// Reads a key name, bare or in double quotes, and moves Buffer past it. On failure neither the key
// nor Buffer is changed. The name is not looked up, so an unknown one is accepted and shows up
// later through IsValid.
bool FKey::ImportTextItem(const TCHAR*& Buffer)
{
    const TCHAR* Start = Buffer;
    if (*Start == TEXT('"'))
    {
        ++Start;
    }
    const TCHAR* End = Start;
    // Stops at the first character that cannot be part of a name: in "Tab, 1" End stops on the
    // comma, after three characters.
    while (IsKeyNameChar(*End))
    {
        ++End;
    }
    // Refuses an empty name and an opening quote whose name is not followed directly by a closing
    // one, such as "Space Bar" in quotes, where the scan stops at the blank.
    if (End == Start || (*Buffer == TEXT('"') && *End != TEXT('"')))
    {
        return false;
    }
    KeyName = FName(FString(static_cast<int32>(End - Start), Start));
    // With quotes, the closing one is consumed too. Buffer itself has not moved yet, so its first
    // character still tells the two forms apart.
    Buffer = *Buffer == TEXT('"') ? End + 1 : End;
    return true;
}

// ---- EKeys ----

void EKeys::Initialize()
{
    FKeyTable& Table = GetKeyTable();
    // Fills the table once; later calls return here, which lets each lookup call this function
    // first.
    if (!Table.Keys.IsEmpty())
    {
        return;
    }
    for (const FKeyRow& Row : KeyRows)
    {
        const FString Name = Row.Key.ToString();
        FKeyDetails Details;
        Details.Key = Row.Key;
        Details.KeyFlags = Row.Flags;
        Details.DisplayName = MakeKeyText(Name, TEXT(""), Row.DisplayName);
        Details.XBoxOneLabel = MakeKeyText(Name, TEXT("_XBoxOne"), Row.XBoxOneLabel);
        Details.PS4Label = MakeKeyText(Name, TEXT("_PS4"), Row.PS4Label);
        // Stored under the key's FName, so lookups ignore case.
        Table.Details.Add(Row.Key.GetFName(), Details);
        Table.Keys.Add(Row.Key);
    }
}

// Answers null for an unknown key. The pointer leads into the shared map, which is not added to
// after the first fill, so it stays good for later use.
const FKeyDetails* EKeys::GetKeyDetails(const FKey& Key)
{
    Initialize();
    return GetKeyTable().Details.Find(Key.GetFName());
}

FKey EKeys::FindKey(const FName& Name)
{
    const FKeyDetails* Details = GetKeyDetails(FKey(Name));
    // Answers the table's own key rather than one made from the caller's name, and Invalid when
    // there is no such row.
    return Details != nullptr ? Details->Key : Invalid;
}

void EKeys::GetAllKeys(TArray<FKey>& OutKeys)
{
    Initialize();
    // Replaces whatever the caller's array held.
    OutKeys = GetKeyTable().Keys;
}

void EKeys::SetConsoleForGamepadLabels(EConsoleForGamepadLabels::Type Console)
{
    GConsoleForGamepadLabels = Console;
}

EConsoleForGamepadLabels::Type EKeys::GetConsoleForGamepadLabels()
{
    return GConsoleForGamepadLabels;
}

FText EKeys::GetGamepadDisplayName(const FKey& Key)
{
    // Not limited to gamepad keys: any other key gives its ordinary display name.
    return Key.GetDisplayName();
}

void EKeys::ResetForTesting()
{
    // Only the console setting is reset. The key table is the same for every test and is kept.
    GConsoleForGamepadLabels = EConsoleForGamepadLabels::None;
}

// ---- FModifierKeysState ----

void FModifierKeysState::SetKeyDown(const FKey& Key, bool bDown)
{
    // Pairs each modifier key with the member that holds its state, left and right apart, so one
    // loop serves all eight. A new modifier needs a line here as well as its flag in the key
    // table.
    const struct
    {
        const FKey& Key;
        // A pointer to member: it names a field of the class, and is applied to this object when a
        // key matches.
        bool FModifierKeysState::*Flag;
    } Modifiers[] = {
        {EKeys::LeftShift, &FModifierKeysState::bIsLeftShiftDown},
        {EKeys::RightShift, &FModifierKeysState::bIsRightShiftDown},
        {EKeys::LeftControl, &FModifierKeysState::bIsLeftControlDown},
        {EKeys::RightControl, &FModifierKeysState::bIsRightControlDown},
        {EKeys::LeftAlt, &FModifierKeysState::bIsLeftAltDown},
        {EKeys::RightAlt, &FModifierKeysState::bIsRightAltDown},
        {EKeys::LeftCommand, &FModifierKeysState::bIsLeftCommandDown},
        {EKeys::RightCommand, &FModifierKeysState::bIsRightCommandDown},
    };
    for (const auto& Modifier : Modifiers)
    {
        if (Modifier.Key == Key)
        {
            // Only the matching flag changes. A key that is not in the list runs through the loop
            // and leaves the state as it was.
            this->*Modifier.Flag = bDown;
            return;
        }
    }
}
