#pragma once

// The controller of a viewer of a recorded game, for configuration or content to name (a game mode's
// replay-spectator controller class); it behaves as the game's controller base.

#include "CoreMinimal.h"
#include "MatchFlow/VQPlayerControllerBase.h"
#include "VQDemoRecViewer.generated.h"

UCLASS()
class AVQDemoRecSpectator : public AVQPlayerControllerBase
{
    GENERATED_BODY()
};
