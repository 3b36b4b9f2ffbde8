#pragma once

// The craft that the player flies: the collision rules that destroy it, the reason the player is told when it
// is destroyed during play, and the team of its own player state.

#include "CoreMinimal.h"
#include "Craft/VQCargoTransportingPawnTemplate.h"
#include "VQVelquinTemplate.generated.h"

class AVQProjectileTemplate;

UCLASS()
class AVQVelquinTemplate : public AVQCargoTransportingPawnTemplate
{
    GENERATED_BODY()

public:
    AVQVelquinTemplate();

    // On the server: a projectile deals its damage; a contact too fast for its kind, or the slow obstacle hit
    // one too many within a second, deals the remaining health. Other crafts, pawns and chunks do nothing.
    void NotifyHit(UPrimitiveComponent* MyComp, AActor* Other, UPrimitiveComponent* OtherComp, bool bSelfMoved,
                   FVector HitLocation, FVector HitNormal, FVector NormalImpulse, const FHitResult& Hit) override;

    // The team of the craft's own player state, -1 without one.
    int32 GetTeamNum() const override;

    const TArray<float>& GetTimeStampsOfLastWallCollisions() const { return TimeStampsOfLastWallCollisions; }

protected:
    // During play the match ends and the player loses, told why; then the craft is destroyed.
    void Die(float damage, const FDamageEvent& damageEvent, AController* eventInstigator,
             AActor* damageCauser) override;

    // Highest speed at the contact point (units per second) that a hit survives.
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    float MaxWallCollisionImpulseToSurvive = 5000.0f;

    // Most slow obstacle hits within one second that the craft survives.
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    int32 MaxWallCollisionsInASecondToSurvive = 3;

private:
    enum class EHitKind : uint8
    {
        Harmless,
        Projectile,
        Enemy,
        GearOnPlatform,
        Obstacle,
    };

    static EHitKind ClassifyHit(const UPrimitiveComponent* MyComp, const AActor* Other);
    // Whether the contact's speed at the point is beyond what a hit of its kind survives.
    bool IsTooFast(EHitKind Kind, UPrimitiveComponent* MyComp, const FVector& HitLocation) const;
    // Stamps a slow obstacle hit and forgets those a second old or older; true when too many are left.
    bool RecordSlowObstacleHit();
    void TakeProjectileDamage(AVQProjectileTemplate& Projectile, const FVector& HitNormal, const FHitResult& Hit);
    void TakeFatalHit(AActor* Other, const FVector& HitNormal, const FHitResult& Hit);
    // What the player is told: crashed against a wall, killed by an enemy, otherwise died.
    static FText GetLooseReason(const AActor* DamageCauser);

    // Game times of the slow obstacle hits of the last second, oldest first.
    UPROPERTY()
    TArray<float> TimeStampsOfLastWallCollisions;
};
