#pragma once

// A skinned mesh asset. Headless there are no bones or poses: it stands in as its collision shape, material
// slots and sockets.

#include "CoreMinimal.h"
#include "Engine/MeshShape.h"
#include "UObject/Object.h"
#include "SkeletalMesh.generated.h"

UCLASS(BlueprintType)
class USkeletalMesh : public UObject
{
    GENERATED_BODY()

public:
    USkeletalMesh();
    explicit USkeletalMesh(const FObjectInitializer& ObjectInitializer);

    // The mesh-space bounds of the shape.
    FBoxSphereBounds GetBounds() const { return FBoxSphereBounds(Shape.GetLocalBox()); }

    UPROPERTY(EditAnywhere)
    FMeshShape Shape;
};
