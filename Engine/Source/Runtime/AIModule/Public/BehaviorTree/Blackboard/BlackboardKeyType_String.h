/*
 * Keeps the text in the String member of the shared value struct and asks for text tests, so a
 * condition can look for equality or for a part of the text.
 */
#pragma once

// A blackboard key holding a text.

#include "CoreMinimal.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType.h"
#include "BlackboardKeyType_String.generated.h"

UCLASS(EditInlineNew)
class UBlackboardKeyType_String : public UBlackboardKeyType
{
    GENERATED_BODY()

public:
    UBlackboardKeyType_String();
    explicit UBlackboardKeyType_String(const FObjectInitializer& ObjectInitializer);

    using FDataType = FString;
    // Returns a copy, so changing the result leaves the blackboard as it was; a new text has to go
    // through SetValue.
    static FDataType GetValue(const FBlackboardKeyValue& Value) { return Value.String; }
    static void SetValue(FBlackboardKeyValue& Value, FDataType NewValue) { Value.String = NewValue; }

    EBlackboardKeyOperation::Type GetTestOperation() const override { return EBlackboardKeyOperation::Text; }
    bool TestTextOperation(const FBlackboardKeyValue& Value, ETextKeyOperation::Type Op,
                           const FString& OtherString) const override;
    FString DescribeValue(const FBlackboardKeyValue& Value) const override;

protected:
    // An empty text cannot be told from a key that was never written.
    bool IsValueSet(const FBlackboardKeyValue& Value) const override { return !Value.String.IsEmpty(); }
};
