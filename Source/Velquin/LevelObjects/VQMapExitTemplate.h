#pragma once

// The way out of a map: a player who may leave wins the map.

#include "CoreMinimal.h"
#include "Foundation/VQEditorAccessibleActor.h"
#include "VQMapExitTemplate.generated.h"

UCLASS()
class AVQMapExitTemplate : public AVQEditorAccessibleActor
{
    GENERATED_BODY()

public:
    UFUNCTION(BlueprintCallable)
    void ActivateExit() { IsActivatedExplicitly = true; }

    UFUNCTION(BlueprintPure)
    bool IsExitActivatedExplicitly() const { return IsActivatedExplicitly; }

    int32 GetCargoNeededForActivation() const { return CargoNeededForActivation; }

protected:
    UPROPERTY()
    bool IsActivatedExplicitly = false;

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    int32 CargoNeededForActivation = 0;
};
