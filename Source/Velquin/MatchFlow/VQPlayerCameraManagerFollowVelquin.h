#pragma once

// The camera that follows the player's craft from the side at a zoomable distance: horizontally at once,
// vertically with smoothing towards the craft's last known height.

#include "CoreMinimal.h"
#include "MatchFlow/VQPlayerCameraManager.h"
#include "VQPlayerCameraManagerFollowVelquin.generated.h"

UCLASS(NotPlaceable, Transient, Config = Engine)
class AVQPlayerCameraManagerFollowVelquin : public AVQPlayerCameraManager
{
    GENERATED_BODY()

public:
    AVQPlayerCameraManagerFollowVelquin();

    UFUNCTION(BlueprintCallable, BlueprintPure)
    float GetCameraZoom() const { return CurrentZoomAlpha; }

    // Clamped to [0, 1]; a value that is not a number gives 0.
    UFUNCTION(BlueprintCallable)
    void SetCameraZoom(float zoomAlpha);

    UFUNCTION(BlueprintCallable)
    void SetFixedCameraOffsetZ(float offset) { FixedCameraOffsetZ = offset; }

    // A positive value brings the camera closer: a tenth of the zoom range per unit.
    void PlayerRequestApplyCameraZoom_Implementation(float value) override;

    // The offset from the craft's eyes at zoom 1 and at zoom 0.
    UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
    FVector MaxCameraZoomOffset;

    UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
    FVector MinCameraZoomOffset = FVector(0.0f, 1000.0f, 0.0f);

    // How fast (per second) the followed height closes on the craft's height.
    UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
    float CameraOffsetInterpSpeed = 5.0f;

    // Added to the followed height.
    UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
    float FixedCameraOffsetZ = 130.0f;

    UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
    FRotator CameraFixedRotation = FRotator(0.0f, -90.0f, 0.0f);

    // 0 is the minimum offset, 1 the maximum.
    UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
    float CurrentZoomAlpha = 0.1f;

protected:
    // Follows the viewed pawn's eyes in X and Y and the smoothed height in Z; leaves the engine's view while
    // the controller views itself.
    void UpdateViewTargetInternal(FTViewTarget& OutVT, float DeltaTime) override;

private:
    // Notes the possessed craft's height (the last one stays without a craft) and moves the smoothed height
    // one step towards it; answers the smoothed height.
    float UpdateSmoothedViewTargetZ(float DeltaTime);

    float SmoothedViewTargetZ = 0.0f;
    float ViewTargetZ = 0.0f;
};
