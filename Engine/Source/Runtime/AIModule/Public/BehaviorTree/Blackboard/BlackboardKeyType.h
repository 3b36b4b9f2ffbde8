#pragma once

// UBlackboardKeyType: the type of one blackboard key: which member of the value it uses and which tests a
// blackboard condition can make of it. Each concrete type names its data type (FDataType) and reads and
// writes it (GetValue / SetValue).

#include "CoreMinimal.h"
#include "BehaviorTree/BehaviorTreeTypes.h"
#include "UObject/Object.h"
#include "BlackboardKeyType.generated.h"

UCLASS(Abstract, EditInlineNew)
class UBlackboardKeyType : public UObject
{
    GENERATED_BODY()

public:
    UBlackboardKeyType();
    explicit UBlackboardKeyType(const FObjectInitializer& ObjectInitializer);

    virtual EBlackboardKeyOperation::Type GetTestOperation() const { return EBlackboardKeyOperation::Basic; }
    virtual bool TestBasicOperation(const FBlackboardKeyValue& Value, EBasicKeyOperation::Type Op) const;
    virtual bool TestArithmeticOperation(const FBlackboardKeyValue& Value, EArithmeticKeyOperation::Type Op,
                                         int32 OtherInt, float OtherFloat) const;
    virtual bool TestTextOperation(const FBlackboardKeyValue& Value, ETextKeyOperation::Type Op,
                                   const FString& OtherString) const;
    // The value as text, for logs.
    virtual FString DescribeValue(const FBlackboardKeyValue& Value) const;

protected:
    // Whether the value counts as set (the basic tests).
    virtual bool IsValueSet(const FBlackboardKeyValue& Value) const;
    static bool CompareNumbers(double Value, EArithmeticKeyOperation::Type Op, double Other);
    static bool CompareTexts(const FString& Value, ETextKeyOperation::Type Op, const FString& Other);
};
