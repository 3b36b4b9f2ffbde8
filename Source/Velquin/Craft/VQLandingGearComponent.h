#pragma once

// The craft's landing gear: shows the gear state the pawn pushes to it and keeps the platforms its sensors
// report, one entry per report.

#include "CoreMinimal.h"
#include "Components/SkeletalMeshComponent.h"
#include "VQLandingGearComponent.generated.h"

class AVQPlatformTemplate;
class UVQLandingGearComponent;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FIsLandedChangedDelegate, UVQLandingGearComponent*, LandingGear, bool,
                                             IsLanded);

UCLASS()
class UVQLandingGearComponent : public USkeletalMeshComponent
{
    GENERATED_BODY()

public:
    // Raised when the platform list turns from empty to non-empty or back.
    UPROPERTY(BlueprintAssignable)
    FIsLandedChangedDelegate OnIsLandedChanged;

    UFUNCTION(BlueprintCallable)
    TArray<AVQPlatformTemplate*> GetLandedOnPlatforms() const { return LandedOnPlatforms; }

    UFUNCTION(BlueprintCallable)
    bool IsLanded() const { return !LandedOnPlatforms.IsEmpty(); }

    UFUNCTION(BlueprintCallable)
    bool IsLandingGearExtended() const { return IsExtended; }

    // Stores the shown state only.
    UFUNCTION(BlueprintCallable)
    void SetIsLandingGearExtended(bool isLandingGearExtended) { IsExtended = isLandingGearExtended; }

    UFUNCTION(BlueprintCallable)
    void ToggleLandingGear() { IsExtended = !IsExtended; }

    // A sensor of this gear began or stopped overlapping a platform.
    void OnPlatformSensed(USceneComponent* sensorComponent, AVQPlatformTemplate* platform);
    void OnPlatformNoLongerSensed(USceneComponent* sensorComponent, AVQPlatformTemplate* platform);

private:
    bool IsExtended = false;

    UPROPERTY()
    TArray<AVQPlatformTemplate*> LandedOnPlatforms;
};
