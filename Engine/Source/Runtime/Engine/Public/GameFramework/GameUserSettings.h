#pragma once

// UGameUserSettings: the user's display settings, kept in the user layer of the GameUserSettings config.
// Headless: applying them sizes the game viewport.

#include "CoreMinimal.h"
#include "Math/IntPoint.h"
#include "UObject/Object.h"
#include "GameUserSettings.generated.h"

UENUM()
namespace EWindowMode
{
enum Type
{
    Fullscreen,
    WindowedFullscreen,
    Windowed,
};
}

UCLASS(Config = GameUserSettings, ConfigDoNotCheckDefaults)
class UGameUserSettings : public UObject
{
    GENERATED_BODY()

public:
    UGameUserSettings();
    explicit UGameUserSettings(const FObjectInitializer& ObjectInitializer);

    // Resolution and window mode back to the defaults.
    virtual void SetToDefaults();
    // Sizes the game viewport to the resolution and saves the settings. With bCheckForCommandLineOverrides,
    // -ResX= and -ResY= on the command line take the place of the stored resolution.
    virtual void ApplySettings(bool bCheckForCommandLineOverrides);
    // Reads the stored settings again.
    virtual void LoadSettings(bool bForceReload = false);
    virtual void SaveSettings();

    FIntPoint GetScreenResolution() const { return FIntPoint(ResolutionSizeX, ResolutionSizeY); }
    // Sizes below one pixel are raised to one.
    void SetScreenResolution(FIntPoint Resolution);
    EWindowMode::Type GetFullscreenMode() const { return static_cast<EWindowMode::Type>(FullscreenMode); }
    void SetFullscreenMode(EWindowMode::Type InFullscreenMode) { FullscreenMode = InFullscreenMode; }

protected:
    UPROPERTY(Config)
    int32 ResolutionSizeX = 0;

    UPROPERTY(Config)
    int32 ResolutionSizeY = 0;

    UPROPERTY(Config)
    int32 FullscreenMode = EWindowMode::Windowed;
};
