/*
 * Gives mesh components their materials, sockets, bounds and collision from the FMeshShape that
 * GetMeshShape returns. Per-component override materials lie on top of the shape's own. The shape
 * is asked for afresh on each call, so a class that swaps it must call MeshChanged to bring the
 * transform, bounds and body up to date.
 */
#include "Components/MeshComponent.h"

#include "Components/SocketSpace.h"
#include "Engine/MeshShape.h"
#include "PhysicsEngine/CollisionGeometry.h"

UMeshComponent::UMeshComponent() = default;

UMeshComponent::UMeshComponent(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

const FMeshShape* UMeshComponent::GetMeshShape() const
{
    // The base has no mesh, and callers treat null as no materials, no mesh sockets and no
    // collision.
    return nullptr;
}

int32 UMeshComponent::GetNumMaterials() const
{
    const FMeshShape* Shape = GetMeshShape();
    return Shape != nullptr ? Shape->Materials.Num() : 0;
}

UMaterialInterface* UMeshComponent::GetMaterial(int32 ElementIndex) const
{
    if (ElementIndex < 0 || ElementIndex >= GetNumMaterials())
    {
        return nullptr;
    }
    // A null entry means no override, so the shape's own material shows through.
    if (OverrideMaterials.IsValidIndex(ElementIndex) && OverrideMaterials[ElementIndex] != nullptr)
    {
        return OverrideMaterials[ElementIndex];
    }
    // No null check is needed: without a shape GetNumMaterials is 0 and the range test above has
    // already returned.
    return GetMeshShape()->GetMaterial(ElementIndex);
}

void UMeshComponent::SetMaterial(int32 ElementIndex, UMaterialInterface* Material)
{
    if (ElementIndex < 0 || ElementIndex >= GetNumMaterials())
    {
        return;
    }
    if (OverrideMaterials.Num() <= ElementIndex)
    {
        // Grows the array only as far as needed and fills the gap with null. Setting slot 2 on an
        // empty array makes three entries, and slots 0 and 1 keep the shape's materials.
        OverrideMaterials.SetNumZeroed(ElementIndex + 1);
    }
    // Passing null removes the override.
    OverrideMaterials[ElementIndex] = Material;
}

void UMeshComponent::SetMaterialByName(FName MaterialSlotName, UMaterialInterface* Material)
{
    const int32 ElementIndex = GetMaterialIndex(MaterialSlotName);
    if (ElementIndex != INDEX_NONE)
    {
        SetMaterial(ElementIndex, Material);
    }
}

int32 UMeshComponent::GetMaterialIndex(FName MaterialSlotName) const
{
    const FMeshShape* Shape = GetMeshShape();
    if (Shape == nullptr)
    {
        return INDEX_NONE;
    }
    for (int32 Index = 0; Index < Shape->Materials.Num(); ++Index)
    {
        // If two slots share a name, the lower index wins.
        if (Shape->Materials[Index].MaterialSlotName == MaterialSlotName)
        {
            return Index;
        }
    }
    return INDEX_NONE;
}

void UMeshComponent::EmptyOverrideMaterials()
{
    OverrideMaterials.Empty();
}

FBoxSphereBounds UMeshComponent::CalcBounds(const FTransform& LocalToWorld) const
{
    const FMeshShape* Shape = GetMeshShape();
    if (Shape == nullptr)
    {
        return Super::CalcBounds(LocalToWorld);
    }
    return FBoxSphereBounds(Shape->GetLocalBox()).TransformBy(LocalToWorld);
}

FTransform UMeshComponent::GetSocketTransform(FName InSocketName, ERelativeTransformSpace TransformSpace) const
{
    const FMeshShape* Shape = GetMeshShape();
    const FMeshSocket* Socket = Shape != nullptr ? Shape->FindSocket(InSocketName) : nullptr;
    if (Socket == nullptr)
    {
        // Names the mesh doesn't know go to the base class, so a mesh socket takes precedence over
        // a base one of the same name.
        return Super::GetSocketTransform(InSocketName, TransformSpace);
    }
    return SocketToSpace(*this, Socket->GetLocalTransform(), TransformSpace);
}

bool UMeshComponent::DoesSocketExist(FName InSocketName) const
{
    const FMeshShape* Shape = GetMeshShape();
    return (Shape != nullptr && Shape->FindSocket(InSocketName) != nullptr) || Super::DoesSocketExist(InSocketName);
}

bool UMeshComponent::HasAnySockets() const
{
    const FMeshShape* Shape = GetMeshShape();
    return (Shape != nullptr && Shape->Sockets.Num() > 0) || Super::HasAnySockets();
}

void UMeshComponent::GetAllSocketNames(TArray<FName>& OutSocketNames) const
{
    Super::GetAllSocketNames(OutSocketNames);
    if (const FMeshShape* Shape = GetMeshShape())
    {
        for (const FMeshSocket& Socket : Shape->Sockets)
        {
            // A name the base class has already listed isn't added twice.
            OutSocketNames.AddUnique(Socket.SocketName);
        }
    }
}

void UMeshComponent::MeshChanged()
{
    // Bounds follow the new shape; children on sockets move to where the new mesh has them.
    UpdateComponentToWorld();
    // Comes after the transform update so the body is rebuilt from the new mesh at its current
    // place, and overlaps are worked out again.
    RecreatePhysicsState(true);
}

void UMeshComponent::GetCollisionGeometry(const FTransform& WorldTransform, FCollisionGeometry& OutGeometry) const
{
    const FMeshShape* Shape = GetMeshShape();
    if (Shape == nullptr)
    {
        return;
    }
    for (const FMeshConvexPiece& Piece : Shape->ConvexPieces)
    {
        OutGeometry.AddConvex(WorldTransform, Piece.Vertices);
    }
    if (Shape->ConvexPieces.Num() == 0 && !Shape->BoxExtent.IsNearlyZero())
    {
        OutGeometry.AddBox(WorldTransform, Shape->BoxExtent);
    }
}
