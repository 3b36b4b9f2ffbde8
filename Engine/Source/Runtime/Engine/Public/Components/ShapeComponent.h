#pragma once

// The base of the simple collision shapes (box, sphere, capsule). A shape blocks all dynamic objects by
// default. Changing a shape's size updates its bounds; the bUpdateOverlaps argument of the size setters is
// for the physics layer, which owns overlap tests.

#include "CoreMinimal.h"
#include "Components/PrimitiveComponent.h"
#include "ShapeComponent.generated.h"

UCLASS(Abstract)
class UShapeComponent : public UPrimitiveComponent
{
    GENERATED_BODY()

public:
    UShapeComponent();
    explicit UShapeComponent(const FObjectInitializer& ObjectInitializer);

    // The colour the shape is drawn in when shapes are shown.
    UPROPERTY(EditAnywhere, BlueprintReadOnly)
    FColor ShapeColor = FColor(223, 149, 157, 255);

    // The smallest absolute axis of the world scale: round shapes scale by it and stay round.
    float GetShapeScale() const;
    // The same, of the scale of Transform.
    static float GetShapeScale(const FTransform& Transform);
};
