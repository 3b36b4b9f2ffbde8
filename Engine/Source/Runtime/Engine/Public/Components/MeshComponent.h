#pragma once

// The base of the components that show a mesh asset: the mesh's shape gives the bounds and the sockets, its
// slots the material elements, which the component can override one by one.

#include "CoreMinimal.h"
#include "Components/PrimitiveComponent.h"
#include "MeshComponent.generated.h"

struct FMeshShape;

UCLASS(Abstract)
class UMeshComponent : public UPrimitiveComponent
{
    GENERATED_BODY()

public:
    UMeshComponent();
    explicit UMeshComponent(const FObjectInitializer& ObjectInitializer);

    // One element per material slot of the mesh (none without a mesh). An element shows its override when set,
    // else the mesh's material; SetMaterial outside the elements does nothing.
    int32 GetNumMaterials() const override;
    UMaterialInterface* GetMaterial(int32 ElementIndex) const override;
    void SetMaterial(int32 ElementIndex, UMaterialInterface* Material) override;

    // Sets the override of the element whose slot has this name; nothing when no slot has it.
    UFUNCTION(BlueprintCallable)
    void SetMaterialByName(FName MaterialSlotName, UMaterialInterface* Material);
    // The element of the slot of this name, or INDEX_NONE.
    UFUNCTION(BlueprintPure)
    int32 GetMaterialIndex(FName MaterialSlotName) const;

    // Forgets every override: the elements show the mesh's materials again.
    UFUNCTION(BlueprintCallable)
    void EmptyOverrideMaterials();

    // The mesh's box under LocalToWorld; a point at the location without a mesh.
    FBoxSphereBounds CalcBounds(const FTransform& LocalToWorld) const override;
    // The mesh's convex pieces, or its box when it has none.
    void GetCollisionGeometry(const FTransform& WorldTransform, FCollisionGeometry& OutGeometry) const override;

    // The mesh's sockets, in the asked space; other names go to the scene component.
    FTransform GetSocketTransform(FName InSocketName,
                                  ERelativeTransformSpace TransformSpace = RTS_World) const override;
    bool DoesSocketExist(FName InSocketName) const override;
    bool HasAnySockets() const override;
    void GetAllSocketNames(TArray<FName>& OutSocketNames) const override;

    // The shape of the component's mesh asset, or null without one.
    virtual const FMeshShape* GetMeshShape() const;

    UPROPERTY(EditAnywhere)
    TArray<UMaterialInterface*> OverrideMaterials;

protected:
    // A new mesh asset: new bounds and child transforms (sockets may have moved).
    void MeshChanged();
};
