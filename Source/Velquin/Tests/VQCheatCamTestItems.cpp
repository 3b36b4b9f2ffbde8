/*
 * Constructors that give the test classes their fixed values: each map collection gets the name it
 * can be found by, and the view target gets a camera with post-process settings of its own.
 */
#include "VQCheatCamTestItems.h"

#include "Camera/CameraComponent.h"

UBP_CheatTestCollectionAlpha_C::UBP_CheatTestCollectionAlpha_C()
{
    MapCollectionName = FName(TEXT("Alpha"));
}

UBP_CheatTestCollectionBeta_C::UBP_CheatTestCollectionBeta_C()
{
    MapCollectionName = FName(TEXT("Beta"));
}

UBP_CheatTestCollectionGhost_C::UBP_CheatTestCollectionGhost_C()
{
    MapCollectionName = FName(TEXT("Ghost"));
}

AVQCameraTestViewTarget::AVQCameraTestViewTarget()
{
    Camera = CreateDefaultSubobject<UCameraComponent>(TEXT("Camera"));
    RootComponent = Camera;
    Camera->bAutoActivate = true;
    Camera->SetPostProcessBlendWeight(0.25f);
    // A post-process value counts only while its bOverride flag is set, so each is set in a pair.
    Camera->PostProcessSettings.bOverride_AutoExposureMinBrightness = true;
    Camera->PostProcessSettings.AutoExposureMinBrightness = 0.5f;
    Camera->PostProcessSettings.bOverride_LensFlareIntensity = true;
    Camera->PostProcessSettings.LensFlareIntensity = 0.7f;
}
