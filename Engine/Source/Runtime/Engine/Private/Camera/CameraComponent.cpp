/*
 * Describes the camera's view by copying the component's world transform and lens settings into a
 * view structure supplied by the caller.
 */
#include "Camera/CameraComponent.h"

UCameraComponent::UCameraComponent()
    : bConstrainAspectRatio(false)
{
}

UCameraComponent::UCameraComponent(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer), bConstrainAspectRatio(false)
{
}

void UCameraComponent::GetCameraView(float, FMinimalViewInfo& DesiredView)
{
    DesiredView.Location = GetComponentLocation();
    DesiredView.Rotation = GetComponentRotation();
    DesiredView.FOV = FieldOfView;
    DesiredView.OrthoWidth = OrthoWidth;
    DesiredView.OrthoNearClipPlane = OrthoNearClipPlane;
    DesiredView.OrthoFarClipPlane = OrthoFarClipPlane;
    DesiredView.AspectRatio = AspectRatio;
    DesiredView.bConstrainAspectRatio = bConstrainAspectRatio;
    DesiredView.ProjectionMode = ProjectionMode;
    DesiredView.PostProcessBlendWeight = PostProcessBlendWeight;
    if (PostProcessBlendWeight > 0.0f)
    {
        // With a weight of zero or less the settings are not copied, and DesiredView keeps those
        // it came in with.
        DesiredView.PostProcessSettings = PostProcessSettings;
    }
}
