#pragma once

// UBrainComponent: the logic of an AI controller (a behaviour tree, for instance): started, stopped and
// restarted by the controller, working with the controller's blackboard.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "BrainComponent.generated.h"

class AAIController;
class UBlackboardComponent;

UCLASS(Abstract)
class UBrainComponent : public UActorComponent
{
    GENERATED_BODY()

public:
    UBrainComponent();
    explicit UBrainComponent(const FObjectInitializer& ObjectInitializer);

    virtual void StartLogic() {}
    virtual void RestartLogic() {}
    virtual void StopLogic(const FString& Reason);
    // The owner lets go of its pawn or ends.
    virtual void Cleanup() {}
    virtual bool IsRunning() const { return false; }

    // The blackboard of the owning actor (its first blackboard component), or null.
    UBlackboardComponent* GetBlackboardComponent() const;
    AAIController* GetAIOwner() const;
};
