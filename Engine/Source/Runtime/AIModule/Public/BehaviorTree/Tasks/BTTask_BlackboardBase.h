#pragma once

// A task that reads or writes one blackboard key.

#include "CoreMinimal.h"
#include "BehaviorTree/BTTaskNode.h"
#include "BTTask_BlackboardBase.generated.h"

UCLASS(Abstract)
class UBTTask_BlackboardBase : public UBTTaskNode
{
    GENERATED_BODY()

public:
    UBTTask_BlackboardBase();
    explicit UBTTask_BlackboardBase(const FObjectInitializer& ObjectInitializer);

    UPROPERTY(EditAnywhere)
    FBlackboardKeySelector BlackboardKey;

    FName GetSelectedBlackboardKey() const { return BlackboardKey.SelectedKeyName; }
    // False when the tree's blackboard has no key of that name.
    bool InitializeFromAsset(UBehaviorTree& Asset) override;
};
