#include "Components/SkeletalMeshComponent.h"

#include "Engine/CollisionProfile.h"
#include "Engine/SkeletalMesh.h"

USkeletalMeshComponent::USkeletalMeshComponent()
{
    SetCollisionProfileName(UCollisionProfile::PhysicsActor_ProfileName);
}

USkeletalMeshComponent::USkeletalMeshComponent(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    SetCollisionProfileName(UCollisionProfile::PhysicsActor_ProfileName);
}

void USkeletalMeshComponent::SetSkeletalMesh(USkeletalMesh* NewMesh)
{
    if (NewMesh != SkeletalMesh)
    {
        SkeletalMesh = NewMesh;
        MeshChanged();
    }
}

const FMeshShape* USkeletalMeshComponent::GetMeshShape() const
{
    return SkeletalMesh != nullptr ? &SkeletalMesh->Shape : nullptr;
}
