/*
 * Runs a component's life: it joins its owning actor's list, is registered with a world, may be
 * activated, initialized and begin play, and is finally destroyed. Registration catches up with
 * whatever stage the owner has reached, so a component added late goes through the steps it
 * missed. State flags keep steps from running twice, and the tick function is registered only once
 * play starts. Overrides of the stage methods need to call the base, because it sets those flags.
 */
#include "Components/ActorComponent.h"

#include "Engine/World.h"
#include "GameFramework/Actor.h"

UActorComponent::UActorComponent()
    : bAutoRegister(true), bWantsInitializeComponent(false), bAutoActivate(false), bIsActive(false),
      bReplicates(false)
{
    PrimaryComponentTick.Target = this;
    PrimaryComponentTick.bCanEverTick = false;
}

UActorComponent::UActorComponent(const FObjectInitializer& ObjectInitializer)
    : UObject(ObjectInitializer), bAutoRegister(true), bWantsInitializeComponent(false), bAutoActivate(false),
      bIsActive(false), bReplicates(false)
{
    PrimaryComponentTick.Target = this;
    PrimaryComponentTick.bCanEverTick = false;
}

void UActorComponent::PostInitProperties()
{
    Super::PostInitProperties();
    if (AActor* Owner = GetOwner())
    {
        // The owner learns of the component here, before any registration.
        Owner->AddOwnedComponent(this);
    }
}

AActor* UActorComponent::GetOwner() const
{
    // Searches the whole chain of outers, so a component nested in another object still finds its
    // actor.
    return GetTypedOuter<AActor>();
}

UWorld* UActorComponent::GetWorld() const
{
    // Set only while registered; otherwise the world is the owner's, if there is one.
    if (WorldPrivate != nullptr)
    {
        return WorldPrivate;
    }
    AActor* Owner = GetOwner();
    return Owner != nullptr ? Owner->GetWorld() : nullptr;
}

void UActorComponent::RegisterComponent()
{
    AActor* Owner = GetOwner();
    UWorld* World = Owner != nullptr ? Owner->GetWorld() : GetWorld();
    if (World != nullptr)
    {
        RegisterComponentWithWorld(World);
    }
}

void UActorComponent::RegisterComponentWithWorld(UWorld* InWorld)
{
    // A repeated call does nothing, and templates are not registered.
    if (bRegistered || InWorld == nullptr || IsPendingKill() || IsTemplate())
    {
        return;
    }
    AActor* Owner = GetOwner();
    if (Owner != nullptr && Owner->IsPendingKillPending())
    {
        return;
    }
    // Happens once per component; registering again after UnregisterComponent does not repeat it.
    if (!bHasBeenCreated)
    {
        bHasBeenCreated = true;
        OnComponentCreated();
    }
    // Both are set before OnRegister, so an override already sees a registered component with a
    // world.
    WorldPrivate = InWorld;
    bRegistered = true;
    OnRegister();
    // If the owner is not initialized yet, activation and initialization are skipped here.
    if (bAutoActivate && !bIsActive && (Owner == nullptr || Owner->IsActorInitialized()))
    {
        Activate(true);
    }
    if (Owner != nullptr && Owner->IsActorInitialized() && !bHasBeenInitialized && bWantsInitializeComponent)
    {
        InitializeComponent();
    }
    if (Owner != nullptr && (Owner->HasActorBegunPlay() || Owner->IsActorBeginningPlay()))
    {
        // Ticking is registered again after each re-registration, but BeginPlay is not repeated
        // while bHasBegunPlay holds.
        RegisterComponentTickFunctions(true);
        if (!bHasBegunPlay)
        {
            BeginPlay();
        }
    }
}

void UActorComponent::UnregisterComponent()
{
    if (!bRegistered)
    {
        return;
    }
    // The tick and OnUnregister are dealt with while the world is still set.
    RegisterComponentTickFunctions(false);
    OnUnregister();
    bRegistered = false;
    WorldPrivate = nullptr;
}

void UActorComponent::OnRegister()
{
}

void UActorComponent::OnUnregister()
{
}

void UActorComponent::InitializeComponent()
{
    // If an override skips this, re-registration can initialize the component again and
    // DestroyComponent leaves out UninitializeComponent.
    bHasBeenInitialized = true;
}

void UActorComponent::UninitializeComponent()
{
    bHasBeenInitialized = false;
}

void UActorComponent::BeginPlay()
{
    bHasBegunPlay = true;
    ReceiveBeginPlay();
}

void UActorComponent::EndPlay(EEndPlayReason::Type)
{
    bHasBegunPlay = false;
}

void UActorComponent::Activate(bool bReset)
{
    // bReset repeats the activation even on an active component.
    if (bReset || !bIsActive)
    {
        SetComponentTickEnabled(true);
        bIsActive = true;
    }
}

void UActorComponent::Deactivate()
{
    if (bIsActive)
    {
        SetComponentTickEnabled(false);
        bIsActive = false;
    }
}

void UActorComponent::SetActive(bool bNewActive, bool bReset)
{
    if (bNewActive)
    {
        Activate(bReset);
    }
    else
    {
        Deactivate();
    }
}

void UActorComponent::ToggleActive()
{
    SetActive(!bIsActive);
}

void UActorComponent::TickComponent(float, ELevelTick, FActorComponentTickFunction*)
{
}

void UActorComponent::SetComponentTickEnabled(bool bEnabled)
{
    if (PrimaryComponentTick.bCanEverTick)
    {
        PrimaryComponentTick.SetTickFunctionEnable(bEnabled);
    }
}

bool UActorComponent::IsComponentTickEnabled() const
{
    return PrimaryComponentTick.bCanEverTick && PrimaryComponentTick.IsTickFunctionEnabled();
}

void UActorComponent::SetComponentTickInterval(float TickInterval)
{
    PrimaryComponentTick.TickInterval = TickInterval;
}

void UActorComponent::SetTickGroup(ETickingGroup NewTickGroup)
{
    PrimaryComponentTick.TickGroup = NewTickGroup;
}

void UActorComponent::AddTickPrerequisiteActor(AActor* PrerequisiteActor)
{
    // An actor that cannot tick is not added as something to wait for.
    if (PrerequisiteActor != nullptr && PrerequisiteActor->PrimaryActorTick.bCanEverTick)
    {
        PrimaryComponentTick.AddPrerequisite(PrerequisiteActor, PrerequisiteActor->PrimaryActorTick);
    }
}

void UActorComponent::AddTickPrerequisiteComponent(UActorComponent* PrerequisiteComponent)
{
    if (PrerequisiteComponent != nullptr && PrerequisiteComponent->PrimaryComponentTick.bCanEverTick)
    {
        PrimaryComponentTick.AddPrerequisite(PrerequisiteComponent, PrerequisiteComponent->PrimaryComponentTick);
    }
}

void UActorComponent::RegisterComponentTickFunctions(bool bRegister)
{
    if (!bRegister)
    {
        PrimaryComponentTick.UnRegisterTickFunction();
        return;
    }
    UWorld* World = GetWorld();
    // The registered test keeps one tick function from being entered twice.
    if (!PrimaryComponentTick.bCanEverTick || IsTemplate() || World == nullptr
        || PrimaryComponentTick.IsTickFunctionRegistered())
    {
        return;
    }
    PrimaryComponentTick.RegisterTickFunction(World->GetTickTaskManager());
}

bool UActorComponent::ComponentHasTag(FName Tag) const
{
    // NAME_None never matches, even if the list contains it.
    return Tag != NAME_None && ComponentTags.Contains(Tag);
}

void UActorComponent::SetIsReplicated(bool bShouldReplicate)
{
    bReplicates = bShouldReplicate;
}

void UActorComponent::OnComponentCreated()
{
}

void UActorComponent::OnComponentDestroyed(bool)
{
}

void UActorComponent::DestroyComponent(bool)
{
    if (bIsBeingDestroyed || IsPendingKill())
    {
        return;
    }
    // Set before the callbacks below, so a nested call to DestroyComponent returns at once.
    bIsBeingDestroyed = true;
    if (bHasBegunPlay)
    {
        // Play ends before uninitialization and unregistration, so those callbacks still run on a
        // registered component with a world.
        EndPlay(EEndPlayReason::Destroyed);
    }
    if (bHasBeenInitialized)
    {
        UninitializeComponent();
    }
    UnregisterComponent();
    OnComponentDestroyed(false);
    if (AActor* Owner = GetOwner())
    {
        // Done after the callbacks, which can therefore still find the component in its owner's
        // list.
        Owner->RemoveOwnedComponent(this);
    }
    MarkPendingKill();
}
