#pragma once

// UGameUserSettings: the user's display settings, kept in the user layer of the GameUserSettings config.
// Headless: applying them sizes the game viewport and records what was applied.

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
    WindowedMirror,
};
}

UCLASS(Config = GameUserSettings, ConfigDoNotCheckDefaults)
class UGameUserSettings : public UObject
{
    GENERATED_BODY()

public:
    UGameUserSettings();
    explicit UGameUserSettings(const FObjectInitializer& ObjectInitializer);

    // The engine's user settings object.
    static UGameUserSettings* GetGameUserSettings();

    // Resolution and window mode back to the defaults.
    virtual void SetToDefaults();
    // Applies the resolution and the window mode (the viewport takes the resolution) and saves the settings.
    // With bCheckForCommandLineOverrides, -ResX= and -ResY= (above zero) take the place of the stored
    // resolution and -Windowed or -Fullscreen that of the stored window mode, for this application only: the
    // stored values stay as they are.
    virtual void ApplySettings(bool bCheckForCommandLineOverrides);
    // Reads the stored settings again.
    virtual void LoadSettings(bool bForceReload = false);
    virtual void SaveSettings();

    FIntPoint GetScreenResolution() const { return FIntPoint(ResolutionSizeX, ResolutionSizeY); }
    // Sizes below one pixel are raised to one.
    void SetScreenResolution(FIntPoint Resolution);
    // The stored mode; a stored value other than the four modes reads as Windowed.
    EWindowMode::Type GetFullscreenMode() const { return ConvertToWindowMode(FullscreenMode); }
    void SetFullscreenMode(EWindowMode::Type InFullscreenMode) { FullscreenMode = InFullscreenMode; }
    // 0, 1 and 3 are their modes; any other value is Windowed.
    static EWindowMode::Type ConvertToWindowMode(int32 InWindowMode);

    // What the last ApplySettings applied, and how often it ran.
    FIntPoint GetLastAppliedResolution() const { return LastAppliedResolution; }
    EWindowMode::Type GetLastAppliedWindowMode() const { return LastAppliedWindowMode; }
    int32 GetApplyCount() const { return ApplyCount; }

protected:
    UPROPERTY(Config)
    int32 ResolutionSizeX = 0;

    UPROPERTY(Config)
    int32 ResolutionSizeY = 0;

    UPROPERTY(Config)
    int32 FullscreenMode = EWindowMode::Windowed;

private:
    FIntPoint LastAppliedResolution = FIntPoint(0, 0);
    EWindowMode::Type LastAppliedWindowMode = EWindowMode::Windowed;
    int32 ApplyCount = 0;
};
