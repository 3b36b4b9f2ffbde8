#include "Components/SplineComponent.h"

#include "Math/RotationMatrix.h"

void USplineComponent::ClearSplinePoints()
{
    PointLocations.Empty();
    PointScales.Empty();
}

void USplineComponent::AddSplinePoint(const FVector& Position, ESplineCoordinateSpace::Type CoordinateSpace)
{
    const FVector LocalPosition = CoordinateSpace == ESplineCoordinateSpace::World
        ? GetComponentTransform().InverseTransformPosition(Position)
        : Position;
    PointLocations.Add(LocalPosition);
    PointScales.Add(FVector::OneVector);
}

void USplineComponent::SetScaleAtSplinePoint(int32 PointIndex, const FVector& Scale)
{
    if (PointScales.IsValidIndex(PointIndex))
    {
        PointScales[PointIndex] = Scale;
    }
}

FVector USplineComponent::GetLocationAtSplinePoint(int32 PointIndex, ESplineCoordinateSpace::Type CoordinateSpace) const
{
    return GetLocationAtSplineInputKey(static_cast<float>(PointIndex), CoordinateSpace);
}

FTransform USplineComponent::GetTransformAtSplinePoint(int32 PointIndex, ESplineCoordinateSpace::Type CoordinateSpace,
                                                       bool bUseScale) const
{
    return GetTransformAtSplineInputKey(static_cast<float>(PointIndex), CoordinateSpace, bUseScale);
}

FVector USplineComponent::GetLocationAtSplineInputKey(float InKey, ESplineCoordinateSpace::Type CoordinateSpace) const
{
    const FVector Local = GetLocalLocationAtKey(InKey);
    return CoordinateSpace == ESplineCoordinateSpace::World ? GetComponentTransform().TransformPosition(Local) : Local;
}

FVector USplineComponent::GetTangentAtSplineInputKey(float InKey, ESplineCoordinateSpace::Type CoordinateSpace) const
{
    const FVector Local = GetLocalTangentAtKey(InKey);
    return CoordinateSpace == ESplineCoordinateSpace::World ? GetComponentTransform().TransformVector(Local) : Local;
}

FRotator USplineComponent::GetRotationAtSplineInputKey(float InKey, ESplineCoordinateSpace::Type CoordinateSpace) const
{
    return FRotationMatrix::MakeFromX(GetTangentAtSplineInputKey(InKey, CoordinateSpace)).Rotator();
}

FVector USplineComponent::GetScaleAtSplineInputKey(float InKey) const
{
    if (PointScales.IsEmpty())
    {
        return FVector::OneVector;
    }
    int32 Index = 0;
    float Alpha = 0.0f;
    FindSegment(InKey, Index, Alpha);
    const int32 NextIndex = FMath::Min(Index + 1, PointScales.Num() - 1);
    return FMath::Lerp(PointScales[Index], PointScales[NextIndex], Alpha);
}

FTransform USplineComponent::GetTransformAtSplineInputKey(float InKey, ESplineCoordinateSpace::Type CoordinateSpace,
                                                          bool bUseScale) const
{
    const FVector Scale = bUseScale ? GetScaleAtSplineInputKey(InKey) : FVector::OneVector;
    const FTransform Local(FRotationMatrix::MakeFromX(GetLocalTangentAtKey(InKey)).Rotator(),
                           GetLocalLocationAtKey(InKey), Scale);
    if (CoordinateSpace == ESplineCoordinateSpace::Local)
    {
        return Local;
    }
    FTransform World = Local * GetComponentTransform();
    if (!bUseScale)
    {
        World.SetScale3D(FVector::OneVector);
    }
    return World;
}

void USplineComponent::FindSegment(float InKey, int32& OutIndex, float& OutAlpha) const
{
    const float LastKey = static_cast<float>(PointLocations.Num() - 1);
    const float Key = FMath::Clamp(InKey, 0.0f, LastKey);
    OutIndex = FMath::Min(static_cast<int32>(Key), PointLocations.Num() - 1);
    OutAlpha = Key - static_cast<float>(OutIndex);
}

FVector USplineComponent::GetLocalTangentAtPoint(int32 PointIndex) const
{
    const int32 Num = PointLocations.Num();
    if (Num < 2)
    {
        return FVector::ZeroVector;
    }
    if (PointIndex == 0)
    {
        return PointLocations[1] - PointLocations[0];
    }
    if (PointIndex == Num - 1)
    {
        return PointLocations[Num - 1] - PointLocations[Num - 2];
    }
    return (PointLocations[PointIndex + 1] - PointLocations[PointIndex - 1]) * 0.5f;
}

template <typename FBasis, typename FAtPoint>
FVector USplineComponent::EvaluateAtKey(float InKey, FBasis&& Basis, FAtPoint&& AtPoint) const
{
    if (PointLocations.IsEmpty())
    {
        return FVector::ZeroVector;
    }
    int32 Index = 0;
    float T = 0.0f;
    FindSegment(InKey, Index, T);
    if (T == 0.0f)
    {
        return AtPoint(Index);
    }
    const FSegmentWeights Weights = Basis(T);
    return PointLocations[Index] * Weights.Start + GetLocalTangentAtPoint(Index) * Weights.StartTangent
        + PointLocations[Index + 1] * Weights.End + GetLocalTangentAtPoint(Index + 1) * Weights.EndTangent;
}

FVector USplineComponent::GetLocalLocationAtKey(float InKey) const
{
    return EvaluateAtKey(
        InKey,
        [](float T)
        {
            // Cubic Hermite basis.
            const float T2 = T * T;
            const float T3 = T2 * T;
            return FSegmentWeights{2.0f * T3 - 3.0f * T2 + 1.0f, T3 - 2.0f * T2 + T, -2.0f * T3 + 3.0f * T2, T3 - T2};
        },
        [this](int32 Index) { return PointLocations[Index]; });
}

FVector USplineComponent::GetLocalTangentAtKey(float InKey) const
{
    return EvaluateAtKey(
        InKey,
        [](float T)
        {
            // Derivative of the Hermite basis.
            const float T2 = T * T;
            return FSegmentWeights{6.0f * T2 - 6.0f * T, 3.0f * T2 - 4.0f * T + 1.0f, -6.0f * T2 + 6.0f * T,
                                   3.0f * T2 - 2.0f * T};
        },
        [this](int32 Index) { return GetLocalTangentAtPoint(Index); });
}
