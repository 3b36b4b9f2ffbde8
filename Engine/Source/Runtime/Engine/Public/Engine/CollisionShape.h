#pragma once

// A shape for sweeps and overlap tests: a line (no extent), a box, a sphere or an upright capsule.

#include "CoreMinimal.h"

namespace ECollisionShape
{
enum Type
{
    Line,
    Box,
    Sphere,
    Capsule,
};
}

struct FCollisionShape
{
    ECollisionShape::Type ShapeType = ECollisionShape::Line;
    // Box: the half-size; sphere: X is the radius; capsule: X the radius, Y the half-height (caps included).
    FVector Extent = FVector::ZeroVector;

    static FCollisionShape MakeBox(const FVector& BoxHalfExtent);
    static FCollisionShape MakeSphere(float SphereRadius);
    // A half-height below the radius is raised to it.
    static FCollisionShape MakeCapsule(float CapsuleRadius, float CapsuleHalfHeight);

    bool IsLine() const { return ShapeType == ECollisionShape::Line; }
    bool IsBox() const { return ShapeType == ECollisionShape::Box; }
    bool IsSphere() const { return ShapeType == ECollisionShape::Sphere; }
    bool IsCapsule() const { return ShapeType == ECollisionShape::Capsule; }
    // A line, or a shape whose size is zero.
    bool IsNearlyZero() const;

    FVector GetBox() const { return Extent; }
    float GetSphereRadius() const { return Extent.X; }
    float GetCapsuleRadius() const { return Extent.X; }
    float GetCapsuleHalfHeight() const { return Extent.Y; }
};
