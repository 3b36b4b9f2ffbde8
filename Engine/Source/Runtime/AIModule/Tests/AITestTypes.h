#pragma once

// Nodes for the behaviour-tree tests. They write what they do into one shared log ("Execute Attack", "Abort
// Attack", ...) and read and write the blackboard of the tree that runs them.

#include "AIController.h"
#include "BehaviorTree/BTService.h"
#include "BehaviorTree/Tasks/BTTask_BlackboardBase.h"
#include "CoreMinimal.h"

#include <string>

#include "AITestTypes.generated.h"

struct FAITestLog
{
    static TArray<FString>& Get();
    static void Add(const UBTNode& Node, const TCHAR* Event);
    static std::string Joined();
};

// Adds Amount to its int key and succeeds.
UCLASS()
class UTestAddToIntTask : public UBTTask_BlackboardBase
{
    GENERATED_BODY()

public:
    int32 Amount = 1;

    EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
};

// Sets its bool key to Value and succeeds.
UCLASS()
class UTestSetBoolTask : public UBTTask_BlackboardBase
{
    GENERATED_BODY()

public:
    bool Value = true;

    EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
};

// Writes the controlled pawn's location into its vector key; fails without a pawn.
UCLASS()
class UTestRecordPawnLocationTask : public UBTTask_BlackboardBase
{
    GENERATED_BODY()

public:
    EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
};

// Runs for Ticks ticks, then ends with Result; logs its execution, its end and its abort.
UCLASS()
class UTestLatentTask : public UBTTaskNode
{
    GENERATED_BODY()

public:
    UTestLatentTask();

    int32 Ticks = 1;
    EBTNodeResult::Type Result = EBTNodeResult::Succeeded;

    EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
    EBTNodeResult::Type AbortTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
    void TickTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;
    uint16 GetInstanceMemorySize() const override { return sizeof(FLatentMemory); }

private:
    struct FLatentMemory
    {
        int32 TicksLeft;
    };
};

// Counts its ticks in the int key named CounterKey; logs becoming and ceasing to be relevant.
UCLASS()
class UTestCountingService : public UBTService
{
    GENERATED_BODY()

public:
    FName CounterKey;

    void OnBecomeRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
    void OnCeaseRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
    void TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;
};

// An AI controller that makes its blackboard and behaviour-tree brain in its constructor, as game
// controllers do.
UCLASS()
class ATestAIControllerWithComponents : public AAIController
{
    GENERATED_BODY()

public:
    ATestAIControllerWithComponents();

    UPROPERTY()
    UBlackboardComponent* BlackboardComponent = nullptr;
};
