#pragma once

// The player-controller layer of the game's console commands: showing and hiding the HUD, the menu screenshot,
// the movie-capture switch and the craft switch.

#include "CoreMinimal.h"
#include "MatchFlow/VQPlayerControllerBase.h"
#include "VQPlayerControllerConsoleCommands.generated.h"

UCLASS()
class AVQPlayerControllerConsoleCommands : public AVQPlayerControllerBase
{
    GENERATED_BODY()

public:
    // Hides the HUD where the controller has one; nothing in this layer.
    UFUNCTION(Exec)
    virtual void HideUI();

    // Shows the HUD again where the controller has one; nothing in this layer.
    UFUNCTION(Exec)
    virtual void ShowUI();

    // Reserved for a picture of the map for the map-selection menu; no controller takes one.
    UFUNCTION(Exec)
    virtual void TakeMapScreenshotForMenu();

    // Switches the run's movie-capture flag (kept by the game instance's configuration singleton).
    UFUNCTION(Exec)
    virtual void MovieCaptureMode(bool enable);

    // Asks the server for another craft class ("Fast" is "BP_Fast"); only the in-game controller asks.
    UFUNCTION(Exec)
    void SwitchVelquin(const FString& velquinName);
};
