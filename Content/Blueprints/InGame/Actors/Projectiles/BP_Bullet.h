#pragma once

// A bullet: a small ball flown straight (no gravity) by the projectile movement, gone at its first hit or after a
// few seconds.

#include "CoreMinimal.h"
#include "LevelObjects/VQNonPhysicsProjectileTemplate.h"
#include "BP_Bullet.generated.h"

class USphereComponent;

UCLASS(meta = (ContentPackage = "/Game/Blueprints/InGame/Actors/Projectiles/BP_Bullet"))
class ABP_Bullet_C : public AVQNonPhysicsProjectileTemplate
{
    GENERATED_BODY()

public:
    ABP_Bullet_C();

    void NotifyHit(UPrimitiveComponent* MyComp, AActor* Other, UPrimitiveComponent* OtherComp, bool bSelfMoved,
                   FVector HitLocation, FVector HitNormal, FVector NormalImpulse, const FHitResult& Hit) override;

protected:
    UPROPERTY(VisibleAnywhere)
    USphereComponent* Ball = nullptr;
};
