/*
 * Provides the base tests for blackboard values and the comparison helpers for numbers and texts.
 * By default a value counts as unset and the arithmetic and text tests fail, so a derived type
 * overrides the operations it supports.
 */
#include "BehaviorTree/Blackboard/BlackboardKeyType.h"

UBlackboardKeyType::UBlackboardKeyType() = default;

UBlackboardKeyType::UBlackboardKeyType(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

bool UBlackboardKeyType::TestBasicOperation(const FBlackboardKeyValue& Value, EBasicKeyOperation::Type Op) const
{
    // Any operation other than Set asks for an unset value: unset and not Set compare as false ==
    // false, which is true.
    return IsValueSet(Value) == (Op == EBasicKeyOperation::Set);
}

bool UBlackboardKeyType::TestArithmeticOperation(const FBlackboardKeyValue&, EArithmeticKeyOperation::Type, int32,
                                                 float) const
{
    // Even NotEqual fails for a type without arithmetic.
    return false;
}

bool UBlackboardKeyType::TestTextOperation(const FBlackboardKeyValue&, ETextKeyOperation::Type, const FString&) const
{
    return false;
}

FString UBlackboardKeyType::DescribeValue(const FBlackboardKeyValue&) const
{
    return FString();
}

bool UBlackboardKeyType::IsValueSet(const FBlackboardKeyValue&) const
{
    return false;
}

bool UBlackboardKeyType::CompareNumbers(double Value, EArithmeticKeyOperation::Type Op, double Other)
{
    switch (Op)
    {
    case EArithmeticKeyOperation::Equal:
        // Equality is exact, with no tolerance. A double holds every int32 exactly, so integers
        // lose nothing here.
        return Value == Other;
    case EArithmeticKeyOperation::NotEqual:
        return Value != Other;
    case EArithmeticKeyOperation::Less:
        return Value < Other;
    case EArithmeticKeyOperation::LessOrEqual:
        return Value <= Other;
    case EArithmeticKeyOperation::Greater:
        return Value > Other;
    case EArithmeticKeyOperation::GreaterOrEqual:
        return Value >= Other;
    }
    // Reached only by a value outside the listed operations.
    return false;
}

// Names and texts compare without regard to case, as FName and FString do.
bool UBlackboardKeyType::CompareTexts(const FString& Value, ETextKeyOperation::Type Op, const FString& Other)
{
    switch (Op)
    {
    case ETextKeyOperation::Equal:
        return Value.Equals(Other, ESearchCase::IgnoreCase);
    case ETextKeyOperation::NotEqual:
        return !Value.Equals(Other, ESearchCase::IgnoreCase);
    case ETextKeyOperation::Contain:
        // Other is looked for inside Value: "GuardTower" contains "tower", but not the other way
        // round.
        return Value.Contains(Other, ESearchCase::IgnoreCase);
    case ETextKeyOperation::NotContain:
        return !Value.Contains(Other, ESearchCase::IgnoreCase);
    }
    return false;
}
