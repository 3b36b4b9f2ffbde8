/*
 * Gives services empty callbacks, so a derived service overrides just the ones it needs.
 */
#include "BehaviorTree/BTService.h"

UBTService::UBTService() = default;

UBTService::UBTService(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

void UBTService::OnBecomeRelevant(UBehaviorTreeComponent&, uint8*)
{
}

void UBTService::OnCeaseRelevant(UBehaviorTreeComponent&, uint8*)
{
}

void UBTService::TickNode(UBehaviorTreeComponent&, uint8*, float)
{
}
