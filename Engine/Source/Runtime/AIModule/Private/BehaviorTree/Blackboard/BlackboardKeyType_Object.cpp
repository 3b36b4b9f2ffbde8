/*
 * Prints an object value by the object's name.
 */
#include "BehaviorTree/Blackboard/BlackboardKeyType_Object.h"

UBlackboardKeyType_Object::UBlackboardKeyType_Object() = default;

UBlackboardKeyType_Object::UBlackboardKeyType_Object(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

FString UBlackboardKeyType_Object::DescribeValue(const FBlackboardKeyValue& Value) const
{
    const UObject* Object = Value.Object.Get();
    // A null object is a normal case and prints None, the same text as an object of that name.
    return Object != nullptr ? Object->GetName() : FString(TEXT("None"));
}
