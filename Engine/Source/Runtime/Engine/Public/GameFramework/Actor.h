#pragma once

// AActor: an object placed or spawned in a world's level, made of components (the root component gives it
// its place), with the engine's life cycle: constructed, components registered, construction script,
// components initialised, PostInitializeComponents, BeginPlay once the world plays, ticks, EndPlay and
// destruction.

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "Engine/HitResult.h"
#include "Engine/EngineBaseTypes.h"
#include "Engine/EngineTypes.h"
#include "Templates/Casts.h"
#include "Templates/SubclassOf.h"
#include "TimerManager.h"
#include "UObject/Object.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "Actor.generated.h"

class AController;
class APawn;
class APlayerController;
class AWorldSettings;
class UGameInstance;
class UInputComponent;
class ULevel;
class UWorld;
class UActorComponent;
class UChildActorComponent;
class UDamageType;
class UNetConnection;
class UPlayer;
class UPrimitiveComponent;
struct FHitResult;
struct FDamageEvent;
struct FPointDamageEvent;
struct FRadialDamageEvent;
struct FMinimalViewInfo;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FActorDestroyedSignature, AActor*, DestroyedActor);
// Damage taken (raised by TakeDamage for non-zero damage).
DECLARE_DYNAMIC_MULTICAST_DELEGATE_FiveParams(FTakeAnyDamageSignature, AActor*, DamagedActor, float, Damage,
                                              const UDamageType*, DamageType, AController*, InstigatedBy, AActor*,
                                              DamageCauser);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_NineParams(FTakePointDamageSignature, AActor*, DamagedActor, float, Damage,
                                              AController*, InstigatedBy, FVector, HitLocation,
                                              UPrimitiveComponent*, FHitComponent, FName, BoneName, FVector,
                                              ShotFromDirection, const UDamageType*, DamageType, AActor*,
                                              DamageCauser);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_SevenParams(FTakeRadialDamageSignature, AActor*, DamagedActor, float, Damage,
                                               const UDamageType*, DamageType, FVector, Origin, const FHitResult&,
                                               HitInfo, AController*, InstigatedBy, AActor*, DamageCauser);
// Hits and overlaps of the actor's components (raised by the physics layer).
DECLARE_DYNAMIC_MULTICAST_DELEGATE_FourParams(FActorHitSignature, AActor*, SelfActor, AActor*, OtherActor, FVector,
                                              NormalImpulse, const FHitResult&, Hit);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FActorBeginOverlapSignature, AActor*, OtherActor);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FActorEndOverlapSignature, AActor*, OtherActor);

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

    // The world box around the bounds of the actor's registered primitive components: those with collision
    // enabled, or all of them when bNonColliding. Empty (invalid) when there are none.
    FBox GetComponentsBoundingBox(bool bNonColliding = false) const;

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

    // ---- Hits and overlaps (raised by the physics layer after moves and physics steps) ----

    // A blocking contact of MyComp (one of this actor's components) with OtherComp, after the physics step:
    // HitNormal points from the other toward MyComp, NormalImpulse is the contact's impulse. Calls
    // ReceiveHit and broadcasts OnActorHit.
    virtual void NotifyHit(UPrimitiveComponent* MyComp, AActor* Other, UPrimitiveComponent* OtherComp,
                           bool bSelfMoved, FVector HitLocation, FVector HitNormal, FVector NormalImpulse,
                           const FHitResult& Hit);
    UFUNCTION(BlueprintImplementableEvent)
    void ReceiveHit(UPrimitiveComponent* MyComp, AActor* Other, UPrimitiveComponent* OtherComp, bool bSelfMoved,
                    FVector HitLocation, FVector HitNormal, FVector NormalImpulse, const FHitResult& Hit);
    UPROPERTY(BlueprintAssignable)
    FActorHitSignature OnActorHit;

    // This actor began or ended to overlap another one (its first component overlap began, its last ended).
    // Call ReceiveActorBeginOverlap/EndOverlap; the physics layer broadcasts the delegates after them.
    virtual void NotifyActorBeginOverlap(AActor* OtherActor);
    virtual void NotifyActorEndOverlap(AActor* OtherActor);
    UFUNCTION(BlueprintImplementableEvent)
    void ReceiveActorBeginOverlap(AActor* OtherActor);
    UFUNCTION(BlueprintImplementableEvent)
    void ReceiveActorEndOverlap(AActor* OtherActor);
    UPROPERTY(BlueprintAssignable)
    FActorBeginOverlapSignature OnActorBeginOverlap;
    UPROPERTY(BlueprintAssignable)
    FActorEndOverlapSignature OnActorEndOverlap;

    // The actors (other than this one) that a component of this actor overlaps, each once; with a class
    // filter only those of that class.
    void GetOverlappingActors(TArray<AActor*>& OverlappingActors, TSubclassOf<AActor> ClassFilter = nullptr) const;
    // The components of other actors that this actor's components overlap, each once.
    void GetOverlappingComponents(TArray<UPrimitiveComponent*>& OverlappingComponents) const;
    bool IsOverlappingActor(const AActor* Other) const;
    // Recomputes the overlaps of every primitive of the actor.
    void UpdateOverlaps();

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

    // ---- Input (an actor that listens to a player's input) ----

    // The actor's bindings; a possessed pawn's is made when a local player possesses it.
    UPROPERTY()
    UInputComponent* InputComponent = nullptr;

    // The actor's input component joins PlayerController's input stack (made when missing).
    virtual void EnableInput(APlayerController* PlayerController);
    // Leaves PlayerController's input stack (every player's when null).
    virtual void DisableInput(APlayerController* PlayerController);
    // The value the input component's binding of the axis recorded this frame (0 without one).
    float GetInputAxisValue(FName InputAxisName) const;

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
    void SetRole(ENetRole InRole) { Role = InRole; }
    // The server makes the actor autonomous on its owner's machine (or takes that back).
    void SetAutonomousProxy(bool bInAutonomousProxy);
    // Swaps Role and RemoteRole: the actor is a client's copy of a server actor.
    void ExchangeNetRoles();

    // The connection this actor belongs to through its owners (a controller's connection), or null.
    virtual UNetConnection* GetNetConnection() const;
    // The actor whose connection this actor uses: the topmost owner.
    virtual AActor* GetNetOwner() const;
    // The player (local player or connection) this actor belongs to through its owners, or null.
    UPlayer* GetNetOwningPlayer() const;
    // Whether the server sends this actor to the viewer's connection.
    virtual bool IsNetRelevantFor(const AActor* RealViewer, const AActor* ViewTarget, const FVector& SrcLocation) const;
    // A client's copy got its first values from the server: play begins for it now.
    virtual void PostNetInit();

    // Server calls go to the server from the owning client only; client calls go to the owning client;
    // multicasts run here and on every client.
    int32 GetFunctionCallspace(UFunction* Function, void* Parameters) override;
    bool CallRemoteFunction(UFunction* Function, void* Parms) override;
    // Drops the connection whose server call failed its validation.
    void OnRemoteCallValidationFailed(FName FunctionName) override;

    // ---- Visibility and damage flags ----

    UPROPERTY(EditAnywhere)
    uint8 bHidden : 1;

    UPROPERTY(EditAnywhere)
    uint8 bCanBeDamaged : 1;

    void SetActorHiddenInGame(bool bNewHidden);
    bool IsHidden() const { return bHidden; }

    // ---- Camera (when the actor is a view target) ----

    // The view from this actor: its first active camera component's (when bFindCameraComponentWhenViewTarget),
    // else its eyes.
    virtual void CalcCamera(float DeltaTime, FMinimalViewInfo& OutResult);
    // Where the actor sees from: its location and rotation here; subclasses may look from elsewhere.
    virtual void GetActorEyesViewPoint(FVector& OutLocation, FRotator& OutRotation) const;

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    bool bFindCameraComponentWhenViewTarget = true;

    // ---- Damage ----

    // Applies damage to this actor: refused (0) when ShouldTakeDamage says no; then a point or radial event
    // goes through InternalTakePointDamage/InternalTakeRadialDamage, and, when the damage is not zero, the
    // point or radial hooks, the hit components' damage impulse, the any-damage hooks and the instigator's
    // InstigatedAnyDamage run. Returns the damage dealt.
    virtual float TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator,
                             AActor* DamageCauser);
    // False when the actor cannot be damaged now: bCanBeDamaged off, no world or a world tearing down, or
    // the actor being destroyed.
    virtual bool ShouldTakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator,
                                  AActor* DamageCauser) const;

    // Script hooks and delegates of TakeDamage, in the order they run: point or radial first, then any.
    UFUNCTION(BlueprintImplementableEvent)
    void ReceivePointDamage(float Damage, const UDamageType* DamageType, FVector HitLocation, FVector HitNormal,
                            UPrimitiveComponent* HitComponent, FName BoneName, FVector ShotFromDirection,
                            AController* InstigatedBy, AActor* DamageCauser, const FHitResult& HitInfo);
    UFUNCTION(BlueprintImplementableEvent)
    void ReceiveRadialDamage(float DamageReceived, const UDamageType* DamageType, FVector Origin,
                             const FHitResult& HitInfo, AController* InstigatedBy, AActor* DamageCauser);
    UFUNCTION(BlueprintImplementableEvent)
    void ReceiveAnyDamage(float Damage, const UDamageType* DamageType, AController* InstigatedBy,
                          AActor* DamageCauser);

    UPROPERTY(BlueprintAssignable)
    FTakePointDamageSignature OnTakePointDamage;
    UPROPERTY(BlueprintAssignable)
    FTakeRadialDamageSignature OnTakeRadialDamage;
    UPROPERTY(BlueprintAssignable)
    FTakeAnyDamageSignature OnTakeAnyDamage;

    // ---- Noise ----

    // Reports a noise for whatever listens (the AI's hearing) through the world's noise event: made by this
    // actor, caused by NoiseInstigator (this actor's instigator when null), heard at NoiseLocation (the
    // instigator's location when zero). Nothing on a network client or without an instigator.
    UFUNCTION(BlueprintCallable)
    void MakeNoise(float Loudness = 1.0f, APawn* NoiseInstigator = nullptr,
                   FVector NoiseLocation = FVector::ZeroVector);

protected:
    // The damage a point event deals (the amount as given).
    virtual float InternalTakePointDamage(float Damage, const FPointDamageEvent& PointDamageEvent,
                                          AController* EventInstigator, AActor* DamageCauser);
    // The damage a radial event deals: from the minimum to the full amount by the blast's falloff at the
    // component hit closest to the origin.
    virtual float InternalTakeRadialDamage(float Damage, const FRadialDamageEvent& RadialDamageEvent,
                                           AController* EventInstigator, AActor* DamageCauser);

public:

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
