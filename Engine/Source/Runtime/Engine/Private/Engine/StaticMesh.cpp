/*
 * Supplies the constructors, with no work beyond the base class.
 */
#include "Engine/StaticMesh.h"

UStaticMesh::UStaticMesh() = default;

UStaticMesh::UStaticMesh(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}
