#pragma once

// A mesh that can shatter: the intact shape (as any skinned mesh) and the chunks it breaks into.

#include "CoreMinimal.h"
#include "Engine/SkeletalMesh.h"
#include "DestructibleMesh.generated.h"

UCLASS(BlueprintType)
class UDestructibleMesh : public USkeletalMesh
{
    GENERATED_BODY()

public:
    UDestructibleMesh();
    explicit UDestructibleMesh(const FObjectInitializer& ObjectInitializer);

    // The chunks, each a convex piece in mesh space. None: the intact shape's convex pieces are the chunks,
    // and without those the mesh's box breaks into its four quarters (in the play plane).
    UPROPERTY(EditAnywhere)
    TArray<FMeshConvexPiece> FractureChunks;

    // The damage that breaks the mesh.
    UPROPERTY(EditAnywhere)
    float DamageThreshold = 1.0f;

    // The chunks as they break off (see FractureChunks).
    TArray<FMeshConvexPiece> GetChunkPieces() const;
};
