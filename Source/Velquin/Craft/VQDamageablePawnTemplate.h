#pragma once

// The pawn layer of health, damage and destruction: a replicated health value shown in a floating bar, damage
// taken on the server only, and at zero health an explosion and a shattering copy of the body on every machine.

#include "CoreMinimal.h"
#include "Craft/VQInGamePawnTemplate.h"
#include "Engine/DamageEvents.h"
#include "VQDamageablePawnTemplate.generated.h"

class AVQExplosionEffect;
class UDestructibleMesh;
class UMaterial;
class UMaterialBillboardComponent;
class USpringArmComponent;

UCLASS()
class AVQDamageablePawnTemplate : public AVQInGamePawnTemplate
{
    GENERATED_BODY()

public:
    AVQDamageablePawnTemplate();

    void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;
    void Tick(float DeltaSeconds) override;
    void PostInitializeComponents() override;
    float TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator,
                     AActor* DamageCauser) override;

    UPROPERTY(VisibleInstanceOnly, BlueprintReadWrite, Replicated)
    float FullHealth = 0.0f;

    // Not clamped: may go below zero.
    UPROPERTY(VisibleInstanceOnly, BlueprintReadWrite, ReplicatedUsing = OnRep_CurrentHealth)
    float CurrentHealth = 0.0f;

    // At zero health the pawn dies only when set.
    UPROPERTY(EditAnywhere)
    bool CanBeDestroyed = true;

    UPROPERTY(EditDefaultsOnly)
    TSubclassOf<AVQExplosionEffect> ExplosionClass;

    UPROPERTY(EditAnywhere)
    FVector ExplosionScale = FVector(1.0f, 1.0f, 1.0f);

    UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
    USpringArmComponent* HealthBarSpringArmComponent = nullptr;

    UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
    UMaterialBillboardComponent* HealthBarBillboardComponent = nullptr;

    UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
    bool IsHealthBarEverVisible = true;

    UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
    UMaterial* HealthBarHighMaterial = nullptr;

    UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
    UMaterial* HealthBarMediumMaterial = nullptr;

    UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
    UMaterial* HealthBarLowMaterial = nullptr;

    FVector GetLinearVelocityLastTick() const { return LinearVelocityLastTick; }
    FVector GetAngularVelocityLastTick() const { return AngularVelocityLastTick; }

protected:
    // Raised on the server after every damage that was accepted.
    UFUNCTION(BlueprintNativeEvent)
    void Server_HasTakenDamage(float damage, const FDamageEvent& damageEvent, AController* eventInstigator,
                               AActor* damageCauser);
    virtual void Server_HasTakenDamage_Implementation(float damage, const FDamageEvent& damageEvent,
                                                      AController* eventInstigator, AActor* damageCauser);

    // Tells the owning client about a damage taken.
    UFUNCTION(Client, Reliable)
    void Client_CallHasTakenDamage(float damage, const FDamageEvent& damageEvent, AController* eventInstigator,
                                   AActor* damageCauser);
    virtual void Client_CallHasTakenDamage_Implementation(float damage, const FDamageEvent& damageEvent,
                                                          AController* eventInstigator, AActor* damageCauser);

    UFUNCTION(BlueprintNativeEvent)
    void Client_HasTakenDamage(float damage, const FDamageEvent& damageEvent, AController* eventInstigator,
                               AActor* damageCauser);
    virtual void Client_HasTakenDamage_Implementation(float damage, const FDamageEvent& damageEvent,
                                                      AController* eventInstigator, AActor* damageCauser);

    UFUNCTION(BlueprintNativeEvent)
    void Server_HasHealedDamage(float healedAmount);
    virtual void Server_HasHealedDamage_Implementation(float healedAmount);

    UFUNCTION(Client, Reliable)
    void Client_CallHasHealedDamage(float healedAmount);
    virtual void Client_CallHasHealedDamage_Implementation(float healedAmount);

    UFUNCTION(BlueprintNativeEvent)
    void Client_HasHealedDamage(float healedAmount);
    virtual void Client_HasHealedDamage_Implementation(float healedAmount);

    // Explosion, death event, chunks on every machine, then the pawn is destroyed. Server only.
    virtual void Die(float damage, const FDamageEvent& damageEvent, AController* eventInstigator,
                     AActor* damageCauser);

    UFUNCTION(BlueprintNativeEvent)
    void Server_HasDied(float damage, const FDamageEvent& damageEvent, AController* eventInstigator,
                        AActor* damageCauser);
    virtual void Server_HasDied_Implementation(float damage, const FDamageEvent& damageEvent,
                                               AController* eventInstigator, AActor* damageCauser);

    // Every machine spawns its own shattering copy of the body, flying on with the velocities it last saw.
    UFUNCTION(NetMulticast, Reliable)
    void Client_SpawnDestructedChunks(float damage, FVector impactPoint, FVector impulseDir,
                                      AController* eventInstigator, AActor* damageCauser);
    virtual void Client_SpawnDestructedChunks_Implementation(float damage, FVector impactPoint, FVector impulseDir,
                                                             AController* eventInstigator, AActor* damageCauser);

    void InitHealthBar();
    void UpdateHealthBar();

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    UDestructibleMesh* DestructibleBody = nullptr;

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    float DestructedChunksLifetime = 5.0f;

    FVector LinearVelocityLastTick = FVector::ZeroVector;
    FVector AngularVelocityLastTick = FVector::ZeroVector;

private:
    UFUNCTION()
    void OnRep_CurrentHealth();
};
