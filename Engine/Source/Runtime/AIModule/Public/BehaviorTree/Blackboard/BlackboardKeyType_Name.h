/*
 * Keeps the name in the Name member of the shared value struct and asks for text tests, so a
 * condition compares it with a string, not with another name.
 */
#pragma once

// A blackboard key holding a name.

#include "CoreMinimal.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType.h"
#include "BlackboardKeyType_Name.generated.h"

UCLASS(EditInlineNew)
class UBlackboardKeyType_Name : public UBlackboardKeyType
{
    GENERATED_BODY()

public:
    UBlackboardKeyType_Name();
    explicit UBlackboardKeyType_Name(const FObjectInitializer& ObjectInitializer);

    using FDataType = FName;
    static FDataType GetValue(const FBlackboardKeyValue& Value) { return Value.Name; }
    static void SetValue(FBlackboardKeyValue& Value, FDataType NewValue) { Value.Name = NewValue; }

    EBlackboardKeyOperation::Type GetTestOperation() const override { return EBlackboardKeyOperation::Text; }
    bool TestTextOperation(const FBlackboardKeyValue& Value, ETextKeyOperation::Type Op,
                           const FString& OtherString) const override;
    FString DescribeValue(const FBlackboardKeyValue& Value) const override;

protected:
    // None is both the default and the unset state, so writing None has the same effect on this
    // test as never writing the key. It serves the basic tests, which GetTestOperation does not
    // select.
    bool IsValueSet(const FBlackboardKeyValue& Value) const override { return !Value.Name.IsNone(); }
};
