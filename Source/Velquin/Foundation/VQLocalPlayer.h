#pragma once

// The game's local player class, named by the configuration; the service getters find the game's local player
// by this class.

#include "CoreMinimal.h"
#include "Engine/LocalPlayer.h"
#include "VQLocalPlayer.generated.h"

UCLASS(Config = Engine, Transient)
class UVQLocalPlayer : public ULocalPlayer
{
    GENERATED_BODY()
};
