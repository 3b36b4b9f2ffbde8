/*
 * Sets up mouse control and the menu cheats in the constructor, then adds the menu widget from
 * BeginPlay.
 */
#include "MatchFlow/VQPlayerController_Menu.h"

#include "Blueprint/UserWidget.h"
#include "Engine/World.h"
#include "MatchFlow/VQCheatManager_Menu.h"

AVQPlayerController_Menu::AVQPlayerController_Menu()
{
    bShowMouseCursor = true;
    bEnableClickEvents = true;
    DefaultMouseCursor = EMouseCursor::Default;
    CheatClass = UVQCheatManager_Menu::StaticClass();
}

void AVQPlayerController_Menu::BeginPlay()
{
    Super::BeginPlay();
    AddMainMenuWidgetToViewport();
}

void AVQPlayerController_Menu::AddMainMenuWidgetToViewport()
{
    // MainMenuWidgetClass has no default in the constructor, so the class defaults must name one
    // before a menu appears. MainMenuWidget is not reset, which keeps a second call from adding
    // another.
    if (!IsLocalPlayerController() || MainMenuWidget != nullptr || *MainMenuWidgetClass == nullptr)
    {
        return;
    }
    MainMenuWidget = CreateWidget<UUserWidget>(GetWorld(), MainMenuWidgetClass);
    if (MainMenuWidget != nullptr)
    {
        MainMenuWidget->AddToViewport(0);
    }
}
