#pragma once

// The player-controller layer of the player state machine: a pending slot applied by the tick (or at once by
// the requester), with end and begin hooks; and the reason why the player lost.

#include "CoreMinimal.h"
#include "MatchFlow/VQPlayerControllerConsoleCommands.h"
#include "VQPlayerController_StateManaging.generated.h"

UCLASS()
class AVQPlayerController_StateManaging : public AVQPlayerControllerConsoleCommands
{
    GENERATED_BODY()

public:
    void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;
    // The apply step only.
    void Tick(float DeltaSeconds) override;

    // The player state's current in-game state; "None" without the game's player state.
    UFUNCTION(BlueprintCallable, BlueprintPure)
    FName GetInGamePlayerState() const;

    UFUNCTION(BlueprintCallable, BlueprintPure)
    FText GetLooseReasonText() const { return LooseReasonText; }

    // Applies the pending state: nothing when it is "None" or already current (then it stays pending).
    void MoveToPendingInGamePlayerState();

    // Sets the reason, requests "Lost" and applies it at once.
    void SetInGamePlayerStateToLost(const FText& reason);

    UPROPERTY()
    FName PendingInGamePlayerState;

protected:
    UFUNCTION(BlueprintNativeEvent)
    void EndCurrentInGamePlayerState(FName currentState, FName nextState);
    virtual void EndCurrentInGamePlayerState_Implementation(FName currentState, FName nextState);

    UFUNCTION(BlueprintNativeEvent)
    void BeginNewInGamePlayerState(FName newState, FName prevState);
    virtual void BeginNewInGamePlayerState_Implementation(FName newState, FName prevState);

    UPROPERTY(Replicated)
    FText LooseReasonText;
};
