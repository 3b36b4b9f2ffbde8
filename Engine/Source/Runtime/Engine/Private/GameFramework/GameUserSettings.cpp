/*
 * Keeps the player's resolution and window mode, loads and saves them through the config system,
 * and applies the resolution to the game viewports. Setters and LoadSettings only change stored
 * values; ApplySettings makes them take effect and then saves.
 */
#include "GameFramework/GameUserSettings.h"

#include "Engine/Engine.h"
#include "Engine/GameViewportClient.h"
#include "Misc/CommandLine.h"
#include "Misc/Parse.h"

namespace
{
constexpr int32 DefaultResolutionX = 1280;
constexpr int32 DefaultResolutionY = 720;
}

UGameUserSettings::UGameUserSettings()
{
    SetToDefaults();
}

UGameUserSettings::UGameUserSettings(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    SetToDefaults();
}

UGameUserSettings* UGameUserSettings::GetGameUserSettings()
{
    return GEngine != nullptr ? GEngine->GetGameUserSettings() : nullptr;
}

void UGameUserSettings::SetToDefaults()
{
    ResolutionSizeX = DefaultResolutionX;
    ResolutionSizeY = DefaultResolutionY;
    FullscreenMode = EWindowMode::Windowed;
}

void UGameUserSettings::SetScreenResolution(FIntPoint Resolution)
{
    // Keeps both sides at least 1: a request for 0 by -5 is stored as 1 by 1.
    ResolutionSizeX = FMath::Max(Resolution.X, 1);
    ResolutionSizeY = FMath::Max(Resolution.Y, 1);
}

EWindowMode::Type UGameUserSettings::ConvertToWindowMode(int32 InWindowMode)
{
    // For raw numbers, such as those from a config file: an unknown value like -1 becomes Windowed
    // instead of an invalid enum value.
    switch (InWindowMode)
    {
    case EWindowMode::Fullscreen:
    case EWindowMode::WindowedFullscreen:
    case EWindowMode::WindowedMirror:
        return static_cast<EWindowMode::Type>(InWindowMode);
    default:
        return EWindowMode::Windowed;
    }
}

void UGameUserSettings::ApplySettings(bool bCheckForCommandLineOverrides)
{
    // Command line overrides change only these local copies, so the stored resolution keeps the
    // player's own choice.
    FIntPoint Resolution = GetScreenResolution();
    EWindowMode::Type WindowMode = GetFullscreenMode();
    if (bCheckForCommandLineOverrides)
    {
        const TCHAR* CommandLine = FCommandLine::Get();
        int32 Override = 0;
        // Each side is overridden on its own: with 1280 by 720 stored, ResX=1920 alone gives 1920
        // by 720. Zero or negative values are ignored.
        if (FParse::Value(CommandLine, TEXT("ResX="), Override) && Override > 0)
        {
            Resolution.X = Override;
        }
        if (FParse::Value(CommandLine, TEXT("ResY="), Override) && Override > 0)
        {
            Resolution.Y = Override;
        }
        // Windowed wins if both switches are present.
        if (FParse::Param(CommandLine, TEXT("Windowed")))
        {
            WindowMode = EWindowMode::Windowed;
        }
        else if (FParse::Param(CommandLine, TEXT("Fullscreen")))
        {
            WindowMode = EWindowMode::Fullscreen;
        }
    }
    if (GEngine != nullptr)
    {
        for (const TUniquePtr<FWorldContext>& Context : GEngine->GetWorldContexts())
        {
            // A world context may have no viewport, for instance on a dedicated server.
            if (Context->GameViewport != nullptr)
            {
                Context->GameViewport->SetViewportSize(Resolution.X, Resolution.Y);
            }
        }
    }
    LastAppliedResolution = Resolution;
    LastAppliedWindowMode = WindowMode;
    ++ApplyCount;
    SaveSettings();
}

void UGameUserSettings::LoadSettings(bool)
{
    // Overwrites the fields from the config but leaves the viewports alone; call ApplySettings
    // afterwards.
    LoadConfig();
}

void UGameUserSettings::SaveSettings()
{
    SaveConfig();
}
