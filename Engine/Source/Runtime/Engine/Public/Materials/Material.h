#pragma once

// A material asset: the parameters it declares, each with its default value.

#include "CoreMinimal.h"
#include "Materials/MaterialInterface.h"
#include "Materials/MaterialParameters.h"
#include "Material.generated.h"

UCLASS(BlueprintType)
class UMaterial : public UMaterialInterface
{
    GENERATED_BODY()

public:
    UMaterial();
    explicit UMaterial(const FObjectInitializer& ObjectInitializer);

    UMaterial* GetMaterial() override { return this; }
    const UMaterial* GetMaterial() const override { return this; }
    bool GetScalarParameterValue(FName ParameterName, float& OutValue) const override;
    bool GetVectorParameterValue(FName ParameterName, FLinearColor& OutValue) const override;

    // The scalar parameters the material declares, with their defaults.
    UPROPERTY(EditAnywhere)
    TArray<FScalarParameterValue> ScalarParameters;

    // The vector (colour) parameters the material declares, with their defaults.
    UPROPERTY(EditAnywhere)
    TArray<FVectorParameterValue> VectorParameters;
};
