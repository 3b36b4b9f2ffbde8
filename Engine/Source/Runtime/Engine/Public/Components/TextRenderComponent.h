/*
 * Keeps a piece of text with its colour, size, stretch and alignment as reflected properties of a
 * primitive component. Blueprint graphs can read these properties but not assign them, so a graph
 * has to call a setter, while C++ can also write the public fields directly.
 */
#pragma once

// Text drawn in the world. Headless it holds the text and how it would be drawn. It never collides.

#include "CoreMinimal.h"
#include "Components/PrimitiveComponent.h"
#include "Internationalization/Text.h"
#include "TextRenderComponent.generated.h"

UENUM()
enum EHorizTextAligment
{
    EHTA_Left,
    EHTA_Center,
    EHTA_Right,
};

UENUM()
enum EVerticalTextAligment
{
    EVRTA_TextTop,
    EVRTA_TextCenter,
    EVRTA_TextBottom,
    EVRTA_QuadTop,
};

UCLASS(BlueprintType)
class UTextRenderComponent : public UPrimitiveComponent
{
    GENERATED_BODY()

public:
    UTextRenderComponent();
    explicit UTextRenderComponent(const FObjectInitializer& ObjectInitializer);

    UFUNCTION(BlueprintCallable)
    void SetText(const FText& Value);
    UFUNCTION(BlueprintCallable)
    void SetTextRenderColor(FColor Value);
    UFUNCTION(BlueprintCallable)
    void SetWorldSize(float Value);
    UFUNCTION(BlueprintCallable)
    void SetXScale(float Value);
    UFUNCTION(BlueprintCallable)
    void SetYScale(float Value);
    // Neither alignment setter is a UFUNCTION, so Blueprint graphs cannot call them; alignment is
    // set from C++ or in the editor.
    void SetHorizontalAlignment(EHorizTextAligment Value);
    void SetVerticalAlignment(EVerticalTextAligment Value);

    UPROPERTY(EditAnywhere, BlueprintReadOnly)
    FText Text;

    UPROPERTY(EditAnywhere, BlueprintReadOnly)
    FColor TextRenderColor = FColor(255, 255, 255, 255);

    // The height of a line in world units.
    UPROPERTY(EditAnywhere, BlueprintReadOnly)
    float WorldSize = 26.0f;

    UPROPERTY(EditAnywhere, BlueprintReadOnly)
    float XScale = 1.0f;

    UPROPERTY(EditAnywhere, BlueprintReadOnly)
    float YScale = 1.0f;

    UPROPERTY(EditAnywhere, BlueprintReadOnly)
    TEnumAsByte<EHorizTextAligment> HorizontalAlignment = EHTA_Left;

    // The default is not the first enumerator: EVRTA_TextBottom is 2, so a zeroed byte would mean
    // EVRTA_TextTop instead.
    UPROPERTY(EditAnywhere, BlueprintReadOnly)
    TEnumAsByte<EVerticalTextAligment> VerticalAlignment = EVRTA_TextBottom;
};
