/*
 * Moves keys between the engine's input settings and one binding. The Add methods for mappings
 * record the engine mappings that belong to the binding and show their keys in Key and AltKey;
 * WriteToInputSettings later takes the recorded mappings out and puts in new ones built from the
 * two keys. SetAcceptedDevices has to run before them, since both device flags start as false and
 * no mapping would be adopted. The recorded lists tell a save what to remove and which names,
 * modifiers and scales to write.
 */
#include "MatchFlow/VQSimpleInputBinding.h"

#include "GameFramework/InputSettings.h"

namespace
{
const FName ConsoleBindingName = FName(TEXT("Console"));

bool IsEmptyKey(const FKey& Key)
{
    return Key.GetFName().IsNone();
}

// The mapping once with Key and, when set, once more with AltKey; an equal mapping is not listed twice.
template <class MappingType>
void AddWithKeys(TArray<MappingType>& Mappings, MappingType Mapping, const FKey& Key, const FKey& AltKey)
{
    // Mapping is a copy, so the name, modifiers or scale carry over to both entries and only the
    // key differs.
    Mapping.Key = Key;
    Mappings.AddUnique(Mapping);
    if (!IsEmptyKey(AltKey))
    {
        Mapping.Key = AltKey;
        Mappings.AddUnique(Mapping);
    }
}
}

void UVQSimpleInputBinding::ResetToDefault()
{
    Key = DefaultKey;
    AltKey = DefaultAltKey;
}

void UVQSimpleInputBinding::SetAcceptedDevices(bool bKeyboardKeys, bool bGamepadKeys)
{
    AcceptsKeyboardKeys = bKeyboardKeys;
    AcceptsGamepadKeys = bGamepadKeys;
}

bool UVQSimpleInputBinding::IsKeyOfRequestedDevice(FKey key) const
{
    // Whatever is not a gamepad key follows the keyboard flag, mouse buttons and an empty key
    // included.
    return key.IsGamepadKey() ? AcceptsGamepadKeys : AcceptsKeyboardKeys;
}

// With keys A, A, B and C shown in turn, Key becomes A, the second A is ignored, B goes to AltKey
// and C changes nothing.
void UVQSimpleInputBinding::ShowKey(const FKey& Adopted)
{
    if (IsEmptyKey(Key))
    {
        Key = Adopted;
    }
    else if (IsEmptyKey(AltKey) && Adopted != Key)
    {
        AltKey = Adopted;
    }
}

void UVQSimpleInputBinding::AddActionMappings(FName name)
{
    bool bAdopted = false;
    for (const FInputActionKeyMapping& Mapping : UInputSettings::GetInputSettings()->ActionMappings)
    {
        if (Mapping.ActionName == name && IsKeyOfRequestedDevice(Mapping.Key))
        {
            RecordedActionMappings.Add(Mapping);
            ShowKey(Mapping.Key);
            bAdopted = true;
        }
    }
    if (!bAdopted)
    {
        // The keyless record keeps the name known to the binding, so that a key chosen later has a
        // mapping to be written into.
        RecordedActionMappings.Add(FInputActionKeyMapping(name));
    }
}

void UVQSimpleInputBinding::AddAxisMappings(FName name, float scale)
{
    bool bAdopted = false;
    for (const FInputAxisKeyMapping& Mapping : UInputSettings::GetInputSettings()->AxisMappings)
    {
        // The scale tells apart bindings that share an axis name, such as +1 and -1 for opposite
        // directions.
        if (Mapping.AxisName == name && Mapping.Scale == scale && IsKeyOfRequestedDevice(Mapping.Key))
        {
            RecordedAxisMappings.Add(Mapping);
            ShowKey(Mapping.Key);
            bAdopted = true;
        }
    }
    if (!bAdopted)
    {
        RecordedAxisMappings.Add(FInputAxisKeyMapping(name, EKeys::Invalid, scale));
    }
}

void UVQSimpleInputBinding::AddConsoleKeys(FName name)
{
    if (name == ConsoleBindingName)
    {
        const TArray<FKey>& ConsoleKeys = UInputSettings::GetInputSettings()->ConsoleKeys;
        if (ConsoleKeys.Num() > 0)
        {
            Key = ConsoleKeys[0];
        }
        if (ConsoleKeys.Num() > 1)
        {
            AltKey = ConsoleKeys[1];
        }
    }
    ConsoleNames.Add(name);
}

// Sets only what ResetToDefault restores; the current keys stay as they are.
void UVQSimpleInputBinding::AddDefaultKeys(FKey defaultKey, FKey defaultAltKey)
{
    DefaultKey = defaultKey;
    DefaultAltKey = defaultAltKey;
}

void UVQSimpleInputBinding::WriteToInputSettings()
{
    // Must come before the mappings are built: with only AltKey set, AddWithKeys would otherwise
    // write a keyless mapping beside the one for AltKey.
    if (IsEmptyKey(Key) && !IsEmptyKey(AltKey))
    {
        Key = AltKey;
        AltKey = FKey();
    }
    UInputSettings* Settings = UInputSettings::GetInputSettings();
    for (const FInputActionKeyMapping& Mapping : RecordedActionMappings)
    {
        // False skips the engine's key map rebuild for this call; none of the calls in this method
        // ask for one.
        Settings->RemoveActionMapping(Mapping, false);
    }
    for (const FInputAxisKeyMapping& Mapping : RecordedAxisMappings)
    {
        Settings->RemoveAxisMapping(Mapping, false);
    }

    // Each recorded mapping is expanded to both keys. Two records of one action with equal
    // modifiers, once Key is W and AltKey is Up, would give four mappings; AddUnique leaves two.
    TArray<FInputActionKeyMapping> WrittenActionMappings;
    for (const FInputActionKeyMapping& Mapping : RecordedActionMappings)
    {
        AddWithKeys(WrittenActionMappings, Mapping, Key, AltKey);
    }
    for (const FInputActionKeyMapping& Mapping : WrittenActionMappings)
    {
        Settings->AddActionMapping(Mapping, false);
    }
    TArray<FInputAxisKeyMapping> WrittenAxisMappings;
    for (const FInputAxisKeyMapping& Mapping : RecordedAxisMappings)
    {
        AddWithKeys(WrittenAxisMappings, Mapping, Key, AltKey);
    }
    for (const FInputAxisKeyMapping& Mapping : WrittenAxisMappings)
    {
        Settings->AddAxisMapping(Mapping, false);
    }
    // The next save removes what this one wrote, so a key changed twice in a run does not stay mapped.
    RecordedActionMappings = MoveTemp(WrittenActionMappings);
    RecordedAxisMappings = MoveTemp(WrittenAxisMappings);

    // Console keys are a plain list in the settings, not named mappings, so the list is rebuilt
    // whole. Other names in ConsoleNames write nothing.
    for (const FName& ConsoleName : ConsoleNames)
    {
        if (ConsoleName == ConsoleBindingName)
        {
            Settings->ConsoleKeys.Reset();
            Settings->ConsoleKeys.Add(Key);
            if (!IsEmptyKey(AltKey))
            {
                Settings->ConsoleKeys.Add(AltKey);
            }
        }
    }
}
