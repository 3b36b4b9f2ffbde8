#pragma once

// Orders pawns by their distance to a location.

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "VQBlueprintSortHelper.generated.h"

class APawn;

UCLASS()
class UVQBlueprintSortHelper : public UObject
{
    GENERATED_BODY()

public:
    // Nearest first by squared distance; a stable sort keeps pawns at equal distances in their order. A pawn
    // without a root component (or a null entry) counts as standing at the origin.
    UFUNCTION(BlueprintCallable)
    static void SortPawnArrayByDistance(TArray<APawn*>& pawns, FVector location, bool useStableSort);
};
