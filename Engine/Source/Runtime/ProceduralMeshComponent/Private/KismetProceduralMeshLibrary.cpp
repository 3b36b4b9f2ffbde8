/*
 * Splits a quad into two triangles along its Vert1-Vert3 diagonal, both keeping the quad's
 * winding, appended to Triangles.
 */
#include "KismetProceduralMeshLibrary.h"

void UKismetProceduralMeshLibrary::ConvertQuadToTriangles(TArray<int32>& Triangles, int32 Vert0, int32 Vert1,
                                                          int32 Vert2, int32 Vert3)
{
    Triangles.Add(Vert0);
    Triangles.Add(Vert1);
    Triangles.Add(Vert3);
    Triangles.Add(Vert1);
    Triangles.Add(Vert2);
    Triangles.Add(Vert3);
}
