/*
 * Stores the flag in the Bool member of the shared value struct and leaves the kind of test at the
 * base class's Basic, so a condition on this key asks only whether it is set.
 */
#pragma once

// A blackboard key holding a flag (set when true).

#include "CoreMinimal.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType.h"
#include "BlackboardKeyType_Bool.generated.h"

UCLASS(EditInlineNew)
class UBlackboardKeyType_Bool : public UBlackboardKeyType
{
    GENERATED_BODY()

public:
    UBlackboardKeyType_Bool();
    explicit UBlackboardKeyType_Bool(const FObjectInitializer& ObjectInitializer);

    using FDataType = bool;
    static FDataType GetValue(const FBlackboardKeyValue& Value) { return Value.Bool; }
    static void SetValue(FBlackboardKeyValue& Value, FDataType NewValue) { Value.Bool = NewValue; }

    FString DescribeValue(const FBlackboardKeyValue& Value) const override;

protected:
    // The member starts as false, so a key that was never written and one written with false both
    // count as not set.
    bool IsValueSet(const FBlackboardKeyValue& Value) const override { return Value.Bool; }
};
