#pragma once

// A shot: it carries an amount of damage and a damage class to whatever it hits. It deals no damage itself:
// the craft it hits reads both and takes the damage.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Templates/SubclassOf.h"
#include "VQProjectileTemplate.generated.h"

class UVQDamageType;

UCLASS()
class AVQProjectileTemplate : public AActor
{
    GENERATED_BODY()

public:
    AVQProjectileTemplate();

    UFUNCTION(BlueprintPure)
    int32 GetDamage() const { return Damage; }

    UFUNCTION(BlueprintPure)
    TSubclassOf<UVQDamageType> GetDamageType() const { return DamageType; }

    // Starts the projectile moving at shootDirection times initialSpeed (the direction is not normalised).
    // Every copy that should move calls it: the projectile's movement does not replicate.
    UFUNCTION(BlueprintNativeEvent, BlueprintCallable)
    void InitVelocity(FVector shootDirection, float initialSpeed);
    virtual void InitVelocity_Implementation(FVector shootDirection, float initialSpeed);

protected:
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    int32 Damage = 10;

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    TSubclassOf<UVQDamageType> DamageType;
};
