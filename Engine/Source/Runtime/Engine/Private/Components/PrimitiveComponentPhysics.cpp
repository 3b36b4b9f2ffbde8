// The physics side of UPrimitiveComponent: its body in the world's physics scene, swept moves, overlaps and
// blocking hits.

#include "Components/PrimitiveComponent.h"

#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "PhysicsEngine/CollisionGeometry.h"
#include "PhysicsEngine/PhysScene.h"

namespace
{
// How far back from a blocking hit a swept move stops (engine units).
constexpr float SweepPullBackDistance = 0.1f;
}

FPhysScene* UPrimitiveComponent::GetPhysicsScene() const
{
    // Everything here that needs the scene goes through this check. On an unregistered component,
    // forces and impulses are therefore dropped, not queued, and velocity queries return zero.
    if (!IsRegistered())
    {
        return nullptr;
    }
    const UWorld* World = GetWorld();
    return World != nullptr ? World->GetPhysicsScene() : nullptr;
}

void UPrimitiveComponent::CreatePhysicsState()
{
    // Set even without a scene, so the body instance can always be traced back to its component
    // from here on.
    BodyInstance.OwnerComponent = this;
    if (FPhysScene* Scene = GetPhysicsScene())
    {
        Scene->RegisterComponent(*this);
        // Runs after registration so that the new body takes part in the pass.
        Scene->UpdateOverlaps();
    }
}

void UPrimitiveComponent::OnUnregister()
{
    // The component's overlaps end (with their events) as it leaves the world.
    if (FPhysScene* Scene = GetPhysicsScene())
    {
        // Done before the base class call, because GetPhysicsScene only finds the scene while the
        // component still counts as registered.
        Scene->UnregisterComponent(*this);
    }
    Super::OnUnregister();
}

void UPrimitiveComponent::RecreatePhysicsState(bool bUpdateOverlaps)
{
    if (FPhysScene* Scene = GetPhysicsScene())
    {
        // A rebuild is for changes to shape, simulation or attachment; settings such as damping go
        // through ApplyBodySettings and filters through OnCollisionChanged. With bUpdateOverlaps
        // false the overlap lists wait for a later pass.
        Scene->RebuildComponent(*this);
        if (bUpdateOverlaps)
        {
            Scene->UpdateOverlaps();
        }
    }
}

void UPrimitiveComponent::OnCollisionChanged()
{
    if (FPhysScene* Scene = GetPhysicsScene())
    {
        // The filter must be refreshed first, or the overlap pass would still judge pairs by the
        // old settings.
        Scene->RefreshCollisionFilter(*this);
        Scene->UpdateOverlaps();
    }
}

void UPrimitiveComponent::OnChildAttached(USceneComponent* ChildComponent)
{
    Super::OnChildAttached(ChildComponent);
    if (UPrimitiveComponent* Child = Cast<UPrimitiveComponent>(ChildComponent))
    {
        // The child may now weld into this component's body.
        Child->RecreatePhysicsState(true);
    }
}

void UPrimitiveComponent::OnChildDetached(USceneComponent* ChildComponent)
{
    Super::OnChildDetached(ChildComponent);
    if (UPrimitiveComponent* Child = Cast<UPrimitiveComponent>(ChildComponent))
    {
        // The child may have been welded into this body and now needs one of its own.
        Child->RecreatePhysicsState(true);
    }
}

// Adds nothing, so a primitive has no collision shape unless a derived class overrides this.
void UPrimitiveComponent::GetCollisionGeometry(const FTransform&, FCollisionGeometry&) const
{
}

// ---- Body settings ----

FBodyInstance* UPrimitiveComponent::GetBodyInstance(FName, bool bGetWelded) const
{
    // A welded component shares the body of its root, so the root's instance is returned. Without
    // a scene or a root the component's own instance is the answer.
    if (bGetWelded)
    {
        if (const FPhysScene* Scene = GetPhysicsScene())
        {
            if (UPrimitiveComponent* Root = Scene->GetBodyRoot(*this))
            {
                return &Root->BodyInstance;
            }
        }
    }
    // The cast lets a const method hand out a writable pointer; the instance remains owned by this
    // component.
    return const_cast<FBodyInstance*>(&BodyInstance);
}

void UPrimitiveComponent::SetMassOverrideInKg(FName, float MassInKg, bool bOverrideMass)
{
    // The mass is stored even when bOverrideMass is false, and both values are in place before the
    // scene reads them.
    BodyInstance.MassInKgOverride = MassInKg;
    BodyInstance.bOverrideMass = bOverrideMass;
    if (FPhysScene* Scene = GetPhysicsScene())
    {
        Scene->ApplyBodySettings(*this);
    }
}

float UPrimitiveComponent::GetMass() const
{
    const FPhysScene* Scene = GetPhysicsScene();
    // Mass comes from the scene, so an unregistered component reports 0 even with a mass override
    // set.
    return Scene != nullptr ? Scene->GetMass(*this) : 0.0f;
}

void UPrimitiveComponent::SetLinearDamping(float InDamping)
{
    BodyInstance.LinearDamping = InDamping;
    if (FPhysScene* Scene = GetPhysicsScene())
    {
        Scene->ApplyBodySettings(*this);
    }
}

void UPrimitiveComponent::SetAngularDamping(float InDamping)
{
    BodyInstance.AngularDamping = InDamping;
    if (FPhysScene* Scene = GetPhysicsScene())
    {
        Scene->ApplyBodySettings(*this);
    }
}

void UPrimitiveComponent::SetPhysicsMaxAngularVelocity(float NewMaxAngVel, bool bAddToCurrent, FName)
{
    // With bAddToCurrent a stored limit of 400 and an argument of 100 give 500; otherwise the
    // limit becomes 100.
    BodyInstance.MaxAngularVelocity = bAddToCurrent ? BodyInstance.MaxAngularVelocity + NewMaxAngVel : NewMaxAngVel;
    BodyInstance.bUseMaxAngularVelocity = true;
}

// ---- Impulses, forces, velocities ----

void UPrimitiveComponent::AddImpulse(FVector Impulse, FName, bool bVelChange)
{
    if (FPhysScene* Scene = GetPhysicsScene())
    {
        Scene->AddImpulse(*this, Impulse, bVelChange);
    }
}

void UPrimitiveComponent::AddImpulseAtLocation(FVector Impulse, FVector Location, FName)
{
    if (FPhysScene* Scene = GetPhysicsScene())
    {
        Scene->AddImpulseAtLocation(*this, Impulse, Location);
    }
}

void UPrimitiveComponent::AddForce(FVector Force, FName, bool bAccelChange)
{
    if (FPhysScene* Scene = GetPhysicsScene())
    {
        Scene->AddForce(*this, Force, bAccelChange);
    }
}

void UPrimitiveComponent::AddForceAtLocation(FVector Force, FVector Location, FName)
{
    if (FPhysScene* Scene = GetPhysicsScene())
    {
        Scene->AddForceAtLocation(*this, Force, Location);
    }
}

void UPrimitiveComponent::AddTorque(FVector Torque, FName, bool bAccelChange)
{
    if (FPhysScene* Scene = GetPhysicsScene())
    {
        Scene->AddTorque(*this, Torque, bAccelChange);
    }
}

void UPrimitiveComponent::AddRadialImpulse(FVector Origin, float Radius, float Strength,
                                           TEnumAsByte<ERadialImpulseFalloff> Falloff, bool bVelChange)
{
    FPhysScene* Scene = GetPhysicsScene();
    // Only simulating bodies react. The radius test also keeps the division below away from zero.
    if (Scene == nullptr || !Scene->IsSimulating(*this) || Radius <= 0.0f)
    {
        return;
    }
    const FVector Center = Scene->GetCenterOfMass(*this);
    const FVector Offset = Center - Origin;
    const float Distance = Offset.Size();
    // A body counts as in range by its centre of mass alone, even if part of its shape reaches
    // into the radius.
    if (Distance > Radius)
    {
        return;
    }
    // Linear falloff at distance 50 of radius 200 gives 0.75, so a strength of 1000 pushes with
    // 750; at the very edge it gives 0. Other falloffs use full strength everywhere inside.
    const float Scale = Falloff == RIF_Linear ? 1.0f - Distance / Radius : 1.0f;
    // With the origin exactly at the centre of mass there is no direction: GetSafeNormal returns
    // zero and so does the impulse.
    Scene->AddImpulse(*this, Offset.GetSafeNormal() * (Strength * Scale), bVelChange);
}

void UPrimitiveComponent::SetPhysicsLinearVelocity(FVector NewVel, bool bAddToCurrent, FName)
{
    if (FPhysScene* Scene = GetPhysicsScene())
    {
        Scene->SetLinearVelocity(*this, NewVel, bAddToCurrent);
    }
}

FVector UPrimitiveComponent::GetPhysicsLinearVelocity(FName) const
{
    const FPhysScene* Scene = GetPhysicsScene();
    return Scene != nullptr ? Scene->GetLinearVelocity(*this) : FVector::ZeroVector;
}

FVector UPrimitiveComponent::GetPhysicsLinearVelocityAtPoint(FVector Point, FName) const
{
    const FPhysScene* Scene = GetPhysicsScene();
    return Scene != nullptr ? Scene->GetVelocityAtPoint(*this, Point) : FVector::ZeroVector;
}

void UPrimitiveComponent::SetPhysicsAngularVelocity(FVector NewAngVel, bool bAddToCurrent, FName)
{
    if (FPhysScene* Scene = GetPhysicsScene())
    {
        Scene->SetAngularVelocity(*this, NewAngVel, bAddToCurrent);
    }
}

FVector UPrimitiveComponent::GetPhysicsAngularVelocity(FName) const
{
    const FPhysScene* Scene = GetPhysicsScene();
    return Scene != nullptr ? Scene->GetAngularVelocity(*this) : FVector::ZeroVector;
}

// ---- Moves ----

bool UPrimitiveComponent::MoveComponentImpl(const FVector& Delta, const FQuat& NewRotation, bool bSweep,
                                            FHitResult* OutHit, EMoveComponentFlags MoveFlags, ETeleportType Teleport)
{
    const FPhysScene* Scene = GetPhysicsScene();
    FHitResult Blocking;
    // Each of these cases means a plain move over the full distance. A pure rotation isn't swept,
    // and the near-zero test also protects the division by Distance below.
    if (!bSweep || Scene == nullptr || !IsQueryCollisionEnabled() || Delta.IsNearlyZero()
        || !Scene->SweepComponent(*this, Delta, NewRotation, Blocking))
    {
        return Super::MoveComponentImpl(Delta, NewRotation, bSweep, OutHit, MoveFlags, Teleport);
    }
    // Stop just short of the blocking shape.
    const float Distance = Delta.Size();
    // The pull-back is a length, so it is turned into a fraction of the move: a hit at 0.5 of a 10
    // unit move becomes 0.5 - 0.1 / 10 = 0.49, or 4.9 units. The clamp keeps a hit closer than 0.1
    // units from moving the component backwards.
    const float Time = FMath::Max(0.0f, Blocking.Time - SweepPullBackDistance / Distance);
    Blocking.Time = Time;
    Blocking.Distance = Distance * Time;
    // Has to be worked out before the move, while GetComponentLocation still gives the start.
    Blocking.Location = GetComponentLocation() + Delta * Time;
    // The path has already been swept, so this step passes false and no hit result. Only the
    // translation is shortened; the new rotation is passed on whole.
    Super::MoveComponentImpl(Delta * Time, NewRotation, false, nullptr, MoveFlags, Teleport);
    // The caller's result is filled before any event runs, so handlers can't affect it by
    // destroying the component.
    if (OutHit != nullptr)
    {
        *OutHit = Blocking;
    }
    // The move itself may have destroyed or unregistered the component, so both are tested before
    // events go out.
    if ((MoveFlags & MOVECOMP_DisableBlockingOverlapDispatch) == 0 && IsValid(this) && IsRegistered())
    {
        DispatchBlockingHit(Blocking, FVector::ZeroVector, true);
        DispatchSweptIntoHit(Blocking);
    }
    // False means the component was stopped at its starting point, though the hit was still
    // reported.
    return Time > 0.0f;
}

void UPrimitiveComponent::DispatchSweptIntoHit(const FHitResult& Blocking)
{
    // The mover's handlers may have destroyed what it hit; the mover itself may be gone and is still named.
    UPrimitiveComponent* HitComponent = Blocking.GetComponent();
    AActor* HitActor = IsValid(HitComponent) ? HitComponent->GetOwner() : nullptr;
    if (HitActor == nullptr || HitActor->IsPendingKillPending())
    {
        return;
    }
    FHitResult Reversed = FHitResult::GetReversedHit(Blocking);
    // The reversed hit has to name the mover, since the receiver reads the other side from Actor
    // and Component.
    Reversed.Actor = GetOwner();
    Reversed.Component = this;
    // The struck side gets its own event with bSelfMoved false, after the mover has had its turn
    // with true.
    HitComponent->DispatchBlockingHit(Reversed, FVector::ZeroVector, false);
}

// ---- Overlaps ----

void UPrimitiveComponent::UpdateOverlaps()
{
    if (FPhysScene* Scene = GetPhysicsScene())
    {
        // The scene call takes no component, so this asks for a general pass and not one for this
        // primitive alone.
        Scene->UpdateOverlaps();
    }
}

void UPrimitiveComponent::ClearComponentOverlaps(bool bDoNotifies)
{
    if (FPhysScene* Scene = GetPhysicsScene())
    {
        Scene->ClearOverlaps(*this, bDoNotifies);
    }
}

void UPrimitiveComponent::AddOverlapInfo(UPrimitiveComponent* OtherComp)
{
    // Keeps one entry per component, so a single RemoveOverlapInfo fully undoes any number of
    // adds.
    if (!IsOverlappingComponent(OtherComp))
    {
        OverlappingComponents.Add(FOverlapInfo(OtherComp));
    }
}

void UPrimitiveComponent::RemoveOverlapInfo(UPrimitiveComponent* OtherComp)
{
    // Entries whose component no longer exists are cleared out on the same occasion.
    OverlappingComponents.RemoveAll([OtherComp](const FOverlapInfo& Info)
                                    { return Info.GetComponent() == OtherComp || Info.GetComponent() == nullptr; });
}

void UPrimitiveComponent::DispatchOverlapEvent(UPrimitiveComponent* OtherComp, bool bBegin)
{
    // Only sends the event; the overlap list is kept by AddOverlapInfo and RemoveOverlapInfo. The
    // other actor may be null if the component has no owner.
    if (!IsValid(this) || OtherComp == nullptr)
    {
        return;
    }
    AActor* OtherActor = OtherComp->GetOwner();
    if (bBegin)
    {
        // These overlaps don't carry sweep data, so the body index is INDEX_NONE, the sweep flag
        // is false and the hit is empty.
        OnComponentBeginOverlap.Broadcast(this, OtherActor, OtherComp, INDEX_NONE, false, FHitResult());
    }
    else
    {
        OnComponentEndOverlap.Broadcast(this, OtherActor, OtherComp, INDEX_NONE);
    }
}

bool UPrimitiveComponent::IsOverlappingComponent(const UPrimitiveComponent* OtherComp) const
{
    return OtherComp != nullptr
        && OverlappingComponents.ContainsByPredicate([OtherComp](const FOverlapInfo& Info)
                                                     { return Info.GetComponent() == OtherComp; });
}

bool UPrimitiveComponent::IsOverlappingActor(const AActor* Other) const
{
    // Without the null test, a null argument would match a component that has no owner.
    return Other != nullptr
        && OverlappingComponents.ContainsByPredicate(
            [Other](const FOverlapInfo& Info)
            { return Info.GetComponent() != nullptr && Info.GetComponent()->GetOwner() == Other; });
}

void UPrimitiveComponent::GetOverlappingComponents(TArray<UPrimitiveComponent*>& OutOverlappingComponents) const
{
    OutOverlappingComponents.Reset();
    for (const FOverlapInfo& Info : OverlappingComponents)
    {
        // Entries can outlive their component, so dead ones are skipped here.
        if (UPrimitiveComponent* Other = Info.GetComponent())
        {
            OutOverlappingComponents.AddUnique(Other);
        }
    }
}

void UPrimitiveComponent::GetOverlappingActors(TArray<AActor*>& OutOverlappingActors,
                                               TSubclassOf<AActor> ClassFilter) const
{
    OutOverlappingActors.Reset();
    for (const FOverlapInfo& Info : OverlappingComponents)
    {
        const UPrimitiveComponent* Other = Info.GetComponent();
        AActor* OtherActor = Other != nullptr ? Other->GetOwner() : nullptr;
        // A null class filter lets every actor through; otherwise subclasses of the filter match
        // too.
        if (OtherActor != nullptr && (ClassFilter.Get() == nullptr || OtherActor->IsA(ClassFilter.Get())))
        {
            // An actor that overlaps with several of its components is listed once.
            OutOverlappingActors.AddUnique(OtherActor);
        }
    }
}

// ---- Hits ----

void UPrimitiveComponent::DispatchBlockingHit(const FHitResult& Hit, const FVector& NormalImpulse, bool bSelfMoved)
{
    AActor* Owner = GetOwner();
    if (Owner == nullptr || Owner->IsPendingKillPending())
    {
        return;
    }
    // The other side is named even while it is being destroyed (a projectile gone at its own hit still hit).
    AActor* OtherActor = Hit.Actor.Get(true);
    UPrimitiveComponent* OtherComp = Hit.Component.Get(true);
    // The owner's NotifyHit runs first, then OnActorHit, then OnComponentHit. Any of them may
    // destroy the actor, so its state is tested again before each further step.
    Owner->NotifyHit(this, OtherActor, OtherComp, bSelfMoved, Hit.ImpactPoint, Hit.ImpactNormal, NormalImpulse, Hit);
    if (Owner->IsPendingKillPending())
    {
        return;
    }
    Owner->OnActorHit.Broadcast(Owner, OtherActor, NormalImpulse, Hit);
    // The component can be destroyed while its actor lives on, so both are checked.
    if (!Owner->IsPendingKillPending() && IsValid(this))
    {
        OnComponentHit.Broadcast(this, OtherActor, OtherComp, NormalImpulse, Hit);
    }
}
