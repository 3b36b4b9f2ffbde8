/*
 * Turns one table of default inputs into two parallel lists of binding objects, one for the
 * keyboard and one for the gamepad. The public calls first make sure the lists exist, then search
 * them, describe their keys or write them back to the engine's input settings. The lists are not
 * rebuilt once filled, so edits live in the binding objects until SaveBindings stores them.
 */
#include "MatchFlow/VQInputManagerSingleton.h"

#include "Foundation/VQBlueprintCommonHelper.h"
#include "GameFramework/InputSettings.h"
#include "MatchFlow/VQSimpleInputBinding.h"

namespace
{
// Decides which kind of engine mapping MakeBinding attaches to the binding.
enum class EBindingKind : uint8
{
    Action,
    Axis,
    Console,
};

// One device's column of a row of the default table.
struct FBindingDefaults
{
    EBindingKind Kind;
    // Read only for Axis entries.
    float Scale;
    // Engine key names, turned into FKey values by MakeBinding.
    const TCHAR* DefaultKey;
    const TCHAR* DefaultAltKey;
};

// Yields one binding in each list under the same name, so both lists have the same length and
// order. Rows may share a key: SpaceBar serves both Respawn and ToggleLandingGear.
struct FBindingRow
{
    const TCHAR* Name;
    FBindingDefaults Keyboard;
    FBindingDefaults Gamepad;
};

// Short names that keep the table's rows readable.
constexpr EBindingKind Action = EBindingKind::Action;
constexpr EBindingKind Axis = EBindingKind::Axis;
constexpr EBindingKind Console = EBindingKind::Console;

// The inputs of the game in list order. An empty key name is no key.
const FBindingRow DefaultBindings[] = {
    {TEXT("Pause"),
     {Action, 1.0f, TEXT("Escape"), TEXT("Pause")},
     {Action, 1.0f, TEXT("Gamepad_Special_Right"), TEXT("")}},
    {TEXT("Respawn"),
     {Action, 1.0f, TEXT("SpaceBar"), TEXT("")},
     {Action, 1.0f, TEXT("Gamepad_FaceButton_Bottom"), TEXT("")}},
    {TEXT("Suicide"),
     {Action, 1.0f, TEXT("BackSpace"), TEXT("")},
     {Action, 1.0f, TEXT("Gamepad_FaceButton_Top"), TEXT("")}},
    {TEXT("ToggleLandingGear"),
     {Action, 1.0f, TEXT("SpaceBar"), TEXT("")},
     {Action, 1.0f, TEXT("Gamepad_FaceButton_Bottom"), TEXT("")}},
    // The stick pushed left gives a positive "Left".
    {TEXT("Left"),
     {Axis, 1.0f, TEXT("Left"), TEXT("A")},
     {Axis, -1.0f, TEXT("Gamepad_LeftX"), TEXT("")}},
    {TEXT("Right"),
     {Axis, 1.0f, TEXT("Right"), TEXT("D")},
     {Axis, 1.0f, TEXT("Gamepad_LeftX"), TEXT("")}},
    {TEXT("Up"),
     {Axis, 1.0f, TEXT("Up"), TEXT("W")},
     {Axis, 1.0f, TEXT("Gamepad_RightTriggerAxis"), TEXT("")}},
    {TEXT("Down"),
     {Axis, 1.0f, TEXT("Down"), TEXT("S")},
     {Axis, 1.0f, TEXT("Gamepad_LeftTriggerAxis"), TEXT("")}},
    {TEXT("CameraZoom"),
     {Axis, 1.0f, TEXT("MouseWheelAxis"), TEXT("")},
     {Axis, 1.0f, TEXT("MouseWheelAxis"), TEXT("")}},
    {TEXT("Console"),
     {Console, 1.0f, TEXT("Tilde"), TEXT("Insert")},
     {Console, 1.0f, TEXT("Tilde"), TEXT("Insert")}},
};

// A linear search that expects no null entries. FName comparison ignores case, so "pause" finds
// "Pause".
UVQSimpleInputBinding* FindByName(const TArray<UVQSimpleInputBinding*>& Bindings, FName Name)
{
    for (UVQSimpleInputBinding* Binding : Bindings)
    {
        if (Binding->Name == Name)
        {
            return Binding;
        }
    }
    return nullptr;
}

// Builds one binding owned by Outer. The two flags say which devices' keys it accepts, and the
// defaults supply the kind of mapping and the fallback keys.
UVQSimpleInputBinding* MakeBinding(UObject* Outer, FName Name, const FBindingDefaults& Defaults,
                                   bool bKeyboardKeys, bool bGamepadKeys)
{
    UVQSimpleInputBinding* Binding = NewObject<UVQSimpleInputBinding>(Outer);
    Binding->Name = Name;
    Binding->SetAcceptedDevices(bKeyboardKeys, bGamepadKeys);
    switch (Defaults.Kind)
    {
    case EBindingKind::Action:
        Binding->AddActionMappings(Name);
        break;
    case EBindingKind::Axis:
        // The scale separates inputs that share a stick axis. Gamepad_LeftX has -1 for Left and 1
        // for Right, so a stick at -0.8 gives Left 0.8 and Right -0.8.
        Binding->AddAxisMappings(Name, Defaults.Scale);
        break;
    case EBindingKind::Console:
        Binding->AddConsoleKeys(Name);
        break;
    }
    Binding->AddDefaultKeys(FKey(Defaults.DefaultKey), FKey(Defaults.DefaultAltKey));
    return Binding;
}
}

void UVQInputManagerSingleton::AssureInitialized()
{
    // The table has rows, so a finished build always leaves entries and this test is enough to
    // recognise it.
    if (!BindingsForKeyboard.IsEmpty() || !BindingsForGamepad.IsEmpty())
    {
        return;
    }
    for (const FBindingRow& Row : DefaultBindings)
    {
        BindingsForKeyboard.Add(MakeBinding(this, FName(Row.Name), Row.Keyboard, true, false));
    }
    for (const FBindingRow& Row : DefaultBindings)
    {
        // The console opens from either device.
        const bool bKeyboardKeys = Row.Gamepad.Kind == EBindingKind::Console;
        BindingsForGamepad.Add(MakeBinding(this, FName(Row.Name), Row.Gamepad, bKeyboardKeys, true));
    }
}

TArray<UVQSimpleInputBinding*> UVQInputManagerSingleton::GetAllBindingsForKeyboard()
{
    AssureInitialized();
    // The array is a copy, but its elements are the manager's own bindings: changing one changes
    // what SaveBindings writes.
    return BindingsForKeyboard;
}

TArray<UVQSimpleInputBinding*> UVQInputManagerSingleton::GetAllBindingsForGamepad()
{
    AssureInitialized();
    return BindingsForGamepad;
}

UVQSimpleInputBinding* UVQInputManagerSingleton::GetBindingForKeyboard(FName name)
{
    AssureInitialized();
    return FindByName(BindingsForKeyboard, name);
}

UVQSimpleInputBinding* UVQInputManagerSingleton::GetBindingForGamepad(FName name)
{
    AssureInitialized();
    return FindByName(BindingsForGamepad, name);
}

// Collects keys from both lists before making any text. With the default keys, Pause joins three
// texts: Escape, Pause and Gamepad_Special_Right.
FText UVQInputManagerSingleton::GetDisplayTextForBinding(FName name)
{
    AssureInitialized();
    TArray<FKey> Keys;
    const UVQSimpleInputBinding* Bindings[] = {FindByName(BindingsForKeyboard, name),
                                               FindByName(BindingsForGamepad, name)};
    for (const UVQSimpleInputBinding* Binding : Bindings)
    {
        // A name that is not in the table gives null for both devices and ends as "<Not bound>".
        if (Binding == nullptr)
        {
            continue;
        }
        for (const FKey& Key : {Binding->Key, Binding->AltKey})
        {
            if (!Key.GetFName().IsNone())
            {
                // The console has the same default keys on both devices, so Tilde and Insert would
                // otherwise each appear twice.
                Keys.AddUnique(Key);
            }
        }
    }
    if (Keys.IsEmpty())
    {
        return NSLOCTEXT("", "<Not bound>", "<Not bound>");
    }
    // A single key keeps its text as it is. Joining goes through plain strings, and the result no
    // longer follows a later change of language.
    if (Keys.Num() == 1)
    {
        return UVQBlueprintCommonHelper::GetTextFromKey(Keys[0]);
    }
    FString Joined;
    for (int32 Index = 0; Index < Keys.Num(); ++Index)
    {
        if (Index > 0)
        {
            Joined += TEXT(" or ");
        }
        Joined += UVQBlueprintCommonHelper::GetTextFromKey(Keys[Index]).ToString();
    }
    return FText::FromString(Joined);
}

void UVQInputManagerSingleton::SaveBindings()
{
    // Needed when saving is the first call made, since the lists would otherwise be empty and
    // nothing would be written.
    AssureInitialized();
    for (UVQSimpleInputBinding* Binding : BindingsForKeyboard)
    {
        Binding->WriteToInputSettings();
    }
    for (UVQSimpleInputBinding* Binding : BindingsForGamepad)
    {
        Binding->WriteToInputSettings();
    }
    UInputSettings* Settings = UInputSettings::GetInputSettings();
    // Both calls must follow the loops above: the first stores the mappings just written, the
    // second makes active player input pick them up without a restart.
    Settings->SaveKeyMappings();
    Settings->ForceRebuildKeymaps();
}
