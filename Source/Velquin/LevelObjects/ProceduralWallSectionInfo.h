#pragma once

// The geometry of one section of a procedural wall, gathered segment by segment: four vertices per segment,
// the triangles joining the segments, and one texture coordinate per vertex.

#include "CoreMinimal.h"
#include "Math/Vector2D.h"
#include "UObject/NoExportTypes.h"
#include "ProceduralWallSectionInfo.generated.h"

USTRUCT()
struct FProceduralWallSectionInfo
{
    GENERATED_BODY()

    UPROPERTY()
    TArray<FVector> Vertices;

    // Vertex indices, three per triangle.
    UPROPERTY()
    TArray<int32> Triangles;

    // Parallel to Vertices.
    UPROPERTY()
    TArray<FVector2D> UVs;
};
