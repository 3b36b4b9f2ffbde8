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

// Copies the value of the entry of that name into OutValue; false (OutValue untouched) when there is none.
template <class TParameterValue, class TValue>
bool GetParameterValue(const TArray<TParameterValue>& Values, FName ParameterName, TValue& OutValue)
{
    if (const TParameterValue* Found = FindParameterValue(Values, ParameterName))
    {
        OutValue = Found->ParameterValue;
        return true;
    }
    return false;
}

// Sets the entry of that name to Value, adding the entry when there is none.
template <class TParameterValue, class TValue>
void SetParameterValue(TArray<TParameterValue>& Values, FName ParameterName, const TValue& Value)
{
    if (TParameterValue* Found = FindParameterValue(Values, ParameterName))
    {
        Found->ParameterValue = Value;
        return;
    }
    TParameterValue NewValue;
    NewValue.ParameterName = ParameterName;
    NewValue.ParameterValue = Value;
    Values.Add(NewValue);
}
