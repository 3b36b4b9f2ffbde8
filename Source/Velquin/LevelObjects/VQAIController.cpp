/*
 * Creates the blackboard and behaviour tree components together with the controller and puts them
 * to work on possession. The pawn names the tree, the tree names the blackboard asset, and the
 * blackboard is initialised before the tree starts so that its nodes find their keys.
 */
#include "LevelObjects/VQAIController.h"

#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "LevelObjects/VQAIControlledPawnTemplate.h"

AVQAIController::AVQAIController()
{
    BlackboardComponent = CreateDefaultSubobject<UBlackboardComponent>(TEXT("BlackboardComponent"));
    BrainComponent = CreateDefaultSubobject<UBehaviorTreeComponent>(TEXT("BrainComponent"));
}

void AVQAIController::Possess(APawn* InPawn)
{
    Super::Possess(InPawn);
    // Read after the base call, which sets the pawn that GetPawn returns.
    const AVQAIControlledPawnTemplate* ControlledPawn = GetAIControlledPawnTemplate();
    UBehaviorTree* Tree = ControlledPawn != nullptr ? ControlledPawn->GetPawnBehavior() : nullptr;
    // A pawn of another class, or one without a tree, is still possessed but starts no behaviour.
    if (Tree == nullptr)
    {
        return;
    }
    // A tree without a blackboard asset still starts: the tree itself refuses to run without one.
    if (Tree->BlackboardAsset != nullptr)
    {
        BlackboardComponent->InitializeBlackboard(*Tree->BlackboardAsset);
    }
    if (UBehaviorTreeComponent* TreeComponent = Cast<UBehaviorTreeComponent>(BrainComponent))
    {
        TreeComponent->StartTree(*Tree, EBTExecutionMode::Looped);
    }
}

AVQAIControlledPawnTemplate* AVQAIController::GetAIControlledPawnTemplate() const
{
    return Cast<AVQAIControlledPawnTemplate>(GetPawn());
}
