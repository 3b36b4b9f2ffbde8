#pragma once

// A rigid mesh asset, standing in as its collision shape, material slots and sockets.

#include "CoreMinimal.h"
#include "Engine/MeshShape.h"
#include "UObject/Object.h"
#include "StaticMesh.generated.h"

UCLASS(BlueprintType)
class UStaticMesh : public UObject
{
    GENERATED_BODY()

public:
    UStaticMesh();
    explicit UStaticMesh(const FObjectInitializer& ObjectInitializer);

    // The mesh-space bounds of the shape.
    FBoxSphereBounds GetBounds() const { return FBoxSphereBounds(Shape.GetLocalBox()); }
    FBox GetBoundingBox() const { return Shape.GetLocalBox(); }

    UPROPERTY(EditAnywhere)
    FMeshShape Shape;
};
