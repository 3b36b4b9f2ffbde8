#pragma once

// The rebindable keyboard and gamepad bindings of the game's actions; one per game instance. The lists start
// empty.

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "VQInputManagerSingleton.generated.h"

UCLASS()
class UVQInputManagerSingleton : public UObject
{
    GENERATED_BODY()
};
