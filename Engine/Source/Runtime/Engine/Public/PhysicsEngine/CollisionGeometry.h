#pragma once

// The collision shapes of a primitive in world space: spheres, capsules and convex hulls (corner points).
// The physics layer projects them onto the play plane to make its fixtures and answer queries.

#include "CoreMinimal.h"

struct FCollisionShape;

struct FCollisionGeometry
{
    struct FSphereElement
    {
        FVector Center = FVector::ZeroVector;
        float Radius = 0.0f;
    };

    // A segment swept by a sphere: the centres of the two caps and the radius.
    struct FCapsuleElement
    {
        FVector CapCenterA = FVector::ZeroVector;
        FVector CapCenterB = FVector::ZeroVector;
        float Radius = 0.0f;
    };

    struct FConvexElement
    {
        TArray<FVector> Points;
    };

    TArray<FSphereElement> Spheres;
    TArray<FCapsuleElement> Capsules;
    TArray<FConvexElement> Convexes;

    void AddSphere(const FVector& Center, float Radius);
    void AddCapsule(const FVector& CapCenterA, const FVector& CapCenterB, float Radius);
    // The eight corners of the box of half-size Extent about the origin under Transform.
    void AddBox(const FTransform& Transform, const FVector& Extent);
    // The points under Transform.
    void AddConvex(const FTransform& Transform, const TArray<FVector>& LocalPoints);
    // A query shape (a capsule upright along Transform's Z axis); nothing for a line.
    void AddShape(const FCollisionShape& Shape, const FTransform& Transform);

    bool IsEmpty() const { return Spheres.Num() == 0 && Capsules.Num() == 0 && Convexes.Num() == 0; }
};
