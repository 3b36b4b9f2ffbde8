#pragma once

// UGameplayStatics: the static helpers that game code and scripts call for the world they are in: travel,
// URL options, the game instance and deferred spawning.

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "Math/Transform.h"
#include "Templates/SubclassOf.h"
#include "GameplayStatics.generated.h"

class AActor;
class UAudioComponent;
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

    // ---- Deferred spawning ----

    // Spawns the actor without finishing it: the caller sets it up, then calls FinishSpawningActor.
    UFUNCTION(BlueprintCallable)
    static AActor* BeginDeferredActorSpawnFromClass(
        const UObject* WorldContextObject, TSubclassOf<AActor> ActorClass, const FTransform& SpawnTransform,
        ESpawnActorCollisionHandlingMethod CollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::Undefined,
        AActor* Owner = nullptr);

    UFUNCTION(BlueprintCallable)
    static AActor* FinishSpawningActor(AActor* Actor, const FTransform& SpawnTransform);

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
