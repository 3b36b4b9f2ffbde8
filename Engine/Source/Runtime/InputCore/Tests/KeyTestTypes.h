#pragma once

// A struct holding keys the way game data does, for the text tests of FKey.

#include "InputCoreTypes.h"
#include "KeyTestTypes.generated.h"

USTRUCT()
struct FKeyTestHolder
{
    GENERATED_BODY()

    UPROPERTY(EditAnywhere)
    FKey Key;

    UPROPERTY(EditAnywhere)
    TArray<FKey> MoreKeys;
};
