#pragma once

// The project's name and version from the game configuration, for scripts.

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "VQBlueprintSettingsHelper.generated.h"

UCLASS()
class UVQBlueprintSettingsHelper : public UObject
{
    GENERATED_BODY()

public:
    // "ProjectName" of [/Script/EngineSettings.GeneralProjectSettings] in the game configuration, read anew on
    // every call; empty when it is missing.
    UFUNCTION(BlueprintPure)
    static FString GetProjectName();

    // "ProjectVersion" of the same section.
    UFUNCTION(BlueprintPure)
    static FString GetProjectVersion();
};
