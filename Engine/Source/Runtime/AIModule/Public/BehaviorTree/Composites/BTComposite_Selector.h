#pragma once

// Runs its children in order until one succeeds (then it succeeds); fails when every child failed.

#include "CoreMinimal.h"
#include "BehaviorTree/BTCompositeNode.h"
#include "BTComposite_Selector.generated.h"

UCLASS()
class UBTComposite_Selector : public UBTCompositeNode
{
    GENERATED_BODY()

public:
    UBTComposite_Selector();
    explicit UBTComposite_Selector(const FObjectInitializer& ObjectInitializer);

    int32 GetNextChildHandler(int32 PrevChild, EBTNodeResult::Type LastResult) const override;
    bool CanAbortLowerPriority() const override { return true; }
};
