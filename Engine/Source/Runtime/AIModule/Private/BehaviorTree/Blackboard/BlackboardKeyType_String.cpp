/*
 * Tests and prints string values, with DescribeValue as the one source of the text.
 */
#include "BehaviorTree/Blackboard/BlackboardKeyType_String.h"

UBlackboardKeyType_String::UBlackboardKeyType_String() = default;

UBlackboardKeyType_String::UBlackboardKeyType_String(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

bool UBlackboardKeyType_String::TestTextOperation(const FBlackboardKeyValue& Value, ETextKeyOperation::Type Op,
                                                  const FString& OtherString) const
{
    // Quotes or a length limit added to DescribeValue for display would also change what this test
    // matches.
    return CompareTexts(DescribeValue(Value), Op, OtherString);
}

FString UBlackboardKeyType_String::DescribeValue(const FBlackboardKeyValue& Value) const
{
    return Value.String;
}
