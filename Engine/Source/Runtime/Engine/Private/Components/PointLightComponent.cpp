/*
 * Adds attenuation radius and source radius to a light, stored as given without clamping;
 * inverse-squared falloff starts switched on.
 */
#include "Components/PointLightComponent.h"

UPointLightComponent::UPointLightComponent()
    : bUseInverseSquaredFalloff(true)
{
}

UPointLightComponent::UPointLightComponent(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer), bUseInverseSquaredFalloff(true)
{
}

void UPointLightComponent::SetAttenuationRadius(float NewRadius)
{
    AttenuationRadius = NewRadius;
}

void UPointLightComponent::SetSourceRadius(float NewValue)
{
    SourceRadius = NewValue;
}
