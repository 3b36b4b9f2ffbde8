#pragma once

// Behaviour-tree task of the turret: one shot at the craft in the blackboard key "TargetCraft". It succeeds when
// a shell left the barrel and fails without a target (or when the pawn is not a turret).

#include "CoreMinimal.h"
#include "BehaviorTree/BTTaskNode.h"
#include "BP_BTTask_FireAtCraft.generated.h"

UCLASS(meta = (ContentPackage = "/Game/Blueprints/InGame/AI/BP_BTTask_FireAtCraft"))
class UBP_BTTask_FireAtCraft_C : public UBTTaskNode
{
    GENERATED_BODY()

public:
    EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
};
