/*
 * Forwards console commands to the objects that carry them out. The three empty bodies are
 * defaults for derived controllers to override.
 */
#include "MatchFlow/VQPlayerControllerConsoleCommands.h"

#include "Engine/World.h"
#include "Foundation/VQConfigurationSingleton.h"
#include "Foundation/VQGameInstance.h"
#include "MatchFlow/VQPlayerController.h"

void AVQPlayerControllerConsoleCommands::HideUI()
{
}

void AVQPlayerControllerConsoleCommands::ShowUI()
{
}

void AVQPlayerControllerConsoleCommands::TakeMapScreenshotForMenu()
{
}

void AVQPlayerControllerConsoleCommands::MovieCaptureMode(bool enable)
{
    const UWorld* World = GetWorld();
    // A missing link, such as a different game instance class, leaves Configuration null and the
    // command without effect.
    const UVQGameInstance* GameInstance = World != nullptr ? Cast<UVQGameInstance>(World->GetGameInstance()) : nullptr;
    UVQConfigurationSingleton* Configuration =
        GameInstance != nullptr ? GameInstance->GetConfigurationSingleton() : nullptr;
    if (Configuration != nullptr)
    {
        Configuration->SetIsMovieCaptureModeEnabled(enable);
    }
}

void AVQPlayerControllerConsoleCommands::SwitchVelquin(const FString& velquinName)
{
    // The cast reaches down to a derived class, so other controllers ignore the command. The name
    // goes out as typed; the server checks it.
    if (AVQPlayerController* InGameController = Cast<AVQPlayerController>(this))
    {
        InGameController->Server_ClientWantsToSwitchToVelquin(velquinName);
    }
}
