// expect: 12: unbalanced parentheses in UPROPERTY(...): missing ')'
#pragma once

#include "UObject/Object.h"
#include "UnbalancedParentheses.generated.h"

UCLASS()
class UUnbalancedParentheses : public UObject
{
    GENERATED_BODY()

    UPROPERTY(EditAnywhere, Category = "Broken"
    int32 Count;
};
