#pragma once

// The base camera of the side view: it can hold the exposure fixed and switch lens flares off, and takes the
// zoom requests of the player's "CameraZoom" axis (ignored here; the follow camera zooms).

#include "CoreMinimal.h"
#include "Camera/PlayerCameraManager.h"
#include "VQPlayerCameraManager.generated.h"

UCLASS(NotPlaceable, Transient, Config = Engine)
class AVQPlayerCameraManager : public APlayerCameraManager
{
    GENERATED_BODY()

public:
    // Raised with a frame's non-zero zoom axis value while the player's input is processed.
    UFUNCTION(BlueprintNativeEvent)
    void PlayerRequestApplyCameraZoom(float value);
    virtual void PlayerRequestApplyCameraZoom_Implementation(float value);

protected:
    // The engine's view, then the post-process overrides of the two switches.
    void UpdateViewTargetInternal(FTViewTarget& OutVT, float DeltaTime) override;

    // Holds the auto exposure at a brightness of 1.
    UPROPERTY(EditDefaultsOnly)
    bool DisableEyeAdaption = false;

    // Holds the lens-flare intensity at 0.
    UPROPERTY(EditDefaultsOnly)
    bool DisableLensFlares = false;
};
