// UWorld's collision queries and the spawn collision test, answered by the world's physics scene.

#include "Components/PrimitiveComponent.h"
#include "Engine/World.h"
#include "Logging/LogMacros.h"
#include "PhysicsEngine/CollisionGeometry.h"
#include "PhysicsEngine/PhysScene.h"

DEFINE_LOG_CATEGORY_STATIC(LogWorldCollision, Log, All);

namespace
{
// Rings of places tried around a spawn point that encroaches, and the directions on each (up first).
constexpr int32 TeleportSpotRings = 8;
// All are unit vectors with no Y part, so the places on a ring are equally far from the centre and
// the actor keeps its depth. The order is a preference, because FindTeleportSpot takes the first
// free place.
const FVector TeleportSpotDirections[] = {
    FVector(0.0f, 0.0f, 1.0f),  FVector(1.0f, 0.0f, 0.0f),  FVector(-1.0f, 0.0f, 0.0f),
    FVector(0.7071f, 0.0f, 0.7071f), FVector(-0.7071f, 0.0f, 0.7071f), FVector(0.7071f, 0.0f, -0.7071f),
    FVector(-0.7071f, 0.0f, -0.7071f), FVector(0.0f, 0.0f, -1.0f),
};

// The component's transform relative to its actor's root (through the relative transforms of its parents).
FTransform RelativeToRoot(const UPrimitiveComponent& Component, const USceneComponent* Root)
{
    // The root's own relative transform is left out because AnyActorGeometry supplies the place of
    // the whole actor; including it would move the geometry twice.
    if (&Component == Root)
    {
        return FTransform::Identity;
    }
    FTransform Transform = Component.GetRelativeTransform();
    for (const USceneComponent* Parent = Component.GetAttachParent(); Parent != nullptr && Parent != Root;
         Parent = Parent->GetAttachParent())
    {
        // FTransform products apply the left side first, so each step carries the result from one
        // parent's space into the next one's. The loop stops short of the root, whose place is
        // given by the caller.
        Transform = Transform * Parent->GetRelativeTransform();
    }
    return Transform;
}

// Calls Visit(Component, Geometry) for each colliding primitive of the actor placed at Location/Rotation.
template <class VisitorType>
bool AnyActorGeometry(const AActor& Actor, const FVector& Location, const FRotator& Rotation, VisitorType&& Visit)
{
    // The pose is built from relative transforms and the given place, not from where the actor
    // stands now. This lets a class default object or a template, as ResolveSpawnCollision passes,
    // be tested at a place it has never been.
    const USceneComponent* Root = Actor.GetRootComponent();
    // Callers give only a location and a rotation, so the scale is taken from the root. An actor
    // without a root gets a scale of one.
    const FTransform ActorTransform(Rotation, Location,
                                    Root != nullptr ? Root->GetRelativeScale3D() : FVector::OneVector);
    for (UActorComponent* Owned : Actor.GetComponents())
    {
        const UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Owned);
        if (Primitive == nullptr || !Primitive->IsQueryCollisionEnabled())
        {
            continue;
        }
        FCollisionGeometry Geometry;
        Primitive->GetCollisionGeometry(RelativeToRoot(*Primitive, Root) * ActorTransform, Geometry);
        // A visitor that returns true ends the walk and makes the whole call true, which suits a
        // search; one that must see every primitive has to return false. Primitives with empty
        // geometry are not visited.
        if (!Geometry.IsEmpty() && Visit(*Primitive, Geometry))
        {
            return true;
        }
    }
    return false;
}

// The distance from Center to the farthest point of the geometry (in the play plane).
float GeometryReach(const FCollisionGeometry& Geometry, const FVector& Center)
{
    // Y is left out so that depth does not lengthen the reach, in keeping with the search
    // directions, which also stay in the plane.
    const auto PlaneDistance = [&Center](const FVector& Point)
    { return FVector(Point.X - Center.X, 0.0f, Point.Z - Center.Z).Size(); };
    float Reach = 0.0f;
    for (const FCollisionGeometry::FSphereElement& Sphere : Geometry.Spheres)
    {
        Reach = FMath::Max(Reach, PlaneDistance(Sphere.Center) + Sphere.Radius);
    }
    for (const FCollisionGeometry::FCapsuleElement& Capsule : Geometry.Capsules)
    {
        // The farthest point of a capsule lies on one of its caps, so the larger centre distance
        // plus the radius is enough. Centres 30 and 50 away with radius 10 give 60.
        Reach = FMath::Max(Reach, FMath::Max(PlaneDistance(Capsule.CapCenterA), PlaneDistance(Capsule.CapCenterB))
                                      + Capsule.Radius);
    }
    for (const FCollisionGeometry::FConvexElement& Convex : Geometry.Convexes)
    {
        // A convex piece is farthest from any centre at one of its corners, so no edges need
        // checking.
        for (const FVector& Point : Convex.Points)
        {
            Reach = FMath::Max(Reach, PlaneDistance(Point));
        }
    }
    // Stays 0 for empty geometry; FindTeleportSpot guards against that with a minimum step.
    return Reach;
}
}

bool UWorld::LineTraceSingleByChannel(FHitResult& OutHit, const FVector& Start, const FVector& End,
                                      ECollisionChannel TraceChannel, const FCollisionQueryParams& Params,
                                      const FCollisionResponseParams& ResponseParam) const
{
    // Cleared first, so a miss or a world without a physics scene leaves no stale hit from an
    // earlier call in the caller's variable.
    OutHit = FHitResult();
    TArray<FHitResult> Hits;
    // The filter is a temporary that holds a pointer to Params; it is used only within this call,
    // while the caller's Params still exist. The scene pointer is tested first, so no query runs
    // without a scene.
    const bool bHit = PhysicsScene.IsValid()
        && PhysicsScene->LineTrace(Start, End, FPhysicsQueryFilter::ByChannel(TraceChannel, Params, ResponseParam),
                                   false, Hits);
    if (bHit)
    {
        // Relies on LineTrace leaving at least one entry in Hits whenever it returns true.
        OutHit = Hits[0];
    }
    return bHit;
}

bool UWorld::LineTraceMultiByChannel(TArray<FHitResult>& OutHits, const FVector& Start, const FVector& End,
                                     ECollisionChannel TraceChannel, const FCollisionQueryParams& Params,
                                     const FCollisionResponseParams& ResponseParam) const
{
    OutHits.Reset();
    // Same query as the single trace except for the flag, and the scene fills the caller's array
    // directly. Without a scene the result is false and the array is empty.
    return PhysicsScene.IsValid()
        && PhysicsScene->LineTrace(Start, End, FPhysicsQueryFilter::ByChannel(TraceChannel, Params, ResponseParam),
                                   true, OutHits);
}

bool UWorld::LineTraceSingleByObjectType(FHitResult& OutHit, const FVector& Start, const FVector& End,
                                         const FCollisionObjectQueryParams& ObjectQueryParams,
                                         const FCollisionQueryParams& Params) const
{
    OutHit = FHitResult();
    TArray<FHitResult> Hits;
    // Selects by object type alone: the filter turns each listed type into a block, so a
    // component's responses to channels do not matter here.
    const bool bHit = PhysicsScene.IsValid()
        && PhysicsScene->LineTrace(Start, End, FPhysicsQueryFilter::ByObjectType(ObjectQueryParams, Params), false,
                                   Hits);
    if (bHit)
    {
        OutHit = Hits[0];
    }
    return bHit;
}

bool UWorld::LineTraceMultiByObjectType(TArray<FHitResult>& OutHits, const FVector& Start, const FVector& End,
                                        const FCollisionObjectQueryParams& ObjectQueryParams,
                                        const FCollisionQueryParams& Params) const
{
    OutHits.Reset();
    return PhysicsScene.IsValid()
        && PhysicsScene->LineTrace(Start, End, FPhysicsQueryFilter::ByObjectType(ObjectQueryParams, Params), true,
                                   OutHits);
}

bool UWorld::SweepSingleByChannel(FHitResult& OutHit, const FVector& Start, const FVector& End, const FQuat& Rot,
                                  ECollisionChannel TraceChannel, const FCollisionShape& CollisionShape,
                                  const FCollisionQueryParams& Params,
                                  const FCollisionResponseParams& ResponseParam) const
{
    OutHit = FHitResult();
    // Unlike the line traces, the sweep writes straight into OutHit, with no array in between.
    return PhysicsScene.IsValid()
        && PhysicsScene->Sweep(Start, End, Rot, CollisionShape,
                               FPhysicsQueryFilter::ByChannel(TraceChannel, Params, ResponseParam), OutHit);
}

bool UWorld::SweepSingleByObjectType(FHitResult& OutHit, const FVector& Start, const FVector& End, const FQuat& Rot,
                                     const FCollisionObjectQueryParams& ObjectQueryParams,
                                     const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params) const
{
    OutHit = FHitResult();
    return PhysicsScene.IsValid()
        && PhysicsScene->Sweep(Start, End, Rot, CollisionShape,
                               FPhysicsQueryFilter::ByObjectType(ObjectQueryParams, Params), OutHit);
}

bool UWorld::OverlapMultiByChannel(TArray<FOverlapResult>& OutOverlaps, const FVector& Pos, const FQuat& Rot,
                                   ECollisionChannel TraceChannel, const FCollisionShape& CollisionShape,
                                   const FCollisionQueryParams& Params,
                                   const FCollisionResponseParams& ResponseParam) const
{
    OutOverlaps.Reset();
    if (!PhysicsScene.IsValid())
    {
        return false;
    }
    FCollisionGeometry Geometry;
    // The shape is placed in world space once, here, so Overlap receives finished geometry and
    // needs no position or rotation.
    Geometry.AddShape(CollisionShape, FTransform(Rot, Pos));
    PhysicsScene->Overlap(Geometry, FPhysicsQueryFilter::ByChannel(TraceChannel, Params, ResponseParam),
                          OutOverlaps);
    // True only when something blocks. OutOverlaps can therefore hold touches while the result is
    // false, so a caller interested in touches must look at the array and not at the return value.
    return OutOverlaps.ContainsByPredicate([](const FOverlapResult& Result) { return Result.bBlockingHit; });
}

bool UWorld::OverlapMultiByObjectType(TArray<FOverlapResult>& OutOverlaps, const FVector& Pos, const FQuat& Rot,
                                      const FCollisionObjectQueryParams& ObjectQueryParams,
                                      const FCollisionShape& CollisionShape,
                                      const FCollisionQueryParams& Params) const
{
    OutOverlaps.Reset();
    if (!PhysicsScene.IsValid())
    {
        return false;
    }
    FCollisionGeometry Geometry;
    Geometry.AddShape(CollisionShape, FTransform(Rot, Pos));
    PhysicsScene->Overlap(Geometry, FPhysicsQueryFilter::ByObjectType(ObjectQueryParams, Params), OutOverlaps);
    // Any result counts here, because the object type filter never yields a touch: a component is
    // either a block or ignored.
    return OutOverlaps.Num() > 0;
}

bool UWorld::OverlapBlockingTestByChannel(const FVector& Pos, const FQuat& Rot, ECollisionChannel TraceChannel,
                                          const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params,
                                          const FCollisionResponseParams& ResponseParam) const
{
    TArray<FOverlapResult> Overlaps;
    // The blocking test is the return value of the multi query; the list is only needed to compute
    // it and is thrown away.
    return OverlapMultiByChannel(Overlaps, Pos, Rot, TraceChannel, CollisionShape, Params, ResponseParam);
}

bool UWorld::EncroachingBlockingGeometry(const AActor* TestActor, const FVector& TestLocation,
                                         const FRotator& TestRotation) const
{
    // Having nothing to test counts as not encroaching, so without a physics scene spawning is not
    // held back.
    if (TestActor == nullptr || !PhysicsScene.IsValid())
    {
        return false;
    }
    FCollisionQueryParams Params;
    // Without this, an actor already in the world would collide with its own components when
    // tested near its present place.
    Params.AddIgnoredActor(TestActor);
    return AnyActorGeometry(*TestActor, TestLocation, TestRotation,
                            [this, &Params](const UPrimitiveComponent& Primitive, const FCollisionGeometry& Geometry)
                            {
                                TArray<FOverlapResult> Overlaps;
                                // Each primitive is tested with its own object type and responses
                                // rather than one channel for the actor, so a part that only
                                // overlaps others does not make the place count as taken.
                                PhysicsScene->Overlap(Geometry, FPhysicsQueryFilter::ForComponent(Primitive, Params),
                                                      Overlaps);
                                return Overlaps.ContainsByPredicate([](const FOverlapResult& Result)
                                                                    { return Result.bBlockingHit; });
                            });
}

bool UWorld::FindTeleportSpot(const AActor* TestActor, FVector& TestLocation, const FRotator& TestRotation) const
{
    if (TestActor == nullptr)
    {
        return false;
    }
    // A free starting place succeeds at once and leaves TestLocation as it was. On failure it is
    // unchanged too; it is written only when a free candidate is found.
    if (!EncroachingBlockingGeometry(TestActor, TestLocation, TestRotation))
    {
        return true;
    }
    float Reach = 0.0f;
    AnyActorGeometry(*TestActor, TestLocation, TestRotation,
                     [&Reach, &TestLocation](const UPrimitiveComponent&, const FCollisionGeometry& Geometry)
                     {
                         Reach = FMath::Max(Reach, GeometryReach(Geometry, TestLocation));
                         // Returning false keeps the walk going, so Reach becomes the largest over
                         // all primitives.
                         return false;
                     });
    // Steps of half the actor's reach, so that the search passes through thin obstacles' edges.
    const float Step = FMath::Max(Reach * 0.5f, 1.0f);
    // Nearer rings come first, so the actor is moved as little as the step allows. With a reach of
    // 40 the step is 20 and the rings lie 20 to 160 away, at most 64 candidates in all. The
    // minimum step of 1 keeps the candidates apart from the start when the reach is zero.
    for (int32 Ring = 1; Ring <= TeleportSpotRings; ++Ring)
    {
        for (const FVector& Direction : TeleportSpotDirections)
        {
            const FVector Candidate = TestLocation + Direction * (Step * static_cast<float>(Ring));
            if (!EncroachingBlockingGeometry(TestActor, Candidate, TestRotation))
            {
                TestLocation = Candidate;
                return true;
            }
        }
    }
    return false;
}

bool UWorld::ResolveSpawnCollision(UClass* Class, const FActorSpawnParameters& SpawnParameters,
                                   FTransform& InOutTransform) const
{
    // The actor does not exist yet, so its template stands in for it, or else the class default
    // object. Class must not be null: it is also used for the log line below.
    const AActor* TestActor = SpawnParameters.Template != nullptr
        ? SpawnParameters.Template
        : Cast<AActor>(Class->GetDefaultObject());
    // The override in the spawn parameters wins; the actor's own setting is asked only when the
    // override is Undefined. If that is Undefined as well, the actor spawns untested.
    ESpawnActorCollisionHandlingMethod Method = SpawnParameters.SpawnCollisionHandlingOverride;
    if (Method == ESpawnActorCollisionHandlingMethod::Undefined && TestActor != nullptr)
    {
        Method = TestActor->SpawnCollisionHandlingMethod;
    }
    // A copy of a server's actor always exists where the server has it.
    if (Method == ESpawnActorCollisionHandlingMethod::Undefined
        || Method == ESpawnActorCollisionHandlingMethod::AlwaysSpawn || TestActor == nullptr
        || SpawnParameters.bRemoteOwned)
    {
        return true;
    }
    // A working copy: InOutTransform changes only after a successful search, and then only in its
    // location, so rotation and scale stay as requested.
    FVector Location = InOutTransform.GetLocation();
    const FRotator Rotation = InOutTransform.Rotator();
    if (!EncroachingBlockingGeometry(TestActor, Location, Rotation))
    {
        return true;
    }
    switch (Method)
    {
    // When no free place is found, the actor still spawns at the requested one, overlapping
    // whatever is there.
    case ESpawnActorCollisionHandlingMethod::AdjustIfPossibleButAlwaysSpawn:
        if (FindTeleportSpot(TestActor, Location, Rotation))
        {
            InOutTransform.SetLocation(Location);
        }
        return true;
    case ESpawnActorCollisionHandlingMethod::AdjustIfPossibleButDontSpawnIfColliding:
        if (FindTeleportSpot(TestActor, Location, Rotation))
        {
            InOutTransform.SetLocation(Location);
            return true;
        }
        // No free place: leaves the switch for the refusal below, as does every method without a
        // case of its own, which refuses without searching.
        break;
    default:
        break;
    }
    UE_LOG(LogWorldCollision, Log, TEXT("SpawnActor of %s refused: the spawn place collides with blocking geometry"),
           *Class->GetName());
    return false;
}
