/*
 * Supplies the camera tests with actors whose view can be worked out by hand. The controller's
 * constructor names the camera and cheat manager classes to create, and that camera manager
 * derives its view from the target's location alone.
 */
#include "CameraManagerTestTypes.h"

#include "Camera/CameraComponent.h"
#include "Components/SceneComponent.h"

void ACameraTestCameraManager::UpdateViewTargetInternal(FTViewTarget& OutVT, float DeltaTime)
{
    // The base goes first, so the lens it fills in survives while the fields written below replace
    // its values.
    Super::UpdateViewTargetInternal(OutVT, DeltaTime);
    OutVT.POV.Location = OutVT.Target->GetActorLocation() + FVector(0.0f, Distance, 0.0f);
    OutVT.POV.Rotation = FRotator(0.0f, -90.0f, 0.0f);
    OutVT.POV.PostProcessSettings.bOverride_AutoExposureMinBrightness = true;
    OutVT.POV.PostProcessSettings.bOverride_AutoExposureMaxBrightness = true;
    OutVT.POV.PostProcessSettings.AutoExposureMinBrightness = 1.0f;
    OutVT.POV.PostProcessSettings.AutoExposureMaxBrightness = 1.0f;
}

void UCameraTestCheatManager::ReceiveInitCheatManager_Implementation()
{
    ++InitCount;
}

ACameraTestPlayerController::ACameraTestPlayerController()
{
    PlayerCameraManagerClass = ACameraTestCameraManager::StaticClass();
    CheatClass = UCameraTestCheatManager::StaticClass();
}

ACameraTestTarget::ACameraTestTarget()
{
    SetRootComponent(CreateDefaultSubobject<USceneComponent>(TEXT("Root")));
    Camera = CreateDefaultSubobject<UCameraComponent>(TEXT("Camera"));
    Camera->SetupAttachment(GetRootComponent());
    Camera->SetRelativeLocation(FVector(0.0f, 0.0f, 100.0f));
    Camera->SetFieldOfView(60.0f);
    Camera->SetOrthoWidth(3000.0f);
    // Tests that leave it inactive expect the view from the actor's own location, not 100 units
    // higher.
    Camera->bAutoActivate = false;
}
