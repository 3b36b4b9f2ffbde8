/*
 * Runs a particle system as a timed activity: Activate sets RunTime to zero, TickComponent adds to
 * it, and a template that does not loop ends once its Duration is reached. A timed end and a call
 * to Deactivate take the same path through FinishRun, which tells the listeners and may then
 * destroy the component.
 */
#include "Particles/ParticleSystemComponent.h"

#include "Engine/CollisionProfile.h"
#include "Particles/ParticleSystem.h"

UParticleSystemComponent::UParticleSystemComponent()
    : bAutoDestroy(false)
{
    PrimaryComponentTick.bCanEverTick = true;
    bAutoActivate = true;
    SetCollisionProfileName(UCollisionProfile::NoCollision_ProfileName);
}

UParticleSystemComponent::UParticleSystemComponent(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer), bAutoDestroy(false)
{
    PrimaryComponentTick.bCanEverTick = true;
    bAutoActivate = true;
    SetCollisionProfileName(UCollisionProfile::NoCollision_ProfileName);
}

void UParticleSystemComponent::SetTemplate(UParticleSystem* NewTemplate)
{
    Template = NewTemplate;
    RunTime = 0.0f;
}

void UParticleSystemComponent::ActivateSystem(bool)
{
    Activate(true);
}

void UParticleSystemComponent::DeactivateSystem()
{
    Deactivate();
}

void UParticleSystemComponent::Activate(bool bReset)
{
    // Activating a running system without a reset leaves its run time alone.
    if (bReset || !IsActive())
    {
        Super::Activate(bReset);
        RunTime = 0.0f;
    }
}

void UParticleSystemComponent::Deactivate()
{
    if (IsActive())
    {
        Super::Deactivate();
        FinishRun();
    }
}

void UParticleSystemComponent::TickComponent(float DeltaTime, ELevelTick TickType,
                                             FActorComponentTickFunction* ThisTickFunction)
{
    Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
    if (!IsActive())
    {
        return;
    }
    RunTime += DeltaTime;
    // With a Duration of 2, a step of 0.03 from 1.98 gives 2.01 and ends the run. Without a
    // template the component runs until it is deactivated.
    if (Template != nullptr && !Template->IsLooping() && RunTime >= Template->Duration)
    {
        Deactivate();
    }
}

void UParticleSystemComponent::FinishRun()
{
    OnSystemFinished.Broadcast(this);
    // The listeners have run by now and may have destroyed the component themselves, hence the
    // second test.
    if (bAutoDestroy && !IsBeingDestroyed())
    {
        DestroyComponent();
    }
}
