/*
 * Pushes a body and keeps what is shown in step with the replicated firing flag. FireThruster adds
 * the impulse, marks the input tick and raises the flag; lowering it is left to the caller through
 * SetIsThrusterFiring. A change on the server runs OnRep_IsThrusterFiring directly and replication
 * runs it on clients, so both update the thruster actor and particles by the same path.
 */
#include "Craft/VQThrusterComponent.h"

#include "Components/PrimitiveComponent.h"
#include "Craft/VQThrusterTemplate.h"
#include "GameFramework/Actor.h"
#include "Particles/ParticleSystemComponent.h"
#include "UObject/CoreNet.h"

namespace
{
const FString ThrustParticlesPrefix = TEXT("N_ThrustParticles_");
}

UVQThrusterComponent::UVQThrusterComponent()
{
    // The flag can reach clients only if the component itself replicates.
    SetIsReplicated(true);
}

void UVQThrusterComponent::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
    Super::GetLifetimeReplicatedProps(OutLifetimeProps);
    DOREPLIFETIME(UVQThrusterComponent, IsThrusterFiring);
}

void UVQThrusterComponent::OnComponentCreated()
{
    Super::OnComponentCreated();
    // An unset class, or one not derived from AVQThrusterTemplate, leaves the child actor class
    // null.
    ChildActorClass = ThrusterClass.Get() != nullptr && ThrusterClass->IsChildOf(AVQThrusterTemplate::StaticClass())
                          ? ThrusterClass.Get()
                          : nullptr;
}

AVQThrusterTemplate* UVQThrusterComponent::GetThrusterActor() const
{
    return Cast<AVQThrusterTemplate>(ChildActor);
}

void UVQThrusterComponent::FireThruster(UPrimitiveComponent* Body, float Power)
{
    // World direction of the local up axis. With Power 0.5 and ThrustStrength 100 the impulse is
    // 50 long.
    const FVector Direction = GetComponentQuat().RotateVector(FVector(0.0f, 0.0f, 1.0f));
    const FVector Impulse = Direction * (Power * ThrustStrength);
    if (Body != nullptr)
    {
        // Applied at the thruster's own position, so one that sits off the line through the centre
        // of mass also turns the body.
        Body->AddImpulseAtLocation(Impulse, GetComponentLocation());
    }
    DidReceiveFireThrusterThisInputTick = true;
    if (!IsThrusterFiring)
    {
        SetIsThrusterFiring(true);
    }
}

void UVQThrusterComponent::SetIsThrusterFiring(bool Value)
{
    const AActor* Owner = GetOwner();
    // Clients leave here and wait for replication. An unchanged value leaves too, so effects are
    // not started again on each shot.
    if (Owner == nullptr || !Owner->HasAuthority() || IsThrusterFiring == Value)
    {
        return;
    }
    IsThrusterFiring = Value;
    // In C++ the engine calls this only where a replicated value arrives, so the server has to
    // call it itself.
    OnRep_IsThrusterFiring();
}

void UVQThrusterComponent::OnRep_IsThrusterFiring()
{
    if (AVQThrusterTemplate* Thruster = GetThrusterActor())
    {
        if (IsThrusterFiring)
        {
            Thruster->FiringThrusterStarted();
        }
        else
        {
            Thruster->FiringThrusterStopped();
        }
    }
    const TArray<USceneComponent*> Children = GetAttachChildren();
    for (USceneComponent* Child : Children)
    {
        UParticleSystemComponent* Particles = Cast<UParticleSystemComponent>(Child);
        // Children without the prefix, other particle systems included, are left as they are.
        if (Particles == nullptr || !Particles->GetName().StartsWith(ThrustParticlesPrefix, ESearchCase::IgnoreCase))
        {
            continue;
        }
        if (IsThrusterFiring)
        {
            Particles->ActivateSystem();
        }
        else
        {
            Particles->DeactivateSystem();
        }
    }
}
