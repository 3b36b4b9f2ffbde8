/*
 * Finds the controller and blackboard that a brain component works with, starting from its owner.
 */
#include "BrainComponent.h"

#include "AIController.h"
#include "BehaviorTree/BlackboardComponent.h"

UBrainComponent::UBrainComponent() = default;

UBrainComponent::UBrainComponent(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

void UBrainComponent::StopLogic(const FString&)
{
}

UBlackboardComponent* UBrainComponent::GetBlackboardComponent() const
{
    // A controller's answer is final, even when null; the component search below serves only
    // owners that are not AI controllers.
    if (const AAIController* Controller = GetAIOwner())
    {
        return Controller->GetBlackboardComponent();
    }
    const AActor* Owner = GetOwner();
    return Owner != nullptr ? Owner->FindComponentByClass<UBlackboardComponent>() : nullptr;
}

AAIController* UBrainComponent::GetAIOwner() const
{
    return Cast<AAIController>(GetOwner());
}
