/*
 * Holds a text and its layout values; the setters just assign, without range checks or notifying
 * anything else.
 */
#include "Components/TextRenderComponent.h"

#include "Engine/CollisionProfile.h"

UTextRenderComponent::UTextRenderComponent()
{
    // Text blocks nothing by default. The other constructor sets the same profile, so the default
    // does not depend on how the component is made.
    SetCollisionProfileName(UCollisionProfile::NoCollision_ProfileName);
}

UTextRenderComponent::UTextRenderComponent(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    SetCollisionProfileName(UCollisionProfile::NoCollision_ProfileName);
}

void UTextRenderComponent::SetText(const FText& Value)
{
    Text = Value;
}

void UTextRenderComponent::SetTextRenderColor(FColor Value)
{
    TextRenderColor = Value;
}

void UTextRenderComponent::SetWorldSize(float Value)
{
    WorldSize = Value;
}

void UTextRenderComponent::SetXScale(float Value)
{
    XScale = Value;
}

void UTextRenderComponent::SetYScale(float Value)
{
    YScale = Value;
}

void UTextRenderComponent::SetHorizontalAlignment(EHorizTextAligment Value)
{
    HorizontalAlignment = Value;
}

void UTextRenderComponent::SetVerticalAlignment(EVerticalTextAligment Value)
{
    VerticalAlignment = Value;
}
