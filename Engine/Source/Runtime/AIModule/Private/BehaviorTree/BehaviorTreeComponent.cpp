/*
 * Runs a behavior tree as a stack of active composites with at most one active task. StartTree
 * checks the asset and prepares node memory, but the run itself begins in the next TickComponent.
 * ContinueExecution then walks the tree until a task stays in progress or the stack is empty. A
 * finish reported during a step is parked in the pending fields and handled after it, and
 * blackboard changes just raise a flag that a tick acts on.
 */
#include "BehaviorTree/BehaviorTreeComponent.h"

#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "BehaviorTree/BlackboardData.h"
#include "BehaviorTree/BTCompositeNode.h"
#include "BehaviorTree/BTDecorator.h"
#include "BehaviorTree/BTService.h"
#include "BehaviorTree/BTTaskNode.h"

namespace
{
// Marks a step of the tree for its scope: a task finishing inside it is handled when the step returns.
class FStepScope
{
public:
    explicit FStepScope(bool& InFlag)
        : Flag(InFlag)
        , bWasSet(InFlag)
    {
        // Scopes nest, for example when a task's code leads to AbortBelow during
        // ContinueExecution. Restoring the saved value instead of false keeps the outer step
        // marked.
        Flag = true;
    }
    ~FStepScope() { Flag = bWasSet; }
    FStepScope(const FStepScope&) = delete;
    FStepScope& operator=(const FStepScope&) = delete;

private:
    bool& Flag;
    bool bWasSet;
};
}

UBehaviorTreeComponent::UBehaviorTreeComponent()
{
    // Runs begin in TickComponent, so without ticking a started tree would never execute.
    PrimaryComponentTick.bCanEverTick = true;
}

UBehaviorTreeComponent::UBehaviorTreeComponent(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    PrimaryComponentTick.bCanEverTick = true;
}

// ---- Starting and stopping ----

void UBehaviorTreeComponent::StartTree(UBehaviorTree& Asset, EBTExecutionMode::Type ExecuteMode)
{
    // The old tree stops first, while its node memory still exists for the abort and service
    // callbacks. It stays stopped even if the new asset is then refused.
    StopTree();
    FString Error;
    if (!PrepareTree(Asset, Error))
    {
        UE_LOG(LogBehaviorTree, Error, TEXT("StartTree '%s' on '%s': %s; the tree does not run"), *Asset.GetName(),
               *GetName(), *Error);
        return;
    }
    TreeAsset = &Asset;
    ExecutionMode = ExecuteMode;
    CompletedRuns = 0;
    bRunning = true;
    bStartPending = true;
}

bool UBehaviorTreeComponent::PrepareTree(UBehaviorTree& Asset, FString& OutError)
{
    if (Asset.RootNode == nullptr)
    {
        OutError = TEXT("the tree has no root");
        return false;
    }
    if (Asset.BlackboardAsset == nullptr)
    {
        OutError = TEXT("the tree has no blackboard asset");
        return false;
    }
    UBlackboardComponent* Blackboard = GetBlackboardComponent();
    // The blackboard must already use a compatible asset. AAIController::RunBehaviorTree sees to
    // that before it calls StartTree.
    if (Blackboard == nullptr || !Blackboard->IsCompatibleWith(Asset.BlackboardAsset))
    {
        OutError = FString::Printf(TEXT("the owner's blackboard does not use the tree's blackboard '%s'"),
                                   *Asset.BlackboardAsset->GetName());
        return false;
    }
    TArray<UBTNode*> Nodes;
    if (!CollectNodes(*Asset.RootNode, Nodes, OutError))
    {
        return false;
    }
    for (UBTNode* Node : Nodes)
    {
        // All nodes must accept the asset before the old memory is dropped, and InitializeMemory
        // comes after this step for every node.
        if (!Node->InitializeFromAsset(Asset))
        {
            OutError = FString::Printf(TEXT("node '%s' cannot run with blackboard '%s'"), *Node->GetNodeName(),
                                       *Asset.BlackboardAsset->GetName());
            return false;
        }
    }
    NodeMemory.Empty();
    for (UBTNode* Node : Nodes)
    {
        const uint16 Size = Node->GetInstanceMemorySize();
        // Nodes that need no memory get no entry, and GetNodeMemory returns null for them.
        if (Size > 0)
        {
            TArray<uint8>& Memory = NodeMemory.Add(Node);
            Memory.SetNumZeroed(Size);
            Node->InitializeMemory(*this, Memory.GetData());
        }
    }
    ListenToBlackboard(Blackboard);
    return true;
}

bool UBehaviorTreeComponent::CollectNodes(UBTCompositeNode& Composite, TArray<UBTNode*>& OutNodes,
                                          FString& OutError) const
{
    // A node may appear only once, because its memory is keyed by the node. The check also ends
    // the recursion if a composite is its own descendant.
    const auto AddOnce = [&OutNodes, &OutError](UBTNode* Node) {
        if (OutNodes.Contains(Node))
        {
            OutError = FString::Printf(TEXT("node '%s' appears twice"), *Node->GetNodeName());
            return false;
        }
        OutNodes.Add(Node);
        return true;
    };
    if (!AddOnce(&Composite))
    {
        return false;
    }
    for (UBTService* Service : Composite.Services)
    {
        if (Service == nullptr || !AddOnce(Service))
        {
            // An empty error means the service was null. Otherwise AddOnce has already written its
            // message about the duplicate, which is kept.
            OutError = OutError.IsEmpty() ? FString(TEXT("a service is missing")) : OutError;
            return false;
        }
    }
    for (const FBTCompositeChild& Child : Composite.Children)
    {
        for (UBTDecorator* Decorator : Child.Decorators)
        {
            if (Decorator == nullptr || !AddOnce(Decorator))
            {
                OutError = OutError.IsEmpty() ? FString(TEXT("a decorator is missing")) : OutError;
                return false;
            }
        }
        // The two tests are equal when both pointers are null or both are set, so this refuses an
        // empty child as well as an ambiguous one.
        if ((Child.ChildComposite == nullptr) == (Child.ChildTask == nullptr))
        {
            OutError = FString::Printf(TEXT("a child of '%s' is neither one composite nor one task"),
                                       *Composite.GetNodeName());
            return false;
        }
        const bool bChildAdded = Child.ChildComposite != nullptr
            ? CollectNodes(*Child.ChildComposite, OutNodes, OutError)
            : AddOnce(Child.ChildTask);
        if (!bChildAdded)
        {
            return false;
        }
    }
    return true;
}

void UBehaviorTreeComponent::ListenToBlackboard(UBlackboardComponent* Blackboard)
{
    // Staying with the same blackboard avoids a second subscription. Passing null only
    // unsubscribes.
    if (ObservedBlackboard == Blackboard)
    {
        return;
    }
    if (ObservedBlackboard != nullptr)
    {
        ObservedBlackboard->OnValueChanged.Remove(BlackboardListener);
    }
    ObservedBlackboard = Blackboard;
    if (Blackboard != nullptr)
    {
        BlackboardListener =
            Blackboard->OnValueChanged.AddUObject(this, &UBehaviorTreeComponent::OnBlackboardValueChanged);
    }
}

void UBehaviorTreeComponent::StopTree()
{
    if (!bRunning)
    {
        return;
    }
    // AbortBelow(0) ends the task and leaves the root composite, which the loop then pops so that
    // its services are told as well.
    AbortBelow(0);
    while (ExecutionStack.Num() > 0)
    {
        PopComposite();
    }
    bRunning = false;
    bStartPending = false;
    bHasPendingFinish = false;
    bAbortCheckPending = false;
}

void UBehaviorTreeComponent::RestartTree()
{
    if (TreeAsset == nullptr)
    {
        return;
    }
    if (!bRunning)
    {
        StartTree(*TreeAsset, ExecutionMode);
        return;
    }
    // Unlike StartTree, a restart of a running tree keeps the node memory as it is and does not
    // check the asset again. The new run begins with the next tick.
    AbortBelow(0);
    while (ExecutionStack.Num() > 0)
    {
        PopComposite();
    }
    bHasPendingFinish = false;
    bStartPending = true;
}

void UBehaviorTreeComponent::StartLogic()
{
    if (!bRunning && TreeAsset != nullptr)
    {
        StartTree(*TreeAsset, ExecutionMode);
    }
}

void UBehaviorTreeComponent::RestartLogic()
{
    RestartTree();
}

void UBehaviorTreeComponent::StopLogic(const FString& Reason)
{
    if (bRunning)
    {
        UE_LOG(LogBehaviorTree, Log, TEXT("'%s' stops its tree: %s"), *GetName(), *Reason);
    }
    StopTree();
}

void UBehaviorTreeComponent::Cleanup()
{
    // The tree must stop before the memory is emptied, since AbortTask and OnCeaseRelevant are
    // handed pointers into it.
    StopTree();
    ListenToBlackboard(nullptr);
    NodeMemory.Empty();
}

void UBehaviorTreeComponent::OnUnregister()
{
    Cleanup();
    Super::OnUnregister();
}

uint8* UBehaviorTreeComponent::GetNodeMemory(const UBTNode* Node)
{
    TArray<uint8>* Memory = NodeMemory.Find(Node);
    // The pointer holds only until the node memory is emptied, by Cleanup or by preparing a tree.
    return Memory != nullptr ? Memory->GetData() : nullptr;
}

// ---- Execution ----

void UBehaviorTreeComponent::BeginRun()
{
    // Cleared before any node runs, so that a restart requested during the run is not lost.
    bStartPending = false;
    // A new run reads every condition afresh.
    bAbortCheckPending = false;
    PushComposite(*TreeAsset->RootNode);
    ContinueExecution(EBTNodeResult::Succeeded);
}

void UBehaviorTreeComponent::PushComposite(UBTCompositeNode& Composite)
{
    FActiveComposite Active;
    Active.Composite = &Composite;
    // Each service starts with a wait of zero, so its first tick comes only after a full interval.
    Active.ServiceWaits.SetNumZeroed(Composite.Services.Num());
    ExecutionStack.Add(MoveTemp(Active));
    for (UBTService* Service : Composite.Services)
    {
        Service->OnBecomeRelevant(*this, GetNodeMemory(Service));
    }
}

void UBehaviorTreeComponent::PopComposite()
{
    // The pointer is copied out first, because Pop destroys the entry that holds it.
    UBTCompositeNode* Composite = ExecutionStack.Last().Composite;
    ExecutionStack.Pop();
    for (UBTService* Service : Composite->Services)
    {
        Service->OnCeaseRelevant(*this, GetNodeMemory(Service));
    }
}

void UBehaviorTreeComponent::ContinueExecution(EBTNodeResult::Type LastResult)
{
    const FStepScope Step(bInStep);
    // Both conditions are read again on each pass, since a node may have stopped or restarted the
    // tree.
    while (bRunning && ExecutionStack.Num() > 0)
    {
        FActiveComposite& Top = ExecutionStack.Last();
        const int32 Next = Top.Composite->GetNextChildHandler(Top.CurrentChild, LastResult);
        if (Next == BTSpecialChild::ReturnToParent || !Top.Composite->Children.IsValidIndex(Next))
        {
            // LastResult is left unchanged, so the parent takes the result of the composite's last
            // child as the composite's own.
            PopComposite();
            continue;
        }
        Top.CurrentChild = Next;
        const FBTCompositeChild& Child = Top.Composite->Children[Next];
        if (!PassesDecorators(Child))
        {
            // A child whose decorators refuse it counts as failed without being run. CurrentChild
            // already points at it, so the composite chooses from there.
            LastResult = EBTNodeResult::Failed;
            continue;
        }
        if (Child.ChildComposite != nullptr)
        {
            // The push may move the stack's storage, so Top must not be used after it. Child lies
            // in the composite's own array and is not affected.
            PushComposite(*Child.ChildComposite);
            LastResult = EBTNodeResult::Succeeded;
            continue;
        }
        UBTTaskNode* Task = Child.ChildTask;
        ActiveTask = Task;
        // Cleared before the call, so a pending finish found afterwards can only come from this
        // execution.
        bHasPendingFinish = false;
        EBTNodeResult::Type Result = Task->ExecuteTask(*this, GetNodeMemory(Task));
        // The task goes on over later frames. ActiveTask stays set, and OnTaskFinished resumes the
        // walk from here.
        if (Result == EBTNodeResult::InProgress && !bHasPendingFinish)
        {
            return;
        }
        if (Result == EBTNodeResult::InProgress)
        {
            // The task reported its finish inside ExecuteTask and still returned InProgress, so
            // the parked result is used.
            Result = PendingFinishResult;
        }
        bHasPendingFinish = false;
        ActiveTask = nullptr;
        // Composites see only success or failure; Aborted, for example, becomes Failed.
        LastResult = Result == EBTNodeResult::Succeeded ? EBTNodeResult::Succeeded : EBTNodeResult::Failed;
    }
    // (A restart asked by a node during the run has already emptied the stack and asked for the next run.)
    if (bRunning && ExecutionStack.Num() == 0 && !bStartPending)
    {
        ++CompletedRuns;
        if (ExecutionMode == EBTExecutionMode::Looped)
        {
            // The next loop waits for the next tick, so a tree made of instant tasks cannot spin
            // forever within one frame.
            bStartPending = true;
        }
        else
        {
            bRunning = false;
        }
    }
}

bool UBehaviorTreeComponent::PassesDecorators(const FBTCompositeChild& Child)
{
    // All decorators must pass. The first refusal ends the check, and a child without decorators
    // passes.
    for (const UBTDecorator* Decorator : Child.Decorators)
    {
        if (!Decorator->EvaluateOnBehaviorTree(*this, GetNodeMemory(Decorator)))
        {
            return false;
        }
    }
    return true;
}

bool UBehaviorTreeComponent::HasDecoratorObserving(const FBTCompositeChild& Child, EBTFlowAbortMode Direction) const
{
    for (const UBTDecorator* Decorator : Child.Decorators)
    {
        if (Decorator->ObservesFor(Direction))
        {
            return true;
        }
    }
    return false;
}

void UBehaviorTreeComponent::OnTaskFinished(const UBTTaskNode* TaskNode, EBTNodeResult::Type TaskResult)
{
    // AbortBelow clears ActiveTask, so a late finish from an aborted task ends here.
    if (TaskNode == nullptr || TaskNode != ActiveTask)
    {
        return;
    }
    bHasPendingFinish = true;
    PendingFinishResult = TaskResult;
    // Outside a step, such as from a timer callback, the tree moves on within this call. Inside
    // one, the result waits for the running step to deal with it.
    if (!bInStep)
    {
        ProcessPendingFinish();
    }
}

void UBehaviorTreeComponent::ProcessPendingFinish()
{
    if (!bHasPendingFinish || ActiveTask == nullptr)
    {
        return;
    }
    // The result is copied and the fields are cleared first, because ContinueExecution may start
    // another task that uses the same fields.
    const EBTNodeResult::Type Result = PendingFinishResult;
    bHasPendingFinish = false;
    ActiveTask = nullptr;
    ContinueExecution(Result == EBTNodeResult::Succeeded ? EBTNodeResult::Succeeded : EBTNodeResult::Failed);
}

void UBehaviorTreeComponent::AbortBelow(int32 Level)
{
    if (ActiveTask != nullptr)
    {
        UBTTaskNode* Task = ActiveTask;
        // Cleared before AbortTask, so that a finish reported from inside the abort is ignored.
        ActiveTask = nullptr;
        bHasPendingFinish = false;
        const FStepScope Step(bInStep);
        Task->AbortTask(*this, GetNodeMemory(Task));
    }
    // The composite at Level stays and becomes the top. With four entries and Level 1, entries 3
    // and 2 are popped.
    while (ExecutionStack.Num() > Level + 1)
    {
        PopComposite();
    }
}

void UBehaviorTreeComponent::OnBlackboardValueChanged(const UBlackboardComponent&, FBlackboard::FKey)
{
    // Many changes before a check cost just one check, and a node can write to the blackboard
    // without the tree changing under it.
    bAbortCheckPending = true;
}

void UBehaviorTreeComponent::ProcessAborts()
{
    bAbortCheckPending = false;
    // The outermost composites first; within one, a higher-priority branch before the running one.
    for (int32 Level = 0; Level < ExecutionStack.Num(); ++Level)
    {
        FActiveComposite& Active = ExecutionStack[Level];
        const TArray<FBTCompositeChild>& Children = Active.Composite->Children;
        if (Active.Composite->CanAbortLowerPriority())
        {
            // Only children before the running one have higher priority: with CurrentChild 2,
            // children 0 and 1 are tested.
            for (int32 Index = 0; Index < Active.CurrentChild; ++Index)
            {
                // One observing decorator is enough to have the child looked at, but all its
                // decorators must pass for it to take over.
                if (HasDecoratorObserving(Children[Index], EBTFlowAbortMode::LowerPriority)
                    && PassesDecorators(Children[Index]))
                {
                    AbortBelow(Level);
                    // The composite picks the branch as the one after the child before it.
                    ExecutionStack[Level].CurrentChild = Index - 1;
                    // Failed makes the composite go on to the child after CurrentChild, which is
                    // now Index. For Index 0, CurrentChild becomes -1, the position before the
                    // first child.
                    ContinueExecution(EBTNodeResult::Failed);
                    return;
                }
            }
        }
        // The index is checked first, as CurrentChild may not point at a child. A running branch
        // that observes itself is given up when its decorators no longer pass, and the composite
        // sees it as failed.
        if (Children.IsValidIndex(Active.CurrentChild)
            && HasDecoratorObserving(Children[Active.CurrentChild], EBTFlowAbortMode::Self)
            && !PassesDecorators(Children[Active.CurrentChild]))
        {
            AbortBelow(Level);
            ContinueExecution(EBTNodeResult::Failed);
            // The stack has changed by now, so the search ends after one abort.
            return;
        }
    }
}

void UBehaviorTreeComponent::TickServices(float DeltaSeconds)
{
    // A task finish reported by a service is parked, and TickComponent handles it at the end of
    // the tick.
    const FStepScope Step(bInStep);
    for (int32 Level = 0; Level < ExecutionStack.Num(); ++Level)
    {
        UBTCompositeNode* Composite = ExecutionStack[Level].Composite;
        for (int32 Index = 0; Index < Composite->Services.Num(); ++Index)
        {
            float& Waited = ExecutionStack[Level].ServiceWaits[Index];
            Waited += DeltaSeconds;
            UBTService* Service = Composite->Services[Index];
            if (Waited >= Service->Interval)
            {
                // The service receives the whole time waited, and the surplus is not carried over.
                // With an interval of 0.5 and frames of 0.2, it ticks on the third frame with 0.6
                // and starts again from zero.
                const float SinceLastTick = Waited;
                Waited = 0.0f;
                Service->TickNode(*this, GetNodeMemory(Service), SinceLastTick);
            }
        }
    }
}

void UBehaviorTreeComponent::TickComponent(float DeltaTime, ELevelTick TickType,
                                           FActorComponentTickFunction* ThisTickFunction)
{
    Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
    if (!bRunning || TreeAsset == nullptr)
    {
        return;
    }
    if (bStartPending)
    {
        // The tick that begins a run does not tick services or the task; those wait for the next
        // one.
        BeginRun();
    }
    else
    {
        // Services go first, so the abort check sees their blackboard writes in the same tick.
        TickServices(DeltaTime);
        if (bAbortCheckPending)
        {
            ProcessAborts();
        }
        // ActiveTask is read after the aborts, so a task they have just started is the one that
        // ticks.
        if (ActiveTask != nullptr && ActiveTask->WantsTick())
        {
            const FStepScope Step(bInStep);
            ActiveTask->TickTask(*this, GetNodeMemory(ActiveTask), DeltaTime);
        }
    }
    // Picks up a finish parked by a service or by TickTask, and does nothing if there is none.
    ProcessPendingFinish();
}
