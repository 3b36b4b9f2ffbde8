/*
 * Answers queries about a mesh's bounds, sockets and materials from its stored arrays.
 */
#include "Engine/MeshShape.h"

FTransform FMeshSocket::GetLocalTransform() const
{
    return FTransform(RelativeRotation, RelativeLocation, RelativeScale);
}

FBox FMeshShape::GetLocalBox() const
{
    FBox Box(ForceInit);
    for (const FMeshConvexPiece& Piece : ConvexPieces)
    {
        for (const FVector& Vertex : Piece.Vertices)
        {
            Box += Vertex;
        }
    }
    // BoxExtent counts only when there are no convex vertices. An extent of (50, 50, 50) gives a
    // box from -50 to 50 on each axis.
    return Box.IsValid ? Box : FBox::BuildAABB(FVector::ZeroVector, BoxExtent);
}

const FMeshSocket* FMeshShape::FindSocket(FName SocketName) const
{
    for (const FMeshSocket& Socket : Sockets)
    {
        // The first socket with the name wins. The returned pointer leads into the Sockets array
        // and is invalid once that array reallocates.
        if (Socket.SocketName == SocketName)
        {
            return &Socket;
        }
    }
    return nullptr;
}

UMaterialInterface* FMeshShape::GetMaterial(int32 SlotIndex) const
{
    return Materials.IsValidIndex(SlotIndex) ? Materials[SlotIndex].MaterialInterface : nullptr;
}
