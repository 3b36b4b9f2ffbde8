#pragma once

// The in-game mode of the collect-cargo game: its game state, player state and event hub, and the winner's score
// from the collect-cargo rules.

#include "CoreMinimal.h"
#include "MatchFlow/VQInGameMode.h"
#include "VQInGameMode_CollectCargo.generated.h"

UCLASS()
class AVQInGameMode_CollectCargo : public AVQInGameMode
{
    GENERATED_BODY()

public:
    AVQInGameMode_CollectCargo();

    // The total of the collect-cargo score; 0 for an invalid score or without the game's game instance.
    int32 GetPlayerTotalScore(AVQPlayerController* PlayerController) override;
};
