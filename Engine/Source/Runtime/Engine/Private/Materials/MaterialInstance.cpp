/*
 * Layers parameter overrides over a parent material. A lookup takes the instance's own value first
 * and otherwise asks Parent, which may be another instance, until one answers or the chain ends.
 */
#include "Materials/MaterialInstance.h"

#include "Materials/Material.h"

UMaterialInstance::UMaterialInstance() = default;

UMaterialInstance::UMaterialInstance(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

// Follows the parents up to the base material; null when an instance on the way has no parent.
UMaterial* UMaterialInstance::GetMaterial()
{
    return Parent != nullptr ? Parent->GetMaterial() : nullptr;
}

const UMaterial* UMaterialInstance::GetMaterial() const
{
    // The cast to const selects the const overload of GetMaterial, which a plain call through
    // Parent would not.
    return Parent != nullptr ? static_cast<const UMaterialInterface*>(Parent)->GetMaterial() : nullptr;
}

bool UMaterialInstance::GetScalarParameterValue(FName ParameterName, float& OutValue) const
{
    return GetParameterValue(ScalarParameterValues, ParameterName, OutValue) ||
           (Parent != nullptr && Parent->GetScalarParameterValue(ParameterName, OutValue));
}

bool UMaterialInstance::GetVectorParameterValue(FName ParameterName, FLinearColor& OutValue) const
{
    return GetParameterValue(VectorParameterValues, ParameterName, OutValue) ||
           (Parent != nullptr && Parent->GetVectorParameterValue(ParameterName, OutValue));
}

void UMaterialInstance::SetScalarParameterValueInternal(FName ParameterName, float Value)
{
    SetParameterValue(ScalarParameterValues, ParameterName, Value);
}

void UMaterialInstance::SetVectorParameterValueInternal(FName ParameterName, const FLinearColor& Value)
{
    SetParameterValue(VectorParameterValues, ParameterName, Value);
}
