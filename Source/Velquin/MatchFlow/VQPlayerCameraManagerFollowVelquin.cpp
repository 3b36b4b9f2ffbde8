/*
 * Rebuilds the camera position on each view update from the target's eyes in X and Y, a smoothed
 * height, and an offset picked by the zoom. The zoom setters only store CurrentZoomAlpha, so a
 * change shows at the next update, without easing.
 */
#include "MatchFlow/VQPlayerCameraManagerFollowVelquin.h"

#include "Craft/VQVelquinTemplate.h"
#include "GameFramework/PlayerController.h"

#include <cmath>

AVQPlayerCameraManagerFollowVelquin::AVQPlayerCameraManagerFollowVelquin()
{
    // Declared before the minimum, so set here once the minimum has its value.
    MaxCameraZoomOffset = MinCameraZoomOffset * 4.0f;
}

void AVQPlayerCameraManagerFollowVelquin::SetCameraZoom(float zoomAlpha)
{
    // Clamping alone does not settle a NaN, because ordering comparisons with one are false.
    CurrentZoomAlpha = std::isnan(zoomAlpha) ? 0.0f : FMath::Clamp(zoomAlpha, 0.0f, 1.0f);
}

void AVQPlayerCameraManagerFollowVelquin::PlayerRequestApplyCameraZoom_Implementation(float value)
{
    // From the default 0.1, a value of -1 gives 0.2 and a value of 1 gives 0, the closest view.
    CurrentZoomAlpha = FMath::Clamp(CurrentZoomAlpha - value * 0.1f, 0.0f, 1.0f);
}

void AVQPlayerCameraManagerFollowVelquin::UpdateViewTargetInternal(FTViewTarget& OutVT, float DeltaTime)
{
    Super::UpdateViewTargetInternal(OutVT, DeltaTime);
    if (OutVT.Target == nullptr || OutVT.Target == GetOwningPlayerController())
    {
        return;
    }

    FVector Eyes;
    FRotator EyesRotation;
    OutVT.Target->GetActorEyesViewPoint(Eyes, EyesRotation);
    const float Height = UpdateSmoothedViewTargetZ(DeltaTime);
    // With the default offsets, a zoom of 0.1 gives 1000 + (4000 - 1000) * 0.1 = 1300 units along
    // Y.
    const FVector Offset = MinCameraZoomOffset + (MaxCameraZoomOffset - MinCameraZoomOffset) * CurrentZoomAlpha;

    OutVT.POV.Location = FVector(Eyes.X + Offset.X, Eyes.Y + Offset.Y, Height + FixedCameraOffsetZ + Offset.Z);
    OutVT.POV.Rotation = CameraFixedRotation;
}

float AVQPlayerCameraManagerFollowVelquin::UpdateSmoothedViewTargetZ(float DeltaTime)
{
    const APlayerController* Owner = GetOwningPlayerController();
    if (const AVQVelquinTemplate* Craft = Owner != nullptr ? Cast<AVQVelquinTemplate>(Owner->GetPawn()) : nullptr)
    {
        // Without a craft this is skipped, so the camera keeps its height instead of sinking to 0
        // between two crafts.
        ViewTargetZ = Craft->GetActorLocation().Z;
    }
    if (SmoothedViewTargetZ != ViewTargetZ)
    {
        SmoothedViewTargetZ = FMath::FInterpTo(SmoothedViewTargetZ, ViewTargetZ, DeltaTime, CameraOffsetInterpSpeed);
    }
    return SmoothedViewTargetZ;
}
