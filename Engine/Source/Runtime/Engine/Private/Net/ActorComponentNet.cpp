// Remote calls on components travel with their owning actor.

#include "Components/ActorComponent.h"
#include "Engine/NetDriver.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"

// The owner decides because roles and connections belong to actors; a component without an owner
// runs its calls locally.
int32 UActorComponent::GetFunctionCallspace(UFunction* Function, void* Parameters)
{
    AActor* Owner = GetOwner();
    return Owner != nullptr ? Owner->GetFunctionCallspace(Function, Parameters) : FunctionCallspace::Local;
}

// False means nothing was sent, for want of an owner, world or net driver.
bool UActorComponent::CallRemoteFunction(UFunction* Function, void* Parms)
{
    AActor* Owner = GetOwner();
    UWorld* World = Owner != nullptr ? Owner->GetWorld() : nullptr;
    if (World == nullptr || World->GetNetDriver() == nullptr)
    {
        return false;
    }
    // The owner supplies the connection, and passing this marks the component as the object to
    // call on.
    World->GetNetDriver()->ProcessRemoteFunction(Owner, Function, Parms, this);
    return true;
}

void UActorComponent::OnRemoteCallValidationFailed(FName FunctionName)
{
    Super::OnRemoteCallValidationFailed(FunctionName);
    AActor* Owner = GetOwner();
    UWorld* World = Owner != nullptr ? Owner->GetWorld() : nullptr;
    if (World != nullptr && World->GetNetDriver() != nullptr)
    {
        World->GetNetDriver()->NotifyRemoteCallValidationFailed(FunctionName);
    }
}
