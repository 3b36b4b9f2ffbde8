#pragma once

// The game's user settings class, named by the configuration; applying and resetting behave as the engine's.

#include "CoreMinimal.h"
#include "GameFramework/GameUserSettings.h"
#include "VQGameUserSettings.generated.h"

UCLASS(Config = GameUserSettings, ConfigDoNotCheckDefaults)
class UVQGameUserSettings : public UGameUserSettings
{
    GENERATED_BODY()

public:
    // The engine's construction, then the defaults once more.
    explicit UVQGameUserSettings(const FObjectInitializer& ObjectInitializer);

    void ApplySettings(bool bCheckForCommandLineOverrides) override;
    void SetToDefaults() override;
};
