#pragma once

// Named parameter values of materials and material instances.

#include "CoreMinimal.h"
#include "UObject/NoExportTypes.h"
#include "MaterialParameters.generated.h"

USTRUCT(BlueprintType)
struct FScalarParameterValue
{
    GENERATED_BODY()

    UPROPERTY(EditAnywhere)
    FName ParameterName;

    UPROPERTY(EditAnywhere)
    float ParameterValue = 0.0f;
};

USTRUCT(BlueprintType)
struct FVectorParameterValue
{
    GENERATED_BODY()

    UPROPERTY(EditAnywhere)
    FName ParameterName;

    UPROPERTY(EditAnywhere)
    FLinearColor ParameterValue = FLinearColor(0.0f, 0.0f, 0.0f, 0.0f);
};

// The entry of that name (names compare ignoring case), or null.
template <class TParameterValue>
TParameterValue* FindParameterValue(TArray<TParameterValue>& Values, FName ParameterName)
{
    for (TParameterValue& Value : Values)
    {
        if (Value.ParameterName == ParameterName)
        {
            return &Value;
        }
    }
    return nullptr;
}

template <class TParameterValue>
const TParameterValue* FindParameterValue(const TArray<TParameterValue>& Values, FName ParameterName)
{
    return FindParameterValue(const_cast<TArray<TParameterValue>&>(Values), ParameterName);
}
