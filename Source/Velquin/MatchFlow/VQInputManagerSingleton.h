#pragma once

// The rebindable keyboard and gamepad bindings of the game's inputs; one per game instance. The lists start
// empty and are built once, on the first call, from the engine's input settings as they are then.

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "VQInputManagerSingleton.generated.h"

class UVQSimpleInputBinding;

UCLASS()
class UVQInputManagerSingleton : public UObject
{
    GENERATED_BODY()

public:
    // New lists of the bindings, in the order of the default table.
    UFUNCTION(BlueprintCallable)
    TArray<UVQSimpleInputBinding*> GetAllBindingsForKeyboard();

    UFUNCTION(BlueprintCallable)
    TArray<UVQSimpleInputBinding*> GetAllBindingsForGamepad();

    // The first binding of that name; null when there is none.
    UFUNCTION(BlueprintCallable)
    UVQSimpleInputBinding* GetBindingForKeyboard(FName name);

    UFUNCTION(BlueprintCallable)
    UVQSimpleInputBinding* GetBindingForGamepad(FName name);

    // The keys bound to the name on both devices (keyboard main and alternative, then gamepad), each once,
    // joined with " or "; "<Not bound>" without any.
    UFUNCTION(BlueprintCallable)
    FText GetDisplayTextForBinding(FName name);

    // Writes every binding into the engine's input settings (keyboard first, then gamepad) and saves them in
    // the player's input configuration.
    UFUNCTION(BlueprintCallable)
    void SaveBindings();

    // Builds both lists unless one already holds a binding.
    void AssureInitialized();

protected:
    UPROPERTY()
    TArray<UVQSimpleInputBinding*> BindingsForKeyboard;

    UPROPERTY()
    TArray<UVQSimpleInputBinding*> BindingsForGamepad;
};
