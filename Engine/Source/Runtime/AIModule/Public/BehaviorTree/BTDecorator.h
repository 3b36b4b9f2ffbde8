#pragma once

// UBTDecorator: a condition on a child of a composite. With a flow-abort mode it also watches the blackboard
// while the tree runs: Self stops the guarded branch when the condition stops holding, LowerPriority stops a
// later branch of a selector to run the guarded one when the condition starts holding.

#include "CoreMinimal.h"
#include "BehaviorTree/BTNode.h"
#include "BTDecorator.generated.h"

UCLASS(Abstract)
class UBTDecorator : public UBTNode
{
    GENERATED_BODY()

public:
    UBTDecorator();
    explicit UBTDecorator(const FObjectInitializer& ObjectInitializer);

    UPROPERTY(EditAnywhere)
    bool bInverseCondition = false;

    UPROPERTY(EditAnywhere)
    EBTFlowAbortMode FlowAbortMode = EBTFlowAbortMode::None;

    // The condition, inverted when bInverseCondition.
    bool EvaluateOnBehaviorTree(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) const;
    bool IsInversed() const { return bInverseCondition; }
    // Whether the decorator watches in this direction (Self or LowerPriority; Both counts for either).
    bool ObservesFor(EBTFlowAbortMode Direction) const;

protected:
    virtual bool CalculateRawConditionValue(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) const;
};
