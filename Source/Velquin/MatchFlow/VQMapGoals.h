#pragma once

// Placed in a map to set its time limit; the game state takes the time when play begins.

#include "CoreMinimal.h"
#include "GameFramework/Info.h"
#include "VQMapGoals.generated.h"

UCLASS()
class AVQMapGoals : public AInfo
{
    GENERATED_BODY()

public:
    AVQMapGoals();

    UPROPERTY(EditAnywhere, BlueprintReadOnly)
    float TotalGameTimeSeconds = 60.0f;
};
