#pragma once

// AAIController: a controller driven by logic of its own: a behaviour tree (the brain component) with a
// blackboard. RunBehaviorTree prepares the blackboard for the tree's asset and starts the tree looped.

#include "CoreMinimal.h"
#include "GameFramework/Controller.h"
#include "AIController.generated.h"

class UBehaviorTree;
class UBlackboardComponent;
class UBlackboardData;
class UBrainComponent;

UCLASS(NotPlaceable)
class AAIController : public AController
{
    GENERATED_BODY()

public:
    AAIController();
    explicit AAIController(const FObjectInitializer& ObjectInitializer);

    // The logic; found among the controller's components when not set, made by RunBehaviorTree when none.
    UPROPERTY()
    UBrainComponent* BrainComponent = nullptr;

    // Stop the logic when the pawn is let go.
    UPROPERTY(EditAnywhere)
    bool bStopAILogicOnUnposses = true;

    // Uses the tree's blackboard asset and starts the tree looped on a behaviour-tree brain. False (logged, no
    // tree started) for a null tree, a tree without a blackboard asset, or a blackboard that cannot be used.
    virtual bool RunBehaviorTree(UBehaviorTree* BTAsset);
    // Makes the controller's blackboard (when it has none) use BlackboardAsset; it keeps its values when it
    // already uses that asset. BlackboardComponent is set to the controller's blackboard.
    bool UseBlackboard(UBlackboardData* BlackboardAsset, UBlackboardComponent*& BlackboardComponent);

    // The controller's blackboard: the one set, else its first blackboard component.
    UBlackboardComponent* GetBlackboardComponent() const;
    UBrainComponent* GetBrainComponent() const;

    void PostInitializeComponents() override;
    void Possess(APawn* InPawn) override;
    void UnPossess() override;

protected:
    UPROPERTY()
    UBlackboardComponent* Blackboard = nullptr;

private:
    void FindLogicComponents();
};
