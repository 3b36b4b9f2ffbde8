/*
 * Material instances that are created and changed while the game runs. Create ties a new instance
 * to its parent, the setters store overrides through the base class, and the K2 getters read them
 * back with the parent chain as fallback.
 */
#include "Materials/MaterialInstanceDynamic.h"

#include "UObject/Package.h"

UMaterialInstanceDynamic::UMaterialInstanceDynamic() = default;

UMaterialInstanceDynamic::UMaterialInstanceDynamic(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

UMaterialInstanceDynamic* UMaterialInstanceDynamic::Create(UMaterialInterface* ParentMaterial, UObject* InOuter,
                                                           FName Name)
{
    if (ParentMaterial == nullptr)
    {
        return nullptr;
    }
    // Without an outer the instance goes into the transient package, which is never saved to disk.
    UObject* Outer = InOuter != nullptr ? InOuter : static_cast<UObject*>(GetTransientPackage());
    UMaterialInstanceDynamic* Instance = NewObject<UMaterialInstanceDynamic>(Outer, Name);
    // No overrides are set yet, so lookups resolve to the parent's values.
    Instance->Parent = ParentMaterial;
    return Instance;
}

void UMaterialInstanceDynamic::SetScalarParameterValue(FName ParameterName, float Value)
{
    SetScalarParameterValueInternal(ParameterName, Value);
}

void UMaterialInstanceDynamic::SetVectorParameterValue(FName ParameterName, const FLinearColor& Value)
{
    SetVectorParameterValueInternal(ParameterName, Value);
}

float UMaterialInstanceDynamic::K2_GetScalarParameterValue(FName ParameterName) const
{
    // This is the result when neither the instance nor its parents know the name, so 0 can also
    // mean a missing parameter.
    float Value = 0.0f;
    GetScalarParameterValue(ParameterName, Value);
    return Value;
}

FLinearColor UMaterialInstanceDynamic::K2_GetVectorParameterValue(FName ParameterName) const
{
    FLinearColor Value(0.0f, 0.0f, 0.0f, 0.0f);
    GetVectorParameterValue(ParameterName, Value);
    return Value;
}

// Drops the overrides but keeps Parent, so lookups return to the parent's values.
void UMaterialInstanceDynamic::ClearParameterValues()
{
    ScalarParameterValues.Empty();
    VectorParameterValues.Empty();
}
