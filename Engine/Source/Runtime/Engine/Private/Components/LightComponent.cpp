/*
 * Stores a light's intensity, colour and two switches; the setters write the value and do nothing
 * else.
 */
#include "Components/LightComponent.h"

ULightComponent::ULightComponent()
    : CastShadows(true), bAffectsWorld(true)
{
}

ULightComponent::ULightComponent(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer), CastShadows(true), bAffectsWorld(true)
{
}

void ULightComponent::SetIntensity(float NewIntensity)
{
    Intensity = NewIntensity;
}

void ULightComponent::SetLightColor(FLinearColor NewLightColor, bool bSRGB)
{
    // Stored as 8 bits per channel, so fine differences in the linear colour are lost.
    LightColor = NewLightColor.ToFColor(bSRGB);
}

void ULightComponent::SetCastShadows(bool bNewValue)
{
    CastShadows = bNewValue;
}

void ULightComponent::SetAffectWorld(bool bNewValue)
{
    bAffectsWorld = bNewValue;
}
