// The scene's collision queries: line traces, shape sweeps and overlap tests against the fixtures.

#include "Components/PrimitiveComponent.h"
#include "GameFramework/Actor.h"
#include "PhysicsEngine/CollisionGeometry.h"
#include "PhysicsEngine/PhysScene.h"
#include "PhysicsEngine/PhysicsPlane.h"

namespace
{
// Segments shorter than this in the plane (Box2D metres) are traces across the plane (along Y).
constexpr float MinPlaneLength = 1.0e-5f;

// Gathers the candidates for one box query. Box2D's tree keeps enlarged boxes, so a fixture listed
// here may not touch the query at all; each caller still runs an exact test on it.
class FFixtureQuery final : public b2QueryCallback
{
public:
    bool ReportFixture(b2Fixture* Fixture) override
    {
        // The tree reports each fixture once (every shape has one child).
        Fixtures.Add(Fixture);
        // True keeps the query running; false would end it at the first fixture.
        return true;
    }
    TArray<b2Fixture*> Fixtures;
};

// Box2D-space box around a segment, padded by the slop on each side so that a horizontal, vertical
// or zero-length segment still has some area. With a slop of 0.005, the point (1, 2) gives (0.995,
// 1.995) to (1.005, 2.005).
b2AABB SegmentBounds(const b2Vec2& A, const b2Vec2& B)
{
    b2AABB Bounds;
    Bounds.lowerBound = b2Min(A, B) - b2Vec2(b2_linearSlop, b2_linearSlop);
    Bounds.upperBound = b2Max(A, B) + b2Vec2(b2_linearSlop, b2_linearSlop);
    return Bounds;
}

// The box swept by the shapes as they slide by Translation. The shapes already hold world
// coordinates, so the start transform is the identity. Joining the boxes at both ends covers the
// path because nothing turns on the way: a box spanning x 0 to 1 moved by 3 gives 0 to 4. Shapes
// must not be empty, since Bounds gets its value from the first one; the callers return early in
// that case.
b2AABB ShapesBounds(const TArray<PhysicsPlane::FPlaneShape>& Shapes, const b2Vec2& Translation)
{
    b2AABB Bounds;
    const b2Transform Start(b2Vec2(0.0f, 0.0f), b2Rot(0.0f));
    const b2Transform End(Translation, b2Rot(0.0f));
    for (int32 Index = 0; Index < Shapes.Num(); ++Index)
    {
        b2AABB AtStart;
        b2AABB AtEnd;
        Shapes[Index].Get()->ComputeAABB(&AtStart, Start, 0);
        Shapes[Index].Get()->ComputeAABB(&AtEnd, End, 0);
        AtStart.Combine(AtEnd);
        // A new b2AABB holds no defined values, so the first box is assigned and only later ones
        // are combined.
        if (Index == 0)
        {
            Bounds = AtStart;
        }
        else
        {
            Bounds.Combine(AtStart);
        }
    }
    return Bounds;
}

// How a shape moved by Translation from the identity meets a fixed shape.
struct FCastResult
{
    bool bHit = false;
    // The cores (the shapes without Box2D's skin) overlap where the move starts.
    bool bStartPenetrating = false;
    // Fraction of Translation covered before contact, from 0 to 1. It stays 0 when the shapes
    // already touch at the start.
    float Lambda = 0.0f;
    b2Vec2 Point = b2Vec2(0.0f, 0.0f);
    // From the fixed shape toward the moving one.
    b2Vec2 Normal = b2Vec2(0.0f, 0.0f);
};

// Sorts the start position by the distance between the cores: overlapping, within the skin, or
// apart. Only the last case needs a real cast. A circle's core is its centre and its whole radius
// counts as skin, so two circles of radius 0.5 with centres 0.6 apart fall in the second case and
// are not reported as penetrating.
FCastResult CastShape(const b2Shape& Fixed, const b2Transform& FixedTransform, const b2Shape& Moving,
                      const b2Vec2& Translation)
{
    FCastResult Result;
    const b2Transform Identity(b2Vec2(0.0f, 0.0f), b2Rot(0.0f));
    b2DistanceInput DistanceInput;
    DistanceInput.proxyA.Set(&Fixed, 0);
    DistanceInput.proxyB.Set(&Moving, 0);
    DistanceInput.transformA = FixedTransform;
    DistanceInput.transformB = Identity;
    // With radii included, touching and overlapping shapes would both measure 0 and their closest
    // points would coincide, leaving no direction for the normal below.
    DistanceInput.useRadii = false;
    b2SimplexCache Cache;
    // A count of 0 makes b2Distance start afresh instead of reading the unset indices of the
    // cache.
    Cache.count = 0;
    b2DistanceOutput Distance;
    b2Distance(&Distance, &Cache, &DistanceInput);
    if (Distance.distance <= 10.0f * b2_epsilon)
    {
        Result.bHit = true;
        Result.bStartPenetrating = true;
        Result.Point = Distance.pointA;
        // Overlapping cores give no usable separating direction, so the normal opposes the move.
        // For a zero Translation it stays zero.
        Result.Normal = -Translation;
        Result.Normal.Normalize();
        return Result;
    }
    const float Skin = Fixed.m_radius + Moving.m_radius;
    if (Distance.distance < Skin + b2_linearSlop)
    {
        // Touching already (within the skin): blocked at once when moving in, free when moving along or away.
        b2Vec2 Normal = Distance.pointB - Distance.pointA;
        Normal.Normalize();
        // Normal points from the fixed shape to the moving one, so a negative product means moving
        // in. On a floor with normal (0, 1), a move of (1, 0) gives 0 and passes, while (1, -0.1)
        // gives -0.1 and is blocked with Lambda 0.
        if (b2Dot(Translation, Normal) < 0.0f)
        {
            Result.bHit = true;
            // Moves the point from the core out to the fixed shape's real surface: for a circle of
            // radius 0.5 at the origin and normal (1, 0), from (0, 0) to (0.5, 0).
            Result.Point = Distance.pointA + Fixed.m_radius * Normal;
            Result.Normal = Normal;
        }
        return Result;
    }
    b2ShapeCastInput Input;
    // The fixed shape must be proxy A: Box2D's cast normal runs from A to B, which is the
    // direction FCastResult promises.
    Input.proxyA.Set(&Fixed, 0);
    Input.proxyB.Set(&Moving, 0);
    Input.transformA = FixedTransform;
    Input.transformB = Identity;
    Input.translationB = Translation;
    b2ShapeCastOutput Output;
    if (b2ShapeCast(&Output, &Input) && Output.lambda <= 1.0f)
    {
        Result.bHit = true;
        Result.Lambda = Output.lambda;
        Result.Point = Output.point;
        Result.Normal = Output.normal;
    }
    return Result;
}

// A hit of one component, with what decides its order.
struct FOrderedHit
{
    FHitResult Hit;
    int32 Serial = 0;
};

// Orders by time, then by serial, so that ties between components do not depend on the order in
// which the tree reports fixtures. Times 0.4 (serial 7), 0.4 (serial 3) and 0.1 (serial 9) come
// out as serials 9, 3, 7.
void SortHits(TArray<FOrderedHit>& Hits)
{
    Hits.Sort(
        [](const FOrderedHit& A, const FOrderedHit& B)
        { return A.Hit.Time < B.Hit.Time || (A.Hit.Time == B.Hit.Time && A.Serial < B.Serial); });
}

// Fills the fields shared by traces and sweeps; callers set bStartPenetrating themselves. Distance
// is measured along the full 3D segment: Time 0.25 on 300 cm gives 75.
FHitResult MakeHit(UPrimitiveComponent& Component, ECollisionResponse Response, const FVector& Start,
                   const FVector& End, float Time, const FVector& Location, const FVector& ImpactPoint,
                   const FVector& Normal)
{
    FHitResult Hit(Component.GetOwner(), &Component, Location, Normal);
    Hit.ImpactPoint = ImpactPoint;
    Hit.bBlockingHit = Response == ECR_Block;
    Hit.Time = Time;
    Hit.Distance = (End - Start).Size() * Time;
    Hit.TraceStart = Start;
    Hit.TraceEnd = End;
    Hit.Item = INDEX_NONE;
    return Hit;
}
}

TArray<b2Fixture*> FPhysScene::QueryFixtures(const b2AABB& Bounds) const
{
    FFixtureQuery Query;
    World->QueryAABB(&Query, Bounds);
    // Returning a member of a local object would copy the array without the explicit move.
    return MoveTemp(Query.Fixtures);
}

// Casts each moving shape against each blocking fixture, collects the accepted hits and keeps the
// first after sorting. OutHit is untouched when nothing blocks, so both sweeps reset it
// beforehand. Shapes must hold at least one entry.
template <typename FMakeCastHit>
bool FPhysScene::NearestBlockingCast(const TArray<PhysicsPlane::FPlaneShape>& Shapes, const b2Vec2& Translation,
                                     const FPhysicsQueryFilter& Filter, FMakeCastHit&& MakeCastHit,
                                     FHitResult& OutHit) const
{
    TArray<FOrderedHit> Hits;
    for (b2Fixture* Fixture : QueryFixtures(ShapesBounds(Shapes, Translation)))
    {
        // Each fixture's user data must point to its FPhysComponent. That names the component
        // owning the shape, not the body's root, so a welded part is filtered and reported as
        // itself.
        const FPhysComponent* State = reinterpret_cast<const FPhysComponent*>(Fixture->GetUserData().pointer);
        UPrimitiveComponent& Component = *State->Component;
        if (Filter.Classify(Component) != ECR_Block)
        {
            continue;
        }
        const b2Transform& FixtureTransform = Fixture->GetBody()->GetTransform();
        for (const PhysicsPlane::FPlaneShape& Moving : Shapes)
        {
            const FCastResult Cast = CastShape(*Fixture->GetShape(), FixtureTransform, *Moving.Get(), Translation);
            FHitResult Hit;
            // A refused cast only drops this pair; a farther fixture can still become the result.
            if (Cast.bHit && MakeCastHit(Component, Cast, Hit))
            {
                Hits.Add({Hit, State->Serial});
            }
        }
    }
    if (Hits.Num() == 0)
    {
        return false;
    }
    SortHits(Hits);
    OutHit = Hits[0].Hit;
    return true;
}

// Finds candidates by box, tests each exactly, reduces them to one hit per component, then sorts
// and cuts the list at the first block.
bool FPhysScene::LineTrace(const FVector& Start, const FVector& End, const FPhysicsQueryFilter& Filter, bool bMulti,
                           TArray<FHitResult>& OutHits) const
{
    OutHits.Reset();
    const b2Vec2 From = PhysicsPlane::ToB2(Start);
    const b2Vec2 To = PhysicsPlane::ToB2(End);
    // Y has no place in Box2D space, so a trace from (0, 0, 0) to (0, 500, 0) shrinks to one point
    // there and needs a point test instead of a ray cast.
    const bool bAcrossPlane = b2Distance(From, To) < MinPlaneLength;
    const FVector Direction = (End - Start).GetSafeNormal();

    TArray<FOrderedHit> Hits;
    for (b2Fixture* Fixture : QueryFixtures(SegmentBounds(From, To)))
    {
        const FPhysComponent* State = reinterpret_cast<const FPhysComponent*>(Fixture->GetUserData().pointer);
        UPrimitiveComponent& Component = *State->Component;
        const ECollisionResponse Response = Filter.Classify(Component);
        if (Response == ECR_Ignore)
        {
            continue;
        }
        float Time = 0.0f;
        FVector Normal = -Direction;
        bool bStartPenetrating = false;
        // Tested before the ray cast because Box2D's ray casts report no hit for a ray that starts
        // inside a solid shape. Such a start keeps Time 0 and the reversed trace direction as its
        // normal.
        if (Fixture->TestPoint(From))
        {
            if (bAcrossPlane)
            {
                // A trace along Y meets the shape where it crosses the shape's plane.
                const float DeltaY = End.Y - Start.Y;
                const float PlaneY = Component.GetComponentLocation().Y;
                // From Y -100 to 300 with the component at Y 0, Time is 100 / 400 = 0.25. A trace
                // with almost no Y length skips the division and uses 0.
                Time = FMath::Abs(DeltaY) > KINDA_SMALL_NUMBER ? FMath::Clamp((PlaneY - Start.Y) / DeltaY, 0.0f, 1.0f)
                                                                : 0.0f;
            }
            else
            {
                bStartPenetrating = true;
            }
        }
        else if (bAcrossPlane)
        {
            continue;
        }
        else
        {
            b2RayCastInput Input;
            Input.p1 = From;
            Input.p2 = To;
            Input.maxFraction = 1.0f;
            b2RayCastOutput Output;
            if (!Fixture->RayCast(&Output, Input, 0))
            {
                continue;
            }
            // The plane mapping is linear, so the fraction found in the plane also holds for the
            // 3D segment.
            Time = Output.fraction;
            Normal = PhysicsPlane::ToEngineDirection(Output.normal);
        }
        const FVector Location = Start + (End - Start) * Time;
        FHitResult Hit = MakeHit(Component, Response, Start, End, Time, Location, Location, Normal);
        Hit.bStartPenetrating = bStartPenetrating;
        // One hit per component: its nearest shape.
        FOrderedHit* Existing = Hits.FindByPredicate([&Component](const FOrderedHit& Other)
                                                     { return Other.Hit.GetComponent() == &Component; });
        if (Existing == nullptr)
        {
            Hits.Add({Hit, State->Serial});
        }
        else if (Time < Existing->Hit.Time)
        {
            // Serial needs no update, as both hits belong to the same component.
            Existing->Hit = Hit;
        }
    }
    SortHits(Hits);
    bool bBlocked = false;
    // Relies on the sort above. With a touch at 0.2, a block at 0.5 and a touch at 0.7, a multi
    // trace returns the first two and a single trace only the block. Touches alone leave a single
    // trace's list empty.
    for (const FOrderedHit& Ordered : Hits)
    {
        if (Ordered.Hit.bBlockingHit)
        {
            OutHits.Add(Ordered.Hit);
            bBlocked = true;
            break;
        }
        if (bMulti)
        {
            OutHits.Add(Ordered.Hit);
        }
    }
    return bBlocked;
}

bool FPhysScene::Sweep(const FVector& Start, const FVector& End, const FQuat& Rotation, const FCollisionShape& Shape,
                       const FPhysicsQueryFilter& Filter, FHitResult& OutHit) const
{
    OutHit = FHitResult();
    if (Shape.IsNearlyZero())
    {
        TArray<FHitResult> Hits;
        const bool bHit = LineTrace(Start, End, Filter, false, Hits);
        if (bHit)
        {
            // A single trace returns nothing but the block, so the first entry is the blocking
            // hit.
            OutHit = Hits[0];
        }
        return bHit;
    }
    FCollisionGeometry Geometry;
    // The start position and rotation are baked into the shapes, which is why the casts move them
    // from the identity.
    Geometry.AddShape(Shape, FTransform(Rotation, Start));
    TArray<PhysicsPlane::FPlaneShape> Shapes;
    const b2Transform Identity(b2Vec2(0.0f, 0.0f), b2Rot(0.0f));
    PhysicsPlane::MakeShapes(Geometry, Identity, Shapes);
    if (Shapes.Num() == 0)
    {
        return false;
    }
    // Only X and Z decide what is hit; a Y difference between Start and End affects just the
    // reported positions and distance.
    const b2Vec2 Translation = PhysicsPlane::ToB2(End) - PhysicsPlane::ToB2(Start);
    return NearestBlockingCast(
        Shapes, Translation, Filter,
        [&Start, &End](UPrimitiveComponent& Component, const FCastResult& Cast, FHitResult& Hit)
        {
            const float Time = Cast.Lambda;
            const FVector Location = Start + (End - Start) * Time;
            // The cast point has no Y, so it is interpolated along the move. A start inside a
            // shape is still reported here, at Time 0 with Start as the impact point, unlike in
            // SweepComponent.
            const FVector ImpactPoint = Cast.bStartPenetrating
                ? Start
                : PhysicsPlane::ToEngine(Cast.Point, Start.Y + (End.Y - Start.Y) * Time);
            Hit = MakeHit(Component, ECR_Block, Start, End, Time, Location, ImpactPoint,
                          PhysicsPlane::ToEngineDirection(Cast.Normal));
            Hit.bStartPenetrating = Cast.bStartPenetrating;
            return true;
        },
        OutHit);
}

void FPhysScene::Overlap(const FCollisionGeometry& Geometry, const FPhysicsQueryFilter& Filter,
                         TArray<FOverlapResult>& OutOverlaps) const
{
    OutOverlaps.Reset();
    TArray<PhysicsPlane::FPlaneShape> Shapes;
    const b2Transform Identity(b2Vec2(0.0f, 0.0f), b2Rot(0.0f));
    PhysicsPlane::MakeShapes(Geometry, Identity, Shapes);
    if (Shapes.Num() == 0)
    {
        return;
    }
    TArray<TPair<int32, FOverlapResult>> Found;
    for (b2Fixture* Fixture : QueryFixtures(ShapesBounds(Shapes, b2Vec2(0.0f, 0.0f))))
    {
        const FPhysComponent* State = reinterpret_cast<const FPhysComponent*>(Fixture->GetUserData().pointer);
        UPrimitiveComponent& Component = *State->Component;
        const ECollisionResponse Response = Filter.Classify(Component);
        // A component can have several fixtures; once it is listed, its remaining ones are skipped
        // before the exact test.
        if (Response == ECR_Ignore
            || Found.ContainsByPredicate([&Component](const TPair<int32, FOverlapResult>& Entry)
                                         { return Entry.Value.GetComponent() == &Component; }))
        {
            continue;
        }
        for (const PhysicsPlane::FPlaneShape& Shape : Shapes)
        {
            if (b2TestOverlap(Fixture->GetShape(), 0, Shape.Get(), 0, Fixture->GetBody()->GetTransform(), Identity))
            {
                FOverlapResult Result;
                Result.Actor = Component.GetOwner();
                Result.Component = &Component;
                Result.bBlockingHit = Response == ECR_Block;
                Found.Add(TPair<int32, FOverlapResult>(State->Serial, Result));
                // One touching shape is enough, and going on could list the component twice for
                // this fixture.
                break;
            }
        }
    }
    // Serial order keeps the result independent of the tree's report order.
    Found.Sort([](const TPair<int32, FOverlapResult>& A, const TPair<int32, FOverlapResult>& B)
               { return A.Key < B.Key; });
    for (const TPair<int32, FOverlapResult>& Entry : Found)
    {
        OutOverlaps.Add(Entry.Value);
    }
}

bool FPhysScene::SweepComponent(const UPrimitiveComponent& Component, const FVector& Delta, const FQuat& NewRotation,
                                FHitResult& OutHit) const
{
    OutHit = FHitResult();
    const FVector Start = Component.GetComponentLocation();
    const FVector End = Start + Delta;
    FCollisionGeometry Geometry;
    // The new rotation applies in full at the start position and only the translation is swept, so
    // obstacles met while turning are not found as such.
    Component.GetCollisionGeometry(FTransform(NewRotation, Start, Component.GetComponentScale()), Geometry);
    TArray<PhysicsPlane::FPlaneShape> Shapes;
    const b2Transform Identity(b2Vec2(0.0f, 0.0f), b2Rot(0.0f));
    PhysicsPlane::MakeShapes(Geometry, Identity, Shapes);
    if (Shapes.Num() == 0)
    {
        return false;
    }
    FCollisionQueryParams Params;
    // Ignoring the owner keeps the actor's other components from blocking the move.
    Params.AddIgnoredActor(Component.GetOwner());
    Params.AddIgnoredComponent(&Component);
    const FPhysicsQueryFilter Filter = FPhysicsQueryFilter::ForComponent(Component, Params);
    const b2Vec2 Translation = PhysicsPlane::ToB2(Delta);
    return NearestBlockingCast(
        Shapes, Translation, Filter,
        [&Start, &End, &Delta](UPrimitiveComponent& Other, const FCastResult& Cast, FHitResult& Hit)
        {
            // A shape the move starts inside does not hold it back.
            if (Cast.bStartPenetrating)
            {
                // Refusing the cast lets the search go on to shapes farther along the move, so a
                // component that starts embedded in one shape can leave it and still be stopped by
                // the next.
                return false;
            }
            const float Time = Cast.Lambda;
            const FVector ImpactPoint = PhysicsPlane::ToEngine(Cast.Point, Start.Y);
            const FVector Normal = PhysicsPlane::ToEngineDirection(Cast.Normal);
            Hit = MakeHit(Other, ECR_Block, Start, End, Time, Start + Delta * Time, ImpactPoint, Normal);
            return true;
        },
        OutHit);
}
