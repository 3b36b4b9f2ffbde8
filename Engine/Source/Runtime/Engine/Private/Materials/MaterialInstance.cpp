#include "Materials/MaterialInstance.h"

#include "Materials/Material.h"

UMaterialInstance::UMaterialInstance() = default;

UMaterialInstance::UMaterialInstance(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

UMaterial* UMaterialInstance::GetMaterial()
{
    return Parent != nullptr ? Parent->GetMaterial() : nullptr;
}

const UMaterial* UMaterialInstance::GetMaterial() const
{
    return Parent != nullptr ? static_cast<const UMaterialInterface*>(Parent)->GetMaterial() : nullptr;
}

bool UMaterialInstance::GetScalarParameterValue(FName ParameterName, float& OutValue) const
{
    if (const FScalarParameterValue* Found = FindParameterValue(ScalarParameterValues, ParameterName))
    {
        OutValue = Found->ParameterValue;
        return true;
    }
    return Parent != nullptr && Parent->GetScalarParameterValue(ParameterName, OutValue);
}

bool UMaterialInstance::GetVectorParameterValue(FName ParameterName, FLinearColor& OutValue) const
{
    if (const FVectorParameterValue* Found = FindParameterValue(VectorParameterValues, ParameterName))
    {
        OutValue = Found->ParameterValue;
        return true;
    }
    return Parent != nullptr && Parent->GetVectorParameterValue(ParameterName, OutValue);
}

void UMaterialInstance::SetScalarParameterValueInternal(FName ParameterName, float Value)
{
    if (FScalarParameterValue* Found = FindParameterValue(ScalarParameterValues, ParameterName))
    {
        Found->ParameterValue = Value;
        return;
    }
    FScalarParameterValue NewValue;
    NewValue.ParameterName = ParameterName;
    NewValue.ParameterValue = Value;
    ScalarParameterValues.Add(NewValue);
}

void UMaterialInstance::SetVectorParameterValueInternal(FName ParameterName, const FLinearColor& Value)
{
    if (FVectorParameterValue* Found = FindParameterValue(VectorParameterValues, ParameterName))
    {
        Found->ParameterValue = Value;
        return;
    }
    FVectorParameterValue NewValue;
    NewValue.ParameterName = ParameterName;
    NewValue.ParameterValue = Value;
    VectorParameterValues.Add(NewValue);
}
