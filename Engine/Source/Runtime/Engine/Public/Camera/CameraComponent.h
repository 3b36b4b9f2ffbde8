#pragma once

// A camera placed in the scene: the view from the component's location along its forward axis.

#include "CoreMinimal.h"
#include "Camera/CameraTypes.h"
#include "Components/SceneComponent.h"
#include "CameraComponent.generated.h"

UCLASS(BlueprintType)
class UCameraComponent : public USceneComponent
{
    GENERATED_BODY()

public:
    UCameraComponent();
    explicit UCameraComponent(const FObjectInitializer& ObjectInitializer);

    // The view of this camera now: its world location and rotation and its lens settings.
    virtual void GetCameraView(float DeltaTime, FMinimalViewInfo& DesiredView);

    UFUNCTION(BlueprintCallable)
    void SetFieldOfView(float InFieldOfView) { FieldOfView = InFieldOfView; }
    UFUNCTION(BlueprintCallable)
    void SetOrthoWidth(float InOrthoWidth) { OrthoWidth = InOrthoWidth; }
    UFUNCTION(BlueprintCallable)
    void SetOrthoNearClipPlane(float InOrthoNearClipPlane) { OrthoNearClipPlane = InOrthoNearClipPlane; }
    UFUNCTION(BlueprintCallable)
    void SetOrthoFarClipPlane(float InOrthoFarClipPlane) { OrthoFarClipPlane = InOrthoFarClipPlane; }
    UFUNCTION(BlueprintCallable)
    void SetAspectRatio(float InAspectRatio) { AspectRatio = InAspectRatio; }
    UFUNCTION(BlueprintCallable)
    void SetConstraintAspectRatio(bool bInConstrainAspectRatio) { bConstrainAspectRatio = bInConstrainAspectRatio; }
    void SetProjectionMode(ECameraProjectionMode::Type InProjectionMode) { ProjectionMode = InProjectionMode; }
    UFUNCTION(BlueprintCallable)
    void SetPostProcessBlendWeight(float InPostProcessBlendWeight) { PostProcessBlendWeight = InPostProcessBlendWeight; }

    // Horizontal field of view in degrees (perspective).
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    float FieldOfView = 90.0f;

    // The width of the view in world units (orthographic).
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    float OrthoWidth = 512.0f;

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    float OrthoNearClipPlane = 0.0f;

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    float OrthoFarClipPlane = 2097152.0f;

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    float AspectRatio = 1.777778f;

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    uint8 bConstrainAspectRatio : 1;

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    TEnumAsByte<ECameraProjectionMode::Type> ProjectionMode = ECameraProjectionMode::Perspective;

    // How much of PostProcessSettings applies (0 to 1).
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    float PostProcessBlendWeight = 1.0f;

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    FPostProcessSettings PostProcessSettings;
};
