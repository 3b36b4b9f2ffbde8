/*
 * Resolves the stored actor and component references to plain pointers and builds an overlap
 * record from a component, whose owner becomes the record's actor, or null for a null component.
 */
#include "Engine/OverlapResult.h"

#include "Components/PrimitiveComponent.h"
#include "GameFramework/Actor.h"

AActor* FOverlapResult::GetActor() const
{
    return Actor.Get();
}

UPrimitiveComponent* FOverlapResult::GetComponent() const
{
    return Component.Get();
}

FOverlapInfo::FOverlapInfo(UPrimitiveComponent* InComponent, int32 InBodyIndex)
{
    OverlapInfo.Component = InComponent;
    OverlapInfo.Actor = InComponent != nullptr ? InComponent->GetOwner() : nullptr;
    OverlapInfo.Item = InBodyIndex;
}

UPrimitiveComponent* FOverlapInfo::GetComponent() const
{
    return OverlapInfo.GetComponent();
}
