#pragma once

// A material made from a parent material (or instance) with some parameter values of its own.

#include "CoreMinimal.h"
#include "Materials/MaterialInterface.h"
#include "Materials/MaterialParameters.h"
#include "MaterialInstance.generated.h"

UCLASS(Abstract, BlueprintType)
class UMaterialInstance : public UMaterialInterface
{
    GENERATED_BODY()

public:
    UMaterialInstance();
    explicit UMaterialInstance(const FObjectInitializer& ObjectInitializer);

    UMaterial* GetMaterial() override;
    const UMaterial* GetMaterial() const override;
    bool GetScalarParameterValue(FName ParameterName, float& OutValue) const override;
    bool GetVectorParameterValue(FName ParameterName, FLinearColor& OutValue) const override;

    UPROPERTY(EditAnywhere, BlueprintReadOnly)
    UMaterialInterface* Parent = nullptr;

    // The values this instance overrides; every other parameter comes from the parent.
    UPROPERTY(EditAnywhere)
    TArray<FScalarParameterValue> ScalarParameterValues;

    UPROPERTY(EditAnywhere)
    TArray<FVectorParameterValue> VectorParameterValues;

protected:
    // Sets or adds this instance's own value.
    void SetScalarParameterValueInternal(FName ParameterName, float Value);
    void SetVectorParameterValueInternal(FName ParameterName, const FLinearColor& Value);
};
