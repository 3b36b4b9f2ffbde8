// AActor's damage intake: the engine's TakeDamage with its point and radial handling.

#include "Components/PrimitiveComponent.h"
#include "Engine/DamageEvents.h"
#include "Engine/World.h"
#include "GameFramework/Controller.h"
#include "GameFramework/Actor.h"

namespace
{
// A damaged component that simulates physics is pushed by the damage type's impulse: along the shot at the hit
// point for point damage, away from the origin for radial damage.
void ApplyDamageImpulse(UPrimitiveComponent& Component, const FDamageEvent& DamageEvent)
{
    const UDamageType* DamageType = DamageEvent.GetDamageTypeDefault();
    // Zero means no push, and a negative impulse is dropped as well, so it can't pull the
    // component towards the source.
    if (DamageType->DamageImpulse <= 0.0f)
    {
        return;
    }
    // The type test is what makes the static_cast below valid; an event of neither type gives no
    // impulse.
    if (DamageEvent.IsOfType(FPointDamageEvent::ClassID))
    {
        const FPointDamageEvent& PointDamageEvent = static_cast<const FPointDamageEvent&>(DamageEvent);
        const FHitResult& Hit = PointDamageEvent.HitInfo;
        // Simulation is asked for the bone that was hit, the same one that receives the impulse. A
        // direction near zero can't be normalized, so it gives no push.
        if (!PointDamageEvent.ShotDirection.IsNearlyZero() && Component.IsSimulatingPhysics(Hit.BoneName))
        {
            // Normalizing keeps the length of ShotDirection out of the strength: direction (2, 0,
            // 0) with an impulse of 500 pushes by (500, 0, 0).
            Component.AddImpulseAtLocation(PointDamageEvent.ShotDirection.GetSafeNormal() * DamageType->DamageImpulse,
                                           Hit.ImpactPoint, Hit.BoneName);
        }
    }
    else if (DamageEvent.IsOfType(FRadialDamageEvent::ClassID))
    {
        const FRadialDamageEvent& RadialDamageEvent = static_cast<const FRadialDamageEvent&>(DamageEvent);
        // RIF_Linear fades the impulse from full strength at the origin to nothing at OuterRadius.
        // With bRadialDamageVelChange set, the strength counts as a change of velocity, whatever
        // the mass.
        Component.AddRadialImpulse(RadialDamageEvent.Origin, RadialDamageEvent.Params.OuterRadius,
                                   DamageType->DamageImpulse, RIF_Linear, DamageType->bRadialDamageVelChange);
    }
}
}

// Decides from the state of the actor and its world alone; the damage arguments are ignored. A
// refusal makes TakeDamage return zero before any notification.
bool AActor::ShouldTakeDamage(float, const FDamageEvent&, AController*, AActor*) const
{
    const UWorld* World = GetWorld();
    return bCanBeDamaged && World != nullptr && !World->IsTearingDown() && !IsPendingKillPending();
}

// Passes point damage through unscaled. TakeDamage takes the result as the final amount, and zero
// would silence all its notifications.
float AActor::InternalTakePointDamage(float Damage, const FPointDamageEvent&, AController*, AActor*)
{
    return Damage;
}

// Scales the damage once for the whole actor, by the component hit nearest to the origin, rather
// than adding up the hits.
float AActor::InternalTakeRadialDamage(float Damage, const FRadialDamageEvent& RadialDamageEvent, AController*,
                                       AActor*)
{
    // Compares squared distances and takes a single root at the end. With no component hits the
    // distance stays huge.
    float ClosestHitDistanceSquared = BIG_NUMBER;
    for (const FHitResult& Hit : RadialDamageEvent.ComponentHits)
    {
        ClosestHitDistanceSquared =
            FMath::Min(ClosestHitDistanceSquared, FVector::DistSquared(Hit.ImpactPoint, RadialDamageEvent.Origin));
    }
    const float DamageScale = RadialDamageEvent.Params.GetDamageScale(FMath::Sqrt(ClosestHitDistanceSquared));
    // A scale of 0 yields MinimumDamage, not zero: with a minimum of 10 and damage of 100, a scale
    // of 0.5 gives 55 and a scale of 0 gives 10.
    return FMath::Lerp(RadialDamageEvent.Params.MinimumDamage, Damage, FMath::Max(0.0f, DamageScale));
}

// Runs in a fixed order: the gate, the adjustment for the event type, the point or radial
// notifications, the impulses, then the general notifications and the instigator. Returns the
// adjusted amount, or zero when refused.
float AActor::TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator,
                         AActor* DamageCauser)
{
    if (!ShouldTakeDamage(DamageAmount, DamageEvent, EventInstigator, DamageCauser))
    {
        return 0.0f;
    }

    const UDamageType* DamageType = DamageEvent.GetDamageTypeDefault();
    float ActualDamage = DamageAmount;
    if (DamageEvent.IsOfType(FPointDamageEvent::ClassID))
    {
        const FPointDamageEvent& PointDamageEvent = static_cast<const FPointDamageEvent&>(DamageEvent);
        ActualDamage = InternalTakePointDamage(ActualDamage, PointDamageEvent, EventInstigator, DamageCauser);
        // Only exactly zero is silent; a negative amount still notifies.
        if (ActualDamage != 0.0f)
        {
            const FHitResult& Hit = PointDamageEvent.HitInfo;
            ReceivePointDamage(ActualDamage, DamageType, Hit.ImpactPoint, Hit.ImpactNormal, Hit.Component.Get(),
                               Hit.BoneName, PointDamageEvent.ShotDirection, EventInstigator, DamageCauser, Hit);
            OnTakePointDamage.Broadcast(this, ActualDamage, EventInstigator, Hit.ImpactPoint, Hit.Component.Get(),
                                        Hit.BoneName, PointDamageEvent.ShotDirection, DamageType, DamageCauser);
            // Read again: a handler may have destroyed the component.
            if (UPrimitiveComponent* HitComponent = Hit.Component.Get())
            {
                ApplyDamageImpulse(*HitComponent, DamageEvent);
            }
        }
    }
    else if (DamageEvent.IsOfType(FRadialDamageEvent::ClassID))
    {
        const FRadialDamageEvent& RadialDamageEvent = static_cast<const FRadialDamageEvent&>(DamageEvent);
        ActualDamage = InternalTakeRadialDamage(ActualDamage, RadialDamageEvent, EventInstigator, DamageCauser);
        if (ActualDamage != 0.0f)
        {
            // With no component hits, handlers receive a default hit instead of an out-of-range
            // element.
            const FHitResult FirstHit =
                RadialDamageEvent.ComponentHits.Num() > 0 ? RadialDamageEvent.ComponentHits[0] : FHitResult();
            ReceiveRadialDamage(ActualDamage, DamageType, RadialDamageEvent.Origin, FirstHit, EventInstigator,
                                DamageCauser);
            OnTakeRadialDamage.Broadcast(this, ActualDamage, DamageType, RadialDamageEvent.Origin, FirstHit,
                                         EventInstigator, DamageCauser);
            for (const FHitResult& ComponentHit : RadialDamageEvent.ComponentHits)
            {
                UPrimitiveComponent* HitComponent = ComponentHit.Component.Get();
                // Handlers have run by now, so the component may be gone. The owner test leaves
                // hits on other actors' components alone.
                if (HitComponent != nullptr && HitComponent->GetOwner() == this)
                {
                    ApplyDamageImpulse(*HitComponent, DamageEvent);
                }
            }
        }
    }

    // Also reached by events that are neither point nor radial, whose amount is still the
    // DamageAmount passed in.
    if (ActualDamage != 0.0f)
    {
        ReceiveAnyDamage(ActualDamage, DamageType, EventInstigator, DamageCauser);
        OnTakeAnyDamage.Broadcast(this, ActualDamage, DamageType, EventInstigator, DamageCauser);
        if (EventInstigator != nullptr)
        {
            EventInstigator->InstigatedAnyDamage(ActualDamage, DamageType, this, DamageCauser);
        }
    }
    return ActualDamage;
}
