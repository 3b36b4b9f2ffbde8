// expect: 13: type 'FNotReflected': not a reflected struct or dynamic delegate
#pragma once

#include "UObject/Object.h"
#include "UnknownType.generated.h"

UCLASS()
class UUnknownType : public UObject
{
    GENERATED_BODY()

    UPROPERTY()
    FNotReflected Value;
};
