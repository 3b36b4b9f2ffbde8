#pragma once

// The placeable-item interface: what the level editor and the level files ask of every object that a map can
// hold. Callers use the dispatchers (Execute_CanBeSpawned, ...), so that a script override wins over the
// native answer.

#include "CoreMinimal.h"
#include "UObject/Interface.h"
#include "VQEditorAccessibleItemInterface.generated.h"

class UVQInGameProperty;

UINTERFACE(Blueprintable)
class UVQEditorAccessibleItemInterface : public UInterface
{
    GENERATED_BODY()
};

class IVQEditorAccessibleItemInterface
{
    GENERATED_BODY()

public:
    // The in-game properties that the level files store and scripts edit.
    UFUNCTION(BlueprintNativeEvent, BlueprintPure)
    TArray<UVQInGameProperty*> GetInGameProperties() const;

    // A click in the level editor selects a placed item of this class.
    UFUNCTION(BlueprintNativeEvent, BlueprintPure)
    bool CanBeSelected() const;

    // The class is offered in the level editor's spawn list (asked of the class default object).
    UFUNCTION(BlueprintNativeEvent, BlueprintPure)
    bool CanBeSpawned() const;

    // The item's display name.
    UFUNCTION(BlueprintNativeEvent, BlueprintPure)
    FText GetFriendlyName() const;
};
