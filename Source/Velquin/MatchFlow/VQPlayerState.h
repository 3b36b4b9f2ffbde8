#pragma once

// What everyone may know of a player in a match: the team and the in-game player state.

#include "CoreMinimal.h"
#include "GameFramework/PlayerState.h"
#include "VQPlayerState.generated.h"

UCLASS()
class AVQPlayerState : public APlayerState
{
    GENERATED_BODY()

public:
    void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

    UFUNCTION(BlueprintCallable, BlueprintPure)
    FName GetInGamePlayerState() const { return CurrentInGamePlayerState; }

    // Only stores: no hooks run.
    UFUNCTION(BlueprintCallable)
    void SetInGamePlayerState(FName newState) { CurrentInGamePlayerState = newState; }

    UPROPERTY(EditAnywhere, BlueprintReadOnly, ReplicatedUsing = OnRep_TeamNum)
    int32 TeamNum = -1;

    UPROPERTY(Replicated)
    FName CurrentInGamePlayerState;

protected:
    // Recolours the in-game pawns of the new team.
    UFUNCTION()
    void OnRep_TeamNum();
};
