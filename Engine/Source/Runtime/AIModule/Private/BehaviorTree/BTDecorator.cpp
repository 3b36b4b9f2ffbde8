/*
 * Turns a decorator's raw condition into the result the tree uses, and tells which abort
 * directions it observes.
 */
#include "BehaviorTree/BTDecorator.h"

UBTDecorator::UBTDecorator() = default;

UBTDecorator::UBTDecorator(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

bool UBTDecorator::EvaluateOnBehaviorTree(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) const
{
    // The comparison acts as an exclusive or: a raw true with bInverseCondition set gives false.
    return CalculateRawConditionValue(OwnerComp, NodeMemory) != bInverseCondition;
}

bool UBTDecorator::ObservesFor(EBTFlowAbortMode Direction) const
{
    // Both answers for either real direction, but not for None.
    return FlowAbortMode == Direction
        || (FlowAbortMode == EBTFlowAbortMode::Both && Direction != EBTFlowAbortMode::None);
}

bool UBTDecorator::CalculateRawConditionValue(UBehaviorTreeComponent&, uint8*) const
{
    return true;
}
