#pragma once

// A projectile flown by a projectile movement component: it falls under gravity, is capped at its top speed and
// faces along its flight.

#include "CoreMinimal.h"
#include "LevelObjects/VQProjectileTemplate.h"
#include "VQNonPhysicsProjectileTemplate.generated.h"

class UVQProjectileMovementComponent;

UCLASS()
class AVQNonPhysicsProjectileTemplate : public AVQProjectileTemplate
{
    GENERATED_BODY()

public:
    AVQNonPhysicsProjectileTemplate();

    void InitVelocity_Implementation(FVector shootDirection, float initialSpeed) override;

    UVQProjectileMovementComponent* GetProjectileMovementComponent() const { return ProjectileMovementComponent; }

protected:
    UPROPERTY(VisibleDefaultsOnly)
    UVQProjectileMovementComponent* ProjectileMovementComponent = nullptr;
};
