#pragma once

// The base of everything a primitive can be drawn with: a material or an instance of one. Headless, a material
// is the set of its named parameters with their values.

#include "CoreMinimal.h"
#include "UObject/NoExportTypes.h"
#include "UObject/Object.h"
#include "MaterialInterface.generated.h"

class UMaterial;

UCLASS(Abstract, BlueprintType)
class UMaterialInterface : public UObject
{
    GENERATED_BODY()

public:
    UMaterialInterface();
    explicit UMaterialInterface(const FObjectInitializer& ObjectInitializer);

    // The material at the root of the parent chain; null for an instance without a parent.
    virtual UMaterial* GetMaterial();
    virtual const UMaterial* GetMaterial() const;

    // The value this material gives the parameter (an instance's own value, else its parent's); false and
    // OutValue unchanged when no material in the chain has the parameter.
    virtual bool GetScalarParameterValue(FName ParameterName, float& OutValue) const;
    virtual bool GetVectorParameterValue(FName ParameterName, FLinearColor& OutValue) const;
};
