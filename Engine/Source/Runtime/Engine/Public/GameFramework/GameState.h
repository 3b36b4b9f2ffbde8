#pragma once

// AGameState: the game state of a game mode with a match: the match state and the time the match has run.

#include "CoreMinimal.h"
#include "GameFramework/GameStateBase.h"
#include "TimerManager.h"
#include "GameState.generated.h"

UCLASS(NotPlaceable)
class AGameState : public AGameStateBase
{
    GENERATED_BODY()

public:
    AGameState();
    explicit AGameState(const FObjectInitializer& ObjectInitializer);

    void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

    FName GetMatchState() const { return MatchState; }
    FName GetPreviousMatchState() const { return PreviousMatchState; }
    // Set by the game mode (and by replication on clients).
    virtual void SetMatchState(FName NewState);
    UFUNCTION()
    virtual void OnRep_MatchState();

    bool HasMatchStarted() const override;
    bool HasMatchEnded() const override;
    bool IsMatchInProgress() const;

    // Whole seconds the match has been in progress.
    UPROPERTY(Replicated)
    int32 ElapsedTime = 0;

    void PostInitializeComponents() override;

protected:
    // Where there is no game mode (clients), the world begins play and the match starts with the state.
    virtual void HandleMatchIsWaitingToStart();
    virtual void HandleMatchHasStarted();
    virtual void HandleMatchHasEnded() {}
    virtual void HandleLeavingMap() {}
    // Counts the match time, once a second.
    virtual void DefaultTimer();

    UPROPERTY(ReplicatedUsing = OnRep_MatchState)
    FName MatchState;

    UPROPERTY()
    FName PreviousMatchState;

    FTimerHandle TimerHandle_DefaultTimer;
};
