/*
 * Turns the bool held in a blackboard value into the word true or false, so that it can be shown.
 */
#include "BehaviorTree/Blackboard/BlackboardKeyType_Bool.h"

UBlackboardKeyType_Bool::UBlackboardKeyType_Bool() = default;

UBlackboardKeyType_Bool::UBlackboardKeyType_Bool(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

FString UBlackboardKeyType_Bool::DescribeValue(const FBlackboardKeyValue& Value) const
{
    return Value.Bool ? TEXT("true") : TEXT("false");
}
