#pragma once

// UBlueprintFunctionLibrary: the base of classes that only hold static functions for scripts and C++.

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "BlueprintFunctionLibrary.generated.h"

UCLASS(Abstract)
class UBlueprintFunctionLibrary : public UObject
{
    GENERATED_BODY()

public:
    UBlueprintFunctionLibrary();
    explicit UBlueprintFunctionLibrary(const FObjectInitializer& ObjectInitializer);
};
