#pragma once

// AActor: an object placed or spawned in a world's level, made of components (the root component gives it
// its place), with the engine's life cycle: constructed, components registered, construction script,
// components initialised, PostInitializeComponents, BeginPlay once the world plays, ticks, EndPlay and
// destruction.

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "Engine/EngineBaseTypes.h"
#include "Engine/EngineTypes.h"
#include "Templates/Casts.h"
#include "Templates/SubclassOf.h"
#include "TimerManager.h"
#include "UObject/Object.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "Actor.generated.h"

class APawn;
class AWorldSettings;
class UGameInstance;
class ULevel;
class UWorld;
class UActorComponent;
class UChildActorComponent;
struct FHitResult;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FActorDestroyedSignature, AActor*, DestroyedActor);

UCLASS(BlueprintType, Blueprintable)
class AActor : public UObject
{
    GENERATED_BODY()

public:
    AActor();
    explicit AActor(const FObjectInitializer& ObjectInitializer);

    // ---- World ----

    UWorld* GetWorld() const override;
    ULevel* GetLevel() const;
    ENetMode GetNetMode() const;
    bool IsNetMode(ENetMode Mode) const { return GetNetMode() == Mode; }
    // The timers of the actor's world (the actor must be in a world).
    FTimerManager& GetWorldTimerManager() const;
    AWorldSettings* GetWorldSettings() const;
    UGameInstance* GetGameInstance() const;
    template <class T>
    T* GetGameInstance() const
    {
        return Cast<T>(GetGameInstance());
    }

    // ---- Life cycle (the engine's order) ----

    // After the constructor, before the components are registered (not for loaded actors).
    virtual void PostActorCreated() {}
    virtual void PreRegisterAllComponents() {}
    virtual void PostRegisterAllComponents() {}
    // The construction script: runs with the spawn transform after the components are registered.
    virtual void OnConstruction(const FTransform&) {}
    virtual void PreInitializeComponents() {}
    virtual void PostInitializeComponents();
    virtual void BeginPlay();
    virtual void EndPlay(EEndPlayReason::Type EndPlayReason);
    // The actor is being destroyed (before EndPlay).
    virtual void Destroyed();

    UFUNCTION(BlueprintImplementableEvent)
    void ReceiveBeginPlay();

    UFUNCTION(BlueprintImplementableEvent)
    void ReceiveTick(float DeltaSeconds);

    UFUNCTION(BlueprintImplementableEvent)
    void ReceiveDestroyed();

    UPROPERTY(BlueprintAssignable)
    FActorDestroyedSignature OnDestroyed;

    // Completes a deferred spawn: the transform is the spawn transform (kept when bIsDefaultTransform).
    void FinishSpawning(const FTransform& Transform, bool bIsDefaultTransform = false);
    // Called by UWorld::SpawnActor: sets the place, owner and instigator, registers the components and, unless
    // deferred, finishes the spawn.
    void PostSpawnInitialize(const FTransform& SpawnTransform, AActor* InOwner, AActor* InInstigator,
                             bool bRemoteOwned, bool bNoFail, bool bDeferConstruction);
    // Runs the construction script again with the current transform.
    void RerunConstructionScripts();
    // How often the construction script has run on this actor.
    int32 GetConstructionScriptRuns() const { return ConstructionScriptRuns; }
    // Initialises the components and calls PostInitializeComponents (for loaded and for spawned actors).
    void PostActorConstruction();
    // BeginPlay with the flags around it; once.
    void DispatchBeginPlay();
    // EndPlay once, when play had begun, then the components are uninitialised.
    void RouteEndPlay(EEndPlayReason::Type EndPlayReason);

    bool IsActorInitialized() const { return bActorInitialized; }
    bool HasActorBegunPlay() const { return ActorHasBegunPlay == EActorBeginPlayState::HasBegunPlay; }
    bool IsActorBeginningPlay() const { return ActorHasBegunPlay == EActorBeginPlayState::BeginningPlay; }

    // ---- Destruction ----

    // Destroys the actor at once (pending kill, out of iteration, EndPlay, components destroyed); true when
    // it is destroyed or being destroyed.
    bool Destroy(bool bNetForce = false, bool bShouldModifyLevel = true);
    bool IsActorBeingDestroyed() const { return bActorIsBeingDestroyed; }
    // Being destroyed or already destroyed.
    bool IsPendingKillPending() const { return bActorIsBeingDestroyed || IsPendingKill(); }

    // Seconds of game time until the actor destroys itself; 0 lives on.
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    float InitialLifeSpan = 0.0f;

    // Destroys the actor after InLifespan seconds of game time (0 cancels).
    virtual void SetLifeSpan(float InLifespan);
    // Seconds left, 0 when none is set.
    virtual float GetLifeSpan() const;
    virtual void LifeSpanExpired();

    // ---- Components ----

    USceneComponent* GetRootComponent() const { return RootComponent; }
    // False when the component belongs to another actor.
    bool SetRootComponent(USceneComponent* NewRootComponent);

    void RegisterAllComponents();
    void UnregisterAllComponents();
    void InitializeComponents();
    void UninitializeComponents();

    // The components owned by this actor, in the order they were made.
    const TArray<UActorComponent*>& GetComponents() const { return OwnedComponents; }
    template <class T>
    void GetComponents(TArray<T*>& OutComponents) const
    {
        OutComponents.Reset();
        for (UActorComponent* Component : OwnedComponents)
        {
            if (T* Typed = Cast<T>(Component))
            {
                OutComponents.Add(Typed);
            }
        }
    }
    TArray<UActorComponent*> GetComponentsByClass(TSubclassOf<UActorComponent> ComponentClass) const;
    TArray<UActorComponent*> GetComponentsByTag(TSubclassOf<UActorComponent> ComponentClass, FName Tag) const;
    UActorComponent* FindComponentByClass(TSubclassOf<UActorComponent> ComponentClass) const;
    template <class T>
    T* FindComponentByClass() const
    {
        return static_cast<T*>(FindComponentByClass(T::StaticClass()));
    }

    // Components made at run time and kept with the actor's own (for editing and saving).
    void AddInstanceComponent(UActorComponent* Component);
    void RemoveInstanceComponent(UActorComponent* Component);
    const TArray<UActorComponent*>& GetInstanceComponents() const { return InstanceComponents; }

    // Called by components as they are made and destroyed.
    void AddOwnedComponent(UActorComponent* Component);
    void RemoveOwnedComponent(UActorComponent* Component);

    // ---- Transform (of the root component; zero without one) ----

    FVector GetActorLocation() const;
    FRotator GetActorRotation() const;
    FQuat GetActorQuat() const;
    FVector GetActorScale3D() const;
    FTransform GetActorTransform() const;
    FVector GetActorForwardVector() const;
    FVector GetActorRightVector() const;
    FVector GetActorUpVector() const;
    FVector GetVelocity() const;

    // Kinematic moves of the root component; false without one.
    bool SetActorLocation(const FVector& NewLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
                          ETeleportType Teleport = ETeleportType::None);
    bool SetActorRotation(FRotator NewRotation, ETeleportType Teleport = ETeleportType::None);
    bool SetActorRotation(const FQuat& NewRotation, ETeleportType Teleport = ETeleportType::None);
    bool SetActorLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool bSweep = false,
                                     FHitResult* OutSweepHitResult = nullptr,
                                     ETeleportType Teleport = ETeleportType::None);
    bool SetActorTransform(const FTransform& NewTransform, bool bSweep = false,
                           FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
    void SetActorScale3D(FVector NewScale3D);
    void SetActorRelativeLocation(FVector NewRelativeLocation, bool bSweep = false,
                                  FHitResult* OutSweepHitResult = nullptr,
                                  ETeleportType Teleport = ETeleportType::None);
    void SetActorRelativeRotation(FRotator NewRelativeRotation, bool bSweep = false,
                                  FHitResult* OutSweepHitResult = nullptr,
                                  ETeleportType Teleport = ETeleportType::None);
    void AddActorWorldOffset(FVector DeltaLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
                             ETeleportType Teleport = ETeleportType::None);
    void AddActorWorldRotation(FRotator DeltaRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
                               ETeleportType Teleport = ETeleportType::None);
    void AddActorLocalOffset(FVector DeltaLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
                             ETeleportType Teleport = ETeleportType::None);
    void AddActorLocalRotation(FRotator DeltaRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
                               ETeleportType Teleport = ETeleportType::None);
    float GetDistanceTo(const AActor* OtherActor) const;
    float GetSquaredDistanceTo(const AActor* OtherActor) const;

    // ---- Attachment of actors (through their root components) ----

    bool AttachToActor(AActor* ParentActor, const FAttachmentTransformRules& AttachmentRules,
                       FName SocketName = NAME_None);
    bool AttachToComponent(USceneComponent* Parent, const FAttachmentTransformRules& AttachmentRules,
                           FName SocketName = NAME_None);
    void DetachFromActor(const FDetachmentTransformRules& DetachmentRules);
    AActor* GetAttachParentActor() const;
    // The actors whose root is attached to one of this actor's components.
    void GetAttachedActors(TArray<AActor*>& OutActors) const;

    // The child-actor component that spawned this actor, and its owner.
    UChildActorComponent* GetParentComponent() const;
    AActor* GetParentActor() const;
    void SetParentComponent(UChildActorComponent* InParentComponent);

    // ---- Tags, owner, instigator ----

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    TArray<FName> Tags;

    bool ActorHasTag(FName Tag) const;

    virtual void SetOwner(AActor* NewOwner);
    AActor* GetOwner() const { return Owner; }
    // True when TestOwner is this actor's owner, or its owner's owner, and so on.
    bool IsOwnedBy(const AActor* TestOwner) const;
    template <class T>
    T* GetOwner() const
    {
        return Cast<T>(Owner);
    }
    // The actors this actor owns.
    UPROPERTY(Transient)
    TArray<AActor*> Children;

    // The pawn responsible for what this actor does.
    template <class T = APawn>
    T* GetInstigator() const
    {
        return Cast<T>(Instigator);
    }
    void SetInstigator(AActor* InInstigator) { Instigator = InInstigator; }

    // ---- Tick ----

    FActorTickFunction PrimaryActorTick;

    // Called by the tick function: Tick unless the actor is going away.
    virtual void TickActor(float DeltaTime, ELevelTick TickType, FActorTickFunction& ThisTickFunction);
    // Calls ReceiveTick.
    virtual void Tick(float DeltaSeconds);
    void SetActorTickEnabled(bool bEnabled);
    bool IsActorTickEnabled() const;
    void SetActorTickInterval(float TickInterval);
    float GetActorTickInterval() const { return PrimaryActorTick.TickInterval; }
    void AddTickPrerequisiteActor(AActor* PrerequisiteActor);
    void AddTickPrerequisiteComponent(UActorComponent* PrerequisiteComponent);
    // The actor's tick function and, with bDoComponents, those of its components.
    void RegisterAllActorTickFunctions(bool bRegister, bool bDoComponents);
    virtual void RegisterActorTickFunctions(bool bRegister);

    // Scales the time step of this actor's tick.
    UPROPERTY(EditAnywhere)
    float CustomTimeDilation = 1.0f;

    // ---- Net (standalone: the actor is the authority; the net layer sets the roles) ----

    UPROPERTY(EditDefaultsOnly)
    uint8 bReplicates : 1;

    UPROPERTY(EditDefaultsOnly)
    uint8 bAlwaysRelevant : 1;

    UPROPERTY(EditDefaultsOnly)
    uint8 bOnlyRelevantToOwner : 1;

    UPROPERTY(EditDefaultsOnly)
    uint8 bReplicateMovement : 1;

    UPROPERTY(EditDefaultsOnly)
    uint8 bNetLoadOnClient : 1;

    // Placed in (loaded with) the map rather than spawned in play.
    uint8 bNetStartup : 1;

    UPROPERTY(EditDefaultsOnly)
    float NetUpdateFrequency = 100.0f;

    UPROPERTY()
    TEnumAsByte<ENetRole> Role;

    UPROPERTY()
    TEnumAsByte<ENetRole> RemoteRole;

    void SetReplicates(bool bInReplicates);
    bool GetIsReplicated() const { return bReplicates; }
    ENetRole GetLocalRole() const { return Role; }
    ENetRole GetRemoteRole() const { return RemoteRole; }
    bool HasAuthority() const { return Role == ROLE_Authority; }
    bool IsNetStartupActor() const { return bNetStartup; }

    // ---- Visibility and damage flags ----

    UPROPERTY(EditAnywhere)
    uint8 bHidden : 1;

    UPROPERTY(EditAnywhere)
    uint8 bCanBeDamaged : 1;

    void SetActorHiddenInGame(bool bNewHidden);
    bool IsHidden() const { return bHidden; }

    // The spawn's collision choice when the spawn parameters leave it open.
    UPROPERTY(EditDefaultsOnly)
    ESpawnActorCollisionHandlingMethod SpawnCollisionHandlingMethod = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;

protected:
    UPROPERTY()
    USceneComponent* RootComponent = nullptr;

    UPROPERTY()
    AActor* Owner = nullptr;

    UPROPERTY()
    AActor* Instigator = nullptr;

private:
    friend class UWorld;

    enum class EActorBeginPlayState : uint8
    {
        HasNotBegunPlay,
        BeginningPlay,
        HasBegunPlay,
    };

    void ExecuteConstruction(const FTransform& Transform);
    // The first scene component without a parent becomes the root when none is set.
    void FixupRootComponent();

    UPROPERTY()
    TArray<UActorComponent*> OwnedComponents;

    UPROPERTY()
    TArray<UActorComponent*> InstanceComponents;

    TWeakObjectPtr<UChildActorComponent> ParentComponent;
    EActorBeginPlayState ActorHasBegunPlay = EActorBeginPlayState::HasNotBegunPlay;
    bool bActorInitialized = false;
    bool bActorIsBeingDestroyed = false;
    bool bHasFinishedSpawning = false;
    int32 ConstructionScriptRuns = 0;
    FTimerHandle TimerHandle_LifeSpanExpired;
    // The transform the spawn began with, for FinishSpawning with another one.
    FTransform SpawnTransformForFinish;
};
