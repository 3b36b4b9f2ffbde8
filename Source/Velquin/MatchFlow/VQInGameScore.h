#pragma once

// A player's score for one map, as named parts; filled once when it is made and read-only afterwards. An
// invalid score has no parts and totals 0.

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "VQInGameScore.generated.h"

class UVQInGameScorePart;

UCLASS()
class UVQInGameScore : public UObject
{
    GENERATED_BODY()

    friend class UVQInGameLogicSingleton_CollectCargo;

public:
    UFUNCTION(BlueprintCallable)
    bool GetIsValidScore() { return IsValidScore; }

    // The first part of that name; null when there is none.
    UFUNCTION(BlueprintCallable, BlueprintPure)
    UVQInGameScorePart* GetScorePart(FName partName) const;

    // A copy of the list of parts, in order.
    UFUNCTION(BlueprintCallable, BlueprintPure)
    TArray<UVQInGameScorePart*> GetScoreParts() const { return ScoreParts; }

    // The sum of the parts' points, wrapping around as 32-bit integers do; 0 without parts.
    UFUNCTION(BlueprintCallable, BlueprintPure)
    int32 GetTotalScore() const;

    void AddScorePart(UVQInGameScorePart* part) { ScoreParts.Add(part); }

protected:
    UPROPERTY()
    bool IsValidScore = false;

    UPROPERTY()
    TArray<UVQInGameScorePart*> ScoreParts;
};
