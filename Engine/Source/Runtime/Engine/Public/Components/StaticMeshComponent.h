#pragma once

// A component showing a static mesh asset (walls, props, craft bodies).

#include "CoreMinimal.h"
#include "Components/MeshComponent.h"
#include "StaticMeshComponent.generated.h"

class UStaticMesh;

UCLASS(BlueprintType)
class UStaticMeshComponent : public UMeshComponent
{
    GENERATED_BODY()

public:
    UStaticMeshComponent();
    explicit UStaticMeshComponent(const FObjectInitializer& ObjectInitializer);

    // Answers whether the mesh changed.
    UFUNCTION(BlueprintCallable)
    virtual bool SetStaticMesh(UStaticMesh* NewMesh);
    UFUNCTION(BlueprintPure)
    UStaticMesh* GetStaticMesh() const { return StaticMesh; }

    const FMeshShape* GetMeshShape() const override;

protected:
    UPROPERTY(EditAnywhere, BlueprintReadOnly)
    UStaticMesh* StaticMesh = nullptr;
};
