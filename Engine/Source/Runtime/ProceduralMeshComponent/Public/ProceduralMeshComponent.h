#pragma once

// UProceduralMeshComponent: a mesh built at run time from sections of vertices and triangles. Headless it is
// the sections' data, their bounds and, for the sections made with collision, their collision: each triangle
// is a convex piece (those that are flat in the play plane, or have two corners all but one there, add
// nothing).

#include "CoreMinimal.h"
#include "Components/MeshComponent.h"
#include "Math/Color.h"
#include "Math/Vector2D.h"
#include "ProceduralMeshComponent.generated.h"

struct FProcMeshTangent
{
    FProcMeshTangent() = default;
    FProcMeshTangent(float X, float Y, float Z) : TangentX(X, Y, Z) {}
    FProcMeshTangent(const FVector& InTangentX, bool bInFlipTangentY)
        : TangentX(InTangentX), bFlipTangentY(bInFlipTangentY)
    {
    }

    FVector TangentX = FVector(1.0f, 0.0f, 0.0f);
    bool bFlipTangentY = false;
};

struct FProcMeshVertex
{
    FVector Position = FVector::ZeroVector;
    FVector Normal = FVector(0.0f, 0.0f, 1.0f);
    FProcMeshTangent Tangent;
    FColor Color = FColor(255, 255, 255, 255);
    FVector2D UV0 = FVector2D(0.0f, 0.0f);
};

struct FProcMeshSection
{
    TArray<FProcMeshVertex> ProcVertexBuffer;
    TArray<int32> ProcIndexBuffer;
    // The box around the section's vertices, in component space.
    FBox SectionLocalBox = FBox(ForceInit);
    bool bEnableCollision = false;
    bool bSectionVisible = true;

    void Reset();
};

UCLASS(BlueprintType)
class UProceduralMeshComponent : public UMeshComponent
{
    GENERATED_BODY()

public:
    UProceduralMeshComponent();
    explicit UProceduralMeshComponent(const FObjectInitializer& ObjectInitializer);

    // Makes (or replaces) the section. Missing normals, colours and tangents take their defaults (up, white,
    // along X); missing texture coordinates are zero. Triangle indices that name no vertex drop their triangle
    // (a warning is logged), as does a last incomplete triple.
    void CreateMeshSection(int32 SectionIndex, const TArray<FVector>& Vertices, const TArray<int32>& Triangles,
                           const TArray<FVector>& Normals, const TArray<FVector2D>& UV0,
                           const TArray<FColor>& VertexColors, const TArray<FProcMeshTangent>& Tangents,
                           bool bCreateCollision);
    UFUNCTION(BlueprintCallable)
    void ClearMeshSection(int32 SectionIndex);
    UFUNCTION(BlueprintCallable)
    void ClearAllMeshSections();
    UFUNCTION(BlueprintCallable)
    void SetMeshSectionVisible(int32 SectionIndex, bool bNewVisibility);
    UFUNCTION(BlueprintPure)
    bool IsMeshSectionVisible(int32 SectionIndex) const;
    UFUNCTION(BlueprintPure)
    int32 GetNumSections() const { return ProcMeshSections.Num(); }
    // The section, or null for an index with none.
    FProcMeshSection* GetProcMeshSection(int32 SectionIndex);

    // One material element per section.
    int32 GetNumMaterials() const override;
    UMaterialInterface* GetMaterial(int32 ElementIndex) const override;

    FBoxSphereBounds CalcBounds(const FTransform& LocalToWorld) const override;
    void GetCollisionGeometry(const FTransform& WorldTransform, FCollisionGeometry& OutGeometry) const override;

private:
    // The geometry changed: bounds and collision follow.
    void SectionsChanged();

    TArray<FProcMeshSection> ProcMeshSections;
};
