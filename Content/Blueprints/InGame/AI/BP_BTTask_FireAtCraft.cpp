/*
 * Fires the controlled turret once at the actor stored in its blackboard and finishes within the
 * same call, so the task never stays in progress.
 */
#include "Blueprints/InGame/AI/BP_BTTask_FireAtCraft.h"

#include "AIController.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "Blueprints/InGame/Actors/Entities/Enemies/BP_Turret.h"

EBTNodeResult::Type UBP_BTTask_FireAtCraft_C::ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* /*NodeMemory*/)
{
    const AAIController* Controller = OwnerComp.GetAIOwner();
    ABP_Turret_C* Turret = Controller != nullptr ? Cast<ABP_Turret_C>(Controller->GetPawn()) : nullptr;
    const UBlackboardComponent* Blackboard = OwnerComp.GetBlackboardComponent();
    const AActor* Target =
        Blackboard != nullptr ? Cast<AActor>(Blackboard->GetValueAsObject(ABP_Turret_C::TargetCraftKey)) : nullptr;
    // The checks run left to right, so FireAt is reached only with a turret and a target. A null
    // shell, from an unset class or a failed spawn, counts as failure too.
    return Turret != nullptr && Target != nullptr && Turret->FireAt(*Target) != nullptr ? EBTNodeResult::Succeeded
                                                                                        : EBTNodeResult::Failed;
}
