#pragma once

// A box-shaped primitive given by its half-size.

#include "CoreMinimal.h"
#include "Components/ShapeComponent.h"
#include "BoxComponent.generated.h"

UCLASS(BlueprintType)
class UBoxComponent : public UShapeComponent
{
    GENERATED_BODY()

public:
    UBoxComponent();
    explicit UBoxComponent(const FObjectInitializer& ObjectInitializer);

    // The half-size of the box before the component's scale.
    UFUNCTION(BlueprintCallable)
    void SetBoxExtent(FVector InBoxExtent, bool bUpdateOverlaps = true);

    // The half-size under the component's world scale.
    UFUNCTION(BlueprintPure)
    FVector GetScaledBoxExtent() const;
    UFUNCTION(BlueprintPure)
    FVector GetUnscaledBoxExtent() const { return BoxExtent; }

    FBoxSphereBounds CalcBounds(const FTransform& LocalToWorld) const override;
    void GetCollisionGeometry(const FTransform& WorldTransform, FCollisionGeometry& OutGeometry) const override;

protected:
    UPROPERTY(EditAnywhere, BlueprintReadOnly)
    FVector BoxExtent = FVector(32.0f, 32.0f, 32.0f);
};
