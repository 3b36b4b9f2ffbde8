/*
 * Keeps a byte in the Int member of the shared value struct and asks for arithmetic tests, so a
 * condition compares the enumeration value as a number instead of asking whether it is set.
 */
#pragma once

// A blackboard key holding an enumeration value (as its byte).

#include "CoreMinimal.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType.h"
#include "BlackboardKeyType_Enum.generated.h"

UCLASS(EditInlineNew)
class UBlackboardKeyType_Enum : public UBlackboardKeyType
{
    GENERATED_BODY()

public:
    UBlackboardKeyType_Enum();
    explicit UBlackboardKeyType_Enum(const FObjectInitializer& ObjectInitializer);

    using FDataType = uint8;
    // The cast keeps only the low eight bits; SetValue writes 0 to 255, so 200 is stored as 200
    // and read back as 200.
    static FDataType GetValue(const FBlackboardKeyValue& Value) { return static_cast<uint8>(Value.Int); }
    static void SetValue(FBlackboardKeyValue& Value, FDataType NewValue) { Value.Int = NewValue; }

    EBlackboardKeyOperation::Type GetTestOperation() const override { return EBlackboardKeyOperation::Arithmetic; }
    bool TestArithmeticOperation(const FBlackboardKeyValue& Value, EArithmeticKeyOperation::Type Op, int32 OtherInt,
                                 float OtherFloat) const override;
    FString DescribeValue(const FBlackboardKeyValue& Value) const override;
};
