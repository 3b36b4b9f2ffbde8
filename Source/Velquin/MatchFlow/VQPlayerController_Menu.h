#pragma once

// The player controller of the title screen: shows the main menu with the mouse cursor and has the menu's
// cheats. Content or configuration names it for the map that shows the title screen.

#include "CoreMinimal.h"
#include "MatchFlow/VQPlayerControllerBase.h"
#include "Templates/SubclassOf.h"
#include "VQPlayerController_Menu.generated.h"

class UUserWidget;

UCLASS()
class AVQPlayerController_Menu : public AVQPlayerControllerBase
{
    GENERATED_BODY()

public:
    AVQPlayerController_Menu();

    // The engine's begin of play, then the main menu on a local controller.
    void BeginPlay() override;

    // Creates the main menu once, for the world's first local player, and puts it on the viewport at z-order 0;
    // nothing on a controller of a remote player, without a class, or once a menu has been created (even when
    // it has since left the viewport).
    void AddMainMenuWidgetToViewport();

    UUserWidget* GetMainMenuWidget() const { return MainMenuWidget; }

    // The title-screen menu to create; none shows nothing.
    UPROPERTY(EditDefaultsOnly)
    TSubclassOf<UUserWidget> MainMenuWidgetClass;

protected:
    UPROPERTY()
    UUserWidget* MainMenuWidget = nullptr;
};
