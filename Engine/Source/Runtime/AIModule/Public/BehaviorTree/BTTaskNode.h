#pragma once

// UBTTaskNode: a leaf that does something. ExecuteTask answers at once (Succeeded / Failed) or InProgress;
// a task in progress gets TickTask each frame when bNotifyTick is set, and ends with FinishLatentTask. A
// running task that the tree stops (an abort, StopTree) gets AbortTask.

#include "CoreMinimal.h"
#include "BehaviorTree/BTNode.h"
#include "BTTaskNode.generated.h"

UCLASS(Abstract)
class UBTTaskNode : public UBTNode
{
    GENERATED_BODY()

public:
    UBTTaskNode();
    explicit UBTTaskNode(const FObjectInitializer& ObjectInitializer);

    virtual EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory);
    virtual EBTNodeResult::Type AbortTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory);
    virtual void TickTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds);

    // Ends this task's run in progress on OwnerComp with TaskResult (Succeeded or Failed). The tree goes on
    // when the step of the tree that runs now returns (from ExecuteTask, TickTask, ...), or at once when the
    // call comes from outside the tree. A task that is not running on OwnerComp changes nothing.
    void FinishLatentTask(UBehaviorTreeComponent& OwnerComp, EBTNodeResult::Type TaskResult) const;

    bool WantsTick() const { return bNotifyTick; }

protected:
    // TickTask is called while the task runs.
    bool bNotifyTick = false;
};
