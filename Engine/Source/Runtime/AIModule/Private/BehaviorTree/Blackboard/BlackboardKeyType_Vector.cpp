/*
 * Prints vector values and decides whether one counts as set.
 */
#include "BehaviorTree/Blackboard/BlackboardKeyType_Vector.h"

UBlackboardKeyType_Vector::UBlackboardKeyType_Vector() = default;

UBlackboardKeyType_Vector::UBlackboardKeyType_Vector(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

FString UBlackboardKeyType_Vector::DescribeValue(const FBlackboardKeyValue& Value) const
{
    return IsValueSet(Value) ? Value.Vector.ToString() : FString(TEXT("(invalid)"));
}

bool UBlackboardKeyType_Vector::IsValueSet(const FBlackboardKeyValue& Value) const
{
    // The coordinates themselves tell whether a value is set; no separate flag is read, and
    // DescribeValue relies on the same answer.
    return FAISystem::IsValidLocation(Value.Vector);
}
