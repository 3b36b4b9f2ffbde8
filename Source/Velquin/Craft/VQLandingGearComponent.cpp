/*
 * Turns the sensors' reports into a list of platforms and into landed and lifted-off calls on
 * those platforms. Sensors are bound at registration or as they attach and unbound as they detach,
 * with two handle maps remembering which bindings to remove. A report changes the list first, then
 * informs the platform, and only then raises OnIsLandedChanged if the answer of IsLanded turned.
 */
#include "Craft/VQLandingGearComponent.h"

#include "Craft/VQLandablePawnTemplate.h"
#include "Craft/VQPlatformSensorComponent.h"
#include "LevelObjects/VQPlatformTemplate.h"

void UVQLandingGearComponent::OnRegister()
{
    Super::OnRegister();
    const TArray<USceneComponent*> Children = GetAttachChildren();
    // A child that also came through OnChildAttached is not bound twice, since BindSensor skips
    // sensors it already knows.
    for (USceneComponent* Child : Children)
    {
        BindSensor(Child);
    }
}

void UVQLandingGearComponent::OnChildAttached(USceneComponent* ChildComponent)
{
    Super::OnChildAttached(ChildComponent);
    BindSensor(ChildComponent);
}

void UVQLandingGearComponent::OnChildDetached(USceneComponent* ChildComponent)
{
    Super::OnChildDetached(ChildComponent);
    UVQPlatformSensorComponent* Sensor = Cast<UVQPlatformSensorComponent>(ChildComponent);
    if (Sensor == nullptr)
    {
        return;
    }
    FDelegateHandle Handle;
    // False for a sensor that was never bound, so Handle is used only when it was filled from the
    // map.
    if (PlatformSensedHandles.RemoveAndCopyValue(Sensor, Handle))
    {
        Sensor->PlatformSensedEvent.Remove(Handle);
    }
    if (PlatformNoLongerSensedHandles.RemoveAndCopyValue(Sensor, Handle))
    {
        Sensor->PlatformNoLongerSensedEvent.Remove(Handle);
    }
}

void UVQLandingGearComponent::BindSensor(USceneComponent* Child)
{
    UVQPlatformSensorComponent* Sensor = Cast<UVQPlatformSensorComponent>(Child);
    // The handle map doubles as the mark of a bound sensor. A second binding would list each
    // sensed platform twice and lose the first handle.
    if (Sensor == nullptr || PlatformSensedHandles.Contains(Sensor))
    {
        return;
    }
    PlatformSensedHandles.Add(
        Sensor, Sensor->PlatformSensedEvent.AddUObject(this, &UVQLandingGearComponent::OnPlatformSensed));
    PlatformNoLongerSensedHandles.Add(Sensor, Sensor->PlatformNoLongerSensedEvent.AddUObject(
                                                  this, &UVQLandingGearComponent::OnPlatformNoLongerSensed));
}

AVQLandablePawnTemplate* UVQLandingGearComponent::GetPawn() const
{
    return Cast<AVQLandablePawnTemplate>(GetOwner());
}

void UVQLandingGearComponent::OnPlatformSensed(UVQPlatformSensorComponent*, AVQPlatformTemplate* platform)
{
    // Read before the list changes, so the event below fires only on the turn from empty to
    // non-empty. Two sensors reporting one platform make the count 0, 1, 2 and raise it once.
    const bool bWasLanded = IsLanded();
    LandedOnPlatforms.Add(platform);
    AVQLandablePawnTemplate* Pawn = GetPawn();
    // A platform that already lists the pawn, say through another sensor, is not told again.
    if (Pawn != nullptr && platform != nullptr && !platform->IsPawnLanded(Pawn))
    {
        platform->OnPawnLanded(Pawn);
    }
    if (!bWasLanded && IsLanded())
    {
        OnIsLandedChanged.Broadcast(this, true);
    }
}

void UVQLandingGearComponent::OnPlatformNoLongerSensed(UVQPlatformSensorComponent*, AVQPlatformTemplate* platform)
{
    const bool bWasLanded = IsLanded();
    const int32 Index = LandedOnPlatforms.Find(platform);
    // Takes out a single entry, so one that another sensor added for the same platform stays and
    // keeps IsLanded true.
    if (Index != INDEX_NONE)
    {
        LandedOnPlatforms.RemoveAt(Index);
    }
    AVQLandablePawnTemplate* Pawn = GetPawn();
    if (Pawn != nullptr && platform != nullptr && platform->IsPawnLanded(Pawn))
    {
        platform->OnPawnLiftedOff(Pawn);
    }
    if (bWasLanded && !IsLanded())
    {
        OnIsLandedChanged.Broadcast(this, false);
    }
}

void UVQLandingGearComponent::DetachFromComponent(const FDetachmentTransformRules& DetachmentRules)
{
    // A copy: the platforms' handlers may report again while the walk runs.
    const TArray<AVQPlatformTemplate*> Platforms = LandedOnPlatforms;
    AVQLandablePawnTemplate* Pawn = GetPawn();
    for (AVQPlatformTemplate* Platform : Platforms)
    {
        if (Pawn != nullptr && IsValid(Platform) && Platform->IsPawnLanded(Pawn))
        {
            Platform->OnPawnLiftedOff(Pawn);
        }
    }
    Super::DetachFromComponent(DetachmentRules);
}
