// Destructibles: radius damage breaks the mesh into chunk bodies that carry on the body's motion.

#include "Components/DestructibleComponent.h"
#include "Engine/DestructibleMesh.h"
#include "PhysicsEngine/DestructibleActor.h"
#include "PhysicsTestFixture.h"

// MakeMesh builds the two chunks and SpawnMoving a body with known linear and angular velocity, so
// the motion that chunks take over can be worked out by hand.
class Destructible : public FPhysicsTest
{
protected:
    // Two chunks with a gap between them: X in [-100, -10] and [10, 100], 100 cm tall and deep.
    UDestructibleMesh* MakeMesh(float DamageThreshold)
    {
        UDestructibleMesh* Mesh = NewObject<UDestructibleMesh>();
        Mesh->Shape.BoxExtent = FVector(100.0f, 50.0f, 50.0f);
        Mesh->DamageThreshold = DamageThreshold;
        // The order fixes the chunk indices: 0 lies on the negative X side and 1 on the positive,
        // and the velocity checks count on that.
        for (const float Sign : {-1.0f, 1.0f})
        {
            FMeshConvexPiece& Piece = Mesh->FractureChunks.Emplace_GetRef();
            for (int32 Corner = 0; Corner < 8; ++Corner)
            {
                // The three low bits of Corner pick X, Y and Z. Corner 5 (binary 101) with Sign -1
                // gives (-100, -50, 50). The centre of each chunk ends up at X = -55 or 55.
                Piece.Vertices.Add(FVector(Sign * ((Corner & 1) ? 100.0f : 10.0f), (Corner & 2) ? 50.0f : -50.0f,
                                           (Corner & 4) ? 50.0f : -50.0f));
            }
        }
        return Mesh;
    }

    UDestructibleComponent* SpawnMoving(UDestructibleMesh* Mesh)
    {
        ADestructibleActor* Actor = World->SpawnActor<ADestructibleActor>(
            ADestructibleActor::StaticClass(), FVector(0.0f, 0.0f, 500.0f), FRotator::ZeroRotator);
        UDestructibleComponent* Component = Actor->GetDestructibleComponent();
        Component->SetCollisionProfileName(UCollisionProfile::BlockAll_ProfileName);
        Component->SetDestructibleMesh(Mesh);
        Component->SetSimulatePhysics(true);
        // Without gravity and damping the body keeps exactly the velocities set below, and so do
        // the expected values.
        Component->SetEnableGravity(false);
        Component->SetLinearDamping(0.0f);
        Component->SetPhysicsLinearVelocity(FVector(300.0f, 0.0f, 0.0f));
        Component->SetPhysicsAngularVelocity(FVector(0.0f, -90.0f, 0.0f));
        return Component;
    }
};

TEST_F(Destructible, RadiusDamageBreaksIntoChunksWithTheBodysMotionAndARadialImpulse)
{
    UDestructibleComponent* Component = SpawnMoving(MakeMesh(1.0f));
    // The origin is the body's centre, so the two chunks are pushed in opposite directions along
    // X. Damage of 1000 is far above the threshold of 1.
    Component->ApplyRadiusDamage(1000.0f, Component->GetComponentLocation(), 1000.0f, 1000.0f, false);

    ASSERT_TRUE(Component->IsFractured());
    ASSERT_EQ(Component->GetChunks().Num(), 2);
    // The whole body has to leave the simulation, or it would share its space with the chunks and
    // collide with them.
    EXPECT_FALSE(Component->IsSimulatingPhysics());
    EXPECT_FALSE(Component->IsCollisionEnabled());
    for (const UDestructibleChunkComponent* Chunk : Component->GetChunks())
    {
        EXPECT_TRUE(Chunk->IsSimulatingPhysics());
        EXPECT_EQ(Chunk->GetOwner(), Component->GetOwner());
        EXPECT_EQ(Chunk->GetCollisionProfileName(), UCollisionProfile::BlockAll_ProfileName);
        EXPECT_VECTOR_NEAR(Chunk->GetPhysicsAngularVelocity(), FVector(0.0f, -90.0f, 0.0f), 1e-3f);
    }
    // The body's velocity at each chunk's centre: 300 along X plus the turn (55 cm * pi/2 rad/s).
    const float Turn = 55.0f * PI / 2.0f;
    // The velocity of a point is the angular velocity crossed with its offset. With -90 degrees
    // per second about Y, the chunk at X = 55 moves up at about 86.4 cm/s and the one at X = -55
    // down at the same speed.
    EXPECT_VECTOR_NEAR(Component->GetChunks()[0]->GetPhysicsLinearVelocity(), FVector(300.0f, 0.0f, -Turn), 0.1f);
    EXPECT_VECTOR_NEAR(Component->GetChunks()[1]->GetPhysicsLinearVelocity(), FVector(300.0f, 0.0f, Turn), 0.1f);

    // The impulse shows only after a physics step; the checks above therefore see the inherited
    // motion alone.
    TickFrames(1);
    // Then pushed away from the origin: 1000 * (1 - 55/1000) cm/s.
    const float Push = 1000.0f * (1.0f - 55.0f / 1000.0f);
    // Push is 945, a change of speed that does not depend on the chunk's mass: X becomes -645 for
    // this chunk and 1245 for the other.
    EXPECT_VECTOR_NEAR(Component->GetChunks()[0]->GetPhysicsLinearVelocity(), FVector(300.0f - Push, 0.0f, -Turn),
                       1.0f);
    EXPECT_VECTOR_NEAR(Component->GetChunks()[1]->GetPhysicsLinearVelocity(), FVector(300.0f + Push, 0.0f, Turn),
                       1.0f);
}

TEST_F(Destructible, DamageBelowTheThresholdLeavesItWholeUntilItAddsUp)
{
    UDestructibleComponent* Component = SpawnMoving(MakeMesh(100.0f));
    // The last argument asks for full damage without falloff, so exactly 60 counts. That is below
    // 100, and the second hit brings the sum to 120.
    Component->ApplyRadiusDamage(60.0f, Component->GetComponentLocation(), 1000.0f, 1000.0f, true);
    EXPECT_FALSE(Component->IsFractured());
    EXPECT_TRUE(Component->IsSimulatingPhysics());
    Component->ApplyRadiusDamage(60.0f, Component->GetComponentLocation(), 1000.0f, 1000.0f, true);
    EXPECT_TRUE(Component->IsFractured());
    EXPECT_FLOAT_EQ(Component->GetDamageTaken(), 120.0f);
}

TEST_F(Destructible, MeshWithoutChunksBreaksIntoTheQuartersOfItsBox)
{
    UDestructibleMesh* Mesh = NewObject<UDestructibleMesh>();
    Mesh->Shape.BoxExtent = FVector(100.0f, 50.0f, 60.0f);
    // No chunks are set, so the pieces are made from the box: X and Z are halved and Y stays
    // whole, which turns extents of 100, 50 and 60 into 50, 50 and 30.
    const TArray<FMeshConvexPiece> Pieces = Mesh->GetChunkPieces();
    ASSERT_EQ(Pieces.Num(), 4);
    // Starts as an empty box, so the sum holds the pieces' bounds and nothing else.
    FBox Covered(ForceInit);
    for (const FMeshConvexPiece& Piece : Pieces)
    {
        const FBox PieceBox(Piece.Vertices.GetData(), Piece.Vertices.Num());
        EXPECT_VECTOR_NEAR(PieceBox.GetExtent(), FVector(50.0f, 50.0f, 30.0f), 1e-4f);
        Covered += PieceBox;
    }
    EXPECT_VECTOR_NEAR(Covered.Min, FVector(-100.0f, -50.0f, -60.0f), 1e-4f);
    EXPECT_VECTOR_NEAR(Covered.Max, FVector(100.0f, 50.0f, 60.0f), 1e-4f);
}
