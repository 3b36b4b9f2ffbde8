#include "Materials/Material.h"

UMaterial::UMaterial() = default;

UMaterial::UMaterial(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

bool UMaterial::GetScalarParameterValue(FName ParameterName, float& OutValue) const
{
    if (const FScalarParameterValue* Found = FindParameterValue(ScalarParameters, ParameterName))
    {
        OutValue = Found->ParameterValue;
        return true;
    }
    return false;
}

bool UMaterial::GetVectorParameterValue(FName ParameterName, FLinearColor& OutValue) const
{
    if (const FVectorParameterValue* Found = FindParameterValue(VectorParameters, ParameterName))
    {
        OutValue = Found->ParameterValue;
        return true;
    }
    return false;
}
