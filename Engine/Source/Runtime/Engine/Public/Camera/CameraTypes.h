#pragma once

// What a camera sees from where: the view a camera component (or a camera manager) hands to the renderer.

#include "CoreMinimal.h"
#include "Engine/Scene.h"
#include "Templates/EnumAsByte.h"
#include "UObject/NoExportTypes.h"
#include "CameraTypes.generated.h"

UENUM(BlueprintType)
namespace ECameraProjectionMode
{
enum Type
{
    Perspective,
    Orthographic,
};
}

USTRUCT(BlueprintType)
struct FMinimalViewInfo
{
    GENERATED_BODY()

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    FVector Location = FVector::ZeroVector;

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    FRotator Rotation = FRotator::ZeroRotator;

    // Horizontal field of view in degrees (perspective).
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    float FOV = 90.0f;

    // The width of the view in world units (orthographic).
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    float OrthoWidth = 512.0f;

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    float OrthoNearClipPlane = 0.0f;

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    float OrthoFarClipPlane = 2097152.0f;

    // Width / height.
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    float AspectRatio = 1.33333333f;

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    uint8 bConstrainAspectRatio : 1;

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    TEnumAsByte<ECameraProjectionMode::Type> ProjectionMode = ECameraProjectionMode::Perspective;

    UPROPERTY(BlueprintReadWrite)
    float PostProcessBlendWeight = 0.0f;

    UPROPERTY(BlueprintReadWrite)
    FPostProcessSettings PostProcessSettings;

    FMinimalViewInfo()
        : bConstrainAspectRatio(false)
    {
    }
};
