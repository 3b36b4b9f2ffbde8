/*
 * Condenses component overlaps into one report per platform actor. Both overlap handlers check
 * SensedPlatforms first, so a begin for a listed platform and an end for an unlisted one pass
 * without an event. BeginPlay moves the box to make the engine look for overlaps that exist
 * already.
 */
#include "Craft/VQPlatformSensorComponent.h"

#include "LevelObjects/VQPlatformTemplate.h"

namespace
{
// The nudge of BeginPlay: small enough to leave the box where content put it.
constexpr float NudgeDistance = 0.0001f;
}

UVQPlatformSensorComponent::UVQPlatformSensorComponent()
{
    bGenerateOverlapEvents = true;
    OnComponentBeginOverlap.AddDynamic(this, &UVQPlatformSensorComponent::OnOverlapBegin);
    OnComponentEndOverlap.AddDynamic(this, &UVQPlatformSensorComponent::OnOverlapEnd);
}

void UVQPlatformSensorComponent::BeginPlay()
{
    Super::BeginPlay();
    // Set again because content can have saved the flag as off over the constructor's value, and
    // without it the moves below would report no overlaps.
    bGenerateOverlapEvents = true;
    const FQuat Rotation = GetComponentQuat();
    // Neither move sweeps, so nothing in the way can stop one of them short and the two cancel
    // out.
    MoveComponent(FVector(0.0f, 0.0f, -NudgeDistance), Rotation, false, nullptr, MOVECOMP_SkipPhysicsMove,
                  ETeleportType::None);
    MoveComponent(FVector(0.0f, 0.0f, NudgeDistance), Rotation, false, nullptr, MOVECOMP_SkipPhysicsMove,
                  ETeleportType::None);
}

void UVQPlatformSensorComponent::OnOverlapBegin(UPrimitiveComponent*, AActor* otherActor, UPrimitiveComponent*,
                                                int32, bool, const FHitResult&)
{
    AVQPlatformTemplate* Platform = Cast<AVQPlatformTemplate>(otherActor);
    if (Platform == nullptr || SensedPlatforms.Contains(Platform))
    {
        return;
    }
    // Listed before the event, so a handler that reads GetSensedPlatforms already finds the
    // platform.
    SensedPlatforms.Add(Platform);
    PlatformSensedEvent.Broadcast(this, Platform);
}

void UVQPlatformSensorComponent::OnOverlapEnd(UPrimitiveComponent*, AActor* otherActor, UPrimitiveComponent*, int32)
{
    AVQPlatformTemplate* Platform = Cast<AVQPlatformTemplate>(otherActor);
    if (Platform == nullptr || !SensedPlatforms.Contains(Platform))
    {
        return;
    }
    // Removed before the event for the same reason: handlers see the list without it.
    SensedPlatforms.Remove(Platform);
    PlatformNoLongerSensedEvent.Broadcast(this, Platform);
}
