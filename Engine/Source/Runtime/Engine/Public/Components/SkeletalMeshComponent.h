#pragma once

// A component showing a skinned mesh asset. Headless there is no animation: the mesh stands in as its shape,
// materials and sockets.

#include "CoreMinimal.h"
#include "Components/MeshComponent.h"
#include "SkeletalMeshComponent.generated.h"

class USkeletalMesh;

UCLASS(BlueprintType)
class USkeletalMeshComponent : public UMeshComponent
{
    GENERATED_BODY()

public:
    USkeletalMeshComponent();
    explicit USkeletalMeshComponent(const FObjectInitializer& ObjectInitializer);

    UFUNCTION(BlueprintCallable)
    virtual void SetSkeletalMesh(USkeletalMesh* NewMesh);
    USkeletalMesh* GetSkeletalMeshAsset() const { return SkeletalMesh; }

    const FMeshShape* GetMeshShape() const override;

    UPROPERTY(EditAnywhere, BlueprintReadOnly)
    USkeletalMesh* SkeletalMesh = nullptr;
};
