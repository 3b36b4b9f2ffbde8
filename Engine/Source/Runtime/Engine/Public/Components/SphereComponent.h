#pragma once

// A sphere-shaped primitive given by its radius. A sphere stays round: its scaled radius uses the smallest
// axis of the component's scale.

#include "CoreMinimal.h"
#include "Components/ShapeComponent.h"
#include "SphereComponent.generated.h"

UCLASS(BlueprintType)
class USphereComponent : public UShapeComponent
{
    GENERATED_BODY()

public:
    USphereComponent();
    explicit USphereComponent(const FObjectInitializer& ObjectInitializer);

    // A negative radius is taken as 0.
    UFUNCTION(BlueprintCallable)
    void SetSphereRadius(float InSphereRadius, bool bUpdateOverlaps = true);

    UFUNCTION(BlueprintPure)
    float GetScaledSphereRadius() const;
    UFUNCTION(BlueprintPure)
    float GetUnscaledSphereRadius() const { return SphereRadius; }

    FBoxSphereBounds CalcBounds(const FTransform& LocalToWorld) const override;
    void GetCollisionGeometry(const FTransform& WorldTransform, FCollisionGeometry& OutGeometry) const override;

protected:
    UPROPERTY(EditAnywhere, BlueprintReadOnly)
    float SphereRadius = 32.0f;
};
