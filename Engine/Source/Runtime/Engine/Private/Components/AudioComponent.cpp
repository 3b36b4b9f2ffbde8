/*
 * Tracks the playback of a sound by time, tying it to the component's activation. Play activates,
 * and Finish is the common end for stopping and running out: it deactivates, notifies listeners
 * and may destroy the component.
 */
#include "Components/AudioComponent.h"

#include "Sound/SoundBase.h"

UAudioComponent::UAudioComponent()
    : bAutoDestroy(false), bIsUISound(false)
{
    PrimaryComponentTick.bCanEverTick = true;
    bAutoActivate = true;
}

UAudioComponent::UAudioComponent(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer), bAutoDestroy(false), bIsUISound(false)
{
    PrimaryComponentTick.bCanEverTick = true;
    bAutoActivate = true;
}

void UAudioComponent::Play(float StartTime)
{
    if (Sound == nullptr)
    {
        return;
    }
    // The base version is named because this class's Activate calls Play, which would recurse.
    Super::Activate(true);
    bIsPlaying = true;
    PlaybackTime = StartTime;
}

void UAudioComponent::Stop()
{
    if (bIsPlaying)
    {
        Finish();
    }
}

void UAudioComponent::SetSound(USoundBase* NewSound)
{
    // A sound that was playing goes on as the new sound, from its start.
    Sound = NewSound;
    PlaybackTime = 0.0f;
    if (Sound == nullptr)
    {
        Stop();
    }
}

void UAudioComponent::SetVolumeMultiplier(float NewVolumeMultiplier)
{
    VolumeMultiplier = NewVolumeMultiplier;
}

void UAudioComponent::SetPitchMultiplier(float NewPitchMultiplier)
{
    PitchMultiplier = NewPitchMultiplier;
}

void UAudioComponent::Activate(bool bReset)
{
    if (bReset || !IsActive())
    {
        Play();
    }
}

void UAudioComponent::Deactivate()
{
    if (IsActive())
    {
        Stop();
        // Covers a component that is active without playing, where Stop does nothing.
        Super::Deactivate();
    }
}

void UAudioComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
    Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
    // A looping sound never runs out, so its time is not advanced.
    if (!bIsPlaying || Sound->IsLooping())
    {
        return;
    }
    // At pitch 2, a tick of 0.1 seconds advances playback by 0.2.
    PlaybackTime += DeltaTime * PitchMultiplier;
    if (PlaybackTime >= Sound->GetDuration())
    {
        Finish();
    }
}

void UAudioComponent::Finish()
{
    // State is cleared before the broadcast, so listeners find the component stopped.
    bIsPlaying = false;
    Super::Deactivate();
    OnAudioFinished.Broadcast();
    if (bAutoDestroy && !IsBeingDestroyed())
    {
        DestroyComponent();
    }
}
