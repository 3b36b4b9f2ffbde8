#pragma once

// A still camera that frames the whole play area of the map's boundaries from the side; an orthographic one
// widens its view so that the whole area shows whatever the viewport's aspect ratio.

#include "CoreMinimal.h"
#include "MatchFlow/VQPlayerCameraManager.h"
#include "VQPlayerCameraManagerFixedCamera.generated.h"

class AVQMapBoundaries;

UCLASS(NotPlaceable, Transient, Config = Engine)
class AVQPlayerCameraManagerFixedCamera : public AVQPlayerCameraManager
{
    GENERATED_BODY()

public:
    AVQPlayerCameraManagerFixedCamera();

    // Finds the map's boundaries: the last the actor iterator yields.
    void BeginPlay() override;

    UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
    FRotator CameraFixedRotation = FRotator(0.0f, -90.0f, 0.0f);

    // How far the camera stands from the centre of the boundaries, back along its view.
    UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
    float CameraFixedDistanceFromMapBoundariesCenter = 4000.0f;

protected:
    // Frames the boundaries' box; leaves the engine's view without boundaries.
    void UpdateViewTargetInternal(FTViewTarget& OutVT, float DeltaTime) override;

    UPROPERTY()
    AVQMapBoundaries* MapBoundaries = nullptr;

private:
    // The orthographic width that shows the whole of Box in the owner's viewport.
    float GetFittedOrthoWidth(const FBox& Box) const;
};
