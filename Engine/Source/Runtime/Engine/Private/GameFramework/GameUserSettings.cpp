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

void UGameUserSettings::SetToDefaults()
{
    ResolutionSizeX = DefaultResolutionX;
    ResolutionSizeY = DefaultResolutionY;
    FullscreenMode = EWindowMode::Windowed;
}

void UGameUserSettings::SetScreenResolution(FIntPoint Resolution)
{
    ResolutionSizeX = FMath::Max(Resolution.X, 1);
    ResolutionSizeY = FMath::Max(Resolution.Y, 1);
}

void UGameUserSettings::ApplySettings(bool bCheckForCommandLineOverrides)
{
    FIntPoint Resolution = GetScreenResolution();
    if (bCheckForCommandLineOverrides)
    {
        FParse::Value(FCommandLine::Get(), TEXT("ResX="), Resolution.X);
        FParse::Value(FCommandLine::Get(), TEXT("ResY="), Resolution.Y);
    }
    if (GEngine != nullptr)
    {
        for (const TUniquePtr<FWorldContext>& Context : GEngine->GetWorldContexts())
        {
            if (Context->GameViewport != nullptr)
            {
                Context->GameViewport->SetViewportSize(Resolution.X, Resolution.Y);
            }
        }
    }
    SaveSettings();
}

void UGameUserSettings::LoadSettings(bool)
{
    LoadConfig();
}

void UGameUserSettings::SaveSettings()
{
    SaveConfig();
}
