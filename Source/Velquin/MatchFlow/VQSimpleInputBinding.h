#pragma once

// One rebindable input of the game for one device (keyboard and mouse, or gamepad): a main and an alternative
// key, taken from the engine's input settings when the binding is made, the defaults that ResetToDefault
// restores, and the engine mappings it rewrites with its keys when it is saved.

#include "CoreMinimal.h"
#include "GameFramework/PlayerInput.h"
#include "InputCoreTypes.h"
#include "UObject/Object.h"
#include "VQSimpleInputBinding.generated.h"

UCLASS()
class UVQSimpleInputBinding : public UObject
{
    GENERATED_BODY()

    friend class UVQInputManagerSingleton;

public:
    // Key and AltKey become the defaults; nothing reaches the engine's settings before the next save.
    UFUNCTION(BlueprintCallable)
    void ResetToDefault();

    // Adopts the engine's action mappings of the name whose key this binding's device has: the first becomes
    // Key, the next different one AltKey, further ones are only recorded. Without any, one keyless mapping of
    // the name is recorded.
    void AddActionMappings(FName name);
    // The same over the axis mappings of the name with exactly this scale.
    void AddAxisMappings(FName name, float scale);
    // For "Console": Key and AltKey become the engine's first and second console keys.
    void AddConsoleKeys(FName name);
    void AddDefaultKeys(FKey defaultKey, FKey defaultAltKey);
    // A gamepad key when the binding takes gamepad keys; any other key when it takes keyboard keys.
    bool IsKeyOfRequestedDevice(FKey key) const;
    // Replaces the recorded mappings in the engine's settings by mappings of Key and AltKey (an alternative key
    // alone moves up to the main key); the written mappings become the recorded ones.
    void WriteToInputSettings();

    void SetAcceptedDevices(bool bKeyboardKeys, bool bGamepadKeys);

    const TArray<FInputActionKeyMapping>& GetRecordedActionMappings() const { return RecordedActionMappings; }
    const TArray<FInputAxisKeyMapping>& GetRecordedAxisMappings() const { return RecordedAxisMappings; }

    UPROPERTY(BlueprintReadOnly)
    FName Name;

    UPROPERTY(BlueprintReadWrite)
    FKey Key;

    UPROPERTY(BlueprintReadWrite)
    FKey AltKey;

    UPROPERTY(BlueprintReadOnly)
    FKey DefaultKey;

    UPROPERTY(BlueprintReadOnly)
    FKey DefaultAltKey;

private:
    // Key takes the first key shown, AltKey the next one that differs.
    void ShowKey(const FKey& Adopted);

    TArray<FInputActionKeyMapping> RecordedActionMappings;
    TArray<FInputAxisKeyMapping> RecordedAxisMappings;
    TArray<FName> ConsoleNames;
    bool AcceptsKeyboardKeys = false;
    bool AcceptsGamepadKeys = false;
};
