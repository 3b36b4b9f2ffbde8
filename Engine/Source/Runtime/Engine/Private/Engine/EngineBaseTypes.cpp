/*
 * Defines when a tick function runs and what it calls. A function belongs to at most one manager
 * at a time, keeps a list of functions that must run before it, and leaves its manager when
 * destroyed. The actor and component versions check that their target is still alive and scale the
 * time by the actor's own dilation before passing the tick on.
 */
#include "Engine/EngineBaseTypes.h"

#include "Components/ActorComponent.h"
#include "Engine/TickTaskManager.h"
#include "GameFramework/Actor.h"

FTickPrerequisite::FTickPrerequisite(UObject* TargetObject, FTickFunction& TargetTickFunction)
    : PrerequisiteObject(TargetObject), PrerequisiteTickFunction(&TargetTickFunction)
{
}

FTickFunction* FTickPrerequisite::Get() const
{
    // The raw function pointer is usable only while its object lives, so the weak object pointer
    // is tested first. This assumes that TargetObject owns the function.
    return PrerequisiteObject.Get() != nullptr ? PrerequisiteTickFunction : nullptr;
}

FTickFunction::FTickFunction()
    : bTickEvenWhenPaused(false), bCanEverTick(false), bStartWithTickEnabled(true)
{
}

FTickFunction::~FTickFunction()
{
    // Otherwise the manager would be left with a pointer to a destroyed function.
    UnRegisterTickFunction();
}

void FTickFunction::RegisterTickFunction(FTickTaskManager& InManager)
{
    if (Manager == &InManager)
    {
        return;
    }
    // Leaves the former manager first, so that two managers never tick the same function.
    UnRegisterTickFunction();
    PendingTime = 0.0f;
    InManager.Add(*this);
}

void FTickFunction::UnRegisterTickFunction()
{
    if (Manager != nullptr)
    {
        Manager->Remove(*this);
    }
}

void FTickFunction::SetTickFunctionEnable(bool bInEnabled)
{
    if (bInEnabled && !IsTickFunctionEnabled())
    {
        // Time gathered before the function was disabled must not count towards its first tick
        // afterwards. Enabling an enabled function keeps its pending time.
        PendingTime = 0.0f;
    }
    EnableState = bInEnabled ? EEnableState::Enabled : EEnableState::Disabled;
}

void FTickFunction::AddPrerequisite(UObject* TargetObject, FTickFunction& TargetTickFunction)
{
    // A function that waited for itself could never run.
    if (TargetObject == nullptr || &TargetTickFunction == this)
    {
        return;
    }
    Prerequisites.AddUnique(FTickPrerequisite(TargetObject, TargetTickFunction));
}

void FTickFunction::RemovePrerequisite(UObject* TargetObject, FTickFunction& TargetTickFunction)
{
    Prerequisites.Remove(FTickPrerequisite(TargetObject, TargetTickFunction));
}

void FActorTickFunction::ExecuteTick(float DeltaTime, ELevelTick TickType)
{
    if (IsValid(Target) && !Target->IsPendingKillPending())
    {
        Target->TickActor(DeltaTime * Target->CustomTimeDilation, TickType, *this);
    }
}

FString FActorTickFunction::DiagnosticMessage() const
{
    return Target != nullptr ? Target->GetFullName() + TEXT("[TickActor]") : FString(TEXT("[TickActor]"));
}

void FActorComponentTickFunction::ExecuteTick(float DeltaTime, ELevelTick TickType)
{
    if (!IsValid(Target) || !Target->IsRegistered() || Target->IsBeingDestroyed())
    {
        return;
    }
    AActor* Owner = Target->GetOwner();
    if (Owner != nullptr && Owner->IsPendingKillPending())
    {
        return;
    }
    // A component follows its owner's dilation: at 0.5, a frame of 0.02 seconds reaches it as
    // 0.01. Without an owner the time is unchanged.
    const float Dilation = Owner != nullptr ? Owner->CustomTimeDilation : 1.0f;
    Target->TickComponent(DeltaTime * Dilation, TickType, this);
}

FString FActorComponentTickFunction::DiagnosticMessage() const
{
    return Target != nullptr ? Target->GetFullName() + TEXT("[TickComponent]") : FString(TEXT("[TickComponent]"));
}
