/*
 * Answers scalar and vector parameter lookups from the material's own lists; the result tells
 * whether the name was found, and no parent is asked.
 */
#include "Materials/Material.h"

UMaterial::UMaterial() = default;

UMaterial::UMaterial(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

bool UMaterial::GetScalarParameterValue(FName ParameterName, float& OutValue) const
{
    return GetParameterValue(ScalarParameters, ParameterName, OutValue);
}

bool UMaterial::GetVectorParameterValue(FName ParameterName, FLinearColor& OutValue) const
{
    return GetParameterValue(VectorParameters, ParameterName, OutValue);
}
