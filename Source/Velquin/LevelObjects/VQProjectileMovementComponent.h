#pragma once

// The movement of the game's non-physics projectiles.

#include "CoreMinimal.h"
#include "GameFramework/ProjectileMovementComponent.h"
#include "VQProjectileMovementComponent.generated.h"

UCLASS()
class UVQProjectileMovementComponent : public UProjectileMovementComponent
{
    GENERATED_BODY()
};
