/*
 * Sets up a sprite component without collision and sizes its bounds from the texture.
 */
#include "Components/BillboardComponent.h"

#include "Components/SpriteBounds.h"
#include "Engine/CollisionProfile.h"
#include "Engine/Texture2D.h"

UBillboardComponent::UBillboardComponent()
    : bIsScreenSizeScaled(false)
{
    SetCollisionProfileName(UCollisionProfile::NoCollision_ProfileName);
}

UBillboardComponent::UBillboardComponent(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer), bIsScreenSizeScaled(false)
{
    SetCollisionProfileName(UCollisionProfile::NoCollision_ProfileName);
}

void UBillboardComponent::SetSprite(UTexture2D* NewSprite)
{
    Sprite = NewSprite;
    // The bounds depend on the sprite's size, so they are refreshed with it. SetUV needs no such
    // step, as CalcBounds ignores those values.
    UpdateBounds();
}

void UBillboardComponent::SetUV(int32 NewU, int32 NewUL, int32 NewV, int32 NewVL)
{
    U = static_cast<float>(NewU);
    UL = static_cast<float>(NewUL);
    V = static_cast<float>(NewV);
    VL = static_cast<float>(NewVL);
}

FBoxSphereBounds UBillboardComponent::CalcBounds(const FTransform& LocalToWorld) const
{
    // The longer side counts: 64 by 128 gives a half size of 64, and no sprite gives 1.
    const float SpriteSize = Sprite != nullptr
        ? static_cast<float>(FMath::Max(Sprite->GetSizeX(), Sprite->GetSizeY()))
        : 2.0f;
    return FacingSpriteBounds(LocalToWorld, SpriteSize * 0.5f);
}
