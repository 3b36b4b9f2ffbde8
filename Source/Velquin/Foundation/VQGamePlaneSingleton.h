#pragma once

// The game-plane service object that the game instance hands out to scripts; it has no state of its own.

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "VQGamePlaneSingleton.generated.h"

UCLASS()
class UVQGamePlaneSingleton : public UObject
{
    GENERATED_BODY()
};
