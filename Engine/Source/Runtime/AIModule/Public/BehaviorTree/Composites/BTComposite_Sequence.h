#pragma once

// Runs its children in order until one fails (then it fails); succeeds when every child succeeded.

#include "CoreMinimal.h"
#include "BehaviorTree/BTCompositeNode.h"
#include "BTComposite_Sequence.generated.h"

UCLASS()
class UBTComposite_Sequence : public UBTCompositeNode
{
    GENERATED_BODY()

public:
    UBTComposite_Sequence();
    explicit UBTComposite_Sequence(const FObjectInitializer& ObjectInitializer);

    int32 GetNextChildHandler(int32 PrevChild, EBTNodeResult::Type LastResult) const override;
};
