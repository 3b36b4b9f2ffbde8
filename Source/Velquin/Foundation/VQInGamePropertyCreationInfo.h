#pragma once

// What a script or the level reader asks for when it wants a handle on one property of a placeable item.

#include "CoreMinimal.h"
#include "UObject/NoExportTypes.h"
#include "VQInGamePropertyCreationInfo.generated.h"

USTRUCT(BlueprintType)
struct FVQInGamePropertyCreationInfo
{
    GENERATED_BODY()

    // The property of the item's class to wrap (letter case ignored).
    UPROPERTY(BlueprintReadWrite)
    FName PropertyName;

    UPROPERTY(BlueprintReadWrite)
    FText FriendlyName;

    UPROPERTY(BlueprintReadWrite)
    bool IsUserEditable = false;
};
