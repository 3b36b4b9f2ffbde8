// expect: 13: declare one member per UPROPERTY
#pragma once

#include "UObject/Object.h"
#include "MalformedProperty.generated.h"

UCLASS()
class UMalformedProperty : public UObject
{
    GENERATED_BODY()

    UPROPERTY()
    int32 First, Second;
};
