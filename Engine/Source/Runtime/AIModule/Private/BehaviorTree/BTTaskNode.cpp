/*
 * Supplies task defaults that succeed at once and abort at once, and passes a late result on to
 * the tree component.
 */
#include "BehaviorTree/BTTaskNode.h"

#include "BehaviorTree/BehaviorTreeComponent.h"

UBTTaskNode::UBTTaskNode() = default;

UBTTaskNode::UBTTaskNode(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

EBTNodeResult::Type UBTTaskNode::ExecuteTask(UBehaviorTreeComponent&, uint8*)
{
    return EBTNodeResult::Succeeded;
}

EBTNodeResult::Type UBTTaskNode::AbortTask(UBehaviorTreeComponent&, uint8*)
{
    return EBTNodeResult::Aborted;
}

void UBTTaskNode::TickTask(UBehaviorTreeComponent&, uint8*, float)
{
}

void UBTTaskNode::FinishLatentTask(UBehaviorTreeComponent& OwnerComp, EBTNodeResult::Type TaskResult) const
{
    // The component ignores this call unless the task is still the active one.
    OwnerComp.OnTaskFinished(this, TaskResult);
}
