// expect: 7: class 'UMissingGeneratedBody' has no GENERATED_BODY()
#pragma once

#include "UObject/Object.h"
#include "MissingGeneratedBody.generated.h"

UCLASS()
class UMissingGeneratedBody : public UObject
{
public:
    UPROPERTY()
    int32 Count;
};
