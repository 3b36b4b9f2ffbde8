/*
 * Base answers for materials without an override: no material, and parameter lookups that return
 * false and leave the output untouched, so a caller's default value survives.
 */
#include "Materials/MaterialInterface.h"

UMaterialInterface::UMaterialInterface() = default;

UMaterialInterface::UMaterialInterface(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

UMaterial* UMaterialInterface::GetMaterial()
{
    return nullptr;
}

const UMaterial* UMaterialInterface::GetMaterial() const
{
    return nullptr;
}

bool UMaterialInterface::GetScalarParameterValue(FName, float&) const
{
    return false;
}

bool UMaterialInterface::GetVectorParameterValue(FName, FLinearColor&) const
{
    return false;
}
