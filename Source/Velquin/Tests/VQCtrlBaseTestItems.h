#pragma once

// Test classes of the controller base: a title-screen widget that can be created, a menu controller that shows
// it, and the menu game mode that gives players that controller.

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "MatchFlow/VQGameMode_Menu.h"
#include "MatchFlow/VQPlayerController_Menu.h"
#include "VQCtrlBaseTestItems.generated.h"

UCLASS()
class UVQCtrlBaseTestMenuWidget : public UUserWidget
{
    GENERATED_BODY()
};

UCLASS()
class AVQCtrlBaseTestMenuController : public AVQPlayerController_Menu
{
    GENERATED_BODY()

public:
    AVQCtrlBaseTestMenuController();
};

UCLASS()
class AVQCtrlBaseTestMenuGameMode : public AVQGameMode_Menu
{
    GENERATED_BODY()

public:
    AVQCtrlBaseTestMenuGameMode();
};
