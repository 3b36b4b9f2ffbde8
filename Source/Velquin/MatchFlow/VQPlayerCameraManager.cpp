/*
 * Lets the engine compute the view, then forces post-process values into the result for whichever
 * effects are switched off. The engine's step must come first because it fills the view being
 * changed.
 */
#include "MatchFlow/VQPlayerCameraManager.h"

// The native version ignores the zoom value.
void AVQPlayerCameraManager::PlayerRequestApplyCameraZoom_Implementation(float /*value*/)
{
}

void AVQPlayerCameraManager::UpdateViewTargetInternal(FTViewTarget& OutVT, float DeltaTime)
{
    Super::UpdateViewTargetInternal(OutVT, DeltaTime);

    FMinimalViewInfo& POV = OutVT.POV;
    if (DisableEyeAdaption || DisableLensFlares)
    {
        // At full weight the overrides below replace the scene's values instead of blending with
        // them.
        POV.PostProcessBlendWeight = 1.0f;
    }
    if (DisableEyeAdaption)
    {
        // Equal limits leave auto exposure no range to adapt in; without the override flags the
        // values would be ignored.
        POV.PostProcessSettings.bOverride_AutoExposureMinBrightness = true;
        POV.PostProcessSettings.AutoExposureMinBrightness = 1.0f;
        POV.PostProcessSettings.bOverride_AutoExposureMaxBrightness = true;
        POV.PostProcessSettings.AutoExposureMaxBrightness = 1.0f;
    }
    if (DisableLensFlares)
    {
        POV.PostProcessSettings.bOverride_LensFlareIntensity = true;
        POV.PostProcessSettings.LensFlareIntensity = 0.0f;
    }
}
