#pragma once

// USplineComponent: a curve through points given in the component's local space. Between two points the
// curve is a cubic Hermite segment whose tangents are those of a Catmull-Rom spline (half the difference of
// the neighbouring points; the end points take the difference to their one neighbour), so that points along a
// straight line give a straight curve. An input key runs from 0 at the first point to N-1 at the last; a key
// between i and i+1 lies on the segment from point i to point i+1. The rotation along the curve faces its
// tangent (no roll); the scale blends linearly between the points' scales.

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "SplineComponent.generated.h"

UENUM()
namespace ESplineCoordinateSpace
{
enum Type
{
    Local,
    World,
};
}

UCLASS()
class USplineComponent : public USceneComponent
{
    GENERATED_BODY()

public:
    int32 GetNumberOfSplinePoints() const { return PointLocations.Num(); }
    void ClearSplinePoints();
    // Adds a point at the end, with scale one.
    void AddSplinePoint(const FVector& Position, ESplineCoordinateSpace::Type CoordinateSpace);
    // Scale of an existing point; nothing for an index outside the points.
    void SetScaleAtSplinePoint(int32 PointIndex, const FVector& Scale);

    // Point queries clamp the index into the points; without points they answer zero (scale one).
    FVector GetLocationAtSplinePoint(int32 PointIndex, ESplineCoordinateSpace::Type CoordinateSpace) const;
    FTransform GetTransformAtSplinePoint(int32 PointIndex, ESplineCoordinateSpace::Type CoordinateSpace,
                                         bool bUseScale = false) const;

    // Key queries clamp the key to [0, N-1].
    FVector GetLocationAtSplineInputKey(float InKey, ESplineCoordinateSpace::Type CoordinateSpace) const;
    FVector GetTangentAtSplineInputKey(float InKey, ESplineCoordinateSpace::Type CoordinateSpace) const;
    FRotator GetRotationAtSplineInputKey(float InKey, ESplineCoordinateSpace::Type CoordinateSpace) const;
    FVector GetScaleAtSplineInputKey(float InKey) const;
    FTransform GetTransformAtSplineInputKey(float InKey, ESplineCoordinateSpace::Type CoordinateSpace,
                                            bool bUseScale = false) const;

protected:
    // Local-space locations of the points, in order.
    UPROPERTY(EditAnywhere)
    TArray<FVector> PointLocations;

    // Scale of each point (one entry per location).
    UPROPERTY(EditAnywhere)
    TArray<FVector> PointScales;

private:
    // The segment a key falls on and the parameter along it, for a spline with at least one point.
    void FindSegment(float InKey, int32& OutIndex, float& OutAlpha) const;
    FVector GetLocalTangentAtPoint(int32 PointIndex) const;
    FVector GetLocalLocationAtKey(float InKey) const;
    FVector GetLocalTangentAtKey(float InKey) const;

    // How much a segment's start point, start tangent, end point and end tangent weigh at one place along it.
    struct FSegmentWeights
    {
        float Start = 0.0f;
        float StartTangent = 0.0f;
        float End = 0.0f;
        float EndTangent = 0.0f;
    };
    // The local curve quantity at a key: the segment's points and tangents weighted by Basis(T), or AtPoint(Index)
    // where the key falls on a point; zero without points.
    template <typename FBasis, typename FAtPoint>
    FVector EvaluateAtKey(float InKey, FBasis&& Basis, FAtPoint&& AtPoint) const;
};
