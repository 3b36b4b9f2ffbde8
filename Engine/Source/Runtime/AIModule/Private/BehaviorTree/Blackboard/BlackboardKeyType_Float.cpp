/*
 * Compares and prints float blackboard values, reading both through GetValue.
 */
#include "BehaviorTree/Blackboard/BlackboardKeyType_Float.h"

UBlackboardKeyType_Float::UBlackboardKeyType_Float() = default;

UBlackboardKeyType_Float::UBlackboardKeyType_Float(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

bool UBlackboardKeyType_Float::TestArithmeticOperation(const FBlackboardKeyValue& Value,
                                                       EArithmeticKeyOperation::Type Op, int32, float OtherFloat) const
{
    // Only OtherFloat counts here; the int32 operand is ignored.
    return CompareNumbers(GetValue(Value), Op, OtherFloat);
}

FString UBlackboardKeyType_Float::DescribeValue(const FBlackboardKeyValue& Value) const
{
    // SanitizeFloat trims trailing zeros but keeps one decimal, so 1.50 prints as 1.5 and 2 as
    // 2.0.
    return FString::SanitizeFloat(GetValue(Value));
}
