#pragma once

// The parameters of collision queries (traces, sweeps, overlap tests): what to ignore, which object types to
// look for, which responses to use.

#include "CoreMinimal.h"
#include "Engine/CollisionTypes.h"

class AActor;
class UPrimitiveComponent;

// What a query ignores and how it reports.
struct FCollisionQueryParams
{
    FCollisionQueryParams() = default;
    explicit FCollisionQueryParams(FName InTraceTag, bool bInTraceComplex = false,
                                   const AActor* InIgnoreActor = nullptr);

    // A name for the query (for debugging only).
    FName TraceTag;
    // Queries run against the simple collision shapes; the flag is kept for callers that ask for it.
    bool bTraceComplex = false;
    // A shape the query starts inside is reported (as a hit at the start, bStartPenetrating).
    bool bFindInitialOverlaps = true;

    void AddIgnoredActor(const AActor* InIgnoreActor);
    void AddIgnoredActors(const TArray<AActor*>& InIgnoreActors);
    void AddIgnoredComponent(const UPrimitiveComponent* InIgnoreComponent);
    void ClearIgnoredActors() { IgnoredActors.Reset(); }

    // True for a component that is ignored itself or whose owner is ignored.
    bool IsIgnored(const UPrimitiveComponent* Component) const;

    const TArray<const AActor*>& GetIgnoredActors() const { return IgnoredActors; }

    static const FCollisionQueryParams DefaultQueryParam;

private:
    TArray<const AActor*> IgnoredActors;
    TArray<const UPrimitiveComponent*> IgnoredComponents;
};

// The object types a query by object type looks for: one bit per channel.
struct FCollisionObjectQueryParams
{
    enum InitType
    {
        AllObjects,
        AllStaticObjects,
        AllDynamicObjects,
    };

    FCollisionObjectQueryParams() = default;
    explicit FCollisionObjectQueryParams(ECollisionChannel QueryChannel);
    explicit FCollisionObjectQueryParams(int32 InObjectTypesToQuery) : ObjectTypesToQuery(InObjectTypesToQuery) {}
    explicit FCollisionObjectQueryParams(InitType QueryType);
    explicit FCollisionObjectQueryParams(const TArray<TEnumAsByte<ECollisionChannel>>& ObjectTypes);

    static int32 GetCollisionChannelBit(ECollisionChannel Channel) { return 1 << static_cast<int32>(Channel); }

    void AddObjectTypesToQuery(ECollisionChannel QueryChannel);
    void RemoveObjectTypesToQuery(ECollisionChannel QueryChannel);
    bool HasObjectType(ECollisionChannel Channel) const;
    bool IsValid() const { return ObjectTypesToQuery != 0; }

    int32 ObjectTypesToQuery = 0;

    static const FCollisionObjectQueryParams DefaultObjectQueryParam;
};

// The responses a query by channel uses for itself: a shape the query ignores is passed over.
struct FCollisionResponseParams
{
    FCollisionResponseParams() = default;
    explicit FCollisionResponseParams(ECollisionResponse DefaultResponse) : CollisionResponse(DefaultResponse) {}
    explicit FCollisionResponseParams(const FCollisionResponseContainer& ResponseContainer)
        : CollisionResponse(ResponseContainer)
    {
    }

    FCollisionResponseContainer CollisionResponse;

    static const FCollisionResponseParams DefaultResponseParam;
};
