#pragma once

// A blackboard key holding an object reference (held weakly).

#include "CoreMinimal.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType.h"
#include "BlackboardKeyType_Object.generated.h"

UCLASS(EditInlineNew)
class UBlackboardKeyType_Object : public UBlackboardKeyType
{
    GENERATED_BODY()

public:
    UBlackboardKeyType_Object();
    explicit UBlackboardKeyType_Object(const FObjectInitializer& ObjectInitializer);

    using FDataType = UObject*;
    static FDataType GetValue(const FBlackboardKeyValue& Value) { return Value.Object.Get(); }
    static void SetValue(FBlackboardKeyValue& Value, FDataType NewValue) { Value.Object = NewValue; }

    FString DescribeValue(const FBlackboardKeyValue& Value) const override;

protected:
    // Set while the object is there (a destroyed object reads as not set).
    bool IsValueSet(const FBlackboardKeyValue& Value) const override { return Value.Object.IsValid(); }
};
