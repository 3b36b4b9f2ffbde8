/*
 * Waits for WaitTime seconds by counting down in ticks, then succeeds.
 */
#include "BehaviorTree/Tasks/BTTask_Wait.h"

UBTTask_Wait::UBTTask_Wait()
{
    NodeName = TEXT("Wait");
    // Without this flag TickTask is not called and the wait would not end.
    bNotifyTick = true;
}

UBTTask_Wait::UBTTask_Wait(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    NodeName = TEXT("Wait");
    bNotifyTick = true;
}

uint16 UBTTask_Wait::GetInstanceMemorySize() const
{
    return sizeof(FWaitMemory);
}

EBTNodeResult::Type UBTTask_Wait::ExecuteTask(UBehaviorTreeComponent&, uint8* NodeMemory)
{
    // The countdown lives in node memory because AIs running the tree share this object.
    CastInstanceNodeMemory<FWaitMemory>(NodeMemory)->RemainingSeconds = WaitTime;
    return WaitTime > 0.0f ? EBTNodeResult::InProgress : EBTNodeResult::Succeeded;
}

void UBTTask_Wait::TickTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds)
{
    FWaitMemory* Memory = CastInstanceNodeMemory<FWaitMemory>(NodeMemory);
    Memory->RemainingSeconds -= DeltaSeconds;
    // A wait of 1.0 with ticks of 0.4 leaves 0.6, 0.2, then -0.2, and ends on the third.
    if (Memory->RemainingSeconds <= 0.0f)
    {
        FinishLatentTask(OwnerComp, EBTNodeResult::Succeeded);
    }
}
