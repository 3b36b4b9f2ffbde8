/*
 * Gives the test nodes their behaviour and the log its storage. The latent task and the counting
 * service append "Event NodeName" entries to one static array, which a test reads back as a single
 * string with Joined. The blackboard tasks leave no entry; their effect shows in the key they
 * write. State that must last between ticks stays out of the node objects: the latent task counts
 * down in its node memory, and the service counts in a blackboard key.
 */
#include "AITestTypes.h"

#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Bool.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Int.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Vector.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "Containers/StringConv.h"
#include "GameFramework/Pawn.h"

TArray<FString>& FAITestLog::Get()
{
    static TArray<FString> Log;
    return Log;
}

void FAITestLog::Add(const UBTNode& Node, const TCHAR* Event)
{
    Get().Add(FString(Event) + TEXT(" ") + Node.GetNodeName());
}

std::string FAITestLog::Joined()
{
    std::string Result;
    for (const FString& Entry : Get())
    {
        // The separator goes in front of an entry once Result holds text, so two entries give
        // "Execute Aim, Execute Fire" and an empty log gives "".
        Result += (Result.empty() ? "" : ", ") + FStringConv::ToUtf8(Entry);
    }
    return Result;
}

EBTNodeResult::Type UTestAddToIntTask::ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8*)
{
    UBlackboardComponent* Blackboard = OwnerComp.GetBlackboardComponent();
    const FBlackboard::FKey Key = BlackboardKey.GetSelectedKeyID();
    Blackboard->SetValue<UBlackboardKeyType_Int>(Key, Blackboard->GetValue<UBlackboardKeyType_Int>(Key) + Amount);
    return EBTNodeResult::Succeeded;
}

EBTNodeResult::Type UTestSetBoolTask::ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8*)
{
    OwnerComp.GetBlackboardComponent()->SetValue<UBlackboardKeyType_Bool>(BlackboardKey.GetSelectedKeyID(), Value);
    return EBTNodeResult::Succeeded;
}

EBTNodeResult::Type UTestRecordPawnLocationTask::ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8*)
{
    const AAIController* Controller = OwnerComp.GetAIOwner();
    const APawn* Pawn = Controller != nullptr ? Controller->GetPawn() : nullptr;
    // A missing controller and a controller without a pawn both end here, before the key is
    // written.
    if (Pawn == nullptr)
    {
        return EBTNodeResult::Failed;
    }
    OwnerComp.GetBlackboardComponent()->SetValue<UBlackboardKeyType_Vector>(BlackboardKey.GetSelectedKeyID(),
                                                                            Pawn->GetActorLocation());
    return EBTNodeResult::Succeeded;
}

UTestLatentTask::UTestLatentTask()
{
    // Without this flag TickTask is not called, and the task would stay in progress until aborted.
    bNotifyTick = true;
}

EBTNodeResult::Type UTestLatentTask::ExecuteTask(UBehaviorTreeComponent&, uint8* NodeMemory)
{
    FAITestLog::Add(*this, TEXT("Execute"));
    CastInstanceNodeMemory<FLatentMemory>(NodeMemory)->TicksLeft = Ticks;
    return EBTNodeResult::InProgress;
}

EBTNodeResult::Type UTestLatentTask::AbortTask(UBehaviorTreeComponent&, uint8*)
{
    FAITestLog::Add(*this, TEXT("Abort"));
    return EBTNodeResult::Aborted;
}

void UTestLatentTask::TickTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float)
{
    FLatentMemory* Memory = CastInstanceNodeMemory<FLatentMemory>(NodeMemory);
    // Decrements before testing: with Ticks = 2 the first tick leaves 1 and the second reaches 0
    // and finishes. Ticks of 1 or less finishes on the first tick.
    if (--Memory->TicksLeft <= 0)
    {
        // Logged before FinishLatentTask, which may move the tree on at once; this keeps "Finish
        // Guard" ahead of "Cease Counter".
        FAITestLog::Add(*this, TEXT("Finish"));
        FinishLatentTask(OwnerComp, Result);
    }
}

void UTestCountingService::OnBecomeRelevant(UBehaviorTreeComponent&, uint8*)
{
    FAITestLog::Add(*this, TEXT("Become"));
}

void UTestCountingService::OnCeaseRelevant(UBehaviorTreeComponent&, uint8*)
{
    FAITestLog::Add(*this, TEXT("Cease"));
}

void UTestCountingService::TickNode(UBehaviorTreeComponent& OwnerComp, uint8*, float)
{
    UBlackboardComponent* Blackboard = OwnerComp.GetBlackboardComponent();
    Blackboard->SetValueAsInt(CounterKey, Blackboard->GetValueAsInt(CounterKey) + 1);
}

ATestAIControllerWithComponents::ATestAIControllerWithComponents()
{
    BlackboardComponent = CreateDefaultSubobject<UBlackboardComponent>(TEXT("BlackboardComponent"));
    BrainComponent = CreateDefaultSubobject<UBehaviorTreeComponent>(TEXT("BrainComponent"));
}
