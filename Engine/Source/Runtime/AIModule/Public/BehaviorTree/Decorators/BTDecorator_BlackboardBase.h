#pragma once

// A decorator that reads one blackboard key.

#include "CoreMinimal.h"
#include "BehaviorTree/BTDecorator.h"
#include "BTDecorator_BlackboardBase.generated.h"

UCLASS(Abstract)
class UBTDecorator_BlackboardBase : public UBTDecorator
{
    GENERATED_BODY()

public:
    UBTDecorator_BlackboardBase();
    explicit UBTDecorator_BlackboardBase(const FObjectInitializer& ObjectInitializer);

    UPROPERTY(EditAnywhere)
    FBlackboardKeySelector BlackboardKey;

    FName GetSelectedBlackboardKey() const { return BlackboardKey.SelectedKeyName; }
    // False when the tree's blackboard has no key of that name.
    bool InitializeFromAsset(UBehaviorTree& Asset) override;
};
