#pragma once

// A float curve asset: keys (time, value) joined by straight lines, held flat before the first key and after
// the last.

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "CurveFloat.generated.h"

USTRUCT(BlueprintType)
struct FCurveFloatKey
{
    GENERATED_BODY()

    UPROPERTY(EditAnywhere)
    float Time = 0.0f;

    UPROPERTY(EditAnywhere)
    float Value = 0.0f;
};

UCLASS(BlueprintType)
class UCurveFloat : public UObject
{
    GENERATED_BODY()

public:
    UCurveFloat();
    explicit UCurveFloat(const FObjectInitializer& ObjectInitializer);

    // Adds a key, keeping the keys in time order; a key at an existing time replaces its value.
    void AddKey(float Time, float Value);

    // The curve's value at InTime; 0 for a curve without keys.
    UFUNCTION(BlueprintCallable)
    float GetFloatValue(float InTime) const;

    // In time order.
    UPROPERTY(EditAnywhere)
    TArray<FCurveFloatKey> Keys;
};
