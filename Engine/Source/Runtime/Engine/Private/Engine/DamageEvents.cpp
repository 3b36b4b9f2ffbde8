/*
 * Works out where a damage event hit, which way it pushes and how radial damage fades with
 * distance. The general event estimates the hit from actor locations, the point event returns the
 * hit it was given, and the radial event prefers its recorded component hits and falls back on the
 * general estimate.
 */
#include "Engine/DamageEvents.h"

#include "Components/PrimitiveComponent.h"
#include "GameFramework/Actor.h"

const UDamageType* FDamageEvent::GetDamageTypeDefault() const
{
    return DamageTypeClass ? GetDefault<UDamageType>(DamageTypeClass) : GetDefault<UDamageType>();
}

void FDamageEvent::GetBestHitInfo(const AActor* HitActor, const AActor* HitInstigator, FHitResult& OutHitInfo,
                                  FVector& OutImpulseDir) const
{
    if (!ensureMsgf(HitActor != nullptr, TEXT("GetBestHitInfo needs the actor that was hit")))
    {
        return;
    }
    OutHitInfo.Actor = const_cast<AActor*>(HitActor);
    OutHitInfo.Component = Cast<UPrimitiveComponent>(HitActor->GetRootComponent());
    OutHitInfo.bBlockingHit = true;
    OutHitInfo.BoneName = NAME_None;
    OutHitInfo.ImpactPoint = HitActor->GetActorLocation();
    OutHitInfo.Location = OutHitInfo.ImpactPoint;
    // Points from the instigator to the hit actor. Without an instigator it is zero, and so are
    // both normals derived from it below.
    OutImpulseDir = HitInstigator != nullptr
        ? (OutHitInfo.ImpactPoint - HitInstigator->GetActorLocation()).GetSafeNormal()
        : FVector::ZeroVector;
    OutHitInfo.ImpactNormal = -OutImpulseDir;
    OutHitInfo.Normal = OutHitInfo.ImpactNormal;
}

void FPointDamageEvent::GetBestHitInfo(const AActor*, const AActor*, FHitResult& OutHitInfo,
                                       FVector& OutImpulseDir) const
{
    OutHitInfo = HitInfo;
    OutImpulseDir = ShotDirection;
}

float FRadialDamageParams::GetDamageScale(float DistanceFromEpicenter) const
{
    const float ValidInnerRadius = FMath::Max(0.0f, InnerRadius);
    // Raising the outer radius to at least the inner one keeps the range from turning negative.
    const float ValidOuterRadius = FMath::Max(OuterRadius, ValidInnerRadius);
    const float ValidDistance = FMath::Max(0.0f, DistanceFromEpicenter);
    if (ValidDistance >= ValidOuterRadius)
    {
        return 0.0f;
    }
    // A falloff of zero means full damage right up to the outer radius.
    if (DamageFalloff == 0.0f || ValidDistance <= ValidInnerRadius)
    {
        return 1.0f;
    }
    // The distance is strictly between the radii here, so the divisor cannot be zero. Radii 100
    // and 300 at distance 200 give Linear 0.5, and a falloff of 2 makes that 0.25.
    const float Linear = 1.0f - (ValidDistance - ValidInnerRadius) / (ValidOuterRadius - ValidInnerRadius);
    return FMath::Pow(Linear, DamageFalloff);
}

void FRadialDamageEvent::GetBestHitInfo(const AActor* HitActor, const AActor* HitInstigator, FHitResult& OutHitInfo,
                                        FVector& OutImpulseDir) const
{
    if (ComponentHits.Num() > 0)
    {
        OutHitInfo = ComponentHits[0];
    }
    else
    {
        FDamageEvent::GetBestHitInfo(HitActor, HitInstigator, OutHitInfo, OutImpulseDir);
    }
    // Replaces the direction of the general estimate too: a blast pushes away from its origin, not
    // from the instigator.
    OutImpulseDir = (OutHitInfo.ImpactPoint - Origin).GetSafeNormal();
}
