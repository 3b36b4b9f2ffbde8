#pragma once

// Actors, a controller and a damage type for the damage tests: the victim records every damage hook it sees,
// in order and with the values it was given.

#include "CoreMinimal.h"
#include "Engine/DamageEvents.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Controller.h"
#include "GameFramework/DamageType.h"

#include <string>
#include <vector>

#include "DamageTestTypes.generated.h"

class USphereComponent;

// A damage type with its own impulse, to tell its class default object from the plain one.
UCLASS()
class UDamageTestDamageType : public UDamageType
{
    GENERATED_BODY()

public:
    UDamageTestDamageType();
};

// What one damage hook was handed.
struct FDamageHookCall
{
    std::string Hook;
    float Damage = 0.0f;
    const UDamageType* DamageType = nullptr;
    AController* InstigatedBy = nullptr;
    AActor* DamageCauser = nullptr;
    UPrimitiveComponent* HitComponent = nullptr;
    FVector Location = FVector::ZeroVector;
};

// A damageable actor that records its damage hooks (the native ones and the delegate broadcasts).
UCLASS()
class ADamageTestVictim : public AActor
{
    GENERATED_BODY()

public:
    ADamageTestVictim();

    void BeginPlay() override;

    std::vector<FDamageHookCall> Calls;
    // The hook names in order.
    std::vector<std::string> HookNames() const;
    // The last call of the named hook; fails the test when there is none.
    const FDamageHookCall& CallOf(const std::string& Hook) const;

    // Damage the internal hooks hand back instead of what they were given (when set).
    bool bOverrideInternalDamage = false;
    float InternalDamageOverride = 0.0f;
    // Destroys the victim in its point-damage hook.
    bool bDestroyOnPointDamage = false;

    UFUNCTION()
    void HandleAnyDamage(AActor* DamagedActor, float Damage, const UDamageType* DamageType, AController* InstigatedBy,
                         AActor* DamageCauser);
    UFUNCTION()
    void HandlePointDamage(AActor* DamagedActor, float Damage, AController* InstigatedBy, FVector HitLocation,
                           UPrimitiveComponent* FHitComponent, FName BoneName, FVector ShotFromDirection,
                           const UDamageType* DamageType, AActor* DamageCauser);
    UFUNCTION()
    void HandleRadialDamage(AActor* DamagedActor, float Damage, const UDamageType* DamageType, FVector Origin,
                            const FHitResult& HitInfo, AController* InstigatedBy, AActor* DamageCauser);

protected:
    float InternalTakePointDamage(float Damage, const FPointDamageEvent& PointDamageEvent,
                                  AController* EventInstigator, AActor* DamageCauser) override;
    float InternalTakeRadialDamage(float Damage, const FRadialDamageEvent& RadialDamageEvent,
                                   AController* EventInstigator, AActor* DamageCauser) override;
    void ReceivePointDamage_Implementation(float Damage, const UDamageType* DamageType, FVector HitLocation,
                                           FVector HitNormal, UPrimitiveComponent* HitComponent, FName BoneName,
                                           FVector ShotFromDirection, AController* InstigatedBy,
                                           AActor* DamageCauser, const FHitResult& HitInfo) override;
    void ReceiveRadialDamage_Implementation(float DamageReceived, const UDamageType* DamageType, FVector Origin,
                                            const FHitResult& HitInfo, AController* InstigatedBy,
                                            AActor* DamageCauser) override;
    void ReceiveAnyDamage_Implementation(float Damage, const UDamageType* DamageType, AController* InstigatedBy,
                                         AActor* DamageCauser) override;

private:
    void Record(const char* Hook, float Damage, const UDamageType* DamageType, AController* InstigatedBy,
                AActor* DamageCauser, UPrimitiveComponent* HitComponent = nullptr,
                const FVector& Location = FVector::ZeroVector);
};

// A victim with a sphere of collision as its root, for radial damage and damage impulses.
UCLASS()
class ADamageTestBody : public ADamageTestVictim
{
    GENERATED_BODY()

public:
    ADamageTestBody();

    UPROPERTY()
    USphereComponent* Sphere = nullptr;
};

// An obstacle: a box that blocks every channel (and so the line of sight of a blast).
UCLASS()
class ADamageTestWall : public AActor
{
    GENERATED_BODY()

public:
    ADamageTestWall();
};

// Damages its target as it ends play (e.g. while its world is torn down) and keeps what the target took.
UCLASS()
class ADamageTestEndPlayAttacker : public AActor
{
    GENERATED_BODY()

public:
    void EndPlay(EEndPlayReason::Type EndPlayReason) override;

    UPROPERTY()
    ADamageTestVictim* Target = nullptr;

    float DamageTakenAtEndPlay = -1.0f;
};

// A controller that stands in as the instigator and records the damage it caused.
UCLASS()
class ADamageTestController : public AController
{
    GENERATED_BODY()

public:
    ADamageTestController();

    void InstigatedAnyDamage(float Damage, const UDamageType* DamageType, AActor* DamagedActor,
                             AActor* DamageCauser) override;

    int32 InstigatedCount = 0;
    float LastInstigatedDamage = 0.0f;
    AActor* LastDamagedActor = nullptr;
};
