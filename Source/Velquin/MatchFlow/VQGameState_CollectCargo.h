#pragma once

// The game state of the collect-cargo game: adds the cargo that all players have collected together.

#include "CoreMinimal.h"
#include "MatchFlow/VQGameState.h"
#include "VQGameState_CollectCargo.generated.h"

UCLASS()
class AVQGameState_CollectCargo : public AVQGameState
{
    GENERATED_BODY()

public:
    void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

    UFUNCTION(BlueprintCallable)
    int32 GetTotalCargoThatHasBeenCollected() { return TotalCargoThatHasBeenCollected; }

    UFUNCTION(BlueprintCallable)
    void SetTotalCargoThatHasBeenCollected(int32 totalCargoThatHasBeenCollected)
    {
        TotalCargoThatHasBeenCollected = totalCargoThatHasBeenCollected;
    }

protected:
    UPROPERTY(Replicated)
    int32 TotalCargoThatHasBeenCollected = 0;
};
