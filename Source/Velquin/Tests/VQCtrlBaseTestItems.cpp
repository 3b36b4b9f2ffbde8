/*
 * The game mode selects the test controller, which in turn selects the test widget.
 */
#include "VQCtrlBaseTestItems.h"

AVQCtrlBaseTestMenuController::AVQCtrlBaseTestMenuController()
{
    MainMenuWidgetClass = UVQCtrlBaseTestMenuWidget::StaticClass();
}

AVQCtrlBaseTestMenuGameMode::AVQCtrlBaseTestMenuGameMode()
{
    PlayerControllerClass = AVQCtrlBaseTestMenuController::StaticClass();
}
