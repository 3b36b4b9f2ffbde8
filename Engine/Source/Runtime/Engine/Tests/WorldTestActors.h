#pragma once

// Actors and components for the world's tests: each records the life-cycle hooks and ticks it sees in a shared
// log, so that tests can compare the order with the engine's.

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Info.h"
#include "GameFramework/WorldSettings.h"

#include <string>
#include <vector>

#include "WorldTestActors.generated.h"

namespace WorldTestLog
{
// "<Who>:<Hook>" entries in the order they happened.
std::vector<std::string>& Entries();
void Record(const UObject* Who, const char* What);
}

// A scene component that records its hooks and its ticks.
UCLASS()
class URecordingComponent : public USceneComponent
{
    GENERATED_BODY()

public:
    URecordingComponent();

    void OnComponentCreated() override;
    void OnComponentDestroyed(bool bDestroyingHierarchy) override;
    void InitializeComponent() override;
    void BeginPlay() override;
    void EndPlay(EEndPlayReason::Type EndPlayReason) override;
    void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

    int32 TransformUpdates = 0;

protected:
    void OnRegister() override;
    void OnUpdateTransform(EUpdateTransformFlags UpdateTransformFlags, ETeleportType Teleport) override;
};

// An actor that records every hook of its life cycle, with one recording component as its root.
UCLASS()
class ARecordingActor : public AActor
{
    GENERATED_BODY()

public:
    ARecordingActor();

    void PostActorCreated() override;
    void PreRegisterAllComponents() override;
    void PostRegisterAllComponents() override;
    void OnConstruction(const FTransform& Transform) override;
    void PreInitializeComponents() override;
    void PostInitializeComponents() override;
    void BeginPlay() override;
    void EndPlay(EEndPlayReason::Type EndPlayReason) override;
    void Destroyed() override;
    void Tick(float DeltaSeconds) override;

    UPROPERTY()
    URecordingComponent* Recorder = nullptr;

    // Set by a deferred spawn before FinishSpawning; seen by the construction script.
    UPROPERTY()
    int32 Value = 0;

    int32 ValueSeenByConstruction = -1;
    EEndPlayReason::Type LastEndPlayReason = EEndPlayReason::Quit;
    int32 TickCount = 0;
    float LastDeltaSeconds = 0.0f;
    ELevelTick LastTickType = LEVELTICK_All;
    // Spawned by BeginPlay when set.
    UClass* SpawnInBeginPlay = nullptr;
    AActor* SpawnedInBeginPlay = nullptr;
};

// Ticks and records its name; moves by its velocity each tick.
UCLASS()
class ATickingActor : public AActor
{
    GENERATED_BODY()

public:
    ATickingActor();

    void TickActor(float DeltaTime, ELevelTick TickType, FActorTickFunction& ThisTickFunction) override;
    void Tick(float DeltaSeconds) override;

    UPROPERTY()
    USceneComponent* Root = nullptr;

    FVector Velocity = FVector::ZeroVector;
    FRotator Spin = FRotator::ZeroRotator;
    int32 TickCount = 0;
    ELevelTick LastTickType = LEVELTICK_All;
};

// Scene components made in the constructor, none named the root: the root rule picks one.
UCLASS()
class ATwoSceneActor : public AActor
{
    GENERATED_BODY()

public:
    ATwoSceneActor();

    UPROPERTY()
    USceneComponent* First = nullptr;

    UPROPERTY()
    USceneComponent* Second = nullptr;
};

// As above, but the first component is attached below the second.
UCLASS()
class AAttachedFirstActor : public ATwoSceneActor
{
    GENERATED_BODY()

public:
    AAttachedFirstActor();
};

// As above, and names its second component the root.
UCLASS()
class AExplicitRootActor : public AAttachedFirstActor
{
    GENERATED_BODY()

public:
    AExplicitRootActor();
};

// A concrete info actor (a stand-in pauser).
UCLASS()
class ATestInfo : public AInfo
{
    GENERATED_BODY()
};

// World settings of a map of its own.
UCLASS()
class AOwnWorldSettings : public AWorldSettings
{
    GENERATED_BODY()
};
