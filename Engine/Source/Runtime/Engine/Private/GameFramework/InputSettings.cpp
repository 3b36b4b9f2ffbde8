/*
 * Edits and looks up the shared lists of action and axis key mappings. Changes go into the
 * settings object that GetInputSettings returns, reach the players' input objects through a
 * rebuild, and are written to the config by SaveKeyMappings. The lookups by name scan the lists
 * and replace what the caller's array held.
 */
#include "GameFramework/InputSettings.h"

#include "UObject/Class.h"
#include "UObject/UObjectIterator.h"

UInputSettings::UInputSettings() = default;

UInputSettings::UInputSettings(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

UInputSettings* UInputSettings::GetInputSettings()
{
    // Returns the class default object itself, not a copy, so an edit made through it is seen by
    // later callers.
    return GetMutableDefault<UInputSettings>();
}

void UInputSettings::AddActionMapping(const FInputActionKeyMapping& KeyMapping, bool bForceRebuildKeymaps)
{
    // A mapping equal to one already listed is not added again. To add many, pass false for the
    // rebuild and rebuild once at the end.
    ActionMappings.AddUnique(KeyMapping);
    if (bForceRebuildKeymaps)
    {
        ForceRebuildKeymaps();
    }
}

void UInputSettings::RemoveActionMapping(const FInputActionKeyMapping& KeyMapping, bool bForceRebuildKeymaps)
{
    ActionMappings.Remove(KeyMapping);
    if (bForceRebuildKeymaps)
    {
        ForceRebuildKeymaps();
    }
}

void UInputSettings::AddAxisMapping(const FInputAxisKeyMapping& KeyMapping, bool bForceRebuildKeymaps)
{
    AxisMappings.AddUnique(KeyMapping);
    if (bForceRebuildKeymaps)
    {
        ForceRebuildKeymaps();
    }
}

void UInputSettings::RemoveAxisMapping(const FInputAxisKeyMapping& KeyMapping, bool bForceRebuildKeymaps)
{
    // Matches on name and key alone; other fields are ignored, so one call can remove several
    // entries.
    AxisMappings.RemoveAll([&KeyMapping](const FInputAxisKeyMapping& Mapping) {
        return Mapping.AxisName == KeyMapping.AxisName && Mapping.Key == KeyMapping.Key;
    });
    if (bForceRebuildKeymaps)
    {
        ForceRebuildKeymaps();
    }
}

namespace
{
template <typename MappingType, typename NameOfType>
void CollectNames(const TArray<MappingType>& Mappings, NameOfType NameOf, TArray<FName>& OutNames)
{
    // Names come out once each, in order of first use: Jump, Fire, Jump gives Jump, Fire.
    OutNames.Reset();
    for (const MappingType& Mapping : Mappings)
    {
        OutNames.AddUnique(NameOf(Mapping));
    }
}
}

void UInputSettings::GetActionMappingByName(FName InActionName, TArray<FInputActionKeyMapping>& OutMappings) const
{
    OutMappings = ActionMappings.FilterByPredicate(
        [InActionName](const FInputActionKeyMapping& Mapping) { return Mapping.ActionName == InActionName; });
}

void UInputSettings::GetAxisMappingByName(FName InAxisName, TArray<FInputAxisKeyMapping>& OutMappings) const
{
    OutMappings = AxisMappings.FilterByPredicate(
        [InAxisName](const FInputAxisKeyMapping& Mapping) { return Mapping.AxisName == InAxisName; });
}

void UInputSettings::GetActionNames(TArray<FName>& OutActionNames) const
{
    CollectNames(ActionMappings, [](const FInputActionKeyMapping& Mapping) { return Mapping.ActionName; },
                 OutActionNames);
}

void UInputSettings::GetAxisNames(TArray<FName>& OutAxisNames) const
{
    CollectNames(AxisMappings, [](const FInputAxisKeyMapping& Mapping) { return Mapping.AxisName; }, OutAxisNames);
}

void UInputSettings::SaveKeyMappings()
{
    // Sorts the live lists in place, so the order GetActionNames and GetAxisNames report can
    // change after a save.
    ActionMappings.StableSort();
    AxisMappings.StableSort();
    SaveConfig();
}

void UInputSettings::ForceRebuildKeymaps()
{
    for (TObjectIterator<UPlayerInput> It; It; ++It)
    {
        It->ForceRebuildingKeyMaps(true);
    }
}
