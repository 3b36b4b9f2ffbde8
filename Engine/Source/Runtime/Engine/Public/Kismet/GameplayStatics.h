#pragma once

// UGameplayStatics: the static helpers that game code and scripts call for the world they are in: travel,
// URL options, the game instance and deferred spawning.

#include "CoreMinimal.h"
#include "Engine/CollisionTypes.h"
#include "Engine/EngineTypes.h"
#include "Engine/HitResult.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "Math/Transform.h"
#include "Templates/SubclassOf.h"
#include "GameplayStatics.generated.h"

class AActor;
class AController;
class AGameModeBase;
class AGameStateBase;
class APawn;
class APlayerController;
class UAudioComponent;
class UDamageType;
class UGameInstance;
class UParticleSystem;
class UParticleSystemComponent;
class USoundBase;

UCLASS()
class UGameplayStatics : public UBlueprintFunctionLibrary
{
    GENERATED_BODY()

public:
    UGameplayStatics();
    explicit UGameplayStatics(const FObjectInitializer& ObjectInitializer);

    // ---- Options texts ("?Key=Value?Flag"); keys ignore case ----

    // The value of the first option with this key; "" when it has none or is missing.
    UFUNCTION(BlueprintPure)
    static FString ParseOption(FString Options, const FString& Key);

    UFUNCTION(BlueprintPure)
    static bool HasOption(FString Options, const FString& InKey);

    // The option's value read as a whole number, or DefaultValue when the option is missing.
    UFUNCTION(BlueprintPure)
    static int32 GetIntOption(const FString& Options, const FString& Key, int32 DefaultValue);

    // ---- Travel and the game instance ----

    // Travels the local client to the level at the start of the next frame. Options are appended to the
    // address ("?" is added when missing).
    UFUNCTION(BlueprintCallable)
    static void OpenLevel(const UObject* WorldContextObject, FName LevelName, bool bAbsolute = true,
                          FString Options = TEXT(""));

    UFUNCTION(BlueprintPure)
    static UGameInstance* GetGameInstance(const UObject* WorldContextObject);

    // ---- Players, game mode and pause ----

    // The PlayerIndex-th player controller of the world's list (null when there are fewer).
    UFUNCTION(BlueprintPure)
    static APlayerController* GetPlayerController(const UObject* WorldContextObject, int32 PlayerIndex);

    // That controller's pawn, or null.
    UFUNCTION(BlueprintPure)
    static APawn* GetPlayerPawn(const UObject* WorldContextObject, int32 PlayerIndex);

    // The world's game mode (null on network clients).
    UFUNCTION(BlueprintPure)
    static AGameModeBase* GetGameMode(const UObject* WorldContextObject);

    UFUNCTION(BlueprintPure)
    static AGameStateBase* GetGameState(const UObject* WorldContextObject);

    // Pauses or unpauses through the first local player's controller; false when refused or there is none.
    UFUNCTION(BlueprintCallable)
    static bool SetGamePaused(const UObject* WorldContextObject, bool bPaused);

    UFUNCTION(BlueprintPure)
    static bool IsGamePaused(const UObject* WorldContextObject);

    // ---- Deferred spawning ----

    // Spawns the actor without finishing it: the caller sets it up, then calls FinishSpawningActor.
    UFUNCTION(BlueprintCallable)
    static AActor* BeginDeferredActorSpawnFromClass(
        const UObject* WorldContextObject, TSubclassOf<AActor> ActorClass, const FTransform& SpawnTransform,
        ESpawnActorCollisionHandlingMethod CollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::Undefined,
        AActor* Owner = nullptr);

    UFUNCTION(BlueprintCallable)
    static AActor* FinishSpawningActor(AActor* Actor, const FTransform& SpawnTransform);

    // ---- Damage ----

    // Damages the actor with a plain event of DamageTypeClass (UDamageType when none); the damage taken, 0 for
    // no actor or no damage.
    UFUNCTION(BlueprintCallable)
    static float ApplyDamage(AActor* DamagedActor, float BaseDamage, AController* EventInstigator, AActor* DamageCauser,
                             TSubclassOf<UDamageType> DamageTypeClass);

    // Damages the actor with a point event: the hit and the direction the shot came along.
    UFUNCTION(BlueprintCallable)
    static float ApplyPointDamage(AActor* DamagedActor, float BaseDamage, const FVector& HitFromDirection,
                                  const FHitResult& HitInfo, AController* EventInstigator, AActor* DamageCauser,
                                  TSubclassOf<UDamageType> DamageTypeClass);

    // Full damage (bDoFullDamage) or linear falloff to nothing at DamageRadius; see ApplyRadialDamageWithFalloff.
    static bool ApplyRadialDamage(const UObject* WorldContextObject, float BaseDamage, const FVector& Origin,
                                  float DamageRadius, TSubclassOf<UDamageType> DamageTypeClass,
                                  const TArray<AActor*>& IgnoreActors, AActor* DamageCauser = nullptr,
                                  AController* InstigatedByController = nullptr, bool bDoFullDamage = false,
                                  ECollisionChannel DamagePreventionChannel = ECC_Visibility);

    // Damages every damageable actor (not the causer, not the ignored ones) with a component within
    // DamageOuterRadius of Origin that a line from Origin on DamagePreventionChannel reaches unblocked
    // (ECC_MAX: no line test): one radial event per actor holding the hits of its reached components.
    // True when some actor was damaged.
    static bool ApplyRadialDamageWithFalloff(const UObject* WorldContextObject, float BaseDamage, float MinimumDamage,
                                             const FVector& Origin, float DamageInnerRadius, float DamageOuterRadius,
                                             float DamageFalloff, TSubclassOf<UDamageType> DamageTypeClass,
                                             const TArray<AActor*>& IgnoreActors, AActor* DamageCauser = nullptr,
                                             AController* InstigatedByController = nullptr,
                                             ECollisionChannel DamagePreventionChannel = ECC_Visibility);

    // ---- Effects and sounds at a place of the world (owned by the world settings actor) ----

    // A running particle system component at the place; null without a template or a world.
    UFUNCTION(BlueprintCallable)
    static UParticleSystemComponent* SpawnEmitterAtLocation(const UObject* WorldContextObject,
                                                            UParticleSystem* EmitterTemplate, FVector Location,
                                                            FRotator Rotation, FVector Scale, bool bAutoDestroy = true);
    static UParticleSystemComponent* SpawnEmitterAtLocation(const UObject* WorldContextObject,
                                                            UParticleSystem* EmitterTemplate, FVector Location,
                                                            FRotator Rotation = FRotator::ZeroRotator,
                                                            bool bAutoDestroy = true);

    // A playing audio component at the place that destroys itself when the sound ends; null without a sound
    // or a world.
    UFUNCTION(BlueprintCallable)
    static UAudioComponent* SpawnSoundAtLocation(const UObject* WorldContextObject, USoundBase* Sound, FVector Location,
                                                 FRotator Rotation, float VolumeMultiplier = 1.0f,
                                                 float PitchMultiplier = 1.0f, float StartTime = 0.0f);
};
