/*
 * Tests and prints name values by way of their text form.
 */
#include "BehaviorTree/Blackboard/BlackboardKeyType_Name.h"

UBlackboardKeyType_Name::UBlackboardKeyType_Name() = default;

UBlackboardKeyType_Name::UBlackboardKeyType_Name(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

bool UBlackboardKeyType_Name::TestTextOperation(const FBlackboardKeyValue& Value, ETextKeyOperation::Type Op,
                                                const FString& OtherString) const
{
    // The test sees the same text as DescribeValue gives, so an unset name takes part as the text
    // None.
    return CompareTexts(DescribeValue(Value), Op, OtherString);
}

FString UBlackboardKeyType_Name::DescribeValue(const FBlackboardKeyValue& Value) const
{
    return Value.Name.ToString();
}
