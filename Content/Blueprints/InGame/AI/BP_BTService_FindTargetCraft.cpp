/*
 * Keeps the turret's target key current by running the same lookup when the service's branch
 * starts and again on each service tick, so the fire task reads a recent result rather than
 * searching for itself.
 */
#include "Blueprints/InGame/AI/BP_BTService_FindTargetCraft.h"

#include "AIController.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "Blueprints/InGame/Actors/Entities/Enemies/BP_Turret.h"
#include "Blueprints/InGame/Actors/Entities/Enemies/EnemyContent.h"
#include "Craft/VQVelquinTemplate.h"

UBP_BTService_FindTargetCraft_C::UBP_BTService_FindTargetCraft_C()
{
    Interval = 0.25f;
}

void UBP_BTService_FindTargetCraft_C::OnBecomeRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
    Super::OnBecomeRelevant(OwnerComp, NodeMemory);
    // Looks right away, so the key is filled before the first interval has passed.
    UpdateTarget(OwnerComp);
}

void UBP_BTService_FindTargetCraft_C::TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory,
                                               float DeltaSeconds)
{
    Super::TickNode(OwnerComp, NodeMemory, DeltaSeconds);
    UpdateTarget(OwnerComp);
}

void UBP_BTService_FindTargetCraft_C::UpdateTarget(UBehaviorTreeComponent& OwnerComp)
{
    const AAIController* Controller = OwnerComp.GetAIOwner();
    const ABP_Turret_C* Turret = Controller != nullptr ? Cast<ABP_Turret_C>(Controller->GetPawn()) : nullptr;
    UBlackboardComponent* Blackboard = OwnerComp.GetBlackboardComponent();
    // Without a turret pawn or a blackboard, the key keeps its old value.
    if (Turret == nullptr || Blackboard == nullptr)
    {
        return;
    }
    // A null result is written as well: that clears the key, so the fire task fails instead of
    // shooting at a craft that has left the range.
    Blackboard->SetValueAsObject(ABP_Turret_C::TargetCraftKey,
                                 VQEnemyContent::FindNearestCraft(*Turret, Turret->FireRange));
}
