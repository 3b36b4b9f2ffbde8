/*
 * Spawns an actor of a chosen class, attaches it to this component and destroys it along with the
 * component. Registration and class changes lead to CreateChildActor, which removes the old child
 * before it tries to spawn another, so ChildActor tracks one actor at a time.
 */
#include "Components/ChildActorComponent.h"

#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Logging/LogMacros.h"

UChildActorComponent::UChildActorComponent() = default;

UChildActorComponent::UChildActorComponent(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

void UChildActorComponent::SetChildActorClass(TSubclassOf<AActor> InClass)
{
    ChildActorClass = InClass;
    // Before registration the class is only stored and OnRegister does the spawning. Once
    // registered, even setting the same class again replaces the child.
    if (IsRegistered())
    {
        CreateChildActor();
    }
}

void UChildActorComponent::OnRegister()
{
    Super::OnRegister();
    if (IsValid(ChildActor))
    {
        // A child of the right class survives a re-registration with its state; it only needs
        // attaching again. A child of another class is replaced, or just removed if the class is
        // now null.
        if (ChildActor->GetClass() == ChildActorClass.Get())
        {
            ChildActor->AttachToComponent(this, FAttachmentTransformRules::SnapToTargetIncludingScale);
        }
        else
        {
            CreateChildActor();
        }
    }
    else if (ChildActorClass.Get() != nullptr)
    {
        CreateChildActor();
    }
}

void UChildActorComponent::OnComponentDestroyed(bool bDestroyingHierarchy)
{
    Super::OnComponentDestroyed(bDestroyingHierarchy);
    DestroyChildActor();
}

void UChildActorComponent::EndPlay(EEndPlayReason::Type EndPlayReason)
{
    Super::EndPlay(EndPlayReason);
    // Other reasons for ending play leave the child alone. If OnComponentDestroyed also runs, its
    // call finds ChildActor null and returns.
    if (EndPlayReason == EEndPlayReason::Destroyed)
    {
        DestroyChildActor();
    }
}

void UChildActorComponent::CreateChildActor()
{
    DestroyChildActor();

    UWorld* World = GetWorld();
    UClass* Class = ChildActorClass.Get();
    if (Class == nullptr || World == nullptr)
    {
        return;
    }
    // Stops endless nesting by walking from the owner up through the parent actors. If A spawns B
    // and B is set to spawn A, the walk from B reaches the first A and refuses. Only exact class
    // matches count.
    for (const AActor* Actor = GetOwner(); Actor != nullptr; Actor = Actor->GetParentActor())
    {
        if (Actor->GetClass() == Class)
        {
            UE_LOG(LogTemp, Warning, TEXT("%s: not spawning a child actor of class %s inside an actor of that class"),
                   *GetName(), *Class->GetName());
            return;
        }
    }

    FActorSpawnParameters Parameters;
    Parameters.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
    Parameters.bDeferConstruction = true;
    Parameters.bAllowDuringConstructionScript = true;
    Parameters.OverrideLevel = GetOwner() != nullptr ? GetOwner()->GetLevel() : nullptr;
    Parameters.OverrideParentComponent = this;
    Parameters.ObjectFlags = HasAnyFlags(RF_Transactional) ? RF_Transactional : RF_NoFlags;

    const FTransform SpawnTransform = GetComponentTransform();
    AActor* Spawned = World->SpawnActor(Class, &SpawnTransform, Parameters);
    if (Spawned == nullptr)
    {
        return;
    }
    // Stored before construction finishes, so code that runs during FinishSpawning already finds
    // the child here. Construction may also destroy the actor, hence the validity test before
    // attaching.
    ChildActor = Spawned;
    Spawned->FinishSpawning(SpawnTransform);
    if (IsValid(Spawned))
    {
        Spawned->AttachToComponent(this, FAttachmentTransformRules::SnapToTargetIncludingScale);
    }
}

void UChildActorComponent::DestroyChildActor()
{
    if (ChildActor == nullptr)
    {
        return;
    }
    // An actor already on its way out isn't destroyed a second time; the pointer is cleared either
    // way.
    if (!ChildActor->IsPendingKillPending())
    {
        if (UWorld* World = ChildActor->GetWorld())
        {
            World->DestroyActor(ChildActor);
        }
    }
    ChildActor = nullptr;
}
