#include "MatchFlow/VQGameMode_Menu.h"

#include "MatchFlow/VQGameState.h"

AVQGameMode_Menu::AVQGameMode_Menu()
{
    GameStateClass = AVQGameState::StaticClass();
}
