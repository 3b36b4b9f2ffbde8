#pragma once

// The in-game player controller of the content: the game's controller, with the camera that follows the
// player's craft.

#include "CoreMinimal.h"
#include "MatchFlow/VQPlayerController.h"
#include "BP_DefaultPlayerController.generated.h"

UCLASS(meta = (ContentPackage = "/Game/Blueprints/InGame/PlayerControllers/BP_DefaultPlayerController"))
class ABP_DefaultPlayerController_C : public AVQPlayerController
{
    GENERATED_BODY()

public:
    ABP_DefaultPlayerController_C();
};
