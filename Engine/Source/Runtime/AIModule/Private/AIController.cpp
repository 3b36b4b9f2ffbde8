/*
 * Gives an AI controller its brain and its blackboard, and starts behavior trees on them.
 * RunBehaviorTree first has UseBlackboard set up the tree's blackboard asset, then finds or
 * creates the tree component and starts the tree there. Both components are cached by
 * FindLogicComponents, which runs after initialization, on possession and before a blackboard is
 * used.
 */
#include "AIController.h"

#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "BehaviorTree/BlackboardData.h"
#include "BrainComponent.h"

AAIController::AAIController() = default;

AAIController::AAIController(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

void AAIController::FindLogicComponents()
{
    // Only empty pointers are filled, so repeated calls keep the current components and still pick
    // up one that was added later.
    if (BrainComponent == nullptr)
    {
        BrainComponent = FindComponentByClass<UBrainComponent>();
    }
    if (Blackboard == nullptr)
    {
        Blackboard = FindComponentByClass<UBlackboardComponent>();
    }
}

void AAIController::PostInitializeComponents()
{
    Super::PostInitializeComponents();
    FindLogicComponents();
}

UBlackboardComponent* AAIController::GetBlackboardComponent() const
{
    // Being const, the getter searches without caching what it finds.
    return Blackboard != nullptr ? Blackboard : FindComponentByClass<UBlackboardComponent>();
}

UBrainComponent* AAIController::GetBrainComponent() const
{
    return BrainComponent != nullptr ? BrainComponent : FindComponentByClass<UBrainComponent>();
}

void AAIController::Possess(APawn* InPawn)
{
    Super::Possess(InPawn);
    FindLogicComponents();
}

void AAIController::UnPossess()
{
    Super::UnPossess();
    if (bStopAILogicOnUnposses && BrainComponent != nullptr)
    {
        BrainComponent->Cleanup();
    }
}

bool AAIController::UseBlackboard(UBlackboardData* BlackboardAsset, UBlackboardComponent*& BlackboardComponent)
{
    FindLogicComponents();
    // The output is set before the asset is checked, so the caller gets an existing blackboard
    // even when the result is false.
    BlackboardComponent = Blackboard;
    if (BlackboardAsset == nullptr)
    {
        return false;
    }
    if (Blackboard == nullptr)
    {
        Blackboard = NewObject<UBlackboardComponent>(this, FName(TEXT("BlackboardComponent")));
        Blackboard->RegisterComponent();
        BlackboardComponent = Blackboard;
    }
    // A blackboard that already uses this asset is not initialized again.
    return Blackboard->GetBlackboardAsset() == BlackboardAsset || Blackboard->InitializeBlackboard(*BlackboardAsset);
}

bool AAIController::RunBehaviorTree(UBehaviorTree* BTAsset)
{
    if (BTAsset == nullptr)
    {
        UE_LOG(LogBehaviorTree, Warning, TEXT("RunBehaviorTree on '%s': no tree given"), *GetName());
        return false;
    }
    if (BTAsset->BlackboardAsset == nullptr)
    {
        UE_LOG(LogBehaviorTree, Warning, TEXT("RunBehaviorTree on '%s': tree '%s' has no blackboard asset"),
               *GetName(), *BTAsset->GetName());
        return false;
    }
    UBlackboardComponent* BlackboardComponent = nullptr;
    if (!UseBlackboard(BTAsset->BlackboardAsset, BlackboardComponent))
    {
        return false;
    }
    // A brain of another class casts to null here, and the new tree component then takes its place
    // in BrainComponent.
    UBehaviorTreeComponent* TreeComponent = Cast<UBehaviorTreeComponent>(BrainComponent);
    if (TreeComponent == nullptr)
    {
        TreeComponent = NewObject<UBehaviorTreeComponent>(this, FName(TEXT("BTComponent")));
        TreeComponent->RegisterComponent();
        BrainComponent = TreeComponent;
    }
    TreeComponent->StartTree(*BTAsset, EBTExecutionMode::Looped);
    // StartTree returns nothing, so the outcome is read from the component's current tree.
    return TreeComponent->GetCurrentTree() == BTAsset;
}
