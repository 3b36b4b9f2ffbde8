#pragma once

// Camera-facing sprites drawn with materials (health bars, indicators). Each sprite element is one material
// element of the component.

#include "CoreMinimal.h"
#include "Components/PrimitiveComponent.h"
#include "MaterialBillboardComponent.generated.h"

class UCurveFloat;
class UMaterialInterface;

USTRUCT(BlueprintType)
struct FMaterialSpriteElement
{
    GENERATED_BODY()

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    UMaterialInterface* Material = nullptr;

    // Opacity by distance to the viewer; none: fully opaque.
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    UCurveFloat* DistanceToOpacityCurve = nullptr;

    // The base size is in screen pixels when set, else in world units.
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    uint8 bSizeIsInScreenSpace : 1;

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    float BaseSizeX = 32.0f;

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    float BaseSizeY = 32.0f;

    // Size factor by distance to the viewer; none: 1.
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    UCurveFloat* DistanceToSizeCurve = nullptr;

    FMaterialSpriteElement()
        : bSizeIsInScreenSpace(false)
    {
    }
};

UCLASS(BlueprintType)
class UMaterialBillboardComponent : public UPrimitiveComponent
{
    GENERATED_BODY()

public:
    UMaterialBillboardComponent();
    explicit UMaterialBillboardComponent(const FObjectInitializer& ObjectInitializer);

    UFUNCTION(BlueprintCallable)
    void AddElement(UMaterialInterface* Material, UCurveFloat* DistanceToOpacityCurve, bool bSizeIsInScreenSpace,
                    float BaseSizeX, float BaseSizeY, UCurveFloat* DistanceToSizeCurve);
    UFUNCTION(BlueprintCallable)
    void SetElements(const TArray<FMaterialSpriteElement>& NewElements);

    // One material element per sprite element.
    int32 GetNumMaterials() const override { return Elements.Num(); }
    UMaterialInterface* GetMaterial(int32 ElementIndex) const override;
    void SetMaterial(int32 ElementIndex, UMaterialInterface* Material) override;

    // A cube about the location: half the largest world-sized element times the largest scale (the sprites
    // face the camera). Screen-sized elements have no world size.
    FBoxSphereBounds CalcBounds(const FTransform& LocalToWorld) const override;

    UPROPERTY(EditAnywhere, BlueprintReadOnly)
    TArray<FMaterialSpriteElement> Elements;
};
