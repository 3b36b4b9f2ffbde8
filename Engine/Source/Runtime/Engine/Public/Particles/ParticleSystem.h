#pragma once

// A particle effect asset. Headless no particles are simulated: a system is known by its path and by how long
// one run of it lasts.

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "ParticleSystem.generated.h"

UCLASS(BlueprintType)
class UParticleSystem : public UObject
{
    GENERATED_BODY()

public:
    UParticleSystem();
    explicit UParticleSystem(const FObjectInitializer& ObjectInitializer);

    // A system whose run has no end: it lasts until it is deactivated.
    bool IsLooping() const { return Duration <= 0.0f; }

    // Seconds one run lasts; 0 or less: it loops.
    UPROPERTY(EditAnywhere)
    float Duration = 0.0f;
};
