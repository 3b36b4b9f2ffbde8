#pragma once

// UDestructibleComponent: a destructible mesh in the world. Intact, it is one body; radius damage at or above
// the mesh's threshold breaks it into chunk bodies that take the body's velocity and a radial impulse, and
// the intact shape goes out of the world.

#include "CoreMinimal.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/MeshShape.h"
#include "DestructibleComponent.generated.h"

class UDestructibleMesh;

// One chunk of a broken destructible: a simulated convex piece.
UCLASS()
class UDestructibleChunkComponent : public UPrimitiveComponent
{
    GENERATED_BODY()

public:
    UPROPERTY()
    FMeshConvexPiece Piece;

    void GetCollisionGeometry(const FTransform& WorldTransform, FCollisionGeometry& OutGeometry) const override;
    FBoxSphereBounds CalcBounds(const FTransform& LocalToWorld) const override;
};

UCLASS(BlueprintType)
class UDestructibleComponent : public USkeletalMeshComponent
{
    GENERATED_BODY()

public:
    UDestructibleComponent();
    explicit UDestructibleComponent(const FObjectInitializer& ObjectInitializer);

    UFUNCTION(BlueprintCallable)
    void SetDestructibleMesh(UDestructibleMesh* NewMesh);
    UFUNCTION(BlueprintPure)
    UDestructibleMesh* GetDestructibleMesh() const;

    // Damage within DamageRadius of HurtOrigin. Once the damage taken reaches the mesh's threshold the mesh
    // breaks: every chunk becomes a simulated body with this body's velocity at its place (and its angular
    // velocity), then gets a radial impulse of ImpulseStrength from HurtOrigin (as a change of velocity,
    // falling off with distance unless bFullDamage). Chunks already broken off only get the impulse.
    UFUNCTION(BlueprintCallable)
    void ApplyRadiusDamage(float BaseDamage, const FVector& HurtOrigin, float DamageRadius, float ImpulseStrength,
                           bool bFullDamage);

    bool IsFractured() const { return Chunks.Num() > 0; }
    const TArray<UDestructibleChunkComponent*>& GetChunks() const { return Chunks; }
    float GetDamageTaken() const { return DamageTaken; }

private:
    void Fracture();

    UPROPERTY()
    TArray<UDestructibleChunkComponent*> Chunks;

    float DamageTaken = 0.0f;
};
