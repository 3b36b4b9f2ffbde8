#pragma once

// A projectile whose root body the physics simulation moves.

#include "CoreMinimal.h"
#include "LevelObjects/VQProjectileTemplate.h"
#include "VQPhysicsProjectileTemplate.generated.h"

UCLASS()
class AVQPhysicsProjectileTemplate : public AVQProjectileTemplate
{
    GENERATED_BODY()

public:
    void InitVelocity_Implementation(FVector shootDirection, float initialSpeed) override;
};
