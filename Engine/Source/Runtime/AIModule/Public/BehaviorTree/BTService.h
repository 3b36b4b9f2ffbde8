#pragma once

// UBTService: work that runs while the composite that holds it runs: OnBecomeRelevant when the composite
// starts, TickNode every Interval seconds, OnCeaseRelevant when it ends. Services usually keep blackboard
// values up to date (the target, a distance).

#include "CoreMinimal.h"
#include "BehaviorTree/BTNode.h"
#include "BTService.generated.h"

UCLASS(Abstract)
class UBTService : public UBTNode
{
    GENERATED_BODY()

public:
    UBTService();
    explicit UBTService(const FObjectInitializer& ObjectInitializer);

    // Seconds between ticks; 0 ticks every frame.
    UPROPERTY(EditAnywhere)
    float Interval = 0.5f;

    virtual void OnBecomeRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory);
    virtual void OnCeaseRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory);
    // DeltaSeconds: the time since the service last ticked (or became relevant).
    virtual void TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds);
};
