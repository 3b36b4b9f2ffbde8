// Camera components: the view they hand on.

#include "Camera/CameraComponent.h"
#include "ComponentTestWorld.h"

using CameraTest = FComponentTestWorld;

TEST_F(CameraTest, ViewIsTheComponentsPlaceAndLens)
{
    // The camera is added without an offset of its own, so the view must come out at the actor's
    // location and yaw.
    AActor* Actor = SpawnActor(FTransform(FRotator(0.0f, -90.0f, 0.0f), FVector(0.0f, 4000.0f, 100.0f)));
    UCameraComponent* Camera = AddComponent<UCameraComponent>(Actor);
    Camera->SetProjectionMode(ECameraProjectionMode::Orthographic);
    Camera->SetOrthoWidth(2048.0f);
    Camera->SetFieldOfView(60.0f);
    // Zero is a real override here, so the flag and the value are both set and both checked in the
    // view.
    Camera->PostProcessSettings.bOverride_LensFlareIntensity = true;
    Camera->PostProcessSettings.LensFlareIntensity = 0.0f;

    FMinimalViewInfo View;
    Camera->GetCameraView(1.0f / 60.0f, View);
    EXPECT_VECTOR_NEAR(View.Location, FVector(0.0f, 4000.0f, 100.0f), 1e-3f);
    EXPECT_NEAR(View.Rotation.Yaw, -90.0f, 1e-3f);
    EXPECT_EQ(View.ProjectionMode, ECameraProjectionMode::Orthographic);
    EXPECT_FLOAT_EQ(View.OrthoWidth, 2048.0f);
    EXPECT_FLOAT_EQ(View.FOV, 60.0f);
    // The weight was never set on this camera, so its default is full strength.
    EXPECT_FLOAT_EQ(View.PostProcessBlendWeight, 1.0f);
    EXPECT_TRUE(View.PostProcessSettings.bOverride_LensFlareIntensity);
    EXPECT_FLOAT_EQ(View.PostProcessSettings.LensFlareIntensity, 0.0f);
}

TEST_F(CameraTest, PostProcessIsNotHandedOnAtZeroWeight)
{
    UCameraComponent* Camera = AddComponent<UCameraComponent>();
    Camera->PostProcessSettings.bOverride_BloomIntensity = true;
    Camera->SetPostProcessBlendWeight(0.0f);
    // The view starts out fresh, so a set bloom flag could only have come from the camera. At zero
    // weight the settings are not copied, but the weight itself is still written.
    FMinimalViewInfo View;
    Camera->GetCameraView(0.0f, View);
    EXPECT_FALSE(View.PostProcessSettings.bOverride_BloomIntensity);
    EXPECT_FLOAT_EQ(View.PostProcessBlendWeight, 0.0f);
}
