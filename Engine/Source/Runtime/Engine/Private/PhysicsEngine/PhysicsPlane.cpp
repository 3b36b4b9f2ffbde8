/*
 * Converts angles, rotations, torques and collision geometry between the engine's space and the
 * Box2D plane. MakeShapes projects spheres, capsules and convexes into a body's frame and passes
 * them to AddCircle and AddHull, which append to the output. AddHull runs its points through
 * ConvexHull, then chooses a polygon, an edge or nothing. Turns change sign on the way, since a
 * positive Box2D angle is a negative turn about the engine's Y axis.
 */
#include "PhysicsEngine/PhysicsPlane.h"

#include "PhysicsEngine/CollisionGeometry.h"

namespace PhysicsPlane
{
namespace
{
// Points closer than this (Box2D metres) are one point.
constexpr float WeldDistance = 0.5f * b2_linearSlop;
// Rotations off the Y axis by less than this (quaternion components) still count as turns in the plane.
constexpr float InPlaneTolerance = 1.0e-4f;

// Twice the signed area of triangle O, A, B, positive for a left turn: (0,0), (1,0), (0,1) gives
// 1, and collinear points give 0.
float Cross(const b2Vec2& O, const b2Vec2& A, const b2Vec2& B)
{
    return (A.x - O.x) * (B.y - O.y) - (A.y - O.y) * (B.x - O.x);
}

// The convex hull, counter-clockwise, without collinear points (Andrew's monotone chain).
TArray<b2Vec2> ConvexHull(TArray<b2Vec2> Points)
{
    Points.Sort([](const b2Vec2& A, const b2Vec2& B) { return A.x < B.x || (A.x == B.x && A.y < B.y); });
    // Welded against every point kept so far, not only the previous one: two points can be close in the plane
    // and still lie apart in the x-sorted order (Box2D refuses a polygon whose corners it would weld).
    TArray<b2Vec2> Unique;
    for (const b2Vec2& Point : Points)
    {
        const bool bNearKeptPoint = Unique.ContainsByPredicate(
            [&Point](const b2Vec2& Kept) { return b2DistanceSquared(Kept, Point) <= WeldDistance * WeldDistance; });
        if (!bNearKeptPoint)
        {
            Unique.Add(Point);
        }
    }
    if (Unique.Num() < 3)
    {
        return Unique;
    }
    TArray<b2Vec2> Hull;
    Hull.SetNum(Unique.Num() * 2);
    int32 Count = 0;
    for (int32 Index = 0; Index < Unique.Num(); ++Index)
    {
        // Drops the last corner on a right turn or a straight run; the = in <= is what removes
        // collinear points.
        while (Count >= 2 && Cross(Hull[Count - 2], Hull[Count - 1], Unique[Index]) <= 0.0f)
        {
            --Count;
        }
        Hull[Count++] = Unique[Index];
    }
    // The way back builds the upper chain. Lower stops the pops from eating into the finished
    // lower chain.
    for (int32 Index = Unique.Num() - 2, Lower = Count + 1; Index >= 0; --Index)
    {
        while (Count >= Lower && Cross(Hull[Count - 2], Hull[Count - 1], Unique[Index]) <= 0.0f)
        {
            --Count;
        }
        Hull[Count++] = Unique[Index];
    }
    // The upper chain ends on the starting point again, so that duplicate is cut. Points all on
    // one line leave just their two ends.
    Hull.SetNum(Count - 1);
    return Hull;
}

float HullArea(const TArray<b2Vec2>& Hull)
{
    float Area = 0.0f;
    for (int32 Index = 1; Index + 1 < Hull.Num(); ++Index)
    {
        Area += Cross(Hull[0], Hull[Index], Hull[Index + 1]);
    }
    return 0.5f * Area;
}

void AddCircle(const b2Vec2& Center, float Radius, TArray<FPlaneShape>& OutShapes)
{
    if (Radius <= 0.0f)
    {
        return;
    }
    FPlaneShape& Shape = OutShapes.Emplace_GetRef();
    Shape.Kind = FPlaneShape::EKind::Circle;
    Shape.Circle.m_p = Center;
    Shape.Circle.m_radius = Radius;
}

void AddHull(const TArray<b2Vec2>& Points, TArray<FPlaneShape>& OutShapes)
{
    TArray<b2Vec2> Hull = ConvexHull(Points);
    // A sliver with almost no area falls through to the edge case, and a single point adds
    // nothing.
    if (Hull.Num() >= 3 && HullArea(Hull) > WeldDistance * WeldDistance)
    {
        if (Hull.Num() > b2_maxPolygonVertices)
        {
            // Box2D takes at most eight corners: keep eight spread around the hull (still convex).
            TArray<b2Vec2> Reduced;
            for (int32 Index = 0; Index < b2_maxPolygonVertices; ++Index)
            {
                // With 12 corners this picks 0, 1, 3, 4, 6, 7, 9 and 10: all distinct and still in
                // order.
                Reduced.Add(Hull[Index * Hull.Num() / b2_maxPolygonVertices]);
            }
            Hull = Reduced;
        }
        FPlaneShape& Shape = OutShapes.Emplace_GetRef();
        Shape.Kind = FPlaneShape::EKind::Polygon;
        Shape.Polygon.Set(Hull.GetData(), Hull.Num());
        return;
    }
    if (Hull.Num() >= 2)
    {
        // Flat in the plane: the segment between the two farthest points.
        b2Vec2 First = Hull[0];
        b2Vec2 Second = Hull[1];
        float Best = -1.0f;
        for (int32 A = 0; A < Hull.Num(); ++A)
        {
            for (int32 B = A + 1; B < Hull.Num(); ++B)
            {
                const float Distance = b2DistanceSquared(Hull[A], Hull[B]);
                if (Distance > Best)
                {
                    Best = Distance;
                    First = Hull[A];
                    Second = Hull[B];
                }
            }
        }
        FPlaneShape& Shape = OutShapes.Emplace_GetRef();
        Shape.Kind = FPlaneShape::EKind::Edge;
        Shape.Edge.SetTwoSided(First, Second);
    }
}
}

FVector AngularToEngine(float Omega)
{
    return FVector(0.0f, -FMath::RadiansToDegrees(Omega), 0.0f);
}

float AngularToB2(const FVector& AngularVelocityDegrees)
{
    return -FMath::DegreesToRadians(AngularVelocityDegrees.Y);
}

float TorqueToB2(const FVector& Torque, bool bAccelChange)
{
    if (bAccelChange)
    {
        return -FMath::DegreesToRadians(Torque.Y);
    }
    // From kg cm^2/s^2 to kg m^2/s^2: a Torque.Y of -20000 becomes 2.
    return -Torque.Y / (UnitsPerMeter * UnitsPerMeter);
}

FQuat RotationFromAngle(float Angle)
{
    return FQuat(FVector(0.0f, 1.0f, 0.0f), -Angle);
}

bool AngleAboutPlaneNormal(const FQuat& Rotation, float& OutAngle)
{
    FQuat Q = Rotation.GetNormalized();
    // Q and -Q are the same rotation; choosing W >= 0 keeps the angle within -pi to pi.
    if (Q.W < 0.0f)
    {
        Q = Q * -1.0f;
    }
    if (FMath::Abs(Q.X) > InPlaneTolerance || FMath::Abs(Q.Z) > InPlaneTolerance)
    {
        OutAngle = 0.0f;
        return false;
    }
    // Undoes RotationFromAngle: for an angle of pi/2, Y is -0.7071 and W is 0.7071, so Atan2 gives
    // -pi/4 and the result is pi/2.
    OutAngle = -2.0f * FMath::Atan2(Q.Y, Q.W);
    return true;
}

// Points into this object, so the pointer is lost when the array holding the shape reallocates.
const b2Shape* FPlaneShape::Get() const
{
    switch (Kind)
    {
    case EKind::Circle:
        return &Circle;
    case EKind::Polygon:
        return &Polygon;
    case EKind::Edge:
        return &Edge;
    }
    return &Circle;
}

// Appends without clearing OutShapes. A capsule can add three shapes and a degenerate piece none,
// so shapes do not match elements one to one.
void MakeShapes(const FCollisionGeometry& Geometry, const b2Transform& Transform, TArray<FPlaneShape>& OutShapes)
{
    // Drops Y and converts to metres, then applies the inverse of Transform to get body-relative
    // points.
    const auto ToLocal = [&Transform](const FVector& WorldPoint) { return b2MulT(Transform, ToB2(WorldPoint)); };
    for (const FCollisionGeometry::FSphereElement& Sphere : Geometry.Spheres)
    {
        AddCircle(ToLocal(Sphere.Center), Sphere.Radius / UnitsPerMeter, OutShapes);
    }
    for (const FCollisionGeometry::FCapsuleElement& Capsule : Geometry.Capsules)
    {
        const float Radius = Capsule.Radius / UnitsPerMeter;
        const b2Vec2 A = ToLocal(Capsule.CapCenterA);
        const b2Vec2 B = ToLocal(Capsule.CapCenterB);
        AddCircle(A, Radius, OutShapes);
        const b2Vec2 Axis = B - A;
        const float Length = Axis.Length();
        // A capsule whose axis runs along the depth appears as one circle, already added; skipping
        // the rest also avoids dividing by a zero Length.
        if (Length > WeldDistance && Radius > 0.0f)
        {
            // The middle of the capsule as seen in the plane: a box between the caps.
            const b2Vec2 Side = (Radius / Length) * b2Vec2(-Axis.y, Axis.x);
            // Side is the axis turned a quarter and scaled to the radius: axis (2, 0) with radius
            // 0.5 gives (0, 0.5).
            AddHull({A + Side, A - Side, B - Side, B + Side}, OutShapes);
            AddCircle(B, Radius, OutShapes);
        }
    }
    for (const FCollisionGeometry::FConvexElement& Convex : Geometry.Convexes)
    {
        TArray<b2Vec2> Points;
        Points.Reserve(Convex.Points.Num());
        for (const FVector& Point : Convex.Points)
        {
            Points.Add(ToLocal(Point));
        }
        AddHull(Points, OutShapes);
    }
}
}
