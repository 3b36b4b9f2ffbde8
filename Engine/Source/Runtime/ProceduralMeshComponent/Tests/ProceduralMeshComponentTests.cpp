// Procedural mesh sections: their data, bounds and collision in the play plane.

#include "Engine/CollisionProfile.h"
#include "Engine/URL.h"
#include "Engine/World.h"
#include "KismetProceduralMeshLibrary.h"
#include "ProceduralMeshComponent.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
// A wall strip from x = 0 to x = 100, 0 to 200 high, 350 thick, built as the game's walls are.
void AddWallSection(UProceduralMeshComponent& Mesh, int32 SectionIndex, bool bCollision)
{
    const TArray<FVector> Vertices = {
        FVector(0.0f, 175.0f, 0.0f),   FVector(0.0f, 175.0f, 200.0f),   FVector(0.0f, -175.0f, 200.0f),
        FVector(0.0f, -175.0f, 0.0f),  FVector(100.0f, 175.0f, 0.0f),   FVector(100.0f, 175.0f, 200.0f),
        FVector(100.0f, -175.0f, 200.0f), FVector(100.0f, -175.0f, 0.0f),
    };
    TArray<int32> Triangles;
    UKismetProceduralMeshLibrary::ConvertQuadToTriangles(Triangles, 4, 5, 1, 0);
    UKismetProceduralMeshLibrary::ConvertQuadToTriangles(Triangles, 2, 6, 7, 3);
    UKismetProceduralMeshLibrary::ConvertQuadToTriangles(Triangles, 1, 5, 6, 2);
    UKismetProceduralMeshLibrary::ConvertQuadToTriangles(Triangles, 3, 7, 4, 0);
    UKismetProceduralMeshLibrary::ConvertQuadToTriangles(Triangles, 0, 1, 2, 3);
    UKismetProceduralMeshLibrary::ConvertQuadToTriangles(Triangles, 7, 6, 5, 4);
    Mesh.CreateMeshSection(SectionIndex, Vertices, Triangles, {}, {}, {}, {}, bCollision);
}
}

class ProceduralMesh : public ::testing::Test
{
protected:
    void SetUp() override
    {
        World = UWorld::CreateWorld(EWorldType::Game, false);
        World->InitializeActorsForPlay(FURL());
        World->BeginPlay();
        AActor* Wall = World->SpawnActor<AActor>(AActor::StaticClass(), FVector(1000.0f, 0.0f, 0.0f),
                                                 FRotator::ZeroRotator);
        Mesh = NewObject<UProceduralMeshComponent>(Wall);
        Mesh->SetCollisionProfileName(UCollisionProfile::BlockAll_ProfileName);
        Wall->SetRootComponent(Mesh);
        Mesh->SetWorldLocation(FVector(1000.0f, 0.0f, 0.0f));
        Mesh->RegisterComponent();
    }

    void TearDown() override
    {
        World->DestroyWorld(false);
        UObjectTesting::ResetForTesting();
    }

    bool TraceDown(float X, FHitResult& Hit) const
    {
        return World->LineTraceSingleByChannel(Hit, FVector(X, 0.0f, 1000.0f), FVector(X, 0.0f, -1000.0f),
                                               ECC_Visibility);
    }

    UWorld* World = nullptr;
    UProceduralMeshComponent* Mesh = nullptr;
};

TEST_F(ProceduralMesh, QuadsSplitIntoTwoTrianglesInTheEnginesOrder)
{
    TArray<int32> Triangles = {9};
    UKismetProceduralMeshLibrary::ConvertQuadToTriangles(Triangles, 4, 5, 1, 0);
    EXPECT_EQ(Triangles, (TArray<int32>{9, 4, 5, 0, 5, 1, 0}));
}

TEST_F(ProceduralMesh, SectionKeepsItsDataWithDefaultsAndBounds)
{
    AddWallSection(*Mesh, 2, true);
    ASSERT_EQ(Mesh->GetNumSections(), 3);
    EXPECT_EQ(Mesh->GetProcMeshSection(0)->ProcVertexBuffer.Num(), 0);
    const FProcMeshSection* Section = Mesh->GetProcMeshSection(2);
    ASSERT_NE(Section, nullptr);
    ASSERT_EQ(Section->ProcVertexBuffer.Num(), 8);
    EXPECT_EQ(Section->ProcIndexBuffer.Num(), 36);
    EXPECT_EQ(Section->ProcVertexBuffer[0].Normal, FVector(0.0f, 0.0f, 1.0f));
    EXPECT_EQ(Section->ProcVertexBuffer[0].Color, FColor(255, 255, 255, 255));
    EXPECT_EQ(Section->SectionLocalBox.Max, FVector(100.0f, 175.0f, 200.0f));
    EXPECT_EQ(Mesh->Bounds.GetBox().Min, FVector(1000.0f, -175.0f, 0.0f));
    EXPECT_EQ(Mesh->GetProcMeshSection(7), nullptr);

    // Indices past the vertices drop their triangle.
    Mesh->CreateMeshSection(0, {FVector::ZeroVector, FVector(1.0f, 0.0f, 0.0f), FVector(0.0f, 0.0f, 1.0f)},
                            {0, 1, 2, 0, 1, 5}, {}, {}, {}, {}, false);
    EXPECT_EQ(Mesh->GetProcMeshSection(0)->ProcIndexBuffer, (TArray<int32>{0, 1, 2}));
}

TEST_F(ProceduralMesh, OnlyCollisionSectionsBlockTraces)
{
    AddWallSection(*Mesh, 0, true);
    FHitResult Hit;
    ASSERT_TRUE(TraceDown(1050.0f, Hit));
    EXPECT_EQ(Hit.GetComponent(), Mesh);
    EXPECT_NEAR(Hit.ImpactPoint.Z, 200.0f, 0.01f);
    EXPECT_FALSE(TraceDown(1150.0f, Hit));

    // A section without collision adds none; clearing a section takes its collision away.
    const TArray<FVector> Triangle = {FVector(200.0f, 0.0f, 0.0f), FVector(300.0f, 0.0f, 0.0f),
                                      FVector(200.0f, 0.0f, 300.0f)};
    Mesh->CreateMeshSection(1, Triangle, {0, 1, 2}, {}, {}, {}, {}, false);
    EXPECT_FALSE(TraceDown(1210.0f, Hit));
    Mesh->ClearMeshSection(0);
    EXPECT_FALSE(TraceDown(1050.0f, Hit));
}

// Degenerate pieces of a mesh made with collision: two corners all but one in the play plane, a quad whose
// sides coincide, and a bow-tie join (x running backwards) split into triangles.
struct FDegenerateSection
{
    const char* Name;
    TArray<FVector> Vertices;
    TArray<int32> Triangles;
};

class ProceduralMeshDegenerate : public ProceduralMesh, public ::testing::WithParamInterface<FDegenerateSection>
{
};

TEST_P(ProceduralMeshDegenerate, PiecesWithoutAreaInThePlaneAreLeftOutAndTheRestStillBlocks)
{
    AddWallSection(*Mesh, 0, true);
    const FDegenerateSection& Case = GetParam();
    Mesh->CreateMeshSection(1, Case.Vertices, Case.Triangles, {}, {}, {}, {}, true);
    World->Tick(LEVELTICK_All, 1.0f / 60.0f);

    FHitResult Hit;
    ASSERT_TRUE(TraceDown(1050.0f, Hit)) << Case.Name;
    EXPECT_EQ(Hit.GetComponent(), Mesh) << Case.Name;
    EXPECT_NEAR(Hit.ImpactPoint.Z, 200.0f, 0.01f) << Case.Name;
}

INSTANTIATE_TEST_SUITE_P(
    ProceduralMesh, ProceduralMeshDegenerate,
    ::testing::Values(
        // Corners 0.02 apart that are not neighbours in x order: the physics would merge them into one point.
        FDegenerateSection{"near corners",
                           {FVector(300.0f, 0.0f, 0.0f), FVector(300.01f, 0.0f, 500.0f), FVector(300.02f, 0.0f, 0.01f)},
                           {0, 1, 2}},
        // Two segments at the same x: the front and back quads have no area.
        FDegenerateSection{"coinciding segments",
                           {FVector(400.0f, 175.0f, 0.0f), FVector(400.0f, 175.0f, 200.0f),
                            FVector(400.0f, 175.0f, 0.0f), FVector(400.0f, 175.0f, 200.0f)},
                           {0, 1, 3, 1, 2, 3, 2, 3, 0}},
        // A join whose far segment is upside down: the quad crosses itself.
        FDegenerateSection{"bow tie",
                           {FVector(500.0f, 175.0f, 0.0f), FVector(500.0f, 175.0f, 200.0f),
                            FVector(600.0f, 175.0f, 0.0f), FVector(600.0f, 175.0f, 200.0f)},
                           {2, 3, 0, 3, 1, 0}}),
    [](const ::testing::TestParamInfo<FDegenerateSection>& Info)
    {
        std::string Name = Info.param.Name;
        for (char& Letter : Name)
        {
            Letter = Letter == ' ' ? '_' : Letter;
        }
        return Name;
    });
