/*
 * Keeps a mesh as a list of sections addressed by index and derives its bounds and play-plane
 * collision from them. CreateMeshSection fills a section's buffers and local box, and creating or
 * clearing sections ends in SectionsChanged, which updates the bounds and recreates the physics
 * state. CalcBounds merges the section boxes, while GetCollisionGeometry turns triangles into
 * convex pieces. CreateMeshSection stores only indices that name a vertex, and the collision code
 * looks vertices up on that basis without checking again.
 */
#include "ProceduralMeshComponent.h"

#include "Logging/LogMacros.h"
#include "PhysicsEngine/CollisionGeometry.h"

DEFINE_LOG_CATEGORY_STATIC(LogProceduralMesh, Log, All);

namespace
{
// Triangles whose area seen in the play plane (X-Z) is below this (cm^2) add no collision.
constexpr float MinPlaneArea = 1.0e-3f;
// Nor do triangles with two corners closer than this in the play plane (cm): the physics would take them as
// one point and be left with a piece of two corners.
constexpr float MinPlaneCornerDistance = 0.5f;

// Y is ignored, so two corners that differ only in Y are at distance zero. The result stays
// squared to spare a square root.
float PlaneDistanceSquared(const FVector& A, const FVector& B)
{
    return FMath::Square(B.X - A.X) + FMath::Square(B.Z - A.Z);
}

// Whether the world-space triangle makes a collision piece in the play plane.
bool IsSolidInPlane(const FVector& A, const FVector& B, const FVector& C)
{
    // The limit is squared to match: 0.5 * 0.5 = 0.25, so corners 0.4 apart (0.16) are too close.
    constexpr float MinDistanceSquared = MinPlaneCornerDistance * MinPlaneCornerDistance;
    if (PlaneDistanceSquared(A, B) < MinDistanceSquared || PlaneDistanceSquared(B, C) < MinDistanceSquared ||
        PlaneDistanceSquared(C, A) < MinDistanceSquared)
    {
        return false;
    }
    // Half the cross product of two edges in X-Z, with Abs so that winding doesn't matter. Corners
    // at (0,0), (2,0) and (0,3) give 3. Corners in a line at (0,0), (1,0) and (2,0) pass the
    // distance test but give 0 and are rejected here.
    const float PlaneArea = 0.5f * FMath::Abs((B.X - A.X) * (C.Z - A.Z) - (B.Z - A.Z) * (C.X - A.X));
    return PlaneArea >= MinPlaneArea;
}
}

void FProcMeshSection::Reset()
{
    ProcVertexBuffer.Reset();
    ProcIndexBuffer.Reset();
    // Back to an empty box, so that the first vertex added defines it and no old extent remains.
    SectionLocalBox = FBox(ForceInit);
    bEnableCollision = false;
    bSectionVisible = true;
}

UProceduralMeshComponent::UProceduralMeshComponent() = default;

UProceduralMeshComponent::UProceduralMeshComponent(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

void UProceduralMeshComponent::CreateMeshSection(int32 SectionIndex, const TArray<FVector>& Vertices,
                                                 const TArray<int32>& Triangles, const TArray<FVector>& Normals,
                                                 const TArray<FVector2D>& UV0, const TArray<FColor>& VertexColors,
                                                 const TArray<FProcMeshTangent>& Tangents, bool bCreateCollision)
{
    if (SectionIndex < 0)
    {
        UE_LOG(LogProceduralMesh, Warning, TEXT("%s: no mesh section %d"), *GetName(), SectionIndex);
        return;
    }
    if (ProcMeshSections.Num() <= SectionIndex)
    {
        // Growing fills gaps with empty sections: making section 3 first also creates 0 to 2, and
        // these count as sections and material elements.
        ProcMeshSections.SetNum(SectionIndex + 1);
    }
    // Taken after SetNum, because growing the array can move its elements.
    FProcMeshSection& Section = ProcMeshSections[SectionIndex];
    // Replacing a section also makes it visible again if it was hidden.
    Section.Reset();
    Section.ProcVertexBuffer.Reserve(Vertices.Num());
    for (int32 Index = 0; Index < Vertices.Num(); ++Index)
    {
        FProcMeshVertex& Vertex = Section.ProcVertexBuffer.Emplace_GetRef();
        Vertex.Position = Vertices[Index];
        // The optional arrays may be empty or shorter than Vertices. Each is checked per vertex,
        // and past its end the default stays.
        if (Normals.IsValidIndex(Index))
        {
            Vertex.Normal = Normals[Index];
        }
        if (UV0.IsValidIndex(Index))
        {
            Vertex.UV0 = UV0[Index];
        }
        if (VertexColors.IsValidIndex(Index))
        {
            Vertex.Color = VertexColors[Index];
        }
        if (Tangents.IsValidIndex(Index))
        {
            Vertex.Tangent = Tangents[Index];
        }
        Section.SectionLocalBox += Vertex.Position;
    }
    // With seven indices, First takes the values 0 and 3, and the seventh index is ignored.
    for (int32 First = 0; First + 2 < Triangles.Num(); First += 3)
    {
        const int32 A = Triangles[First];
        const int32 B = Triangles[First + 1];
        const int32 C = Triangles[First + 2];
        // One bad index drops all three, so the index buffer's length stays a multiple of three.
        if (!Vertices.IsValidIndex(A) || !Vertices.IsValidIndex(B) || !Vertices.IsValidIndex(C))
        {
            UE_LOG(LogProceduralMesh, Warning, TEXT("%s: section %d drops the triangle (%d, %d, %d)"), *GetName(),
                   SectionIndex, A, B, C);
            continue;
        }
        Section.ProcIndexBuffer.Add(A);
        Section.ProcIndexBuffer.Add(B);
        Section.ProcIndexBuffer.Add(C);
    }
    Section.bEnableCollision = bCreateCollision;
    // Comes last because bounds and collision are derived from the box, buffers and flag set
    // above.
    SectionsChanged();
}

void UProceduralMeshComponent::ClearMeshSection(int32 SectionIndex)
{
    if (ProcMeshSections.IsValidIndex(SectionIndex))
    {
        // The section is emptied but not removed, so later sections keep their indices and the
        // count stays the same.
        ProcMeshSections[SectionIndex].Reset();
        SectionsChanged();
    }
}

void UProceduralMeshComponent::ClearAllMeshSections()
{
    // Unlike ClearMeshSection, this removes the entries themselves, and the section count drops to
    // zero.
    ProcMeshSections.Reset();
    SectionsChanged();
}

void UProceduralMeshComponent::SetMeshSectionVisible(int32 SectionIndex, bool bNewVisibility)
{
    if (ProcMeshSections.IsValidIndex(SectionIndex))
    {
        // Bounds and collision don't look at this flag, so a hidden section still collides and
        // nothing needs rebuilding.
        ProcMeshSections[SectionIndex].bSectionVisible = bNewVisibility;
    }
}

bool UProceduralMeshComponent::IsMeshSectionVisible(int32 SectionIndex) const
{
    return ProcMeshSections.IsValidIndex(SectionIndex) && ProcMeshSections[SectionIndex].bSectionVisible;
}

FProcMeshSection* UProceduralMeshComponent::GetProcMeshSection(int32 SectionIndex)
{
    // The pointer leads into the section array, so don't keep it across calls that create sections
    // or clear them all. Edits made through it don't update bounds or collision by themselves.
    return ProcMeshSections.IsValidIndex(SectionIndex) ? &ProcMeshSections[SectionIndex] : nullptr;
}

int32 UProceduralMeshComponent::GetNumMaterials() const
{
    return ProcMeshSections.Num();
}

UMaterialInterface* UProceduralMeshComponent::GetMaterial(int32 ElementIndex) const
{
    return OverrideMaterials.IsValidIndex(ElementIndex) ? OverrideMaterials[ElementIndex] : nullptr;
}

FBoxSphereBounds UProceduralMeshComponent::CalcBounds(const FTransform& LocalToWorld) const
{
    FBox Box(ForceInit);
    for (const FProcMeshSection& Section : ProcMeshSections)
    {
        // Sections without vertices have no extent to contribute.
        if (Section.ProcVertexBuffer.Num() > 0)
        {
            Box += Section.SectionLocalBox;
        }
    }
    // Without any vertices the bounds shrink to a point at the component's location.
    if (!Box.IsValid)
    {
        return FBoxSphereBounds(LocalToWorld.GetLocation(), FVector::ZeroVector, 0.0f);
    }
    return FBoxSphereBounds(Box).TransformBy(LocalToWorld);
}

void UProceduralMeshComponent::GetCollisionGeometry(const FTransform& WorldTransform,
                                                    FCollisionGeometry& OutGeometry) const
{
    for (const FProcMeshSection& Section : ProcMeshSections)
    {
        if (!Section.bEnableCollision)
        {
            continue;
        }
        for (int32 First = 0; First + 2 < Section.ProcIndexBuffer.Num(); First += 3)
        {
            const TArray<FVector> Corners = {
                Section.ProcVertexBuffer[Section.ProcIndexBuffer[First]].Position,
                Section.ProcVertexBuffer[Section.ProcIndexBuffer[First + 1]].Position,
                Section.ProcVertexBuffer[Section.ProcIndexBuffer[First + 2]].Position,
            };
            // Tested in world space because rotation and scale decide what the play plane sees: a
            // triangle lying flat in X-Y becomes solid once it is turned upright. The corners
            // themselves are passed on in component space together with the transform.
            if (IsSolidInPlane(WorldTransform.TransformPosition(Corners[0]),
                               WorldTransform.TransformPosition(Corners[1]),
                               WorldTransform.TransformPosition(Corners[2])))
            {
                OutGeometry.AddConvex(WorldTransform, Corners);
            }
        }
    }
}

void UProceduralMeshComponent::SectionsChanged()
{
    UpdateBounds();
    RecreatePhysicsState(true);
}
