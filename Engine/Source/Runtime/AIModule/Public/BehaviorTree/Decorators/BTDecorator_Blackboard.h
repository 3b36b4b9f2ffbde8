#pragma once

// Tests one blackboard key with the operation its type supports: set / not set (flags, objects, locations),
// a comparison with IntValue or FloatValue (numbers, enumerations), or a text test with StringValue (names,
// texts).

#include "CoreMinimal.h"
#include "BehaviorTree/Decorators/BTDecorator_BlackboardBase.h"
#include "BTDecorator_Blackboard.generated.h"

UCLASS()
class UBTDecorator_Blackboard : public UBTDecorator_BlackboardBase
{
    GENERATED_BODY()

public:
    UBTDecorator_Blackboard();
    explicit UBTDecorator_Blackboard(const FObjectInitializer& ObjectInitializer);

    EBasicKeyOperation::Type BasicOperation = EBasicKeyOperation::Set;
    EArithmeticKeyOperation::Type ArithmeticOperation = EArithmeticKeyOperation::Equal;
    ETextKeyOperation::Type TextOperation = ETextKeyOperation::Equal;

    UPROPERTY(EditAnywhere)
    int32 IntValue = 0;

    UPROPERTY(EditAnywhere)
    float FloatValue = 0.0f;

    UPROPERTY(EditAnywhere)
    FString StringValue;

protected:
    // False when the component's blackboard lacks the key.
    bool CalculateRawConditionValue(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) const override;
};
