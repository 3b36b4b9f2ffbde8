#pragma once

// A sound asset. Headless nothing is heard: a sound is known by its path and its length.

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "SoundBase.generated.h"

UCLASS(BlueprintType)
class USoundBase : public UObject
{
    GENERATED_BODY()

public:
    // The length of a sound that loops until it is stopped.
    static constexpr float IndefinitelyLoopingDuration = 10000.0f;

    USoundBase();
    explicit USoundBase(const FObjectInitializer& ObjectInitializer);

    // Seconds; IndefinitelyLoopingDuration for a looping sound.
    UFUNCTION(BlueprintPure)
    float GetDuration() const { return Duration; }

    bool IsLooping() const { return Duration >= IndefinitelyLoopingDuration; }

    UPROPERTY(EditAnywhere)
    float Duration = 0.0f;
};
