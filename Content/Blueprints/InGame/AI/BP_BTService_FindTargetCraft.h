#pragma once

// Behaviour-tree service of the turret: keeps the nearest craft within the turret's FireRange in the blackboard
// key "TargetCraft" (cleared while none is in range).

#include "CoreMinimal.h"
#include "BehaviorTree/BTService.h"
#include "BP_BTService_FindTargetCraft.generated.h"

UCLASS(meta = (ContentPackage = "/Game/Blueprints/InGame/AI/BP_BTService_FindTargetCraft"))
class UBP_BTService_FindTargetCraft_C : public UBTService
{
    GENERATED_BODY()

public:
    UBP_BTService_FindTargetCraft_C();

    void OnBecomeRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
    void TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;

private:
    static void UpdateTarget(UBehaviorTreeComponent& OwnerComp);
};
