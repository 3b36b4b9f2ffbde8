/*
 * Walks the spline points in order and stops at the first one that is not below x, so points with
 * falling X would give a wrong segment.
 */
#include "Foundation/VQBlueprintSplineHelper.h"

#include "Components/SplineComponent.h"

namespace
{
constexpr float PointTolerance = 0.1f;
}

bool UVQBlueprintSplineHelper::GetTransformAtLocalXLocation(USplineComponent* splineComponent, float x,
                                                             FTransform& outTransform)
{
    if (splineComponent == nullptr)
    {
        return false;
    }
    const int32 NumPoints = splineComponent->GetNumberOfSplinePoints();
    for (int32 Index = 0; Index < NumPoints; ++Index)
    {
        const FVector Point = splineComponent->GetLocationAtSplinePoint(Index, ESplineCoordinateSpace::Local);
        if (Point.X < x)
        {
            continue;
        }
        // Only a point at or just above x can match here: for x = 99.95 a point at 100 is taken as
        // it is, while for x = 100 a point at 99.95 was already skipped.
        if (FMath::Abs(Point.X - x) <= PointTolerance)
        {
            outTransform = splineComponent->GetTransformAtSplinePoint(Index, ESplineCoordinateSpace::Local, true);
            return true;
        }
        if (Index == 0)
        {
            return false;
        }
        const FVector Previous = splineComponent->GetLocationAtSplinePoint(Index - 1, ESplineCoordinateSpace::Local);
        // Previous.X is below x and Point.X is above it, so the divisor is positive. With points
        // at X 0, 100 and 300 and x = 150, the key is 1 + 50 / 200 = 1.25.
        const float Key = static_cast<float>(Index - 1) + (x - Previous.X) / (Point.X - Previous.X);
        outTransform = splineComponent->GetTransformAtSplineInputKey(Key, ESplineCoordinateSpace::Local, true);
        return true;
    }
    return false;
}
