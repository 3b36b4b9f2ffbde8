#pragma once

// The game's engine class, named by the configuration; it behaves as the engine's game engine.

#include "CoreMinimal.h"
#include "Engine/GameEngine.h"
#include "VQGameEngine.generated.h"

UCLASS(Config = Engine, DefaultConfig, Transient)
class UVQGameEngine : public UGameEngine
{
    GENERATED_BODY()
};
