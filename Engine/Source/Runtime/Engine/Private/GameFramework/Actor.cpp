/*
 * Implements the actor: its life from spawn to destruction, its components, transform, attachment,
 * ownership, ticking and network role. UWorld::SpawnActor calls PostSpawnInitialize, which leads
 * through FinishSpawning and PostActorConstruction to DispatchBeginPlay, each stage guarded by a
 * flag so that it happens once. The way out starts in UWorld::DestroyActor and passes through
 * Destroyed, RouteEndPlay and EndPlay. Handlers can destroy the actor or change its components at
 * many points, so loops that call them walk a copy of OwnedComponents and later stages test
 * IsPendingKillPending again. The transform methods act on RootComponent, and an actor without one
 * has no place of its own.
 */
#include "GameFramework/Actor.h"

#include "Components/ActorComponent.h"
#include "Components/ChildActorComponent.h"
#include "Components/SceneComponent.h"
#include "Engine/Level.h"
#include "Engine/World.h"
#include "Logging/LogMacros.h"

DEFINE_LOG_CATEGORY_STATIC(LogActor, Log, All);

namespace
{
// Above zero while an actor's BeginPlay runs: actors spawned meanwhile begin play at once.
int32 GBeginPlayCallDepth = 0;

// A root-component move taking one value and the sweep arguments.
template <typename TValue>
using TRootMove = void (USceneComponent::*)(TValue, bool, FHitResult*, ETeleportType);

// Makes Move on Root; false when the actor has no root component to move.
template <typename TValue>
bool MoveRoot(USceneComponent* Root, TRootMove<TValue> Move, TValue Value, bool bSweep, FHitResult* OutSweepHitResult,
              ETeleportType Teleport)
{
    if (Root == nullptr)
    {
        return false;
    }
    (Root->*Move)(Value, bSweep, OutSweepHitResult, Teleport);
    // True says that there was a root to move, not that it arrived; what a sweep ran into is
    // reported through OutSweepHitResult.
    return true;
}
}

// A new actor has authority and no remote role. Both constructors must set the same defaults.
AActor::AActor()
    : bReplicates(false), bAlwaysRelevant(false), bOnlyRelevantToOwner(false), bReplicateMovement(false),
      bNetLoadOnClient(true), bNetStartup(false), Role(ROLE_Authority), RemoteRole(ROLE_None), bHidden(false),
      bCanBeDamaged(true)
{
    PrimaryActorTick.Target = this;
}

AActor::AActor(const FObjectInitializer& ObjectInitializer)
    : UObject(ObjectInitializer), bReplicates(false), bAlwaysRelevant(false), bOnlyRelevantToOwner(false),
      bReplicateMovement(false), bNetLoadOnClient(true), bNetStartup(false), Role(ROLE_Authority),
      RemoteRole(ROLE_None), bHidden(false), bCanBeDamaged(true)
{
    PrimaryActorTick.Target = this;
}

// ---- World ----

UWorld* AActor::GetWorld() const
{
    if (HasAnyFlags(RF_ClassDefaultObject))
    {
        // A class default object belongs to no world, even if its outer chain would lead to one.
        return nullptr;
    }
    ULevel* Level = GetLevel();
    return Level != nullptr ? Level->OwningWorld : nullptr;
}

ULevel* AActor::GetLevel() const
{
    // The level is found through the outer chain, so an actor created outside a level has neither
    // level nor world.
    return GetTypedOuter<ULevel>();
}

ENetMode AActor::GetNetMode() const
{
    UWorld* World = GetWorld();
    // Without a world the actor counts as standalone.
    return World != nullptr ? World->GetNetMode() : NM_Standalone;
}

FTimerManager& AActor::GetWorldTimerManager() const
{
    UWorld* World = GetWorld();
    // Returns a reference, so there is no null to give back when the world is missing; call it on
    // a spawned actor.
    checkf(World != nullptr, "GetWorldTimerManager is called on an actor in a world only");
    return World->GetTimerManager();
}

AWorldSettings* AActor::GetWorldSettings() const
{
    UWorld* World = GetWorld();
    return World != nullptr ? World->GetWorldSettings() : nullptr;
}

UGameInstance* AActor::GetGameInstance() const
{
    UWorld* World = GetWorld();
    return World != nullptr ? World->GetGameInstance() : nullptr;
}

// ---- Spawning ----

void AActor::PostSpawnInitialize(const FTransform& SpawnTransform, AActor* InOwner, AActor* InInstigator,
                                 bool bRemoteOwned, bool, bool bDeferConstruction)
{
    // As spawned here, the actor has authority and the other side gets a simulated proxy, or
    // nothing if the actor does not replicate.
    RemoteRole = bReplicates ? ROLE_SimulatedProxy : ROLE_None;
    if (bRemoteOwned)
    {
        // For an actor that the other side owns the two roles change places: a replicated one
        // becomes a simulated proxy here with authority remote. PostActorConstruction recognises
        // this and holds BeginPlay back.
        const TEnumAsByte<ENetRole> OldRole = Role;
        Role = RemoteRole;
        RemoteRole = OldRole;
    }
    SetOwner(InOwner);
    Instigator = InInstigator;

    // Must precede the placement below, which needs a root component.
    FixupRootComponent();
    if (RootComponent != nullptr)
    {
        // The root's own offset is kept: a root at (0,0,50) spawned at (100,0,0) without rotation
        // or scale ends at (100,0,50).
        RootComponent->SetWorldTransform(RootComponent->GetRelativeTransform() * SpawnTransform, false, nullptr,
                                         ETeleportType::ResetPhysics);
    }
    // Remembered so that a later FinishSpawning with another transform can take this one out
    // again.
    SpawnTransformForFinish = SpawnTransform;

    PostActorCreated();
    const TArray<UActorComponent*> Components = OwnedComponents;
    for (UActorComponent* Component : Components)
    {
        // The flag is set before the call, so that each component hears of its creation once, even
        // if the handler comes back here.
        if (!Component->bHasBeenCreated)
        {
            Component->bHasBeenCreated = true;
            Component->OnComponentCreated();
        }
    }
    RegisterAllComponents();

    // With deferred construction the actor stays unconstructed and uninitialised until the caller
    // runs FinishSpawning.
    if (!bDeferConstruction && !IsPendingKillPending())
    {
        FinishSpawning(SpawnTransform, true);
    }
}

void AActor::FinishSpawning(const FTransform& Transform, bool bIsDefaultTransform)
{
    // A second call does nothing, so a deferred actor cannot be constructed or initialised twice.
    if (bHasFinishedSpawning)
    {
        return;
    }
    bHasFinishedSpawning = true;

    // The root may have moved since the spawn; without a new transform its present place is the
    // one handed to construction.
    FTransform FinalRootTransform = RootComponent != nullptr ? RootComponent->GetComponentTransform() : Transform;
    // The root is moved again only if the caller brings a transform that differs from the one used
    // at the spawn.
    if (RootComponent != nullptr && !bIsDefaultTransform && !SpawnTransformForFinish.Equals(Transform))
    {
        // Take the first spawn transform back out, keeping the root's own offset, and apply the new one.
        const FTransform TemplateTransform =
            RootComponent->GetComponentTransform().GetRelativeTransform(SpawnTransformForFinish);
        // Root offset (0,0,50), first spawned at (100,0,0), now finished at (0,200,0): the
        // relative part is (0,0,50) and the result (0,200,50).
        FinalRootTransform = TemplateTransform * Transform;
        RootComponent->SetWorldTransform(FinalRootTransform, false, nullptr, ETeleportType::ResetPhysics);
    }
    ExecuteConstruction(FinalRootTransform);
    // Follows construction, so that components added by OnConstruction are initialised along with
    // the rest.
    PostActorConstruction();
}

void AActor::ExecuteConstruction(const FTransform& Transform)
{
    // Counted before the call, so OnConstruction already sees the number of its own run.
    ++ConstructionScriptRuns;
    OnConstruction(Transform);
}

void AActor::RerunConstructionScripts()
{
    // Before FinishSpawning there is nothing to rerun; the first construction is still to come.
    if (!IsPendingKillPending() && bHasFinishedSpawning)
    {
        ExecuteConstruction(GetActorTransform());
    }
}

void AActor::PostActorConstruction()
{
    UWorld* World = GetWorld();
    // An actor spawned before the world is initialised stops here, and
    // UWorld::InitializeActorsForPlay calls again later. bActorInitialized stops a second pass.
    if (World == nullptr || !World->AreActorsInitialized() || bActorInitialized || IsPendingKillPending())
    {
        return;
    }
    PreInitializeComponents();
    // The handlers may destroy the actor, so this is tested after each stage and before the next
    // one.
    if (IsPendingKillPending())
    {
        return;
    }
    InitializeComponents();
    PostInitializeComponents();
    if (IsPendingKillPending())
    {
        return;
    }
    // An override of PostInitializeComponents has to call the base, which sets this flag. If it
    // did not, the error is logged and the flag set here, because DispatchBeginPlay and
    // RouteEndPlay refuse an actor without it.
    if (!bActorInitialized)
    {
        UE_LOG(LogActor, Error, TEXT("%s did not call the base PostInitializeComponents"), *GetFullName());
        bActorInitialized = true;
    }
    // A client's copy of a server actor begins play once its first values are in (PostNetInit).
    const bool bAwaitsNetInit = RemoteRole == ROLE_Authority;
    // Play starts now if the world is already playing or if this spawn happens inside another
    // actor's BeginPlay. Otherwise the actor waits for the world's start.
    if (!bAwaitsNetInit && (GBeginPlayCallDepth > 0 || World->HasBegunPlay()))
    {
        DispatchBeginPlay();
    }
}

void AActor::PostInitializeComponents()
{
    bActorInitialized = true;
}

void AActor::DispatchBeginPlay()
{
    UWorld* World = GetWorld();
    // Together these make BeginPlay run once, and after initialisation; a call made during
    // BeginPlay finds the state changed and returns.
    if (World == nullptr || ActorHasBegunPlay != EActorBeginPlayState::HasNotBegunPlay || IsPendingKillPending()
        || !bActorInitialized)
    {
        return;
    }
    ActorHasBegunPlay = EActorBeginPlayState::BeginningPlay;
    // Raised for the length of the call, so that actors spawned inside BeginPlay begin play at
    // once, even before the world is marked as playing.
    ++GBeginPlayCallDepth;
    BeginPlay();
    --GBeginPlayCallDepth;
    // The base BeginPlay moves the state on. If an override left that call out, the state is
    // forced, since EndPlay would otherwise be skipped for this actor.
    if (ActorHasBegunPlay == EActorBeginPlayState::BeginningPlay)
    {
        UE_LOG(LogActor, Error, TEXT("%s did not call the base BeginPlay"), *GetFullName());
        ActorHasBegunPlay = EActorBeginPlayState::HasBegunPlay;
    }
}

void AActor::BeginPlay()
{
    // Starts the timer for a life span set as a default or before the actor had a world.
    SetLifeSpan(InitialLifeSpan);
    // Registers the actor's own tick alone; the loop below registers each component's tick just
    // before that component begins play.
    RegisterAllActorTickFunctions(true, false);
    const TArray<UActorComponent*> Components = OwnedComponents;
    for (UActorComponent* Component : Components)
    {
        // An unregistered component is passed over, as is one that has begun play already or was
        // destroyed by an earlier one's handler.
        if (Component->IsRegistered() && !Component->HasBegunPlay() && !Component->IsPendingKill())
        {
            Component->RegisterComponentTickFunctions(true);
            Component->BeginPlay();
        }
    }
    // The script event comes after the components have begun play, so it can use them.
    ReceiveBeginPlay();
    ActorHasBegunPlay = EActorBeginPlayState::HasBegunPlay;
}

void AActor::RouteEndPlay(EEndPlayReason::Type EndPlayReason)
{
    // An actor that was not initialised has nothing to undo, so neither EndPlay nor the
    // uninitialisation runs.
    if (!bActorInitialized)
    {
        return;
    }
    if (ActorHasBegunPlay == EActorBeginPlayState::HasBegunPlay)
    {
        EndPlay(EndPlayReason);
    }
    // Runs even if play had not begun, because components are initialised before BeginPlay.
    UninitializeComponents();
}

void AActor::EndPlay(EEndPlayReason::Type EndPlayReason)
{
    if (ActorHasBegunPlay != EActorBeginPlayState::HasBegunPlay)
    {
        return;
    }
    // Reset before the components are told, so that a nested call returns at the check above.
    ActorHasBegunPlay = EActorBeginPlayState::HasNotBegunPlay;
    const TArray<UActorComponent*> Components = OwnedComponents;
    for (UActorComponent* Component : Components)
    {
        if (Component->HasBegunPlay())
        {
            Component->EndPlay(EndPlayReason);
        }
    }
    // Takes the ticks of the actor and its components off, the counterpart to what BeginPlay
    // registered.
    RegisterAllActorTickFunctions(false, true);
}

void AActor::Destroyed()
{
    // UWorld::DestroyActor calls this before play ends, so handlers still see the actor attached,
    // owned and with its components.
    ReceiveDestroyed();
    OnDestroyed.Broadcast(this);
}

// ---- Destruction ----

bool AActor::Destroy(bool bNetForce, bool bShouldModifyLevel)
{
    if (!IsPendingKillPending())
    {
        if (UWorld* World = GetWorld())
        {
            World->DestroyActor(this, bNetForce, bShouldModifyLevel);
        }
    }
    // Reports the state and not the call's result: false means that the actor lives on, as with a
    // replicated actor on a client or one without a world.
    return IsPendingKillPending();
}

void AActor::SetLifeSpan(float InLifespan)
{
    // Stored even without a world; BeginPlay passes it in again and starts the timer then.
    InitialLifeSpan = InLifespan;
    UWorld* World = GetWorld();
    if (World == nullptr || IsPendingKillPending())
    {
        return;
    }
    if (InLifespan > 0.0f)
    {
        // Reuses the same handle, so a new life span replaces the one that is running.
        World->GetTimerManager().SetTimer(TimerHandle_LifeSpanExpired, this, &AActor::LifeSpanExpired, InLifespan);
    }
    else
    {
        // Zero or less means no limit, and also cancels a span set earlier.
        World->GetTimerManager().ClearTimer(TimerHandle_LifeSpanExpired);
    }
}

float AActor::GetLifeSpan() const
{
    UWorld* World = GetWorld();
    const float Remaining = World != nullptr ? World->GetTimerManager().GetTimerRemaining(TimerHandle_LifeSpanExpired)
                                             : -1.0f;
    // An inactive timer reports a negative remainder, which becomes 0; so 0 stands for an actor
    // without a running life span.
    return Remaining > 0.0f ? Remaining : 0.0f;
}

void AActor::LifeSpanExpired()
{
    Destroy();
}

// ---- Components ----

bool AActor::SetRootComponent(USceneComponent* NewRootComponent)
{
    // The root must be one of the actor's own components; null is accepted and leaves the actor
    // without a place. A refusal keeps the old root.
    if (NewRootComponent != nullptr && NewRootComponent->GetOwner() != this)
    {
        return false;
    }
    RootComponent = NewRootComponent;
    return true;
}

void AActor::FixupRootComponent()
{
    if (RootComponent != nullptr)
    {
        return;
    }
    for (UActorComponent* Component : OwnedComponents)
    {
        USceneComponent* Scene = Cast<USceneComponent>(Component);
        // Takes the first scene component, in the order they were added, that hangs below no
        // other. If there is none, the actor stays without a root.
        if (Scene != nullptr && Scene->GetAttachParent() == nullptr && !Scene->IsPendingKill())
        {
            RootComponent = Scene;
            return;
        }
    }
}

void AActor::RegisterAllComponents()
{
    UWorld* World = GetWorld();
    if (World == nullptr)
    {
        return;
    }
    // The hooks before and after run on each call, even when no component is left to register.
    PreRegisterAllComponents();
    // The root first, so that attached components register below a registered parent.
    if (RootComponent != nullptr && RootComponent->bAutoRegister && !RootComponent->IsRegistered())
    {
        RootComponent->RegisterComponentWithWorld(World);
    }
    const TArray<UActorComponent*> Components = OwnedComponents;
    for (UActorComponent* Component : Components)
    {
        // Registered components are skipped, so the call can be repeated: the spawn makes it, and
        // InitializeActorsForPlay makes it again.
        if (Component->bAutoRegister && !Component->IsRegistered() && !Component->IsPendingKill())
        {
            Component->RegisterComponentWithWorld(World);
        }
    }
    PostRegisterAllComponents();
}

void AActor::UnregisterAllComponents()
{
    const TArray<UActorComponent*> Components = OwnedComponents;
    for (UActorComponent* Component : Components)
    {
        Component->UnregisterComponent();
    }
}

void AActor::InitializeComponents()
{
    const TArray<UActorComponent*> Components = OwnedComponents;
    for (UActorComponent* Component : Components)
    {
        // A component that was not registered, or that an earlier handler destroyed, is neither
        // activated nor initialised.
        if (!Component->IsRegistered() || Component->IsPendingKill())
        {
            continue;
        }
        // Activation precedes initialisation, so InitializeComponent finds an auto-activated
        // component already active.
        if (Component->bAutoActivate && !Component->IsActive())
        {
            Component->Activate(true);
        }
        if (Component->bWantsInitializeComponent && !Component->HasBeenInitialized())
        {
            Component->InitializeComponent();
        }
    }
}

void AActor::UninitializeComponents()
{
    const TArray<UActorComponent*> Components = OwnedComponents;
    for (UActorComponent* Component : Components)
    {
        // Matches InitializeComponents: only those that were initialised are undone.
        if (Component->HasBeenInitialized())
        {
            Component->UninitializeComponent();
        }
    }
}

TArray<UActorComponent*> AActor::GetComponentsByClass(TSubclassOf<UActorComponent> ComponentClass) const
{
    TArray<UActorComponent*> Result;
    UClass* Class = ComponentClass.Get();
    for (UActorComponent* Component : OwnedComponents)
    {
        // A null class matches nothing and gives an empty list, not all components.
        if (Class != nullptr && Component->IsA(Class))
        {
            Result.Add(Component);
        }
    }
    return Result;
}

TArray<UActorComponent*> AActor::GetComponentsByTag(TSubclassOf<UActorComponent> ComponentClass, FName Tag) const
{
    TArray<UActorComponent*> Result = GetComponentsByClass(ComponentClass);
    // Narrows the list by class to the components that carry the tag.
    Result.RemoveAll([Tag](const UActorComponent* Component) { return !Component->ComponentHasTag(Tag); });
    return Result;
}

UActorComponent* AActor::FindComponentByClass(TSubclassOf<UActorComponent> ComponentClass) const
{
    UClass* Class = ComponentClass.Get();
    for (UActorComponent* Component : OwnedComponents)
    {
        if (Class != nullptr && Component->IsA(Class))
        {
            // The first match in the order of OwnedComponents; with several of the class the
            // others are not reported.
            return Component;
        }
    }
    return nullptr;
}

void AActor::AddInstanceComponent(UActorComponent* Component)
{
    // Only a component this actor owns gets in, so InstanceComponents does not list another
    // actor's components.
    if (Component != nullptr && Component->GetOwner() == this)
    {
        InstanceComponents.AddUnique(Component);
    }
}

void AActor::RemoveInstanceComponent(UActorComponent* Component)
{
    // The component stays in OwnedComponents; it just no longer counts as an instance component.
    InstanceComponents.Remove(Component);
}

void AActor::AddOwnedComponent(UActorComponent* Component)
{
    if (Component != nullptr)
    {
        // The loops over this list use its entries without a null check, so null must not get in.
        // Duplicates would be handled twice.
        OwnedComponents.AddUnique(Component);
    }
}

void AActor::RemoveOwnedComponent(UActorComponent* Component)
{
    OwnedComponents.Remove(Component);
    // Leaves both lists together, so that no instance component remains that the actor no longer
    // owns.
    InstanceComponents.Remove(Component);
}

// ---- Transform ----

FVector AActor::GetActorLocation() const
{
    // Without a root this and the getters below return the neutral value: zero, identity, scale
    // one or the world axis. A caller cannot tell that from a real actor at the origin.
    return RootComponent != nullptr ? RootComponent->GetComponentLocation() : FVector::ZeroVector;
}

FRotator AActor::GetActorRotation() const
{
    return RootComponent != nullptr ? RootComponent->GetComponentRotation() : FRotator::ZeroRotator;
}

FQuat AActor::GetActorQuat() const
{
    return RootComponent != nullptr ? RootComponent->GetComponentQuat() : FQuat::Identity;
}

FVector AActor::GetActorScale3D() const
{
    return RootComponent != nullptr ? RootComponent->GetComponentScale() : FVector::OneVector;
}

FTransform AActor::GetActorTransform() const
{
    return RootComponent != nullptr ? RootComponent->GetComponentTransform() : FTransform::Identity;
}

FVector AActor::GetActorForwardVector() const
{
    return RootComponent != nullptr ? RootComponent->GetForwardVector() : FVector::ForwardVector;
}

FVector AActor::GetActorRightVector() const
{
    return RootComponent != nullptr ? RootComponent->GetRightVector() : FVector::RightVector;
}

FVector AActor::GetActorUpVector() const
{
    return RootComponent != nullptr ? RootComponent->GetUpVector() : FVector::UpVector;
}

FVector AActor::GetVelocity() const
{
    return RootComponent != nullptr ? RootComponent->GetComponentVelocity() : FVector::ZeroVector;
}

bool AActor::SetActorLocation(const FVector& NewLocation, bool bSweep, FHitResult* OutSweepHitResult,
                              ETeleportType Teleport)
{
    return MoveRoot(RootComponent, &USceneComponent::SetWorldLocation, NewLocation, bSweep, OutSweepHitResult,
                    Teleport);
}

bool AActor::SetActorRotation(FRotator NewRotation, ETeleportType Teleport)
{
    // Goes through the quaternion overload, so there is one path to the root for both forms.
    return SetActorRotation(NewRotation.Quaternion(), Teleport);
}

bool AActor::SetActorRotation(const FQuat& NewRotation, ETeleportType Teleport)
{
    // The explicit argument makes TValue a const reference. Deduced from the plain value it would
    // be FQuat, which does not match the parameter of the setter.
    return MoveRoot<const FQuat&>(RootComponent, &USceneComponent::SetWorldRotation, NewRotation, false, nullptr,
                                  Teleport);
}

bool AActor::SetActorLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool bSweep,
                                         FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
    // Checks for the root itself because MoveRoot passes one value, and this move takes two.
    if (RootComponent == nullptr)
    {
        return false;
    }
    RootComponent->SetWorldLocationAndRotation(NewLocation, NewRotation, bSweep, OutSweepHitResult, Teleport);
    return true;
}

bool AActor::SetActorTransform(const FTransform& NewTransform, bool bSweep, FHitResult* OutSweepHitResult,
                               ETeleportType Teleport)
{
    // TValue is named as a const reference here too, to match the setter's parameter.
    return MoveRoot<const FTransform&>(RootComponent, &USceneComponent::SetWorldTransform, NewTransform, bSweep,
                                       OutSweepHitResult, Teleport);
}

void AActor::SetActorScale3D(FVector NewScale3D)
{
    // Returns nothing, so an actor without a root ignores the scale silently.
    if (RootComponent != nullptr)
    {
        RootComponent->SetWorldScale3D(NewScale3D);
    }
}

void AActor::SetActorRelativeLocation(FVector NewRelativeLocation, bool bSweep, FHitResult* OutSweepHitResult,
                                      ETeleportType Teleport)
{
    // Relative to the parent the root is attached to. Here and in the offset methods below the
    // result of MoveRoot is dropped, so a missing root goes unnoticed.
    MoveRoot(RootComponent, &USceneComponent::SetRelativeLocation, NewRelativeLocation, bSweep, OutSweepHitResult,
             Teleport);
}

void AActor::SetActorRelativeRotation(FRotator NewRelativeRotation, bool bSweep, FHitResult* OutSweepHitResult,
                                      ETeleportType Teleport)
{
    MoveRoot(RootComponent, &USceneComponent::SetRelativeRotation, NewRelativeRotation, bSweep, OutSweepHitResult,
             Teleport);
}

void AActor::AddActorWorldOffset(FVector DeltaLocation, bool bSweep, FHitResult* OutSweepHitResult,
                                 ETeleportType Teleport)
{
    // The offset is along the world's axes; AddActorLocalOffset uses the root's own axes instead.
    MoveRoot(RootComponent, &USceneComponent::AddWorldOffset, DeltaLocation, bSweep, OutSweepHitResult, Teleport);
}

void AActor::AddActorWorldRotation(FRotator DeltaRotation, bool bSweep, FHitResult* OutSweepHitResult,
                                   ETeleportType Teleport)
{
    MoveRoot(RootComponent, &USceneComponent::AddWorldRotation, DeltaRotation, bSweep, OutSweepHitResult, Teleport);
}

void AActor::AddActorLocalOffset(FVector DeltaLocation, bool bSweep, FHitResult* OutSweepHitResult,
                                 ETeleportType Teleport)
{
    MoveRoot(RootComponent, &USceneComponent::AddLocalOffset, DeltaLocation, bSweep, OutSweepHitResult, Teleport);
}

void AActor::AddActorLocalRotation(FRotator DeltaRotation, bool bSweep, FHitResult* OutSweepHitResult,
                                   ETeleportType Teleport)
{
    MoveRoot(RootComponent, &USceneComponent::AddLocalRotation, DeltaRotation, bSweep, OutSweepHitResult, Teleport);
}

float AActor::GetDistanceTo(const AActor* OtherActor) const
{
    // A null actor gives 0, the same as one at this very spot, so callers that care must check for
    // null first.
    return OtherActor != nullptr ? FVector::Dist(GetActorLocation(), OtherActor->GetActorLocation()) : 0.0f;
}

float AActor::GetSquaredDistanceTo(const AActor* OtherActor) const
{
    // Saves the square root when distances are only compared: an offset of (3,4,0) gives 25 here
    // and 5 above.
    return OtherActor != nullptr ? (GetActorLocation() - OtherActor->GetActorLocation()).SizeSquared() : 0.0f;
}

// ---- Attachment ----

bool AActor::AttachToActor(AActor* ParentActor, const FAttachmentTransformRules& AttachmentRules, FName SocketName)
{
    // An actor cannot be attached to itself.
    if (ParentActor == nullptr || ParentActor == this)
    {
        return false;
    }
    // Joins root to root; if either actor has none, the call below returns false.
    return AttachToComponent(ParentActor->GetRootComponent(), AttachmentRules, SocketName);
}

bool AActor::AttachToComponent(USceneComponent* Parent, const FAttachmentTransformRules& AttachmentRules,
                               FName SocketName)
{
    return RootComponent != nullptr && Parent != nullptr
        && RootComponent->AttachToComponent(Parent, AttachmentRules, SocketName);
}

void AActor::DetachFromActor(const FDetachmentTransformRules& DetachmentRules)
{
    if (RootComponent != nullptr)
    {
        // Detaches the root from its parent; actors attached to this one stay attached.
        RootComponent->DetachFromComponent(DetachmentRules);
    }
}

AActor* AActor::GetAttachParentActor() const
{
    return RootComponent != nullptr ? RootComponent->GetAttachParentActor() : nullptr;
}

void AActor::GetAttachedActors(TArray<AActor*>& OutActors) const
{
    // The caller's array is emptied, not added to.
    OutActors.Reset();
    for (UActorComponent* Component : OwnedComponents)
    {
        const USceneComponent* Scene = Cast<USceneComponent>(Component);
        if (Scene == nullptr)
        {
            continue;
        }
        // Looks below every scene component of the actor, not just the root, since another actor
        // may hang from any of them.
        for (USceneComponent* Child : Scene->GetAttachChildren())
        {
            AActor* ChildOwner = Child != nullptr ? Child->GetOwner() : nullptr;
            // Children owned by this actor are its own components and do not count. AddUnique
            // below lists an actor once even if several of its components hang here.
            if (ChildOwner != nullptr && ChildOwner != this)
            {
                OutActors.AddUnique(ChildOwner);
            }
        }
    }
}

// ---- Tags, owner ----

bool AActor::ActorHasTag(FName Tag) const
{
    // NAME_None is no tag, so it does not match even if it stands in the list.
    return Tag != NAME_None && Tags.Contains(Tag);
}

bool AActor::IsOwnedBy(const AActor* TestOwner) const
{
    // Starts at the owner, so an actor is not owned by itself, and a null TestOwner gives false.
    // The walk up the chain ends because SetOwner refuses cycles.
    for (const AActor* Check = Owner; Check != nullptr; Check = Check->Owner)
    {
        if (Check == TestOwner)
        {
            return true;
        }
    }
    return false;
}

void AActor::SetOwner(AActor* NewOwner)
{
    // An actor being destroyed keeps what it has; UWorld::DestroyActor clears the link directly.
    if (Owner == NewOwner || IsPendingKillPending())
    {
        return;
    }
    // If A owns B, A cannot take B as owner: B is owned by A, and IsOwnedBy would then go round
    // for ever.
    if (NewOwner == this || (NewOwner != nullptr && NewOwner->IsOwnedBy(this)))
    {
        UE_LOG(LogActor, Warning, TEXT("%s: owner refused, it would make an ownership cycle"), *GetName());
        return;
    }
    if (Owner != nullptr)
    {
        // Owner and the owner's Children must agree, so the old owner's list is corrected before
        // the new link is made.
        Owner->Children.Remove(this);
    }
    Owner = NewOwner;
    if (Owner != nullptr)
    {
        Owner->Children.AddUnique(this);
    }
}

// ---- Tick ----

void AActor::TickActor(float DeltaTime, ELevelTick TickType, FActorTickFunction&)
{
    // A tick may already be due when the actor is destroyed or leaves its world; it is dropped
    // here, as are ticks that only update viewports.
    if (TickType == LEVELTICK_ViewportsOnly || IsPendingKillPending() || GetWorld() == nullptr)
    {
        return;
    }
    Tick(DeltaTime);
}

void AActor::Tick(float DeltaSeconds)
{
    ReceiveTick(DeltaSeconds);
}

void AActor::SetActorTickEnabled(bool bEnabled)
{
    // An actor that was not set up to tick stays so; enabling it has no effect.
    if (PrimaryActorTick.bCanEverTick)
    {
        PrimaryActorTick.SetTickFunctionEnable(bEnabled);
    }
}

bool AActor::IsActorTickEnabled() const
{
    return PrimaryActorTick.bCanEverTick && PrimaryActorTick.IsTickFunctionEnabled();
}

void AActor::SetActorTickInterval(float TickInterval)
{
    PrimaryActorTick.TickInterval = TickInterval;
}

void AActor::AddTickPrerequisiteActor(AActor* PrerequisiteActor)
{
    // Makes this actor tick after the other one. One that can never tick is ignored, as there
    // would be nothing to wait for.
    if (PrerequisiteActor != nullptr && PrerequisiteActor->PrimaryActorTick.bCanEverTick)
    {
        PrimaryActorTick.AddPrerequisite(PrerequisiteActor, PrerequisiteActor->PrimaryActorTick);
    }
}

void AActor::AddTickPrerequisiteComponent(UActorComponent* PrerequisiteComponent)
{
    if (PrerequisiteComponent != nullptr && PrerequisiteComponent->PrimaryComponentTick.bCanEverTick)
    {
        PrimaryActorTick.AddPrerequisite(PrerequisiteComponent, PrerequisiteComponent->PrimaryComponentTick);
    }
}

void AActor::RegisterAllActorTickFunctions(bool bRegister, bool bDoComponents)
{
    RegisterActorTickFunctions(bRegister);
    if (bDoComponents)
    {
        // BeginPlay passes false because it registers the components one by one; the teardown
        // passes true to take everything off.
        for (UActorComponent* Component : OwnedComponents)
        {
            Component->RegisterComponentTickFunctions(bRegister);
        }
    }
}

void AActor::RegisterActorTickFunctions(bool bRegister)
{
    if (!bRegister)
    {
        // Taking the tick off needs no world, so it also works late in the teardown.
        PrimaryActorTick.UnRegisterTickFunction();
        return;
    }
    UWorld* World = GetWorld();
    // Templates are kept out, since they serve as patterns for other actors and do not live in the
    // game.
    if (PrimaryActorTick.bCanEverTick && World != nullptr && !IsTemplate())
    {
        // Set again, so that the registered function calls this actor whatever it held before.
        PrimaryActorTick.Target = this;
        PrimaryActorTick.RegisterTickFunction(World->GetTickTaskManager());
    }
}

// ---- Net and visibility ----

void AActor::SetReplicates(bool bInReplicates)
{
    bReplicates = bInReplicates;
    // Without authority the remote role belongs to the other side and stays as it is. With
    // authority it is set afresh, which overwrites an autonomous proxy; SpawnPlayActor therefore
    // sets that afterwards.
    if (Role == ROLE_Authority)
    {
        RemoteRole = bInReplicates ? ROLE_SimulatedProxy : ROLE_None;
    }
}

void AActor::SetActorHiddenInGame(bool bNewHidden)
{
    bHidden = bNewHidden;
}

// ---- Child-actor link ----

UChildActorComponent* AActor::GetParentComponent() const
{
    return ParentComponent.Get();
}

AActor* AActor::GetParentActor() const
{
    const UChildActorComponent* Parent = GetParentComponent();
    // The parent actor is the one that owns the child-actor component; null for an actor that was
    // spawned without such a component.
    return Parent != nullptr ? Parent->GetOwner() : nullptr;
}

void AActor::SetParentComponent(UChildActorComponent* InParentComponent)
{
    // UWorld::SpawnActor sets this before PostSpawnInitialize. It is a link of its own: neither
    // the owner nor the attachment changes here.
    ParentComponent = InParentComponent;
}
