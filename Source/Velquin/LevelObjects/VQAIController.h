#pragma once

// The enemies' controller: when it takes control of an AI-controlled pawn it starts the pawn's behaviour tree,
// looped, with the tree's blackboard.

#include "CoreMinimal.h"
#include "AIController.h"
#include "VQAIController.generated.h"

class AVQAIControlledPawnTemplate;
class UBlackboardComponent;

UCLASS()
class AVQAIController : public AAIController
{
    GENERATED_BODY()

public:
    AVQAIController();

    void Possess(APawn* InPawn) override;

    // The controlled pawn when it is an AI-controlled pawn, else null.
    UFUNCTION(BlueprintPure)
    AVQAIControlledPawnTemplate* GetAIControlledPawnTemplate() const;

    UFUNCTION(BlueprintPure)
    UBlackboardComponent* GetBlackboard() const { return BlackboardComponent; }

protected:
    UPROPERTY()
    UBlackboardComponent* BlackboardComponent = nullptr;
};
