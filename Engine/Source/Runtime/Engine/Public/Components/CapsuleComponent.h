#pragma once

// An upright capsule (along the local Z axis): a radius and a half-height that includes the round caps, so
// the half-height is never less than the radius.

#include "CoreMinimal.h"
#include "Components/ShapeComponent.h"
#include "CapsuleComponent.generated.h"

UCLASS(BlueprintType)
class UCapsuleComponent : public UShapeComponent
{
    GENERATED_BODY()

public:
    UCapsuleComponent();
    explicit UCapsuleComponent(const FObjectInitializer& ObjectInitializer);

    // Negative sizes are taken as 0; a half-height below the radius is raised to it.
    UFUNCTION(BlueprintCallable)
    void SetCapsuleSize(float InRadius, float InHalfHeight, bool bUpdateOverlaps = true);
    UFUNCTION(BlueprintCallable)
    void SetCapsuleRadius(float InRadius, bool bUpdateOverlaps = true);
    UFUNCTION(BlueprintCallable)
    void SetCapsuleHalfHeight(float InHalfHeight, bool bUpdateOverlaps = true);

    // Both scale with the smallest absolute axis of the world scale, so the capsule keeps its shape.
    UFUNCTION(BlueprintPure)
    float GetScaledCapsuleRadius() const;
    UFUNCTION(BlueprintPure)
    float GetScaledCapsuleHalfHeight() const;
    UFUNCTION(BlueprintPure)
    float GetUnscaledCapsuleRadius() const { return CapsuleRadius; }
    UFUNCTION(BlueprintPure)
    float GetUnscaledCapsuleHalfHeight() const { return CapsuleHalfHeight; }

    FBoxSphereBounds CalcBounds(const FTransform& LocalToWorld) const override;
    void GetCollisionGeometry(const FTransform& WorldTransform, FCollisionGeometry& OutGeometry) const override;

protected:
    UPROPERTY(EditAnywhere, BlueprintReadOnly)
    float CapsuleHalfHeight = 44.0f;

    UPROPERTY(EditAnywhere, BlueprintReadOnly)
    float CapsuleRadius = 22.0f;
};
