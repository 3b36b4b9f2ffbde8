#pragma once

// Bounds as a box and a sphere about one origin: the box's half-sizes and the
// sphere's radius.

#include "CoreTypes.h"
#include "Math/Box.h"
#include "Math/Vector.h"

struct FMatrix;
struct FTransform;

struct FBoxSphereBounds
{
    FVector Origin = FVector::ZeroVector;
    FVector BoxExtent = FVector::ZeroVector;
    float SphereRadius = 0.0f;

    constexpr FBoxSphereBounds() = default;
    constexpr explicit FBoxSphereBounds(EForceInit) {}
    constexpr FBoxSphereBounds(const FVector& InOrigin, const FVector& InBoxExtent, float InSphereRadius)
        : Origin(InOrigin), BoxExtent(InBoxExtent), SphereRadius(InSphereRadius)
    {
    }

    // The box's centre and half-size; the sphere through its corners.
    explicit FBoxSphereBounds(const FBox& Box);

    [[nodiscard]] constexpr FBox GetBox() const { return FBox(Origin - BoxExtent, Origin + BoxExtent); }

    // Bounds of the transformed shape: the origin transformed, the box extent that
    // of the axis-aligned box around the transformed box, the radius times the
    // largest axis scale.
    [[nodiscard]] FBoxSphereBounds TransformBy(const FMatrix& M) const;
    [[nodiscard]] FBoxSphereBounds TransformBy(const FTransform& M) const;
};
