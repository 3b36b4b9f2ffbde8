#pragma once

// A two-dimensional texture asset (sprites, icons). Headless it holds only its size in pixels.

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Texture2D.generated.h"

UCLASS(BlueprintType)
class UTexture2D : public UObject
{
    GENERATED_BODY()

public:
    UTexture2D();
    explicit UTexture2D(const FObjectInitializer& ObjectInitializer);

    int32 GetSizeX() const { return SizeX; }
    int32 GetSizeY() const { return SizeY; }

    UPROPERTY(EditAnywhere)
    int32 SizeX = 0;

    UPROPERTY(EditAnywhere)
    int32 SizeY = 0;
};
