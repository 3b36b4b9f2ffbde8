/*
 * Supplies the constructors, which add no set-up of their own.
 */
#include "Engine/SkeletalMesh.h"

USkeletalMesh::USkeletalMesh() = default;

USkeletalMesh::USkeletalMesh(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}
