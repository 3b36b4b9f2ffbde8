/*
 * Fills hit results from a known contact point, gives access to the actor and component hit, and
 * makes a reversed copy of a hit.
 */
#include "Engine/HitResult.h"

#include "Components/PrimitiveComponent.h"
#include "GameFramework/Actor.h"

FHitResult::FHitResult()
    : bBlockingHit(false), bStartPenetrating(false)
{
}

FHitResult::FHitResult(AActor* InActor, UPrimitiveComponent* InComponent, const FVector& HitLoc,
                       const FVector& HitNorm)
    : FHitResult()
{
    Time = 0.0f;
    // No sweep is involved, so the location equals the impact point and both normals are the same.
    Location = HitLoc;
    ImpactPoint = HitLoc;
    Normal = HitNorm;
    ImpactNormal = HitNorm;
    Actor = InActor;
    Component = InComponent;
}

AActor* FHitResult::GetActor() const
{
    return Actor.Get();
}

UPrimitiveComponent* FHitResult::GetComponent() const
{
    return Component.Get();
}

// Only the normals turn round: (0, 0, 1) becomes (0, 0, -1). Points, actor and component remain
// those of the original hit.
FHitResult FHitResult::GetReversedHit(const FHitResult& Hit)
{
    FHitResult Reversed = Hit;
    Reversed.Normal = -Hit.Normal;
    Reversed.ImpactNormal = -Hit.ImpactNormal;
    return Reversed;
}
