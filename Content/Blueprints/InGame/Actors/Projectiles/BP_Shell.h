#pragma once

// A turret's shell: a heavy ball thrown by the physics simulation, fast enough to fly straight (it ignores
// gravity), gone at its first contact or after a few seconds. Its contacts reach what it hits, so a craft it hits
// takes its damage.

#include "CoreMinimal.h"
#include "LevelObjects/VQPhysicsProjectileTemplate.h"
#include "BP_Shell.generated.h"

class USphereComponent;

UCLASS(meta = (ContentPackage = "/Game/Blueprints/InGame/Actors/Projectiles/BP_Shell"))
class ABP_Shell_C : public AVQPhysicsProjectileTemplate
{
    GENERATED_BODY()

public:
    ABP_Shell_C();

    void NotifyHit(UPrimitiveComponent* MyComp, AActor* Other, UPrimitiveComponent* OtherComp, bool bSelfMoved,
                   FVector HitLocation, FVector HitNormal, FVector NormalImpulse, const FHitResult& Hit) override;

protected:
    UPROPERTY(VisibleAnywhere)
    USphereComponent* Ball = nullptr;
};
