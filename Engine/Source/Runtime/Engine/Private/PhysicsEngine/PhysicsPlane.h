#pragma once

// The mapping between the engine's 3-D space and the Box2D play plane: Box2D (x, y) = (X, Z) / 100, the
// Box2D angle turns +X toward +Z (the engine's pitch), Y is the plane's depth and stays with each body.

#include "CoreMinimal.h"

#include <box2d/box2d.h>

struct FCollisionGeometry;

namespace PhysicsPlane
{
// Engine units (cm) per Box2D metre.
constexpr float UnitsPerMeter = 100.0f;

inline b2Vec2 ToB2(const FVector& V)
{
    return b2Vec2(V.X / UnitsPerMeter, V.Z / UnitsPerMeter);
}
inline FVector ToEngine(const b2Vec2& V, float PlaneY)
{
    return FVector(V.x * UnitsPerMeter, PlaneY, V.y * UnitsPerMeter);
}
inline FVector ToEngineVector(const b2Vec2& V)
{
    return ToEngine(V, 0.0f);
}
// A unit direction in the plane.
inline FVector ToEngineDirection(const b2Vec2& V)
{
    return FVector(V.x, 0.0f, V.y);
}

// Box2D angular velocity (rad/s) <-> the engine's vector in degrees per second: a turn of +X toward +Z is
// about -Y.
FVector AngularToEngine(float Omega);
float AngularToB2(const FVector& AngularVelocityDegrees);
// A torque (kg cm^2/s^2), or with bAccelChange an angular acceleration (deg/s^2), about the plane normal.
float TorqueToB2(const FVector& Torque, bool bAccelChange);

// The rotation that turns +X toward +Z by Angle radians (a rotation about the world Y axis).
FQuat RotationFromAngle(float Angle);
// When Rotation turns only about the Y axis: true, with the Box2D angle it turns by.
bool AngleAboutPlaneNormal(const FQuat& Rotation, float& OutAngle);

// One Box2D shape (circle, polygon or edge), held by value.
struct FPlaneShape
{
    enum class EKind : uint8
    {
        Circle,
        Polygon,
        Edge,
    };

    EKind Kind = EKind::Circle;
    b2CircleShape Circle;
    b2PolygonShape Polygon;
    b2EdgeShape Edge;

    const b2Shape* Get() const;
};

// The geometry projected onto the plane, in the frame of Transform (a body's transform; the identity for
// world-space shapes). Degenerate pieces (no area, no radius) give an edge or nothing.
void MakeShapes(const FCollisionGeometry& Geometry, const b2Transform& Transform, TArray<FPlaneShape>& OutShapes);
}
