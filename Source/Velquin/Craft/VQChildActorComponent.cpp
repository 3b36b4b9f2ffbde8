/*
 * Spawns, attaches and destroys the one actor of a scene component. Registration and creation both
 * lead to CreateChildActor, which drops the old actor first, so repeated calls replace the child
 * instead of adding one. A class already found among the owners further up is refused, since a
 * class containing itself would spawn without end.
 */
#include "Craft/VQChildActorComponent.h"

#include "Engine/World.h"
#include "GameFramework/Actor.h"

namespace
{
// The actor whose child-actor component spawned Actor: the owner of the component its root hangs on.
AActor* GetSpawningActor(const AActor* Actor)
{
    const USceneComponent* Root = Actor->GetRootComponent();
    const UVQChildActorComponent* Parent =
        Root != nullptr ? Cast<UVQChildActorComponent>(Root->GetAttachParent()) : nullptr;
    // An actor merely attached to such a component is not its child; the chain ends there.
    return Parent != nullptr && Parent->GetChildActor() == Actor ? Parent->GetOwner() : nullptr;
}

// The owners of the components spawning a child actor right now, outermost first. A child's own components
// register while it is spawned, before it hangs on its parent, so their chain continues here.
TArray<const AActor*> SpawningOwners;
}

void UVQChildActorComponent::OnRegister()
{
    Super::OnRegister();
    if (ChildActor != nullptr)
    {
        // Registering again keeps a child of the right class and only reattaches it; a changed
        // class or a missing root means a new child.
        if (ChildActor->GetClass() == ChildActorClass && ChildActor->GetRootComponent() != nullptr)
        {
            ChildActor->GetRootComponent()->AttachToComponent(
                this, FAttachmentTransformRules(EAttachmentRule::SnapToTarget, false));
        }
        else
        {
            DestroyChildActor();
            CreateChildActor();
        }
    }
    else if (ChildActorClass != nullptr)
    {
        CreateChildActor();
    }
}

void UVQChildActorComponent::OnComponentCreated()
{
    Super::OnComponentCreated();
    CreateChildActor();
}

void UVQChildActorComponent::OnComponentDestroyed(bool bDestroyingHierarchy)
{
    Super::OnComponentDestroyed(bDestroyingHierarchy);
    DestroyChildActor();
}

void UVQChildActorComponent::DestroyChildActor()
{
    if (ChildActor == nullptr)
    {
        return;
    }
    if (!ChildActor->IsPendingKill())
    {
        if (UWorld* ChildWorld = ChildActor->GetWorld())
        {
            ChildWorld->DestroyActor(ChildActor, false, true);
        }
    }
    ChildActor = nullptr;
}

bool UVQChildActorComponent::IsClassOnParentChain(const UClass* Class) const
{
    for (const AActor* Actor = GetOwner(); Actor != nullptr; Actor = GetSpawningActor(Actor))
    {
        if (Actor->GetClass() == Class)
        {
            return true;
        }
    }
    // When A spawns B, B's components register before B is attached, so the walk above ends at B;
    // A is found here.
    for (const AActor* Spawning : SpawningOwners)
    {
        if (Spawning->GetClass() == Class)
        {
            return true;
        }
    }
    return false;
}

void UVQChildActorComponent::CreateChildActor()
{
    // Comes before the checks, so a refused class leaves no child at all.
    DestroyChildActor();
    UWorld* World = GetWorld();
    if (ChildActorClass == nullptr || World == nullptr || IsClassOnParentChain(ChildActorClass))
    {
        return;
    }
    FActorSpawnParameters Parameters;
    Parameters.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
    Parameters.bDeferConstruction = true;
    Parameters.bAllowDuringConstructionScript = true;
    const FVector Location = GetComponentLocation();
    const FRotator Rotation = GetComponentRotation();
    // Must enclose the spawn exactly: nested spawns add and remove their own owners in between, so
    // Pop takes off this one.
    SpawningOwners.Add(GetOwner());
    AActor* Spawned = World->SpawnActor(ChildActorClass, &Location, &Rotation, Parameters);
    SpawningOwners.Pop();
    // Set before FinishSpawning, because components made during construction climb through
    // GetSpawningActor, which compares this pointer.
    ChildActor = Spawned;
    if (ChildActor == nullptr)
    {
        return;
    }
    if (USceneComponent* ChildRoot = ChildActor->GetRootComponent())
    {
        ChildRoot->AttachToComponent(this, FAttachmentTransformRules(EAttachmentRule::SnapToTarget, true));
    }
    ChildActor->FinishSpawning(GetComponentTransform());
    ChildActor->SetActorHiddenInGame(bHiddenInGame);
}
