#pragma once

// One named line of a player's score: an amount (seconds, cargo units) and the points it gives.

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "VQInGameScorePart.generated.h"

UCLASS()
class UVQInGameScorePart : public UObject
{
    GENERATED_BODY()

    friend class UVQInGameLogicSingleton_CollectCargo;

public:
    UFUNCTION(BlueprintCallable, BlueprintPure)
    FName GetPartName() const { return PartName; }

    UFUNCTION(BlueprintCallable, BlueprintPure)
    int32 GetPartAmount() const { return PartAmount; }

    UFUNCTION(BlueprintCallable, BlueprintPure)
    int32 GetPartScore() const { return PartScore; }

protected:
    UPROPERTY()
    FName PartName;

    UPROPERTY()
    int32 PartAmount = 0;

    UPROPERTY()
    int32 PartScore = 0;
};
