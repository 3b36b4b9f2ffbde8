#pragma once

// UInputSettings: the game's key mappings (actions, axes) and console keys, read from the Input config
// (Config/DefaultInput.ini with the user's layer on top). Its class default object is the settings.

#include "CoreMinimal.h"
#include "GameFramework/PlayerInput.h"
#include "UObject/Object.h"
#include "InputSettings.generated.h"

UCLASS(Config = Input, DefaultConfig)
class UInputSettings : public UObject
{
    GENERATED_BODY()

public:
    UInputSettings();
    explicit UInputSettings(const FObjectInitializer& ObjectInitializer);

    UPROPERTY(Config, EditAnywhere)
    TArray<FInputActionKeyMapping> ActionMappings;

    UPROPERTY(Config, EditAnywhere)
    TArray<FInputAxisKeyMapping> AxisMappings;

    // The keys that open the console.
    UPROPERTY(Config, EditAnywhere)
    TArray<FKey> ConsoleKeys;

    // The settings object (the class default object).
    static UInputSettings* GetInputSettings();

    // Adds the mapping unless an equal one (name, key and modifiers) is there.
    void AddActionMapping(const FInputActionKeyMapping& KeyMapping, bool bForceRebuildKeymaps = true);
    // Removes every mapping equal in name, key and modifiers.
    void RemoveActionMapping(const FInputActionKeyMapping& KeyMapping, bool bForceRebuildKeymaps = true);
    // Adds the mapping unless an equal one (name, key and scale) is there.
    void AddAxisMapping(const FInputAxisKeyMapping& KeyMapping, bool bForceRebuildKeymaps = true);
    // Removes every mapping with that name and key, whatever its scale.
    void RemoveAxisMapping(const FInputAxisKeyMapping& KeyMapping, bool bForceRebuildKeymaps = true);

    // The mappings of one name, in stored order.
    void GetActionMappingByName(FName InActionName, TArray<FInputActionKeyMapping>& OutMappings) const;
    void GetAxisMappingByName(FName InAxisName, TArray<FInputAxisKeyMapping>& OutMappings) const;
    // Every name that has a mapping, in order of first appearance.
    void GetActionNames(TArray<FName>& OutActionNames) const;
    void GetAxisNames(TArray<FName>& OutAxisNames) const;

    // Sorts both mapping lists by name (mappings of one name keep their order, so a main key stays before
    // its alternative) and writes the settings to the user's layer of the Input config.
    void SaveKeyMappings();
    // Every player input rebuilds its key maps from these settings.
    void ForceRebuildKeymaps();
};
