/*
 * Turns wall segments, collected per section, into mesh sections. AddSegmentToSection appends four
 * vertices and, from the second segment on, the quads back to the one before; OnConstruction then
 * has RebuildSection cap and submit each collected section, and empties the store. The side quads
 * and the end caps both rely on the vertex order within a segment, so a change to that order must
 * reach both.
 */
#include "LevelObjects/VQProceduralWallTemplate.h"

#include "KismetProceduralMeshLibrary.h"
#include "ProceduralMeshComponent.h"

AVQProceduralWallTemplate::AVQProceduralWallTemplate()
{
    // No other root is set: the mesh becomes the root, so its coordinates are the actor's.
    ProceduralMeshComponent = CreateDefaultSubobject<UProceduralMeshComponent>(TEXT("ProceduralMeshComponent"));
}

void AVQProceduralWallTemplate::PostInitializeComponents()
{
    Super::PostInitializeComponents();
}

void AVQProceduralWallTemplate::AddSegmentToSection(int32 sectionIndex, float x, float zLow, float zHigh)
{
    FProceduralWallSectionInfo& Section = SectionInfosBySectionIndex.FindOrAdd(sectionIndex);

    // With the default thickness of 350 the faces lie at y = 175 and y = -175. The four vertices
    // go round the segment: front low, front high, back high, back low.
    const float HalfThickness = WallThickness * 0.5f;
    Section.Vertices.Add(FVector(x, HalfThickness, zLow));
    Section.Vertices.Add(FVector(x, HalfThickness, zHigh));
    Section.Vertices.Add(FVector(x, -HalfThickness, zHigh));
    Section.Vertices.Add(FVector(x, -HalfThickness, zLow));

    // The back pair repeats the front pair's low-then-high order, so the back face shows the texture upside
    // down and the top and bottom faces span its whole height across the thickness.
    const float Scale = TextureScale;
    // At scale 0.01, a segment at x = 200 from 0 to 300 gets Low (2, 0) and High (2, 3).
    const FVector2D Low(Scale * x, Scale * zLow);
    const FVector2D High(Scale * x, Scale * zHigh);
    Section.UVs.Add(Low);
    Section.UVs.Add(High);
    Section.UVs.Add(Low);
    Section.UVs.Add(High);

    const int32 Count = Section.Vertices.Num();
    // The first segment has no predecessor to join. Later ones join in call order; nothing sorts
    // them by x.
    if (Count < 8)
    {
        return;
    }
    // For the second segment (Count 8) the new vertices N0 to N3 are 4 to 7 and the previous ones
    // P0 to P3 are 0 to 3, so the front quad is 4, 5, 1, 0.
    const int32 N0 = Count - 4;
    const int32 N1 = Count - 3;
    const int32 N2 = Count - 2;
    const int32 N3 = Count - 1;
    const int32 P0 = Count - 8;
    const int32 P1 = Count - 7;
    const int32 P2 = Count - 6;
    const int32 P3 = Count - 5;
    UKismetProceduralMeshLibrary::ConvertQuadToTriangles(Section.Triangles, N0, N1, P1, P0); // front (+Y)
    UKismetProceduralMeshLibrary::ConvertQuadToTriangles(Section.Triangles, P2, N2, N3, P3); // back (-Y)
    UKismetProceduralMeshLibrary::ConvertQuadToTriangles(Section.Triangles, P1, N1, N2, P2); // top
    UKismetProceduralMeshLibrary::ConvertQuadToTriangles(Section.Triangles, P3, N3, N0, P0); // bottom
}

void AVQProceduralWallTemplate::OnConstruction(const FTransform& Transform)
{
    Super::OnConstruction(Transform);
    TArray<int32> SectionIndices;
    SectionInfosBySectionIndex.GetKeys(SectionIndices);
    for (const int32 SectionIndex : SectionIndices)
    {
        RebuildSection(SectionIndex);
    }
    // Without this the next construction would append to the old vertices and join its first
    // segment to the last one of this run.
    SectionInfosBySectionIndex.Empty();
}

void AVQProceduralWallTemplate::RebuildSection(int32 sectionIndex)
{
    FProceduralWallSectionInfo* Section = SectionInfosBySectionIndex.Find(sectionIndex);
    if (Section == nullptr || ProceduralMeshComponent == nullptr)
    {
        return;
    }
    AddSectionEndCaps(*Section);
    ProceduralMeshComponent->CreateMeshSection(sectionIndex, Section->Vertices, Section->Triangles, TArray<FVector>(),
                                               Section->UVs, TArray<FColor>(), TArray<FProcMeshTangent>(), true);
}

void AVQProceduralWallTemplate::AddSectionEndCaps(FProceduralWallSectionInfo& sectionInfo)
{
    const int32 Count = sectionInfo.Vertices.Num();
    // A section of one segment passes this test: both caps then use its four vertices, in opposite
    // order, and face opposite ways.
    if (Count < 4)
    {
        return;
    }
    UKismetProceduralMeshLibrary::ConvertQuadToTriangles(sectionInfo.Triangles, 0, 1, 2, 3);
    UKismetProceduralMeshLibrary::ConvertQuadToTriangles(sectionInfo.Triangles, Count - 1, Count - 2, Count - 3,
                                                         Count - 4);
}
