#pragma once

// UWorld: the levels and actors of one map being played, their spawning and destruction, the begin of play,
// the tick (tick groups with prerequisites, then timers) and game time.

#include "CoreMinimal.h"
#include "Engine/EngineBaseTypes.h"
#include "Engine/CollisionQueryParams.h"
#include "Engine/CollisionShape.h"
#include "Engine/ControllerListIterator.h"
#include "Engine/EngineTypes.h"
#include "Engine/HitResult.h"
#include "Engine/OverlapResult.h"
#include "Engine/TickTaskManager.h"
#include "Engine/URL.h"
#include "GameFramework/Actor.h"
#include "Templates/Casts.h"
#include "Templates/UniquePtr.h"
#include "TimerManager.h"
#include "UObject/Object.h"
#include "World.generated.h"

class AController;
class AGameModeBase;
class AGameStateBase;
class APlayerController;
class ULocalPlayer;
class UPlayer;
struct FUniqueNetIdRepl;
class AWorldSettings;
class FPhysScene;
class UGameInstance;
class ULevel;
class UPackage;
class UNetDriver;

DECLARE_MULTICAST_DELEGATE_OneParam(FOnActorSpawned, AActor*);
// A noise: its maker, loudness, instigator and location (see AActor::MakeNoise).
DECLARE_MULTICAST_DELEGATE_FourParams(FOnNoiseMade, AActor*, float, APawn*, const FVector&);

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

    // ---- Network ----

    // The world's net driver (server or client), null when standalone; it sets the net mode.
    UPROPERTY()
    UNetDriver* NetDriver = nullptr;

    UNetDriver* GetNetDriver() const { return NetDriver; }
    // Makes the world a server (ServerMode: NM_ListenServer or NM_DedicatedServer) accepting clients at the
    // URL's port. False (and OutError) when it already has a driver or the port is taken.
    bool Listen(const FURL& InURL, FString& OutError, ENetMode ServerMode = NM_ListenServer);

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

    // ---- Game state, controllers and players ----

    // The game state: the game mode's where there is authority, the replicated one on clients.
    UPROPERTY()
    AGameStateBase* GameState = nullptr;

    AGameStateBase* GetGameState() const { return GameState; }
    template <class T>
    T* GetGameState() const
    {
        return Cast<T>(GameState);
    }
    void SetGameState(AGameStateBase* NewGameState) { GameState = NewGameState; }

    // The controllers (and the player controllers) in the order they were initialised, destroyed ones left out.
    TControllerListIterator<AController> GetControllerIterator() const;
    TControllerListIterator<APlayerController> GetPlayerControllerIterator() const;
    int32 GetNumControllers() const;
    int32 GetNumPlayerControllers() const;
    APlayerController* GetFirstPlayerController() const;
    template <class T>
    T* GetFirstPlayerController() const
    {
        return Cast<T>(GetFirstPlayerController());
    }
    // The local player of the first player controller that has one.
    ULocalPlayer* GetFirstLocalPlayerFromController() const;
    // Called by controllers as they are initialised and destroyed.
    void AddController(AController* Controller);
    void RemoveController(AController* Controller);
    // The camera update of every local player controller (after the actors have ticked).
    void UpdatePlayerCameras(float DeltaSeconds);

    // Logs NewPlayer in through the game mode (Login, then its player is set, then PostLogin): the new
    // controller, or null and Error.
    APlayerController* SpawnPlayActor(UPlayer* NewPlayer, ENetRole RemoteRole, const FURL& InURL,
                                      const FUniqueNetIdRepl& UniqueId, FString& Error, uint8 InNetPlayerIndex = 0);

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

    // Called with every noise reported in this world (AActor::MakeNoise), for the AI's hearing.
    FDelegateHandle AddOnNoiseMadeHandler(const FOnNoiseMade::FDelegate& InHandler);
    void RemoveOnNoiseMadeHandler(FDelegateHandle InHandle);
    void ReportNoise(AActor* NoiseMaker, float Loudness, APawn* NoiseInstigator, const FVector& NoiseLocation);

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

    // ---- Physics and collision queries ----

    // The world's physics scene (made with the world).
    FPhysScene* GetPhysicsScene() const { return PhysicsScene.Get(); }

    // Line traces: by channel, a shape blocks the trace when its response to TraceChannel is Block and is a
    // touch when it is Overlap (multi traces report touches up to the first block, nearest first); by object
    // type, every shape of a listed type is a hit. A trace that starts inside a shape hits it at the start.
    bool LineTraceSingleByChannel(FHitResult& OutHit, const FVector& Start, const FVector& End,
                                  ECollisionChannel TraceChannel,
                                  const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam,
                                  const FCollisionResponseParams& ResponseParam =
                                      FCollisionResponseParams::DefaultResponseParam) const;
    bool LineTraceMultiByChannel(TArray<FHitResult>& OutHits, const FVector& Start, const FVector& End,
                                 ECollisionChannel TraceChannel,
                                 const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam,
                                 const FCollisionResponseParams& ResponseParam =
                                     FCollisionResponseParams::DefaultResponseParam) const;
    bool LineTraceSingleByObjectType(FHitResult& OutHit, const FVector& Start, const FVector& End,
                                     const FCollisionObjectQueryParams& ObjectQueryParams,
                                     const FCollisionQueryParams& Params =
                                         FCollisionQueryParams::DefaultQueryParam) const;
    bool LineTraceMultiByObjectType(TArray<FHitResult>& OutHits, const FVector& Start, const FVector& End,
                                    const FCollisionObjectQueryParams& ObjectQueryParams,
                                    const FCollisionQueryParams& Params =
                                        FCollisionQueryParams::DefaultQueryParam) const;
    // Moves CollisionShape (at rotation Rot) from Start to End: the first blocking shape on the way.
    bool SweepSingleByChannel(FHitResult& OutHit, const FVector& Start, const FVector& End, const FQuat& Rot,
                              ECollisionChannel TraceChannel, const FCollisionShape& CollisionShape,
                              const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam,
                              const FCollisionResponseParams& ResponseParam =
                                  FCollisionResponseParams::DefaultResponseParam) const;
    bool SweepSingleByObjectType(FHitResult& OutHit, const FVector& Start, const FVector& End, const FQuat& Rot,
                                 const FCollisionObjectQueryParams& ObjectQueryParams,
                                 const FCollisionShape& CollisionShape,
                                 const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam) const;
    // The shapes that CollisionShape at Pos/Rot touches: by channel those that block or overlap the channel
    // (answers whether any blocks), by object type those of a listed type (answers whether any was found).
    bool OverlapMultiByChannel(TArray<FOverlapResult>& OutOverlaps, const FVector& Pos, const FQuat& Rot,
                               ECollisionChannel TraceChannel, const FCollisionShape& CollisionShape,
                               const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam,
                               const FCollisionResponseParams& ResponseParam =
                                   FCollisionResponseParams::DefaultResponseParam) const;
    bool OverlapMultiByObjectType(TArray<FOverlapResult>& OutOverlaps, const FVector& Pos, const FQuat& Rot,
                                  const FCollisionObjectQueryParams& ObjectQueryParams,
                                  const FCollisionShape& CollisionShape,
                                  const FCollisionQueryParams& Params =
                                      FCollisionQueryParams::DefaultQueryParam) const;
    bool OverlapBlockingTestByChannel(const FVector& Pos, const FQuat& Rot, ECollisionChannel TraceChannel,
                                      const FCollisionShape& CollisionShape,
                                      const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam,
                                      const FCollisionResponseParams& ResponseParam =
                                          FCollisionResponseParams::DefaultResponseParam) const;
    // True when the actor's colliding primitives, with the actor placed at TestLocation/TestRotation, would
    // overlap a shape that blocks them (the spawn collision test).
    bool EncroachingBlockingGeometry(const AActor* TestActor, const FVector& TestLocation,
                                     const FRotator& TestRotation) const;
    // Looks for a place near TestLocation where the actor does not encroach; false (location unchanged) when
    // none is found.
    bool FindTeleportSpot(const AActor* TestActor, FVector& TestLocation, const FRotator& TestRotation) const;

private:
    ULevel* MakeLevel(FName LevelName);
    void SpawnWorldSettings(UClass* WorldSettingsClass);
    // Each component of a destroyed actor (or world) is told and is pending kill.
    static void KillComponents(AActor& Actor);
    // Applies the spawn collision handling method to the spawn transform; false when the spawn is refused.
    bool ResolveSpawnCollision(UClass* Class, const FActorSpawnParameters& SpawnParameters,
                               FTransform& InOutTransform) const;
    // True when the spawn may go on (name free, class fine).
    bool CanSpawn(UClass* Class, ULevel* Level, const FActorSpawnParameters& SpawnParameters) const;

    UPROPERTY()
    TArray<ULevel*> Levels;

    TArray<TWeakObjectPtr<AController>> ControllerList;
    TArray<TWeakObjectPtr<APlayerController>> PlayerControllerList;

    TUniquePtr<FPhysScene> PhysicsScene;
    TUniquePtr<FTimerManager> TimerManager;
    TUniquePtr<FTickTaskManager> TickTaskManager;
    FOnActorSpawned OnActorSpawned;
    FOnNoiseMade OnNoiseMade;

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
