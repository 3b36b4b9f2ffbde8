#pragma once

// Helpers for building procedural meshes.

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "KismetProceduralMeshLibrary.generated.h"

UCLASS()
class UKismetProceduralMeshLibrary : public UBlueprintFunctionLibrary
{
    GENERATED_BODY()

public:
    // Appends the quad (A, B, C, D) as the triangles (A, B, D) and (B, C, D).
    UFUNCTION(BlueprintCallable)
    static void ConvertQuadToTriangles(TArray<int32>& Triangles, int32 Vert0, int32 Vert1, int32 Vert2, int32 Vert3);
};
