#pragma once

// Post-process settings a camera or volume carries. Each value applies only where its override flag is set;
// headless they are data for the view.

#include "CoreMinimal.h"
#include "Scene.generated.h"

USTRUCT(BlueprintType)
struct FPostProcessSettings
{
    GENERATED_BODY()

    UPROPERTY(EditAnywhere)
    uint8 bOverride_AutoExposureMinBrightness : 1;

    UPROPERTY(EditAnywhere)
    uint8 bOverride_AutoExposureMaxBrightness : 1;

    UPROPERTY(EditAnywhere)
    uint8 bOverride_LensFlareIntensity : 1;

    UPROPERTY(EditAnywhere)
    uint8 bOverride_BloomIntensity : 1;

    UPROPERTY(EditAnywhere)
    uint8 bOverride_VignetteIntensity : 1;

    // Equal minimum and maximum brightness hold the exposure fixed (eye adaptation off).
    UPROPERTY(EditAnywhere)
    float AutoExposureMinBrightness = 0.03f;

    UPROPERTY(EditAnywhere)
    float AutoExposureMaxBrightness = 2.0f;

    UPROPERTY(EditAnywhere)
    float LensFlareIntensity = 1.0f;

    UPROPERTY(EditAnywhere)
    float BloomIntensity = 0.675f;

    UPROPERTY(EditAnywhere)
    float VignetteIntensity = 0.4f;

    FPostProcessSettings()
        : bOverride_AutoExposureMinBrightness(false),
          bOverride_AutoExposureMaxBrightness(false),
          bOverride_LensFlareIntensity(false),
          bOverride_BloomIntensity(false),
          bOverride_VignetteIntensity(false)
    {
    }
};
