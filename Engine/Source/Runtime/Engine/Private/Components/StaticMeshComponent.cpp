/*
 * Gives a mesh component its default collision profile and swaps its mesh, calling MeshChanged on
 * a real change.
 */
#include "Components/StaticMeshComponent.h"

#include "Engine/CollisionProfile.h"
#include "Engine/StaticMesh.h"

UStaticMeshComponent::UStaticMeshComponent()
{
    SetCollisionProfileName(UCollisionProfile::BlockAll_ProfileName);
}

UStaticMeshComponent::UStaticMeshComponent(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    SetCollisionProfileName(UCollisionProfile::BlockAll_ProfileName);
}

bool UStaticMeshComponent::SetStaticMesh(UStaticMesh* NewMesh)
{
    // Setting the same mesh again, null included, returns false and skips MeshChanged.
    if (NewMesh == StaticMesh)
    {
        return false;
    }
    StaticMesh = NewMesh;
    MeshChanged();
    return true;
}

const FMeshShape* UStaticMeshComponent::GetMeshShape() const
{
    return StaticMesh != nullptr ? &StaticMesh->Shape : nullptr;
}
