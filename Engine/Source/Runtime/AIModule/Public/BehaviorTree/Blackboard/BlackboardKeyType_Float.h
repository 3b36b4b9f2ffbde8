/*
 * Keeps the number in the Float member of the shared value struct and asks for arithmetic tests,
 * so a condition compares it with a given number.
 */
#pragma once

// A blackboard key holding a number.

#include "CoreMinimal.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType.h"
#include "BlackboardKeyType_Float.generated.h"

UCLASS(EditInlineNew)
class UBlackboardKeyType_Float : public UBlackboardKeyType
{
    GENERATED_BODY()

public:
    UBlackboardKeyType_Float();
    explicit UBlackboardKeyType_Float(const FObjectInitializer& ObjectInitializer);

    using FDataType = float;
    static FDataType GetValue(const FBlackboardKeyValue& Value) { return Value.Float; }
    // UBlackboardComponent compares old and new with == before it notifies, so writing an equal
    // number is no change, while a NaN never equals itself and counts as one each time.
    static void SetValue(FBlackboardKeyValue& Value, FDataType NewValue) { Value.Float = NewValue; }

    EBlackboardKeyOperation::Type GetTestOperation() const override { return EBlackboardKeyOperation::Arithmetic; }
    bool TestArithmeticOperation(const FBlackboardKeyValue& Value, EArithmeticKeyOperation::Type Op, int32 OtherInt,
                                 float OtherFloat) const override;
    FString DescribeValue(const FBlackboardKeyValue& Value) const override;
};
