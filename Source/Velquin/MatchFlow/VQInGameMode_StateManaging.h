#pragma once

// The game-mode layer of the match state machine: a request writes the pending state, the tick applies it
// with an end hook for the old state and a begin hook for the new one. The current state lives in the game
// state, which replicates it.

#include "CoreMinimal.h"
#include "GameFramework/GameMode.h"
#include "VQInGameMode_StateManaging.generated.h"

UCLASS(Config = Game)
class AVQInGameMode_StateManaging : public AGameMode
{
    GENERATED_BODY()

public:
    // The apply step only: the engine's match polling does not run.
    void Tick(float DeltaSeconds) override;
    // Requests "Warmup", then the engine's start of the match.
    void StartMatch() override;
    // Cheats are allowed in every net mode.
    bool AllowCheats(APlayerController* P) override;

    // The game state's current state; "None" without the game's game state.
    UFUNCTION(BlueprintCallable, BlueprintPure)
    FName GetInGameState() const;

    UFUNCTION(BlueprintCallable)
    void GotoInGameState(FName newState) { PendingInGameState = newState; }

    UFUNCTION(BlueprintCallable)
    void GotoInitialInGameState();

    UFUNCTION(BlueprintCallable)
    void GotoPlayingInGameState();

    UPROPERTY()
    FName PendingInGameState;

protected:
    // Applies the pending state: nothing when it is "None" or already current (then it stays pending).
    void MoveToPendingInGameState();

    UFUNCTION(BlueprintNativeEvent)
    void EndCurrentInGameState(FName currentState, FName nextState);
    virtual void EndCurrentInGameState_Implementation(FName currentState, FName nextState);

    UFUNCTION(BlueprintNativeEvent)
    void BeginNewInGameState(FName newState, FName prevState);
    virtual void BeginNewInGameState_Implementation(FName newState, FName prevState);
};
