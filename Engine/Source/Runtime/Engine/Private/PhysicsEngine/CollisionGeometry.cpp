/*
 * Gathers collision elements of three kinds: spheres, capsules and convex point sets. AddShape
 * picks the kind from an FCollisionShape, and a box is stored as a convex of its eight corners.
 * Box and convex points are transformed as they are added, so they are stored in the space the
 * transform leads to.
 */
#include "PhysicsEngine/CollisionGeometry.h"

#include "Engine/CollisionShape.h"

void FCollisionGeometry::AddSphere(const FVector& Center, float Radius)
{
    Spheres.Add({Center, Radius});
}

void FCollisionGeometry::AddCapsule(const FVector& CapCenterA, const FVector& CapCenterB, float Radius)
{
    Capsules.Add({CapCenterA, CapCenterB, Radius});
}

void FCollisionGeometry::AddBox(const FTransform& Transform, const FVector& Extent)
{
    FConvexElement& Box = Convexes.Emplace_GetRef();
    for (int32 Corner = 0; Corner < 8; ++Corner)
    {
        // Bits 0, 1 and 2 of Corner choose the sign of X, Y and Z: corner 5, binary 101, is (+X,
        // -Y, +Z).
        const FVector Local((Corner & 1) ? Extent.X : -Extent.X, (Corner & 2) ? Extent.Y : -Extent.Y,
                            (Corner & 4) ? Extent.Z : -Extent.Z);
        Box.Points.Add(Transform.TransformPosition(Local));
    }
}

void FCollisionGeometry::AddConvex(const FTransform& Transform, const TArray<FVector>& LocalPoints)
{
    FConvexElement& Convex = Convexes.Emplace_GetRef();
    Convex.Points.Reserve(LocalPoints.Num());
    for (const FVector& Point : LocalPoints)
    {
        Convex.Points.Add(Transform.TransformPosition(Point));
    }
}

void FCollisionGeometry::AddShape(const FCollisionShape& Shape, const FTransform& Transform)
{
    switch (Shape.ShapeType)
    {
    case ECollisionShape::Box:
        AddBox(Transform, Shape.GetBox());
        break;
    case ECollisionShape::Sphere:
        AddSphere(Transform.GetLocation(), Shape.GetSphereRadius());
        break;
    case ECollisionShape::Capsule:
    {
        // The half height includes the round cap. With a half height of 88 and a radius of 34, the
        // cap centres lie 54 from the middle, up and down the transform's Z axis.
        const FVector HalfSegment =
            Transform.GetUnitAxis(EAxis::Z) * (Shape.GetCapsuleHalfHeight() - Shape.GetCapsuleRadius());
        AddCapsule(Transform.GetLocation() + HalfSegment, Transform.GetLocation() - HalfSegment,
                   Shape.GetCapsuleRadius());
        break;
    }
    case ECollisionShape::Line:
        // A line has no volume, so it adds no element.
        break;
    }
}
