// expect: 6: UCLASS in a header that does not #include "MissingGeneratedInclude.generated.h"
#pragma once

#include "UObject/Object.h"

UCLASS()
class UMissingGeneratedInclude : public UObject
{
    GENERATED_BODY()
};
