#pragma once

// A blackboard key holding a location.

#include "CoreMinimal.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType.h"
#include "BlackboardKeyType_Vector.generated.h"

UCLASS(EditInlineNew)
class UBlackboardKeyType_Vector : public UBlackboardKeyType
{
    GENERATED_BODY()

public:
    UBlackboardKeyType_Vector();
    explicit UBlackboardKeyType_Vector(const FObjectInitializer& ObjectInitializer);

    using FDataType = FVector;
    static FDataType GetValue(const FBlackboardKeyValue& Value) { return Value.Vector; }
    static void SetValue(FBlackboardKeyValue& Value, FDataType NewValue) { Value.Vector = NewValue; }

    FString DescribeValue(const FBlackboardKeyValue& Value) const override;

protected:
    // Set unless it holds FAISystem::InvalidLocation (the value of a cleared key).
    bool IsValueSet(const FBlackboardKeyValue& Value) const override;
};
