// Destructible meshes, components and actors.

#include "Components/DestructibleComponent.h"
#include "Engine/DestructibleMesh.h"
#include "PhysicsEngine/CollisionGeometry.h"
#include "PhysicsEngine/DestructibleActor.h"

// ---- Mesh ----

UDestructibleMesh::UDestructibleMesh() = default;

UDestructibleMesh::UDestructibleMesh(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
}

// Picks the first source that has pieces: authored fracture chunks, then the shape's convex
// pieces, then a box cut in four. Callers get a copy, so changing it leaves the mesh alone.
TArray<FMeshConvexPiece> UDestructibleMesh::GetChunkPieces() const
{
    if (FractureChunks.Num() > 0)
    {
        return FractureChunks;
    }
    if (Shape.ConvexPieces.Num() > 0)
    {
        return Shape.ConvexPieces;
    }
    // The box's four quarters in X-Z, full depth in Y.
    TArray<FMeshConvexPiece> Quarters;
    const FBox Box = Shape.GetLocalBox();
    const FVector Center = Box.GetCenter();
    for (int32 Quarter = 0; Quarter < 4; ++Quarter)
    {
        // Bit 0 of Quarter picks the X half and bit 1 the Z half. For a box from -10 to 10 on both
        // axes, quarter 1 spans X 0 to 10 and Z -10 to 0.
        const float MinX = (Quarter & 1) ? Center.X : Box.Min.X;
        const float MaxX = (Quarter & 1) ? Box.Max.X : Center.X;
        const float MinZ = (Quarter & 2) ? Center.Z : Box.Min.Z;
        const float MaxZ = (Quarter & 2) ? Box.Max.Z : Center.Z;
        FMeshConvexPiece& Piece = Quarters.Emplace_GetRef();
        for (int32 Corner = 0; Corner < 8; ++Corner)
        {
            // The three bits of Corner choose X, Y and Z, so eight passes yield each corner once.
            Piece.Vertices.Add(FVector((Corner & 1) ? MaxX : MinX, (Corner & 2) ? Box.Max.Y : Box.Min.Y,
                                       (Corner & 4) ? MaxZ : MinZ));
        }
    }
    return Quarters;
}

// ---- Chunk ----

void UDestructibleChunkComponent::GetCollisionGeometry(const FTransform& WorldTransform,
                                                       FCollisionGeometry& OutGeometry) const
{
    OutGeometry.AddConvex(WorldTransform, Piece.Vertices);
}

FBoxSphereBounds UDestructibleChunkComponent::CalcBounds(const FTransform& LocalToWorld) const
{
    // A box built from no points has no usable extent, so an empty piece takes the base class
    // bounds.
    if (Piece.Vertices.Num() == 0)
    {
        return Super::CalcBounds(LocalToWorld);
    }
    return FBoxSphereBounds(FBox(Piece.Vertices.GetData(), Piece.Vertices.Num())).TransformBy(LocalToWorld);
}

// ---- Component ----

UDestructibleComponent::UDestructibleComponent() = default;

UDestructibleComponent::UDestructibleComponent(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

// The mesh lives in the inherited skeletal mesh slot; GetDestructibleMesh casts it back and so
// gives null when the slot holds another kind.
void UDestructibleComponent::SetDestructibleMesh(UDestructibleMesh* NewMesh)
{
    SetSkeletalMesh(NewMesh);
}

UDestructibleMesh* UDestructibleComponent::GetDestructibleMesh() const
{
    return Cast<UDestructibleMesh>(SkeletalMesh);
}

// HurtOrigin and DamageRadius shape only the push on the chunks; the damage itself is added whole,
// whatever the distance.
void UDestructibleComponent::ApplyRadiusDamage(float BaseDamage, const FVector& HurtOrigin, float DamageRadius,
                                               float ImpulseStrength, bool bFullDamage)
{
    const UDestructibleMesh* Mesh = GetDestructibleMesh();
    if (Mesh == nullptr || !IsRegistered())
    {
        return;
    }
    // Damage adds up over calls and negative amounts count as zero. With a threshold of 100, two
    // hits of 60 give 60, then 120, and the second one fractures.
    DamageTaken += FMath::Max(BaseDamage, 0.0f);
    if (!IsFractured() && DamageTaken >= Mesh->DamageThreshold)
    {
        Fracture();
    }
    const ERadialImpulseFalloff Falloff = bFullDamage ? RIF_Constant : RIF_Linear;
    // Chunks made by the call above are pushed by the same blast; before a fracture the list is
    // empty and nothing moves.
    for (UDestructibleChunkComponent* Chunk : Chunks)
    {
        Chunk->AddRadialImpulse(HurtOrigin, DamageRadius, ImpulseStrength, Falloff, true);
    }
}

// Replaces the intact body with one simulated chunk per piece. It needs a destructible mesh to be
// set, which ApplyRadiusDamage has checked; without an owner to hold the chunks it does nothing.
void UDestructibleComponent::Fracture()
{
    const UDestructibleMesh* Mesh = GetDestructibleMesh();
    AActor* Owner = GetOwner();
    if (Owner == nullptr)
    {
        return;
    }
    const FTransform Transform = GetComponentTransform();
    // Motion is read from the intact body, so simulation may be turned off only after the loop.
    const FVector AngularVelocity = GetPhysicsAngularVelocity();
    const bool bSimulating = IsSimulatingPhysics();
    for (const FMeshConvexPiece& Piece : Mesh->GetChunkPieces())
    {
        UDestructibleChunkComponent* Chunk = NewObject<UDestructibleChunkComponent>(Owner);
        Chunk->Piece = Piece;
        // Not attached: each chunk is a body of its own where the piece is now.
        Chunk->SetRelativeTransform(Transform);
        // The collision and physics settings are copied before registration, so the chunk's body
        // starts out with them.
        Chunk->SetCollisionProfileName(GetCollisionProfileName());
        Chunk->SetCollisionEnabled(GetCollisionEnabled());
        Chunk->SetCollisionObjectType(GetCollisionObjectType());
        Chunk->SetCollisionResponseToChannels(GetCollisionResponseToChannels());
        Chunk->SetEnableGravity(IsGravityEnabled());
        Chunk->SetSimulatePhysics(true);
        Chunk->RegisterComponent();
        if (bSimulating)
        {
            // Velocities can be set only once registration has made a body. Taking the velocity at
            // the chunk's own centre passes on the spin: pieces far from the axis leave faster.
            const FVector Centre = Chunk->Bounds.Origin;
            Chunk->SetPhysicsLinearVelocity(GetPhysicsLinearVelocityAtPoint(Centre));
            Chunk->SetPhysicsAngularVelocity(AngularVelocity);
        }
        Chunks.Add(Chunk);
    }
    // The intact shape leaves the world.
    SetSimulatePhysics(false);
    SetCollisionEnabled(ECollisionEnabled::NoCollision);
    SetVisibility(false);
}

// ---- Actor ----

ADestructibleActor::ADestructibleActor()
{
    DestructibleComponent = CreateDefaultSubobject<UDestructibleComponent>(TEXT("DestructibleComponent"));
    SetRootComponent(DestructibleComponent);
}

ADestructibleActor::ADestructibleActor(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
    DestructibleComponent = CreateDefaultSubobject<UDestructibleComponent>(TEXT("DestructibleComponent"));
    SetRootComponent(DestructibleComponent);
}
