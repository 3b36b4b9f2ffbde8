#pragma once

// A component that plays a sound where it is. Headless nothing is heard: the component holds its sound and
// settings and whether it plays; a non-looping sound ends after its duration (at the pitch's speed) of ticks.
// A component with bAutoDestroy destroys itself when its sound ends.

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "AudioComponent.generated.h"

class USoundBase;

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnAudioFinished);

UCLASS(BlueprintType)
class UAudioComponent : public USceneComponent
{
    GENERATED_BODY()

public:
    UAudioComponent();
    explicit UAudioComponent(const FObjectInitializer& ObjectInitializer);

    // Starts the sound StartTime seconds in (again when already playing). Nothing without a sound.
    UFUNCTION(BlueprintCallable)
    virtual void Play(float StartTime = 0.0f);
    UFUNCTION(BlueprintCallable)
    virtual void Stop();
    UFUNCTION(BlueprintPure)
    bool IsPlaying() const { return bIsPlaying; }

    // A new sound stops the one playing.
    UFUNCTION(BlueprintCallable)
    void SetSound(USoundBase* NewSound);
    UFUNCTION(BlueprintCallable)
    void SetVolumeMultiplier(float NewVolumeMultiplier);
    UFUNCTION(BlueprintCallable)
    void SetPitchMultiplier(float NewPitchMultiplier);

    // Seconds into the sound.
    float GetPlaybackTime() const { return PlaybackTime; }

    void Activate(bool bReset = false) override;
    void Deactivate() override;
    void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

    UPROPERTY(EditAnywhere, BlueprintReadOnly)
    USoundBase* Sound = nullptr;

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    float VolumeMultiplier = 1.0f;

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    float PitchMultiplier = 1.0f;

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    uint8 bAutoDestroy : 1;

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    uint8 bIsUISound : 1;

    // Raised when the sound ends or is stopped.
    UPROPERTY(BlueprintAssignable)
    FOnAudioFinished OnAudioFinished;

private:
    // The sound ends (by its length or by Stop).
    void Finish();

    bool bIsPlaying = false;
    float PlaybackTime = 0.0f;
};
