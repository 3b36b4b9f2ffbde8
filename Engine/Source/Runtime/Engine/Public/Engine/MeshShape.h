#pragma once

// What a mesh asset is to a headless game: its collision shape (a box, or convex pieces), its material slots
// and its named sockets.

#include "CoreMinimal.h"
#include "UObject/NoExportTypes.h"
#include "MeshShape.generated.h"

class UMaterialInterface;

// A named place on a mesh, relative to the mesh's origin.
USTRUCT(BlueprintType)
struct FMeshSocket
{
    GENERATED_BODY()

    FTransform GetLocalTransform() const;

    UPROPERTY(EditAnywhere)
    FName SocketName;

    UPROPERTY(EditAnywhere)
    FVector RelativeLocation = FVector::ZeroVector;

    UPROPERTY(EditAnywhere)
    FRotator RelativeRotation = FRotator::ZeroRotator;

    UPROPERTY(EditAnywhere)
    FVector RelativeScale = FVector::OneVector;
};

// One convex piece of a collision shape: the corner points, in mesh space.
USTRUCT(BlueprintType)
struct FMeshConvexPiece
{
    GENERATED_BODY()

    UPROPERTY(EditAnywhere)
    TArray<FVector> Vertices;
};

USTRUCT(BlueprintType)
struct FMeshMaterialSlot
{
    GENERATED_BODY()

    UPROPERTY(EditAnywhere)
    UMaterialInterface* MaterialInterface = nullptr;

    UPROPERTY(EditAnywhere)
    FName MaterialSlotName;
};

USTRUCT(BlueprintType)
struct FMeshShape
{
    GENERATED_BODY()

    // The mesh-space box around the shape: around the convex pieces when there are any, else the box of
    // BoxExtent about the origin.
    FBox GetLocalBox() const;

    // The socket of that name (names compare ignoring case), or null.
    const FMeshSocket* FindSocket(FName SocketName) const;

    // The material of a slot; null outside the slots.
    UMaterialInterface* GetMaterial(int32 SlotIndex) const;

    // Half the size of the mesh's box about its origin; used when there are no convex pieces.
    UPROPERTY(EditAnywhere)
    FVector BoxExtent = FVector::ZeroVector;

    UPROPERTY(EditAnywhere)
    TArray<FMeshConvexPiece> ConvexPieces;

    UPROPERTY(EditAnywhere)
    TArray<FMeshMaterialSlot> Materials;

    UPROPERTY(EditAnywhere)
    TArray<FMeshSocket> Sockets;
};
