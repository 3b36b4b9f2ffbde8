// UGameplayStatics' damage helpers: plain, point and radial damage.

#include "Components/PrimitiveComponent.h"
#include "Engine/DamageEvents.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Kismet/GameplayStatics.h"

DEFINE_LOG_CATEGORY_STATIC(LogDamage, Log, All);

namespace
{
// Replaces an unset class with the plain UDamageType, so the damage events built below carry a
// class that receivers can look up.
TSubclassOf<UDamageType> ValidDamageTypeClass(TSubclassOf<UDamageType> DamageTypeClass)
{
    return DamageTypeClass ? DamageTypeClass : TSubclassOf<UDamageType>(UDamageType::StaticClass());
}

// True when a line from Origin to the middle of VictimComp on TraceChannel reaches it (or hits nothing), with
// the hit to report in OutHitResult. Without a trace channel (ECC_MAX) nothing blocks.
bool ComponentIsDamageableFrom(UPrimitiveComponent* VictimComp, const FVector& Origin, const AActor* IgnoredActor,
                               const TArray<AActor*>& IgnoreActors, ECollisionChannel TraceChannel,
                               FHitResult& OutHitResult)
{
    if (TraceChannel != ECC_MAX)
    {
        // The causer and the ignored actors are left out of the trace, so they cannot shield a
        // victim. The true argument asks for a trace against complex collision.
        FCollisionQueryParams LineParams(FName(TEXT("ComponentIsVisibleFrom")), true, IgnoredActor);
        LineParams.AddIgnoredActors(IgnoreActors);
        const FVector TraceEnd = VictimComp->Bounds.Origin;
        FVector TraceStart = Origin;
        if (TraceStart == TraceEnd)
        {
            // A trace of no length finds nothing; start a little above.
            TraceStart.Z += 0.01f;
        }
        if (VictimComp->GetWorld()->LineTraceSingleByChannel(OutHitResult, TraceStart, TraceEnd, TraceChannel,
                                                             LineParams))
        {
            // The victim itself being the first thing hit means the line was clear; the trace's
            // own hit is then what gets reported.
            if (OutHitResult.GetComponent() == VictimComp)
            {
                return true;
            }
            const UPrimitiveComponent* Blocker = OutHitResult.GetComponent();
            UE_LOG(LogDamage, Log, TEXT("Radial damage to %s blocked by %s"), *VictimComp->GetName(),
                   Blocker != nullptr ? *Blocker->GetName() : TEXT("None"));
            return false;
        }
    }
    // Nothing in the way: the damage lands on the component's middle, its normal back toward the origin.
    const FVector HitLocation = VictimComp->GetComponentLocation();
    // Reached when there is no trace channel or the trace found nothing. For an origin at (0, 0,
    // 0) and a component at (100, 0, 0) the normal is (-1, 0, 0); if both points coincide,
    // GetSafeNormal gives a zero vector instead of dividing by zero.
    OutHitResult = FHitResult(VictimComp->GetOwner(), VictimComp, HitLocation, (Origin - HitLocation).GetSafeNormal());
    return true;
}
}

float UGameplayStatics::ApplyDamage(AActor* DamagedActor, float BaseDamage, AController* EventInstigator,
                                    AActor* DamageCauser, TSubclassOf<UDamageType> DamageTypeClass)
{
    // Zero damage returns before TakeDamage, so the actor gets no damage notification for it. A
    // negative amount is passed on.
    if (DamagedActor == nullptr || BaseDamage == 0.0f)
    {
        return 0.0f;
    }
    const FDamageEvent DamageEvent(ValidDamageTypeClass(DamageTypeClass));
    return DamagedActor->TakeDamage(BaseDamage, DamageEvent, EventInstigator, DamageCauser);
}

// Like ApplyDamage, but the event also carries the hit and the direction it came from, so the
// receiver can react to where it was struck. HitInfo is taken as the caller gives it; no trace is
// made here.
float UGameplayStatics::ApplyPointDamage(AActor* DamagedActor, float BaseDamage, const FVector& HitFromDirection,
                                         const FHitResult& HitInfo, AController* EventInstigator, AActor* DamageCauser,
                                         TSubclassOf<UDamageType> DamageTypeClass)
{
    if (DamagedActor == nullptr || BaseDamage == 0.0f)
    {
        return 0.0f;
    }
    const FPointDamageEvent PointDamageEvent(BaseDamage, HitInfo, HitFromDirection,
                                             ValidDamageTypeClass(DamageTypeClass));
    return DamagedActor->TakeDamage(BaseDamage, PointDamageEvent, EventInstigator, DamageCauser);
}

bool UGameplayStatics::ApplyRadialDamage(const UObject* WorldContextObject, float BaseDamage, const FVector& Origin,
                                         float DamageRadius, TSubclassOf<UDamageType> DamageTypeClass,
                                         const TArray<AActor*>& IgnoreActors, AActor* DamageCauser,
                                         AController* InstigatedByController, bool bDoFullDamage,
                                         ECollisionChannel DamagePreventionChannel)
{
    // The falloff is an exponent: 0 keeps the full damage out to the edge, 1 lets it fall in a
    // straight line. With an inner radius and minimum of 0, a BaseDamage of 100 and a radius of
    // 500, a hit at distance 250 is scaled to 50 under Unreal's radial formula.
    const float DamageFalloff = bDoFullDamage ? 0.0f : 1.0f;
    return ApplyRadialDamageWithFalloff(WorldContextObject, BaseDamage, 0.0f, Origin, 0.0f, DamageRadius,
                                        DamageFalloff, DamageTypeClass, IgnoreActors, DamageCauser,
                                        InstigatedByController, DamagePreventionChannel);
}

// Works in two passes: it first finds which components the blast reaches, grouped by actor, then
// damages each actor once. As the overlap and the traces are finished before the first TakeDamage,
// a victim's reaction cannot change who was reached.
bool UGameplayStatics::ApplyRadialDamageWithFalloff(const UObject* WorldContextObject, float BaseDamage,
                                                    float MinimumDamage, const FVector& Origin,
                                                    float DamageInnerRadius, float DamageOuterRadius,
                                                    float DamageFalloff, TSubclassOf<UDamageType> DamageTypeClass,
                                                    const TArray<AActor*>& IgnoreActors, AActor* DamageCauser,
                                                    AController* InstigatedByController,
                                                    ECollisionChannel DamagePreventionChannel)
{
    UWorld* World = WorldContextObject != nullptr ? WorldContextObject->GetWorld() : nullptr;
    if (World == nullptr)
    {
        return false;
    }

    FCollisionQueryParams SphereParams(FName(TEXT("ApplyRadialDamage")), false, DamageCauser);
    SphereParams.AddIgnoredActors(IgnoreActors);
    TArray<FOverlapResult> Overlaps;
    // Only objects of dynamic types are collected, so static scenery takes no damage here. It can
    // still block the trace made for each component.
    World->OverlapMultiByObjectType(Overlaps, Origin, FQuat::Identity,
                                    FCollisionObjectQueryParams(FCollisionObjectQueryParams::AllDynamicObjects),
                                    FCollisionShape::MakeSphere(DamageOuterRadius), SphereParams);

    // The reached components, per actor, in the order the actors were first found.
    TMap<AActor*, TArray<FHitResult>> ComponentHitsByActor;
    for (const FOverlapResult& Overlap : Overlaps)
    {
        AActor* OverlapActor = Overlap.GetActor();
        UPrimitiveComponent* OverlapComponent = Overlap.GetComponent();
        // These tests come before the trace, so no line is traced for a component whose actor
        // cannot be hurt or is itself the cause.
        if (OverlapActor == nullptr || OverlapComponent == nullptr || !OverlapActor->bCanBeDamaged
            || OverlapActor == DamageCauser)
        {
            continue;
        }
        FHitResult Hit;
        if (ComponentIsDamageableFrom(OverlapComponent, Origin, DamageCauser, IgnoreActors, DamagePreventionChannel,
                                      Hit))
        {
            // An actor with three reached components ends up with one entry of three hits, not
            // three entries. An actor whose components are all blocked gets no entry and so no
            // damage call.
            ComponentHitsByActor.FindOrAdd(OverlapActor).Add(Hit);
        }
    }

    FRadialDamageEvent DamageEvent;
    DamageEvent.DamageTypeClass = ValidDamageTypeClass(DamageTypeClass);
    DamageEvent.Origin = Origin;
    DamageEvent.Params =
        FRadialDamageParams(BaseDamage, MinimumDamage, DamageInnerRadius, DamageOuterRadius, DamageFalloff);
    bool bAppliedDamage = false;
    for (const auto& VictimHits : ComponentHitsByActor)
    {
        // One event serves all victims; only its hit list is replaced for each, while origin,
        // damage type and falloff stay the same.
        DamageEvent.ComponentHits = VictimHits.Value;
        // BaseDamage is passed unscaled. The receiver works out the reduction by distance from the
        // event's Params and ComponentHits.
        VictimHits.Key->TakeDamage(BaseDamage, DamageEvent, InstigatedByController, DamageCauser);
        bAppliedDamage = true;
    }
    // True means at least one actor was reached. The value returned by TakeDamage is not
    // considered, so an actor that ignored the damage still counts.
    return bAppliedDamage;
}
