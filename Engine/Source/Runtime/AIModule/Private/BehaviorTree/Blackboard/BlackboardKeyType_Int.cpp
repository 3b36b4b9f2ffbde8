/*
 * Compares and prints integer blackboard values, reading both through GetValue.
 */
#include "BehaviorTree/Blackboard/BlackboardKeyType_Int.h"

UBlackboardKeyType_Int::UBlackboardKeyType_Int() = default;

UBlackboardKeyType_Int::UBlackboardKeyType_Int(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

bool UBlackboardKeyType_Int::TestArithmeticOperation(const FBlackboardKeyValue& Value,
                                                     EArithmeticKeyOperation::Type Op, int32 OtherInt, float) const
{
    // The operand for float keys is ignored, so a caller can pass both operands without knowing
    // the key's type.
    return CompareNumbers(GetValue(Value), Op, OtherInt);
}

FString UBlackboardKeyType_Int::DescribeValue(const FBlackboardKeyValue& Value) const
{
    return FString::FromInt(GetValue(Value));
}
