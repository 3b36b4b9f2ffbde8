#pragma once

// The explosion of a dying pawn: particles and a flash of light that lives for a fraction of a second.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Engine/HitResult.h"
#include "VQExplosionEffect.generated.h"

class UParticleSystem;
class UPointLightComponent;
class USoundBase;

UCLASS(Abstract)
class AVQExplosionEffect : public AActor
{
    GENERATED_BODY()

public:
    AVQExplosionEffect();

    void BeginPlay() override;
    void Tick(float DeltaSeconds) override;

    UPROPERTY(EditDefaultsOnly)
    UParticleSystem* ExplosionFX = nullptr;

    // Life time in seconds, over which the light runs its course.
    UPROPERTY(EditDefaultsOnly)
    float ExplosionLightFadeOut = 0.2f;

    UPROPERTY(EditDefaultsOnly)
    USoundBase* ExplosionSound = nullptr;

    // For scripts.
    UPROPERTY(BlueprintReadOnly)
    FHitResult SurfaceHit;

    UPointLightComponent* GetExplosionLight() const { return ExplosionLight; }

protected:
    UPROPERTY(VisibleDefaultsOnly)
    UPointLightComponent* ExplosionLight = nullptr;

private:
    static const FName ExplosionLightName;

    // The world's game time at which the explosion began.
    float StartTime = 0.0f;
};
