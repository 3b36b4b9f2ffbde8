#pragma once

// An armed pawn driven by a behaviour tree: it names the tree that its AI controller runs for it.

#include "CoreMinimal.h"
#include "Craft/VQArmedPawnTemplate.h"
#include "VQAIControlledPawnTemplate.generated.h"

class UBehaviorTree;

UCLASS()
class AVQAIControlledPawnTemplate : public AVQArmedPawnTemplate
{
    GENERATED_BODY()

public:
    AVQAIControlledPawnTemplate();

    UBehaviorTree* GetPawnBehavior() const { return PawnBehavior; }

protected:
    // Run looped, with its blackboard asset, once an AI controller takes control of the pawn.
    UPROPERTY(EditAnywhere, BlueprintReadOnly)
    UBehaviorTree* PawnBehavior = nullptr;
};
