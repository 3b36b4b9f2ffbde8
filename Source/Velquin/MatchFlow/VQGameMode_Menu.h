#pragma once

// The game mode of the menu map: the bare match state machine with the game's game state.

#include "CoreMinimal.h"
#include "MatchFlow/VQInGameMode_StateManaging.h"
#include "VQGameMode_Menu.generated.h"

UCLASS()
class AVQGameMode_Menu : public AVQInGameMode_StateManaging
{
    GENERATED_BODY()

public:
    AVQGameMode_Menu();
};
