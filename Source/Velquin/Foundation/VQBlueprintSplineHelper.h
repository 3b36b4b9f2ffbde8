#pragma once

// Samples a spline whose points run along increasing local X by a local X coordinate.

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "VQBlueprintSplineHelper.generated.h"

class USplineComponent;

UCLASS()
class UVQBlueprintSplineHelper : public UObject
{
    GENERATED_BODY()

public:
    // The spline's local transform (with scale) where it reaches local X x: at the first point whose X is at
    // least x when it lies within 0.1 of x, else between that point and the one before it, interpolating the
    // input key linearly in X. False (outTransform unchanged) when no point reaches x, or x lies before the
    // first point.
    UFUNCTION(BlueprintPure)
    static bool GetTransformAtLocalXLocation(USplineComponent* splineComponent, float x, FTransform& outTransform);
};
