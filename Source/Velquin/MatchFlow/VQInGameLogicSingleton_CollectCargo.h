#pragma once

// The rules of the collect-cargo game: whether a player may leave the map, and the score; one per game instance.

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "VQInGameLogicSingleton_CollectCargo.generated.h"

UCLASS()
class UVQInGameLogicSingleton_CollectCargo : public UObject
{
    GENERATED_BODY()
};
