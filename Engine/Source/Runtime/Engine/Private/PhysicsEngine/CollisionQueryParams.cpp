/*
 * Builds the filters and shapes that describe a collision query. FCollisionQueryParams keeps the
 * actors and components to leave out and answers through IsIgnored. FCollisionObjectQueryParams
 * keeps a set of channels as bits in ObjectTypesToQuery. FCollisionShape stores a box, sphere or
 * capsule in one Extent vector, whose meaning depends on ShapeType, and its Make functions turn
 * negative sizes into usable ones.
 */
#include "Engine/CollisionQueryParams.h"

#include "Components/PrimitiveComponent.h"
#include "Engine/CollisionShape.h"
#include "GameFramework/Actor.h"

const FCollisionQueryParams FCollisionQueryParams::DefaultQueryParam;
const FCollisionObjectQueryParams FCollisionObjectQueryParams::DefaultObjectQueryParam;
const FCollisionResponseParams FCollisionResponseParams::DefaultResponseParam;

FCollisionQueryParams::FCollisionQueryParams(FName InTraceTag, bool bInTraceComplex, const AActor* InIgnoreActor)
    : TraceTag(InTraceTag), bTraceComplex(bInTraceComplex)
{
    // AddIgnoredActor drops null, so an actor is optional here.
    AddIgnoredActor(InIgnoreActor);
}

void FCollisionQueryParams::AddIgnoredActor(const AActor* InIgnoreActor)
{
    if (InIgnoreActor != nullptr)
    {
        // AddUnique keeps the list free of duplicates at the cost of a search on each add.
        IgnoredActors.AddUnique(InIgnoreActor);
    }
}

void FCollisionQueryParams::AddIgnoredActors(const TArray<AActor*>& InIgnoreActors)
{
    for (const AActor* Actor : InIgnoreActors)
    {
        AddIgnoredActor(Actor);
    }
}

void FCollisionQueryParams::AddIgnoredComponent(const UPrimitiveComponent* InIgnoreComponent)
{
    if (InIgnoreComponent != nullptr)
    {
        IgnoredComponents.AddUnique(InIgnoreComponent);
    }
}

bool FCollisionQueryParams::IsIgnored(const UPrimitiveComponent* Component) const
{
    if (IgnoredComponents.Contains(Component))
    {
        return true;
    }
    // A component is also ignored through the actor that owns it; a null component or one without
    // an owner has nothing more to match.
    const AActor* Owner = Component != nullptr ? Component->GetOwner() : nullptr;
    return Owner != nullptr && IgnoredActors.Contains(Owner);
}

FCollisionObjectQueryParams::FCollisionObjectQueryParams(ECollisionChannel QueryChannel)
{
    AddObjectTypesToQuery(QueryChannel);
}

FCollisionObjectQueryParams::FCollisionObjectQueryParams(InitType QueryType)
{
    switch (QueryType)
    {
    case AllObjects:
        // Sets every bit of the mask, so HasObjectType is true for each channel below ECC_MAX.
        ObjectTypesToQuery = ~0;
        break;
    case AllStaticObjects:
        AddObjectTypesToQuery(ECC_WorldStatic);
        break;
    case AllDynamicObjects:
        AddObjectTypesToQuery(ECC_WorldDynamic);
        AddObjectTypesToQuery(ECC_Pawn);
        AddObjectTypesToQuery(ECC_PhysicsBody);
        AddObjectTypesToQuery(ECC_Vehicle);
        AddObjectTypesToQuery(ECC_Destructible);
        break;
    }
}

FCollisionObjectQueryParams::FCollisionObjectQueryParams(const TArray<TEnumAsByte<ECollisionChannel>>& ObjectTypes)
{
    for (const TEnumAsByte<ECollisionChannel>& Channel : ObjectTypes)
    {
        AddObjectTypesToQuery(Channel);
    }
}

void FCollisionObjectQueryParams::AddObjectTypesToQuery(ECollisionChannel QueryChannel)
{
    // The range is tested before the bit is formed, and a channel outside it is dropped silently.
    // A list of only such channels leaves the mask as it was.
    if (QueryChannel >= 0 && QueryChannel < ECC_MAX)
    {
        ObjectTypesToQuery |= GetCollisionChannelBit(QueryChannel);
    }
}

void FCollisionObjectQueryParams::RemoveObjectTypesToQuery(ECollisionChannel QueryChannel)
{
    if (QueryChannel >= 0 && QueryChannel < ECC_MAX)
    {
        ObjectTypesToQuery &= ~GetCollisionChannelBit(QueryChannel);
    }
}

bool FCollisionObjectQueryParams::HasObjectType(ECollisionChannel Channel) const
{
    return Channel >= 0 && Channel < ECC_MAX && (ObjectTypesToQuery & GetCollisionChannelBit(Channel)) != 0;
}

FCollisionShape FCollisionShape::MakeBox(const FVector& BoxHalfExtent)
{
    FCollisionShape Shape;
    Shape.ShapeType = ECollisionShape::Box;
    // Signs are dropped, so (-10, 20, 5) is stored as (10, 20, 5).
    Shape.Extent = FVector(FMath::Abs(BoxHalfExtent.X), FMath::Abs(BoxHalfExtent.Y), FMath::Abs(BoxHalfExtent.Z));
    return Shape;
}

FCollisionShape FCollisionShape::MakeSphere(float SphereRadius)
{
    FCollisionShape Shape;
    Shape.ShapeType = ECollisionShape::Sphere;
    // Only X is used, for the radius; a negative radius becomes 0.
    Shape.Extent = FVector(FMath::Max(SphereRadius, 0.0f), 0.0f, 0.0f);
    return Shape;
}

FCollisionShape FCollisionShape::MakeCapsule(float CapsuleRadius, float CapsuleHalfHeight)
{
    FCollisionShape Shape;
    Shape.ShapeType = ECollisionShape::Capsule;
    const float Radius = FMath::Max(CapsuleRadius, 0.0f);
    // X holds the radius and Y the half height, which is raised to at least the radius. A radius
    // of 30 with a half height of 20 is stored as 30 and 30, a sphere in effect, and the distance
    // from the middle to a cap centre, half height less radius, cannot become negative.
    Shape.Extent = FVector(Radius, FMath::Max(CapsuleHalfHeight, Radius), 0.0f);
    return Shape;
}

bool FCollisionShape::IsNearlyZero() const
{
    switch (ShapeType)
    {
    case ECollisionShape::Box:
        // All three sides must be tiny, so a flat box still counts as a shape with size.
        return Extent.X <= KINDA_SMALL_NUMBER && Extent.Y <= KINDA_SMALL_NUMBER && Extent.Z <= KINDA_SMALL_NUMBER;
    case ECollisionShape::Sphere:
    case ECollisionShape::Capsule:
        // X is the radius for both kinds, so the length of a capsule plays no part.
        return Extent.X <= KINDA_SMALL_NUMBER;
    case ECollisionShape::Line:
        break;
    }
    // A line has no thickness and gets its answer here.
    return true;
}
