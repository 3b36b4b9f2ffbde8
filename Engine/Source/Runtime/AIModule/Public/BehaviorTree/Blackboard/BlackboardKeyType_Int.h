/*
 * Keeps the number in the Int member of the shared value struct and asks for arithmetic tests, so
 * 0 is an ordinary value to compare with, not a sign of an unset key.
 */
#pragma once

// A blackboard key holding a whole number.

#include "CoreMinimal.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType.h"
#include "BlackboardKeyType_Int.generated.h"

UCLASS(EditInlineNew)
class UBlackboardKeyType_Int : public UBlackboardKeyType
{
    GENERATED_BODY()

public:
    UBlackboardKeyType_Int();
    explicit UBlackboardKeyType_Int(const FObjectInitializer& ObjectInitializer);

    using FDataType = int32;
    // The enumeration key uses this same member, so the stored value alone does not tell the two
    // apart; the key's type object does.
    static FDataType GetValue(const FBlackboardKeyValue& Value) { return Value.Int; }
    static void SetValue(FBlackboardKeyValue& Value, FDataType NewValue) { Value.Int = NewValue; }

    EBlackboardKeyOperation::Type GetTestOperation() const override { return EBlackboardKeyOperation::Arithmetic; }
    bool TestArithmeticOperation(const FBlackboardKeyValue& Value, EArithmeticKeyOperation::Type Op, int32 OtherInt,
                                 float OtherFloat) const override;
    FString DescribeValue(const FBlackboardKeyValue& Value) const override;
};
