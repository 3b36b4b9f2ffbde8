// expect: 13: unknown property specifier 'Replciated'
#pragma once

#include "UObject/Object.h"
#include "UnknownPropertyArgument.generated.h"

// The expected error line is that of the misspelled argument, not of the UPROPERTY above it.
UCLASS()
class UUnknownPropertyArgument : public UObject
{
    GENERATED_BODY()

    UPROPERTY(EditAnywhere,
              Replciated)
    float Health;
};
