#pragma once

// A sprite that always faces the camera (editor icons, markers). It never collides.

#include "CoreMinimal.h"
#include "Components/PrimitiveComponent.h"
#include "BillboardComponent.generated.h"

class UTexture2D;

UCLASS(BlueprintType)
class UBillboardComponent : public UPrimitiveComponent
{
    GENERATED_BODY()

public:
    UBillboardComponent();
    explicit UBillboardComponent(const FObjectInitializer& ObjectInitializer);

    UFUNCTION(BlueprintCallable)
    virtual void SetSprite(UTexture2D* NewSprite);

    // The part of the sprite shown, in texels.
    UFUNCTION(BlueprintCallable)
    virtual void SetUV(int32 NewU, int32 NewUL, int32 NewV, int32 NewVL);

    // A cube about the location: half the sprite's larger side (1 without a sprite) times the largest scale,
    // as the sprite turns to face the camera.
    FBoxSphereBounds CalcBounds(const FTransform& LocalToWorld) const override;

    UPROPERTY(EditAnywhere, BlueprintReadOnly)
    UTexture2D* Sprite = nullptr;

    UPROPERTY(EditAnywhere, BlueprintReadOnly)
    uint8 bIsScreenSizeScaled : 1;

    UPROPERTY(EditAnywhere, BlueprintReadOnly)
    float ScreenSize = 0.0025f;

    UPROPERTY(EditAnywhere, BlueprintReadOnly)
    float U = 0.0f;

    UPROPERTY(EditAnywhere, BlueprintReadOnly)
    float UL = 0.0f;

    UPROPERTY(EditAnywhere, BlueprintReadOnly)
    float V = 0.0f;

    UPROPERTY(EditAnywhere, BlueprintReadOnly)
    float VL = 0.0f;
};
