#pragma once

// UWorld: the levels and actors of one map being played, their spawning and destruction, the begin of play,
// the tick (tick groups with prerequisites, then timers) and game time.

#include "CoreMinimal.h"
#include "Engine/EngineBaseTypes.h"
#include "Engine/EngineTypes.h"
#include "Engine/TickTaskManager.h"
#include "Engine/URL.h"
#include "GameFramework/Actor.h"
#include "Templates/Casts.h"
#include "Templates/UniquePtr.h"
#include "TimerManager.h"
#include "UObject/Object.h"
#include "World.generated.h"

class AGameModeBase;
class AWorldSettings;
class UGameInstance;
class ULevel;
class UPackage;

DECLARE_MULTICAST_DELEGATE_OneParam(FOnActorSpawned, AActor*);

UCLASS()
class UWorld : public UObject
{
    GENERATED_BODY()

public:
    UWorld();
    explicit UWorld(const FObjectInitializer& ObjectInitializer);
    ~UWorld() override;

    // ---- Making and ending worlds ----

    // A new world with its persistent level and world settings actor, in InWorldPackage (a new transient
    // package when null). The world settings class: WorldSettingsClass, else the engine config's
    // "WorldSettingsClassName", else AWorldSettings. bInformEngineOfWorld is kept for the engine's world list.
    static UWorld* CreateWorld(EWorldType::Type InWorldType, bool bInformEngineOfWorld, FName WorldName = NAME_None,
                               UPackage* InWorldPackage = nullptr, UClass* WorldSettingsClass = nullptr);
    // Ends play of every actor (with Reason), unregisters their components and marks the world, its levels
    // and actors pending kill; the collector frees them.
    void DestroyWorld(bool bInformEngineOfWorld, EEndPlayReason::Type Reason = EEndPlayReason::Quit);
    bool IsTearingDown() const { return bIsTearingDown; }

    UWorld* GetWorld() const override { return const_cast<UWorld*>(this); }

    // ---- Levels ----

    UPROPERTY()
    ULevel* PersistentLevel = nullptr;

    const TArray<ULevel*>& GetLevels() const { return Levels; }
    ULevel* GetCurrentLevel() const { return PersistentLevel; }
    AWorldSettings* GetWorldSettings() const;
    // The map's name without its package path ("MainMenu" for "/Game/Maps/MainMenu"), PIE prefix removed.
    FString GetMapName() const;
    // "UEDPIE_<n>_Name" -> "Name" (OutPIEInstanceID = n); other text unchanged (OutPIEInstanceID = -1).
    static FString RemovePIEPrefix(const FString& Source, int32* OutPIEInstanceID = nullptr);

    // The address the world was loaded from.
    FURL URL;

    // ---- Kinds of world ----

    EWorldType::Type WorldType = EWorldType::None;
    bool IsGameWorld() const;
    bool IsPlayInEditor() const { return WorldType == EWorldType::PIE; }
    ENetMode GetNetMode() const { return NetMode; }
    bool IsNetMode(ENetMode Mode) const { return NetMode == Mode; }
    // Set by what connects the world (the net layer); standalone by default.
    void SetNetMode(ENetMode InNetMode) { NetMode = InNetMode; }

    // ---- Game framework ----

    // The game mode: only where the world has authority.
    UPROPERTY()
    AGameModeBase* AuthorityGameMode = nullptr;

    AGameModeBase* GetAuthGameMode() const { return AuthorityGameMode; }
    template <class T>
    T* GetAuthGameMode() const
    {
        return Cast<T>(AuthorityGameMode);
    }

    UPROPERTY()
    UGameInstance* OwningGameInstance = nullptr;

    UGameInstance* GetGameInstance() const { return OwningGameInstance; }
    template <class T>
    T* GetGameInstance() const
    {
        return Cast<T>(OwningGameInstance);
    }
    void SetGameInstance(UGameInstance* NewGameInstance) { OwningGameInstance = NewGameInstance; }

    // ---- Travel ----

    // Asks the engine to take this world's context to URL (carried out at the next engine tick). False when
    // there is no engine or it refuses.
    bool ServerTravel(const FString& InURL, bool bAbsolute = true, bool bShouldSkipGameNotify = false);

    // ---- Spawning and destroying ----

    // Spawns an actor of Class (an actor class that is not abstract) in the persistent level or
    // SpawnParameters.OverrideLevel: constructor, components registered, construction script,
    // PostInitializeComponents, BeginPlay once the world has begun play. Null (logged) for a bad class, a
    // name in use, or an actor destroyed while it was being spawned.
    AActor* SpawnActor(UClass* Class, const FVector* Location = nullptr, const FRotator* Rotation = nullptr,
                       const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters());
    AActor* SpawnActor(UClass* Class, const FTransform* Transform,
                       const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters());

    template <class T>
    T* SpawnActor(const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
    {
        return Cast<T>(SpawnActor(T::StaticClass(), nullptr, nullptr, SpawnParameters));
    }
    template <class T>
    T* SpawnActor(const FVector& Location, const FRotator& Rotation,
                  const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
    {
        return Cast<T>(SpawnActor(T::StaticClass(), &Location, &Rotation, SpawnParameters));
    }
    template <class T>
    T* SpawnActor(UClass* Class, const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
    {
        return Cast<T>(SpawnActor(Class, nullptr, nullptr, SpawnParameters));
    }
    template <class T>
    T* SpawnActor(UClass* Class, const FVector& Location, const FRotator& Rotation,
                  const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
    {
        return Cast<T>(SpawnActor(Class, &Location, &Rotation, SpawnParameters));
    }
    template <class T>
    T* SpawnActor(UClass* Class, const FTransform& Transform,
                  const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
    {
        return Cast<T>(SpawnActor(Class, &Transform, SpawnParameters));
    }

    // Spawns up to before the construction script; the caller sets values and calls FinishSpawning.
    template <class T>
    T* SpawnActorDeferred(UClass* Class, const FTransform& Transform, AActor* Owner = nullptr,
                          AActor* Instigator = nullptr,
                          ESpawnActorCollisionHandlingMethod CollisionHandlingOverride =
                              ESpawnActorCollisionHandlingMethod::Undefined)
    {
        FActorSpawnParameters SpawnParameters;
        SpawnParameters.Owner = Owner;
        SpawnParameters.Instigator = Instigator;
        SpawnParameters.SpawnCollisionHandlingOverride = CollisionHandlingOverride;
        SpawnParameters.bDeferConstruction = true;
        return Cast<T>(SpawnActor(Class, &Transform, SpawnParameters));
    }

    // Destroys the actor at once (see AActor::Destroy). False when this machine may not destroy it.
    bool DestroyActor(AActor* Actor, bool bNetForce = false, bool bShouldModifyLevel = true);

    // Called with every actor spawned, after its spawn (before FinishSpawning for a deferred spawn).
    FDelegateHandle AddOnActorSpawnedHandler(const FOnActorSpawned::FDelegate& InHandler);
    void RemoveOnActorSpawnedHandler(FDelegateHandle InHandle);

    // ---- Play ----

    // Registers the components of the actors already in the levels (loaded ones) and initialises those not
    // yet initialised (PostInitializeComponents), in level order.
    void InitializeActorsForPlay(const FURL& InURL, bool bResetTime = true);
    bool AreActorsInitialized() const { return bActorsInitialized; }
    // Starts play: through the game mode's StartPlay when there is one, else at once. Every actor then
    // gets BeginPlay, in spawn order.
    void BeginPlay();
    bool HasBegunPlay() const { return bBegunPlay; }
    // Set by the world settings as play begins.
    void SetBegunPlay(bool bHasBegunPlay) { bBegunPlay = bHasBegunPlay; }
    bool bMatchStarted = false;

    // ---- Tick and time ----

    // One frame: time advances (not while paused), then the tick groups run in order, the timers after the
    // post-physics group. While paused only tick functions marked to tick when paused run.
    void Tick(ELevelTick TickType, float DeltaSeconds);
    // Paused while the world settings hold a pauser, or while bDebugPauseExecution.
    bool IsPaused() const;
    bool bDebugPauseExecution = false;

    FTimerManager& GetTimerManager() const { return *TimerManager; }
    FTickTaskManager& GetTickTaskManager() const { return *TickTaskManager; }

    // Game time: scaled by the time dilation and stopped while paused.
    float GetTimeSeconds() const { return static_cast<float>(TimeSeconds); }
    // Time not stopped by pauses.
    float GetUnpausedTimeSeconds() const { return static_cast<float>(UnpausedTimeSeconds); }
    // Time of the frames given, unscaled.
    float GetRealTimeSeconds() const { return static_cast<float>(RealTimeSeconds); }
    float GetAudioTimeSeconds() const { return static_cast<float>(AudioTimeSeconds); }
    // The game time step of the last frame.
    float GetDeltaSeconds() const { return DeltaTimeSeconds; }
    float TimeSince(float Time) const { return GetTimeSeconds() - Time; }
    // Frames ticked.
    uint64 GetFrameCount() const { return FrameCount; }

private:
    ULevel* MakeLevel(FName LevelName);
    void SpawnWorldSettings(UClass* WorldSettingsClass);
    // Each component of a destroyed actor (or world) is told and is pending kill.
    static void KillComponents(AActor& Actor);
    // True when the spawn may go on (name free, class fine).
    bool CanSpawn(UClass* Class, ULevel* Level, const FActorSpawnParameters& SpawnParameters) const;

    UPROPERTY()
    TArray<ULevel*> Levels;

    TUniquePtr<FTimerManager> TimerManager;
    TUniquePtr<FTickTaskManager> TickTaskManager;
    FOnActorSpawned OnActorSpawned;

    ENetMode NetMode = NM_Standalone;
    bool bBegunPlay = false;
    bool bActorsInitialized = false;
    bool bIsTearingDown = false;

    double TimeSeconds = 0.0;
    double UnpausedTimeSeconds = 0.0;
    double RealTimeSeconds = 0.0;
    double AudioTimeSeconds = 0.0;
    float DeltaTimeSeconds = 0.0f;
    uint64 FrameCount = 0;
};
