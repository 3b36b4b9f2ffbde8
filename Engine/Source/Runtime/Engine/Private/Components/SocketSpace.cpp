#include "Components/SocketSpace.h"

#include "Components/SceneComponent.h"
#include "GameFramework/Actor.h"

FTransform SocketToSpace(const USceneComponent& Component, const FTransform& SocketToComponent,
                         ERelativeTransformSpace TransformSpace)
{
    switch (TransformSpace)
    {
    case RTS_World:
        return SocketToComponent * Component.GetComponentTransform();
    case RTS_Actor:
    {
        const FTransform SocketToWorld = SocketToComponent * Component.GetComponentTransform();
        const AActor* Owner = Component.GetOwner();
        return Owner != nullptr ? SocketToWorld.GetRelativeTransform(Owner->GetActorTransform()) : SocketToWorld;
    }
    case RTS_Component:
    case RTS_ParentBoneSpace:
    default:
        return SocketToComponent;
    }
}
