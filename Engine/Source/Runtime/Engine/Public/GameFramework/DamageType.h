#pragma once

// UDamageType: what kind of harm a damage event does. Only the class default object is read: a damage event
// names a class, and the class's defaults say how hard it pushes what it hits.

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "DamageType.generated.h"

UCLASS(Blueprintable, BlueprintType)
class UDamageType : public UObject
{
    GENERATED_BODY()

public:
    UDamageType();
    explicit UDamageType(const FObjectInitializer& ObjectInitializer);

    // Damage from the world itself (falling out, boundaries) rather than from another player.
    UPROPERTY(EditAnywhere, BlueprintReadOnly)
    uint8 bCausedByWorld : 1;

    // The damage impulse is scaled by the mass of what it hits.
    UPROPERTY(EditAnywhere, BlueprintReadOnly)
    uint8 bScaleMomentumByMass : 1;

    // The radial damage impulse changes velocity directly, whatever the mass.
    UPROPERTY(EditAnywhere, BlueprintReadOnly)
    uint8 bRadialDamageVelChange : 1;

    // The impulse a simulated component gets where it is hit (along the shot, or away from the origin).
    UPROPERTY(EditAnywhere, BlueprintReadOnly)
    float DamageImpulse = 800.0f;

    // The impulse applied to destructible pieces.
    UPROPERTY(EditAnywhere, BlueprintReadOnly)
    float DestructibleImpulse = 800.0f;

    // How far destructible damage spreads (a scale of the radius).
    UPROPERTY(EditAnywhere, BlueprintReadOnly)
    float DestructibleDamageSpreadScale = 1.0f;

    // The exponent of radial damage falloff from the inner to the outer radius (1 is linear).
    UPROPERTY(EditAnywhere, BlueprintReadOnly)
    float DamageFalloff = 1.0f;

private:
    void InitFlags();
};
