#pragma once

// A light that shines from a point in every direction, fading out at its attenuation radius.

#include "CoreMinimal.h"
#include "Components/LightComponent.h"
#include "PointLightComponent.generated.h"

UCLASS(BlueprintType)
class UPointLightComponent : public ULightComponent
{
    GENERATED_BODY()

public:
    UPointLightComponent();
    explicit UPointLightComponent(const FObjectInitializer& ObjectInitializer);

    UFUNCTION(BlueprintCallable)
    void SetAttenuationRadius(float NewRadius);
    UFUNCTION(BlueprintCallable)
    void SetSourceRadius(float NewValue);

    UPROPERTY(EditAnywhere, BlueprintReadOnly)
    float AttenuationRadius = 1000.0f;

    UPROPERTY(EditAnywhere, BlueprintReadOnly)
    float SourceRadius = 0.0f;

    // Physically based falloff (intensity in candelas) when set, else the older exponent falloff.
    UPROPERTY(EditAnywhere, BlueprintReadOnly)
    uint8 bUseInverseSquaredFalloff : 1;

    UPROPERTY(EditAnywhere, BlueprintReadOnly)
    float LightFalloffExponent = 8.0f;
};
