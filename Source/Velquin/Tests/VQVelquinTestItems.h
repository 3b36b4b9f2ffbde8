#pragma once

// Test classes of the craft's collision rules, projectiles and enemies: a craft with a hull, landing gear and a
// tagged gear box that notes the damage it takes, a wall with a solid box, a platform, projectiles whose damage
// the test sets or with a root body, an explosion with a sound, and a turret whose tree the test sets.

#include "CoreMinimal.h"
#include "Craft/VQVelquinTemplate.h"
#include "Craft/VQExplosionEffect.h"
#include "LevelObjects/VQNonPhysicsProjectileTemplate.h"
#include "LevelObjects/VQTurretEnemy.h"
#include "LevelObjects/VQPlatformTemplate.h"
#include "LevelObjects/VQWallTemplate.h"
#include "VQVelquinTestItems.generated.h"

class UBoxComponent;
class USphereComponent;
class UVQLandingGearComponent;

// A craft of full health 1 whose capsule body simulates without gravity.
UCLASS()
class AVQVelquinTestCraft : public AVQVelquinTemplate
{
    GENERATED_BODY()

public:
    AVQVelquinTestCraft();

    float TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator,
                     AActor* DamageCauser) override;

    UBoxComponent* GetHull() const { return Hull; }
    UVQLandingGearComponent* GetGear() const { return Gear; }
    UBoxComponent* GetTaggedGear() const { return TaggedGear; }
    float GetMaxLandingSpeed() const { return MaxLandingCollisionImpulseToSurvive; }

    // Per damage asked for: "<amount> <damage type class> <event type id> <instigator> <causer>", with "none"
    // for a missing one.
    TArray<FString> DamageLog;
    // The point details of the last point damage: its amount, shot direction and the impact point of its hit.
    float LastPointDamage = 0.0f;
    FVector LastShotDirection = FVector::ZeroVector;
    FVector LastImpactPoint = FVector::ZeroVector;

protected:
    UPROPERTY()
    UBoxComponent* Hull = nullptr;

    UPROPERTY()
    UVQLandingGearComponent* Gear = nullptr;

    // Gear that content marks by its tag rather than by its class.
    UPROPERTY()
    UBoxComponent* TaggedGear = nullptr;
};

// A wall with a solid box of 50 x 50 x 500 half extents.
UCLASS()
class AVQVelquinTestWall : public AVQWallTemplate
{
    GENERATED_BODY()

public:
    AVQVelquinTestWall();

protected:
    UPROPERTY()
    UBoxComponent* Box = nullptr;
};

UCLASS()
class AVQVelquinTestPlatform : public AVQPlatformTemplate
{
    GENERATED_BODY()
};

// A projectile with the damage and damage class the test gives it.
UCLASS()
class AVQVelquinTestProjectile : public AVQNonPhysicsProjectileTemplate
{
    GENERATED_BODY()

public:
    void SetDamage(int32 NewDamage) { Damage = NewDamage; }
    // Any class, even one that is no game damage type.
    void SetDamageTypeClass(UClass* NewDamageType) { DamageType = NewDamageType; }
};

// A non-physics projectile whose root (made after the movement component) is a small sphere that blocks nothing.
UCLASS()
class AVQVelquinTestShot : public AVQNonPhysicsProjectileTemplate
{
    GENERATED_BODY()

public:
    AVQVelquinTestShot();

protected:
    UPROPERTY()
    USphereComponent* Sphere = nullptr;
};

// An explosion that plays a sound of two seconds.
UCLASS()
class AVQVelquinTestLoudExplosion : public AVQExplosionEffect
{
    GENERATED_BODY()

public:
    AVQVelquinTestLoudExplosion();
};

// A turret whose behaviour tree the test gives it, as content does in its defaults.
UCLASS()
class AVQVelquinTestTurret : public AVQTurretEnemy
{
    GENERATED_BODY()

public:
    void SetPawnBehavior(UBehaviorTree* Tree) { PawnBehavior = Tree; }
};
