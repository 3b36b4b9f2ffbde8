#pragma once

// The base layer of the in-game player controllers.

#include "CoreMinimal.h"
#include "GameFramework/PlayerController.h"
#include "VQPlayerControllerBase.generated.h"

UCLASS()
class AVQPlayerControllerBase : public APlayerController
{
    GENERATED_BODY()
};
