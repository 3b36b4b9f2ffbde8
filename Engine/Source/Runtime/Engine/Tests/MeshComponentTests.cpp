// Mesh components: bounds from the mesh's shape, sockets that place attached children, collision defaults.

#include "Components/SkeletalMeshComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/StaticMesh.h"
#include "ComponentTestWorld.h"

namespace
{
// The tests fill a mesh's Shape by hand with a box, convex pieces or sockets, give the mesh to a
// component and compare the resulting bounds, socket transforms and child positions with worked
// numbers. Muzzle names the socket in both static mesh socket tests, and two different meshes use
// it so that a child attached by name can pass from one to the other.
const FName Muzzle(TEXT("Muzzle"));

// Location and rotation are relative to the mesh, so the component's transform still has to be
// applied to get a world position.
FMeshSocket MakeSocket(FName Name, const FVector& Location, const FRotator& Rotation)
{
    FMeshSocket Socket;
    Socket.SocketName = Name;
    Socket.RelativeLocation = Location;
    Socket.RelativeRotation = Rotation;
    return Socket;
}
}

using MeshComponentTest = FComponentTestWorld;

TEST_F(MeshComponentTest, BoundsComeFromTheConvexPiecesOrTheBox)
{
    UStaticMesh* Mesh = NewObject<UStaticMesh>();
    // BoxExtent holds half sizes. The three axes differ so that a swapped axis shows in the
    // result.
    Mesh->Shape.BoxExtent = FVector(10.0f, 20.0f, 30.0f);
    UStaticMeshComponent* Component = AddComponent<UStaticMeshComponent>();
    // With no mesh set the extent is exactly zero, hence the zero tolerance.
    EXPECT_VECTOR_NEAR(Component->Bounds.BoxExtent, FVector::ZeroVector, 0.0f);

    Component->SetStaticMesh(Mesh);
    Component->SetWorldTransform(FTransform(FRotator(0.0f, 90.0f, 0.0f), FVector(0.0f, 0.0f, 5.0f), FVector(2.0f)));
    EXPECT_VECTOR_NEAR(Component->Bounds.Origin, FVector(0.0f, 0.0f, 5.0f), 1e-3f);
    // Scale 2 turns (10, 20, 30) into (20, 40, 60), and the yaw of 90 degrees then swaps X and Y
    // to (40, 20, 60).
    EXPECT_VECTOR_NEAR(Component->Bounds.BoxExtent, FVector(40.0f, 20.0f, 60.0f), 1e-3f);

    // An off-centre convex piece: the box around its points, moved by the transform.
    FMeshConvexPiece Piece;
    // The points span X 0 to 10, Y -4 to 4 and Z 0 to 2, which gives centre (5, 0, 1) and half
    // size (5, 4, 1). BoxExtent is still set, but the convex piece takes precedence.
    Piece.Vertices = {FVector(0.0f, 0.0f, 0.0f), FVector(10.0f, 4.0f, 2.0f), FVector(6.0f, -4.0f, 0.0f)};
    Mesh->Shape.ConvexPieces.Add(Piece);
    // The shape was edited in place, without a new SetStaticMesh. This transform also replaces the
    // earlier rotation and scale, so only the shift of 100 is added: 5 + 100 = 105 in X.
    Component->SetWorldTransform(FTransform(FVector(100.0f, 0.0f, 0.0f)));
    EXPECT_VECTOR_NEAR(Component->Bounds.Origin, FVector(105.0f, 0.0f, 1.0f), 1e-3f);
    EXPECT_VECTOR_NEAR(Component->Bounds.BoxExtent, FVector(5.0f, 4.0f, 1.0f), 1e-3f);
}

TEST_F(MeshComponentTest, SocketsGiveTransformsInEachSpace)
{
    UStaticMesh* Mesh = NewObject<UStaticMesh>();
    Mesh->Shape.Sockets.Add(MakeSocket(Muzzle, FVector(50.0f, 0.0f, 0.0f), FRotator(0.0f, 0.0f, 0.0f)));
    AActor* Actor = SpawnActor(FTransform(FVector(0.0f, 0.0f, 100.0f)));
    UStaticMeshComponent* Component = AddComponent<UStaticMeshComponent>(Actor);
    Component->SetStaticMesh(Mesh);
    // Three levels now stack up: the actor at Z 100, the component at X 10 with a yaw of 90
    // degrees, and the socket at X 50.
    Component->SetRelativeTransform(FTransform(FRotator(0.0f, 90.0f, 0.0f), FVector(10.0f, 0.0f, 0.0f)));

    EXPECT_TRUE(Component->DoesSocketExist(Muzzle));
    // Socket names are FNames, so case does not matter.
    EXPECT_TRUE(Component->DoesSocketExist(TEXT("muzzle")));
    EXPECT_FALSE(Component->DoesSocketExist(TEXT("Barrel")));
    TArray<FName> Names;
    Component->GetAllSocketNames(Names);
    EXPECT_EQ(Names.Num(), 1);

    EXPECT_VECTOR_NEAR(Component->GetSocketTransform(Muzzle, RTS_Component).GetLocation(),
                       FVector(50.0f, 0.0f, 0.0f), 1e-3f);
    // The yaw turns (50, 0, 0) into (0, 50, 0) and the component's offset adds 10 in X. The
    // actor's own height is left out in this space and appears only in the world location below.
    EXPECT_VECTOR_NEAR(Component->GetSocketTransform(Muzzle, RTS_Actor).GetLocation(), FVector(10.0f, 50.0f, 0.0f),
                       1e-3f);
    EXPECT_VECTOR_NEAR(Component->GetSocketLocation(Muzzle), FVector(10.0f, 50.0f, 100.0f), 1e-3f);
    // The socket has no rotation of its own, so the yaw is the component's.
    EXPECT_NEAR(Component->GetSocketRotation(Muzzle).Yaw, 90.0f, 1e-3f);
    // A name that is no socket gives the component's own transform.
    EXPECT_VECTOR_NEAR(Component->GetSocketLocation(TEXT("Barrel")), Component->GetComponentLocation(), 1e-3f);
}

TEST_F(MeshComponentTest, ChildrenOnASocketFollowTheSocketAndTheMesh)
{
    UStaticMesh* Mesh = NewObject<UStaticMesh>();
    Mesh->Shape.Sockets.Add(MakeSocket(Muzzle, FVector(50.0f, 0.0f, 0.0f), FRotator(0.0f, 0.0f, 0.0f)));
    AActor* Actor = SpawnActor();
    UStaticMeshComponent* Component = AddComponent<UStaticMeshComponent>(Actor);
    Component->SetStaticMesh(Mesh);

    USceneComponent* Child = NewObject<USceneComponent>(Actor);
    Child->RegisterComponent();
    // Snapping clears the child's own offset, so its world location is exactly that of the socket.
    ASSERT_TRUE(Child->AttachToComponent(Component, FAttachmentTransformRules::SnapToTargetIncludingScale, Muzzle));
    EXPECT_VECTOR_NEAR(Child->GetComponentLocation(), FVector(50.0f, 0.0f, 0.0f), 1e-3f);

    Actor->SetActorRotation(FRotator(0.0f, 90.0f, 0.0f));
    // Only the actor was turned: the socket's (50, 0, 0) becomes (0, 50, 0) and the child goes
    // with it.
    EXPECT_VECTOR_NEAR(Child->GetComponentLocation(), FVector(0.0f, 50.0f, 0.0f), 1e-3f);

    // A new mesh with the socket elsewhere moves the child at once.
    UStaticMesh* Longer = NewObject<UStaticMesh>();
    Longer->Shape.Sockets.Add(MakeSocket(Muzzle, FVector(80.0f, 0.0f, 0.0f), FRotator(0.0f, 0.0f, 0.0f)));
    // The attachment goes by socket name, so the child finds Muzzle on the new mesh. The actor's
    // yaw still applies, which puts the 80 units along Y.
    Component->SetStaticMesh(Longer);
    EXPECT_VECTOR_NEAR(Child->GetComponentLocation(), FVector(0.0f, 80.0f, 0.0f), 1e-3f);
}

TEST_F(MeshComponentTest, SkeletalMeshStandsInAsItsShapeSocketsAndMaterials)
{
    USkeletalMesh* Mesh = NewObject<USkeletalMesh>();
    Mesh->Shape.BoxExtent = FVector(5.0f);
    Mesh->Shape.Sockets.Add(MakeSocket(TEXT("Foot"), FVector(0.0f, 0.0f, -5.0f), FRotator(0.0f, 0.0f, 0.0f)));
    // A slot with default contents still counts as one material element.
    Mesh->Shape.Materials.AddDefaulted();
    USkeletalMeshComponent* Component = AddComponent<USkeletalMeshComponent>();
    Component->SetSkeletalMesh(Mesh);
    Component->SetWorldLocation(FVector(0.0f, 0.0f, 20.0f));

    EXPECT_EQ(Component->GetSkeletalMeshAsset(), Mesh);
    EXPECT_EQ(Component->GetNumMaterials(), 1);
    EXPECT_VECTOR_NEAR(Component->Bounds.BoxExtent, FVector(5.0f), 1e-4f);
    // The socket lies 5 below the mesh's origin and the component stands at Z 20, so 20 - 5 = 15.
    EXPECT_VECTOR_NEAR(Component->GetSocketLocation(TEXT("Foot")), FVector(0.0f, 0.0f, 15.0f), 1e-4f);
}

TEST_F(MeshComponentTest, SetStaticMeshReportsWhetherTheMeshChanged)
{
    UStaticMesh* Mesh = NewObject<UStaticMesh>();
    UStaticMeshComponent* Component = AddComponent<UStaticMeshComponent>();
    // The profile is read before a mesh is set, so it is the component's own default.
    EXPECT_EQ(Component->GetCollisionProfileName(), FName(TEXT("BlockAll")));
    EXPECT_TRUE(Component->SetStaticMesh(Mesh));
    // False means that nothing changed, not that the call failed: the mesh stays set.
    EXPECT_FALSE(Component->SetStaticMesh(Mesh));
    EXPECT_EQ(Component->GetStaticMesh(), Mesh);
}
