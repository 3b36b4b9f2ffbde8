#pragma once

// On-screen debug messages for scripts (compiled out of shipping builds).

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "GBlueprintDebugHelper.generated.h"

UCLASS()
class UGBlueprintDebugHelper : public UObject
{
    GENERATED_BODY()

public:
    // Adds a new blue line for 5 seconds (never replacing an earlier one); nothing without an engine.
    UFUNCTION(BlueprintCallable)
    static void ShowDebugMessage(FString text);
};
