#pragma once

// An arrow along the component's forward (X) axis, showing a direction. It never collides.

#include "CoreMinimal.h"
#include "Components/PrimitiveComponent.h"
#include "ArrowComponent.generated.h"

UCLASS(BlueprintType)
class UArrowComponent : public UPrimitiveComponent
{
    GENERATED_BODY()

public:
    UArrowComponent();
    explicit UArrowComponent(const FObjectInitializer& ObjectInitializer);

    UFUNCTION(BlueprintCallable)
    void SetArrowColor(FLinearColor NewColor);

    // The shaft from the origin along X, ArrowLength x ArrowSize long; the head a quarter of that wide.
    FBoxSphereBounds CalcBounds(const FTransform& LocalToWorld) const override;

    UPROPERTY(EditAnywhere, BlueprintReadOnly)
    FColor ArrowColor = FColor(255, 0, 0, 255);

    UPROPERTY(EditAnywhere, BlueprintReadOnly)
    float ArrowSize = 1.0f;

    UPROPERTY(EditAnywhere, BlueprintReadOnly)
    float ArrowLength = 80.0f;

    UPROPERTY(EditAnywhere, BlueprintReadOnly)
    uint8 bIsScreenSizeScaled : 1;
};
