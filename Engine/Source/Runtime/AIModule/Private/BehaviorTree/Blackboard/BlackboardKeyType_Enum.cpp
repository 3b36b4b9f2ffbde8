/*
 * Compares and prints blackboard values that hold an enumerator, treating it as a plain number
 * throughout.
 */
#include "BehaviorTree/Blackboard/BlackboardKeyType_Enum.h"

UBlackboardKeyType_Enum::UBlackboardKeyType_Enum() = default;

UBlackboardKeyType_Enum::UBlackboardKeyType_Enum(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

bool UBlackboardKeyType_Enum::TestArithmeticOperation(const FBlackboardKeyValue& Value,
                                                      EArithmeticKeyOperation::Type Op, int32 OtherInt, float) const
{
    // The float operand has no name because it plays no part.
    return CompareNumbers(GetValue(Value), Op, OtherInt);
}

FString UBlackboardKeyType_Enum::DescribeValue(const FBlackboardKeyValue& Value) const
{
    // Prints the number, not the enumerator's name.
    return FString::FromInt(GetValue(Value));
}
