#pragma once

// UBehaviorTreeComponent: runs one behaviour tree for its AI, one step per component tick (the component
// ticks with the world, not while it is paused). A started tree begins in the next tick. Each tick: the
// services of the running composites tick, decorators that watch the blackboard are checked when a value
// changed, the running task ticks, and when it finished the tree goes on to the next task. A looped tree
// starts again in the tick after it finished.
//
// A tree runs only when it is sound: it has a root and a blackboard asset, the owner's blackboard component
// uses that asset (or a child of it), no node appears twice and every node's keys are in the blackboard.
// Otherwise StartTree logs why and the tree does not run.

#include "CoreMinimal.h"
#include "BehaviorTree/BehaviorTreeTypes.h"
#include "BrainComponent.h"
#include "Containers/Map.h"
#include "Delegates/DelegateHandle.h"
#include "BehaviorTreeComponent.generated.h"

class UBehaviorTree;
class UBlackboardComponent;
class UBTCompositeNode;
class UBTNode;
class UBTService;
class UBTTaskNode;
struct FBTCompositeChild;

UCLASS()
class UBehaviorTreeComponent : public UBrainComponent
{
    GENERATED_BODY()

public:
    UBehaviorTreeComponent();
    explicit UBehaviorTreeComponent(const FObjectInitializer& ObjectInitializer);

    void StartTree(UBehaviorTree& Asset, EBTExecutionMode::Type ExecuteMode = EBTExecutionMode::Looped);
    // Stops the running task (AbortTask) and every running composite; the tree no longer runs.
    void StopTree();
    // The same tree from its root, in the next tick.
    void RestartTree();

    UBehaviorTree* GetCurrentTree() const { return TreeAsset; }
    EBTExecutionMode::Type GetExecutionMode() const { return ExecutionMode; }
    // The task in progress, or null.
    UBTTaskNode* GetActiveTask() const { return ActiveTask; }
    // This component's memory of Node (null for a node without memory or outside the running tree).
    uint8* GetNodeMemory(const UBTNode* Node);
    // How often the tree ran through to its end since it started.
    int32 GetCompletedRunCount() const { return CompletedRuns; }

    // Called by UBTTaskNode::FinishLatentTask.
    void OnTaskFinished(const UBTTaskNode* TaskNode, EBTNodeResult::Type TaskResult);

    // ---- Brain ----

    void StartLogic() override;
    void RestartLogic() override;
    void StopLogic(const FString& Reason) override;
    void Cleanup() override;
    bool IsRunning() const override { return bRunning; }

    void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;
    void OnUnregister() override;

private:
    // A composite that is running, and its child that runs now.
    struct FActiveComposite
    {
        UBTCompositeNode* Composite = nullptr;
        int32 CurrentChild = -1;
        // Seconds each of its services has waited since it last ticked.
        TArray<float> ServiceWaits;
    };

    // Checks the tree and makes the node memory; false (logged) when the tree cannot run.
    bool PrepareTree(UBehaviorTree& Asset, FString& OutError);
    bool CollectNodes(UBTCompositeNode& Composite, TArray<UBTNode*>& OutNodes, FString& OutError) const;
    void BeginRun();
    void PushComposite(UBTCompositeNode& Composite);
    void PopComposite();
    // Goes on from the top composite after its current child ended with LastResult.
    void ContinueExecution(EBTNodeResult::Type LastResult);
    bool PassesDecorators(const FBTCompositeChild& Child);
    bool HasDecoratorObserving(const FBTCompositeChild& Child, EBTFlowAbortMode Direction) const;
    // Stops what runs below the composite at Level (the task and the deeper composites).
    void AbortBelow(int32 Level);
    // Applies the first flow abort that the blackboard values now ask for.
    void ProcessAborts();
    void TickServices(float DeltaSeconds);
    void ProcessPendingFinish();
    void OnBlackboardValueChanged(const UBlackboardComponent& Blackboard, FBlackboard::FKey Key);
    void ListenToBlackboard(UBlackboardComponent* Blackboard);

    UPROPERTY(Transient)
    UBehaviorTree* TreeAsset = nullptr;

    UPROPERTY(Transient)
    UBTTaskNode* ActiveTask = nullptr;

    UPROPERTY(Transient)
    UBlackboardComponent* ObservedBlackboard = nullptr;

    TArray<FActiveComposite> ExecutionStack;
    TMap<const UBTNode*, TArray<uint8>> NodeMemory;
    EBTExecutionMode::Type ExecutionMode = EBTExecutionMode::Looped;
    FDelegateHandle BlackboardListener;
    EBTNodeResult::Type PendingFinishResult = EBTNodeResult::Succeeded;
    int32 CompletedRuns = 0;
    bool bRunning = false;
    bool bStartPending = false;
    bool bHasPendingFinish = false;
    bool bAbortCheckPending = false;
    // Inside a step of the tree: a finish asked now is handled when the step returns.
    bool bInStep = false;
};
