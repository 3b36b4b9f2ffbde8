/*
 * Chooses the game state and player controller classes that the engine spawns for the menu.
 */
#include "MatchFlow/VQGameMode_Menu.h"

#include "MatchFlow/VQGameState.h"
#include "MatchFlow/VQPlayerController_Menu.h"

AVQGameMode_Menu::AVQGameMode_Menu()
{
    GameStateClass = AVQGameState::StaticClass();
    PlayerControllerClass = AVQPlayerController_Menu::StaticClass();
}
