// Walls and scenery: the procedural wall's strips, caps, texture coordinates and collision, and the classes'
// defaults.

#include "Components/SphereComponent.h"
#include "LevelObjects/VQBackgroundTemplate.h"
#include "LevelObjects/VQCargoDestinationPlatformTemplate.h"
#include "LevelObjects/VQCargoSourcePlatformTemplate.h"
#include "LevelObjects/VQDoorKeyColorMapping.h"
#include "LevelObjects/VQFuelPlatformTemplate.h"
#include "LevelObjects/VQHoloSymbol.h"
#include "LevelObjects/VQMapBoundaries.h"
#include "LevelObjects/VQMapExitTemplate.h"
#include "LevelObjects/VQObstacleTemplate.h"
#include "LevelObjects/VQPickup_DoorKey.h"
#include "LevelObjects/VQPickup_FuelExtension.h"
#include "LevelObjects/VQPickup_TimeExtension.h"
#include "LevelObjects/VQPlayerSpawnPlatformTemplate.h"
#include "LevelObjects/VQRescuePersonTemplate.h"
#include "ProceduralMeshComponent.h"
#include "VQTestText.h"
#include "VQTestWorld.h"
#include "VQWallsTestItems.h"

namespace
{
// Pulls the positions out of the vertices, so that a whole strip can be compared with one array in
// one expectation.
TArray<FVector> Positions(const FProcMeshSection& Section)
{
    TArray<FVector> Result;
    for (const FProcMeshVertex& Vertex : Section.ProcVertexBuffer)
    {
        Result.Add(Vertex.Position);
    }
    return Result;
}

// Also stops at the end of the buffer, so a strip that is too short gives a shorter array and a
// failed comparison, not a read out of range.
TArray<int32> Indices(const FProcMeshSection& Section, int32 First, int32 Count)
{
    TArray<int32> Result;
    for (int32 Index = First; Index < First + Count && Index < Section.ProcIndexBuffer.Num(); ++Index)
    {
        Result.Add(Section.ProcIndexBuffer[Index]);
    }
    return Result;
}

TArray<FVector2D> UVs(const FProcMeshSection& Section)
{
    TArray<FVector2D> Result;
    for (const FProcMeshVertex& Vertex : Section.ProcVertexBuffer)
    {
        Result.Add(Vertex.UV0);
    }
    return Result;
}
}

class ProceduralWallTest : public FVQTestWorld
{
protected:
    // The spawn is deferred because the construction script reads Segments: they have to be set
    // before FinishSpawning runs it. A plain spawn would construct the wall while the array is
    // still empty.
    AVQWallsTestProceduralWall* SpawnWall(const TArray<FVQWallsTestSegment>& Segments,
                                          const FVector& Location = FVector::ZeroVector)
    {
        AVQWallsTestProceduralWall* Wall =
            World->SpawnActorDeferred<AVQWallsTestProceduralWall>(AVQWallsTestProceduralWall::StaticClass(),
                                                                  FTransform(Location));
        Wall->Segments = Segments;
        Wall->FinishSpawning(FTransform(Location));
        return Wall;
    }

    static const FProcMeshSection& Section(AVQWallsTestProceduralWall* Wall, int32 Index)
    {
        const FProcMeshSection* Found = Wall->GetProceduralMeshComponent()->GetProcMeshSection(Index);
        // An expectation rather than an assertion, since gtest's fatal assertions work only in
        // functions that return void. The test therefore goes on after a missing section.
        EXPECT_NE(Found, nullptr) << Index;
        // Static, so that the reference returned for a missing section stays valid. The caller's
        // checks then fail on an empty section instead of crashing on null.
        static const FProcMeshSection None;
        return Found != nullptr ? *Found : None;
    }
};

TEST_F(ProceduralWallTest, TwoSegmentsMakeTheStripWithItsFacesAndCaps)
{
    AVQWallsTestProceduralWall* Wall = SpawnWall({{0, 0.0f, 0.0f, 200.0f}, {0, 100.0f, 0.0f, 200.0f}});
    EXPECT_EQ(Wall->GetRootComponent(), Wall->GetProceduralMeshComponent());
    EXPECT_EQ(Wall->GetProceduralMeshComponent()->GetName(), FString(TEXT("ProceduralMeshComponent")));
    ASSERT_EQ(Wall->GetProceduralMeshComponent()->GetNumSections(), 1);
    const FProcMeshSection& Strip = Section(Wall, 0);

    // A segment gives four corners in the order front low, front high, back high, back low, with
    // the front at y = 175 and the back at y = -175. The first segment has the numbers 0 to 3 and
    // the second 4 to 7, and the index list below builds on this order.
    EXPECT_EQ(Positions(Strip), (TArray<FVector>{FVector(0, 175, 0), FVector(0, 175, 200), FVector(0, -175, 200),
                                                 FVector(0, -175, 0), FVector(100, 175, 0), FVector(100, 175, 200),
                                                 FVector(100, -175, 200), FVector(100, -175, 0)}));
    // Four faces and two caps of two triangles each make 6 x 6 = 36 indices. The order within a
    // triangle decides which side is visible, so the exact sequence is compared and not just the
    // count.
    EXPECT_EQ(Strip.ProcIndexBuffer, (TArray<int32>{
                                         4, 5, 0, 5, 1, 0, // front
                                         2, 6, 3, 6, 7, 3, // back
                                         1, 5, 2, 5, 6, 2, // top
                                         3, 7, 0, 7, 4, 0, // bottom
                                         0, 1, 3, 1, 2, 3, // first cap
                                         7, 6, 4, 6, 5, 4, // last cap, the other way round
                                     }));
    EXPECT_TRUE(Strip.bEnableCollision);
    // Defaults filled in by the component.
    EXPECT_EQ(Strip.ProcVertexBuffer[0].Normal, FVector(0.0f, 0.0f, 1.0f));
    // The segments are forgotten once built.
    EXPECT_EQ(Wall->NumGatheredSections(), 0);
}

TEST_F(ProceduralWallTest, EachSegmentAddsFourVerticesAndEachJoinTwentyFourIndices)
{
    struct FCase
    {
        int32 Segments;
        int32 Indices;
    };
    // The two caps take 12 indices whatever the length, and each further segment adds a join of
    // four faces with 24: 12, then 12 + 24 = 36, then 12 + 48 = 60.
    for (const FCase& Case : {FCase{1, 12}, FCase{2, 36}, FCase{3, 60}})
    {
        SCOPED_TRACE(Case.Segments);
        TArray<FVQWallsTestSegment> Segments;
        for (int32 Index = 0; Index < Case.Segments; ++Index)
        {
            Segments.Add({0, 100.0f * Index, 0.0f, 50.0f});
        }
        // The reference points into the wall's mesh component, which stays alive because the world
        // holds the spawned wall.
        const FProcMeshSection& Strip = Section(SpawnWall(Segments), 0);
        EXPECT_EQ(Strip.ProcVertexBuffer.Num(), 4 * Case.Segments);
        EXPECT_EQ(Strip.ProcIndexBuffer.Num(), Case.Indices);
    }
    // One segment: the same quad twice, once each way round.
    EXPECT_EQ(Section(SpawnWall({{0, 0.0f, 0.0f, 50.0f}}), 0).ProcIndexBuffer,
              (TArray<int32>{0, 1, 3, 1, 2, 3, 3, 2, 0, 2, 1, 0}));
}

// Coordinates are x and z times 0.01, so 100 units make one repeat of the texture: x = 250 gives
// 2.5 and z = 100 gives 1. Corners 2 and 3 take the low value and then the high one, although
// their positions run high and then low.
TEST_F(ProceduralWallTest, TextureCoordinatesArePlanarWithTheBackPairLowThenHigh)
{
    const FProcMeshSection& Strip = Section(SpawnWall({{0, 250.0f, 0.0f, 100.0f}, {0, 300.0f, -50.0f, 20.0f}}), 0);
    const float Scale = 0.01f;
    // Multiplied out here rather than written as 3.0 and -0.5, because the arrays are compared
    // exactly and the rounding has to match.
    const FVector2D Low(Scale * 300.0f, Scale * -50.0f);
    const FVector2D High(Scale * 300.0f, Scale * 20.0f);
    EXPECT_EQ(UVs(Strip), (TArray<FVector2D>{FVector2D(2.5f, 0.0f), FVector2D(2.5f, 1.0f), FVector2D(2.5f, 0.0f),
                                             FVector2D(2.5f, 1.0f), Low, High, Low, High}));
}

TEST_F(ProceduralWallTest, SectionsFilledAlternatelyFormSeparateStrips)
{
    // Sections 1 and 5 take turns on purpose: a builder that joined a segment to the one added
    // just before it, whatever its section, would connect the two strips.
    AVQWallsTestProceduralWall* Wall = SpawnWall({{1, 0.0f, 0.0f, 10.0f},
                                                  {5, 0.0f, 100.0f, 110.0f},
                                                  {1, 50.0f, 0.0f, 10.0f},
                                                  {5, -50.0f, 100.0f, 110.0f},
                                                  {1, 80.0f, 0.0f, 10.0f}});
    // The count is the highest section number plus one. The unused numbers below 5 exist as empty
    // sections, as the last check shows for section 0.
    ASSERT_EQ(Wall->GetProceduralMeshComponent()->GetNumSections(), 6);
    const FProcMeshSection& First = Section(Wall, 1);
    const FProcMeshSection& Second = Section(Wall, 5);
    EXPECT_EQ(First.ProcVertexBuffer.Num(), 12);
    EXPECT_EQ(First.ProcIndexBuffer.Num(), 60);
    EXPECT_EQ(Second.ProcVertexBuffer.Num(), 8);
    EXPECT_EQ(Second.ProcIndexBuffer.Num(), 36);
    // Each strip joins only its own segments: section 5's second segment (x = -50) joins its first.
    EXPECT_EQ(Second.ProcVertexBuffer[4].Position, FVector(-50.0f, 175.0f, 100.0f));
    EXPECT_EQ(Indices(Second, 0, 6), (TArray<int32>{4, 5, 0, 5, 1, 0}));
    // The second join starts after the 24 indices of the first. It is the same pattern moved on by
    // one segment, so 4, 5, 0 becomes 8, 9, 4.
    EXPECT_EQ(Indices(First, 24, 6), (TArray<int32>{8, 9, 4, 9, 5, 4}));
    EXPECT_EQ(Section(Wall, 0).ProcVertexBuffer.Num(), 0);
}

TEST_F(ProceduralWallTest, AConstructionWithoutSegmentsKeepsTheMeshAndOneWithSegmentsReplacesOnlyItsSections)
{
    AVQWallsTestProceduralWall* Wall =
        SpawnWall({{0, 0.0f, 0.0f, 200.0f}, {0, 100.0f, 0.0f, 200.0f}, {1, 0.0f, 300.0f, 400.0f}});
    Wall->Segments.Empty();
    // Runs OnConstruction again with no segments to add. The mesh from the first run has to
    // survive this with two segments in section 0 (36 indices) and one in section 1 (12 indices).
    Wall->RerunConstructionScripts();
    EXPECT_EQ(Section(Wall, 0).ProcIndexBuffer.Num(), 36);
    EXPECT_EQ(Section(Wall, 1).ProcIndexBuffer.Num(), 12);

    // Every construction starts again from nothing: section 1 is rebuilt from this run's segments alone.
    Wall->Segments = {{1, 0.0f, 300.0f, 400.0f}, {1, 10.0f, 300.0f, 400.0f}, {1, 20.0f, 300.0f, 400.0f}};
    Wall->RerunConstructionScripts();
    EXPECT_EQ(Section(Wall, 0).ProcIndexBuffer.Num(), 36);
    // Three segments give 12 vertices and 60 indices. Had the segment from the first run been
    // kept, there would be four, with 16 vertices and 84 indices.
    EXPECT_EQ(Section(Wall, 1).ProcVertexBuffer.Num(), 12);
    EXPECT_EQ(Section(Wall, 1).ProcIndexBuffer.Num(), 60);
}

TEST_F(ProceduralWallTest, TheWallIsCentredInDepthAndStopsABallFallingOnIt)
{
    AVQWallsTestProceduralWall* Wall = World->SpawnActorDeferred<AVQWallsTestProceduralWall>(
        AVQWallsTestProceduralWall::StaticClass(), FTransform(FVector(1000.0f, 0.0f, 0.0f)));
    // A floor with a dent, a join at equal x and one running backwards: none of it may trouble the physics.
    Wall->Segments = {{0, -500.0f, -100.0f, 0.0f}, {0, -100.0f, -100.0f, 0.0f}, {0, -100.0f, -100.0f, -50.0f},
                      {0, 0.0f, -100.0f, -50.0f},  {0, -0.01f, -100.0f, 0.0f}, {0, 500.0f, -100.0f, 0.0f}};
    Wall->FinishSpawning(FTransform(FVector(1000.0f, 0.0f, 0.0f)));
    // The bounds are in world space, so they include the wall's place at x = 1000: -500 to 500
    // becomes 500 to 1500. In depth they run from -175 to 175 around the actor.
    const FBox Box = Wall->GetProceduralMeshComponent()->Bounds.GetBox();
    EXPECT_EQ(Box.Min, FVector(500.0f, -175.0f, -100.0f));
    EXPECT_EQ(Box.Max, FVector(1500.0f, 175.0f, 0.0f));

    // In the wall's own coordinates the ball is at x = -200, over the first stretch from -500 to
    // -100, where the top is flat at z = 0.
    AActor* Ball = World->SpawnActor<AActor>(AActor::StaticClass(), FVector(800.0f, 0.0f, 200.0f), FRotator::ZeroRotator);
    USphereComponent* Sphere = NewObject<USphereComponent>(Ball, TEXT("Sphere"));
    Sphere->SetSphereRadius(20.0f);
    Ball->SetRootComponent(Sphere);
    // A plain actor has no root component and so no place of its own. The location has to be given
    // again once the sphere is its root, or the ball would start at the origin.
    Sphere->SetWorldLocation(FVector(800.0f, 0.0f, 200.0f));
    Sphere->SetSimulatePhysics(true);
    // Registered last, so that the physics body is created with the radius, place and simulation
    // already set.
    Sphere->RegisterComponent();
    // Two seconds of game time. The ball falls 180 units before it touches, which takes about 0.6
    // s under the engine's usual gravity, so the rest is left for it to settle.
    for (int32 Frame = 0; Frame < 120; ++Frame)
    {
        World->Tick(LEVELTICK_All, 1.0f / 60.0f);
    }
    // A ball at rest has its centre one radius, 20, above the surface. A wall without working
    // collision would let it fall far below this.
    EXPECT_NEAR(Ball->GetActorLocation().Z, 20.0f, 2.0f);
}

TEST(LevelObjectDefaults, WallsReplicateWithoutTickingAndSceneryTicks)
{
    // The checks read the class default objects, so they need no world and no spawned actor.
    const AActor* Wall = GetDefault<AVQObstacleTemplate>();
    EXPECT_TRUE(Wall->GetIsReplicated());
    EXPECT_FALSE(Wall->PrimaryActorTick.bCanEverTick);
    EXPECT_TRUE(Wall->IsA(AVQWallTemplate::StaticClass()));
    EXPECT_TRUE(GetDefault<AVQProceduralWallTemplate>()->IsA(AVQWallTemplate::StaticClass()));
    EXPECT_TRUE(GetDefault<AVQDoorTemplate>()->IsA(AVQWallTemplate::StaticClass()));

    const AActor* Symbol = GetDefault<AVQHoloSymbol>();
    const AActor* Person = GetDefault<AVQRescuePersonTemplate>();
    const AActor* Background = GetDefault<AVQBackgroundTemplate>();
    EXPECT_TRUE(Symbol->GetIsReplicated() && Symbol->PrimaryActorTick.bCanEverTick);
    EXPECT_TRUE(Person->GetIsReplicated() && Person->PrimaryActorTick.bCanEverTick);
    EXPECT_TRUE(Background->PrimaryActorTick.bCanEverTick);
    // The background is the exception among the level objects here: it is scenery and does not
    // offer the editor interface that the placed objects in the next test must have.
    EXPECT_FALSE(Background->GetClass()->ImplementsInterface(UVQEditorAccessibleItemInterface::StaticClass()));
    EXPECT_EQ(GetDefault<UVQDoorKeyColorMapping>()->GetMappingColor(), FLinearColor(1.0f, 1.0f, 1.0f, 1.0f));
}

// What the server decides about placed objects reaches the clients only through replication: every placed object
// replicates; walls (doors included) never tick, the other kinds do.
TEST(LevelObjectDefaults, EveryPlacedObjectReplicatesAndTheKindsThatActTick)
{
    // A new kind of placed object is covered once it has a row here; bTicks is the one thing the
    // kinds differ in, and the other checks are the same for all rows.
    const struct
    {
        UClass* Class;
        bool bTicks;
    } Cases[] = {
        {AVQPlatformTemplate::StaticClass(), true},
        {AVQPlayerSpawnPlatformTemplate::StaticClass(), true},
        {AVQFuelPlatformTemplate::StaticClass(), true},
        {AVQCargoSourcePlatformTemplate::StaticClass(), true},
        {AVQCargoDestinationPlatformTemplate::StaticClass(), true},
        {AVQPickupTemplate::StaticClass(), true},
        {AVQPickup_DoorKey::StaticClass(), true},
        {AVQPickup_FuelExtension::StaticClass(), true},
        {AVQPickup_TimeExtension::StaticClass(), true},
        {AVQMapBoundaries::StaticClass(), true},
        {AVQMapExitTemplate::StaticClass(), true},
        {AVQWallTemplate::StaticClass(), false},
        {AVQDoorTemplate::StaticClass(), false},
        {AVQProceduralWallTemplate::StaticClass(), false},
    };
    for (const auto& Case : Cases)
    {
        // Names the class in the message of a failed check, which would otherwise not tell which
        // row it came from.
        SCOPED_TRACE(U8(Case.Class->GetName()));
        const AActor* Defaults = Case.Class->GetDefaultObject<AActor>();
        EXPECT_TRUE(Defaults->GetIsReplicated());
        EXPECT_EQ(Defaults->PrimaryActorTick.bCanEverTick, Case.bTicks);
        EXPECT_TRUE(Case.Class->ImplementsInterface(UVQEditorAccessibleItemInterface::StaticClass()));
    }
    // An exit as it comes from the class asks for no cargo and is not marked as activated
    // explicitly, so a level has to set either one itself.
    EXPECT_EQ(GetDefault<AVQMapExitTemplate>()->GetCargoNeededForActivation(), 0);
    EXPECT_FALSE(GetDefault<AVQMapExitTemplate>()->IsExitActivatedExplicitly());
}
