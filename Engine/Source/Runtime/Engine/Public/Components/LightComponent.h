#pragma once

// The base of the light components. Headless a light lights nothing: it holds its settings.

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "LightComponent.generated.h"

UCLASS(Abstract)
class ULightComponent : public USceneComponent
{
    GENERATED_BODY()

public:
    ULightComponent();
    explicit ULightComponent(const FObjectInitializer& ObjectInitializer);

    UFUNCTION(BlueprintCallable)
    void SetIntensity(float NewIntensity);
    // The colour as stored (8 bits a channel, sRGB when bSRGB).
    UFUNCTION(BlueprintCallable)
    void SetLightColor(FLinearColor NewLightColor, bool bSRGB = true);
    UFUNCTION(BlueprintPure)
    FLinearColor GetLightColor() const { return FLinearColor(LightColor); }
    UFUNCTION(BlueprintCallable)
    void SetCastShadows(bool bNewValue);
    UFUNCTION(BlueprintCallable)
    void SetAffectWorld(bool bNewValue);

    UPROPERTY(EditAnywhere, BlueprintReadOnly)
    float Intensity = 3.14159f;

    UPROPERTY(EditAnywhere, BlueprintReadOnly)
    FColor LightColor = FColor(255, 255, 255, 255);

    UPROPERTY(EditAnywhere, BlueprintReadOnly)
    uint8 CastShadows : 1;

    UPROPERTY(EditAnywhere, BlueprintReadOnly)
    uint8 bAffectsWorld : 1;
};
