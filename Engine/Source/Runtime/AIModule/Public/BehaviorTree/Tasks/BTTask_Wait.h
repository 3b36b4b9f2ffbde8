/*
 * Declares a task that keeps its countdown in node memory, apart from WaitTime, which stays the
 * configured length.
 */
#pragma once

// Waits WaitTime seconds of tree ticks, then succeeds.

#include "CoreMinimal.h"
#include "BehaviorTree/BTTaskNode.h"
#include "BTTask_Wait.generated.h"

UCLASS()
class UBTTask_Wait : public UBTTaskNode
{
    GENERATED_BODY()

public:
    UBTTask_Wait();
    explicit UBTTask_Wait(const FObjectInitializer& ObjectInitializer);

    UPROPERTY(EditAnywhere)
    float WaitTime = 5.0f;

    EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
    void TickTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;
    uint16 GetInstanceMemorySize() const override;

private:
    struct FWaitMemory
    {
        // There is no initialiser, so a start value has to be written before the first read.
        float RemainingSeconds;
    };
};
