// expect: 13: unknown property specifier 'Replciated'
#pragma once

#include "UObject/Object.h"
#include "UnknownSpecifier.generated.h"

// Splitting the specifier list checks that errors follow arguments onto later lines.
UCLASS()
class UUnknownSpecifier : public UObject
{
    GENERATED_BODY()

    UPROPERTY(EditAnywhere,
              Replciated)
    float Health;
};
