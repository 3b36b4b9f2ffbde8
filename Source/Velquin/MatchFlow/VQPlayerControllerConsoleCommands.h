#pragma once

// The player-controller layer of the console commands.

#include "CoreMinimal.h"
#include "MatchFlow/VQPlayerControllerBase.h"
#include "VQPlayerControllerConsoleCommands.generated.h"

UCLASS()
class AVQPlayerControllerConsoleCommands : public AVQPlayerControllerBase
{
    GENERATED_BODY()
};
