#pragma once

// The replicated record of the match: the match state, the clock, the pause flag and the teams. Every copy
// keeps a "No team" state of its own; the list of teams is filled on clients only.

#include "CoreMinimal.h"
#include "GameFramework/GameState.h"
#include "VQGameState.generated.h"

class AVQTeamState;

UCLASS()
class AVQGameState : public AGameState
{
    GENERATED_BODY()

public:
    void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;
    // Takes the time limit from the map goals; on a client, enters the team states already present.
    void BeginPlay() override;
    // Spawns this copy's "No team" state.
    void PostInitializeComponents() override;

    // Enters a team state at its number (numbers below 0 are ignored) and recolours that team's pawns.
    void AddTeamState(AVQTeamState* TeamState);

    UFUNCTION(BlueprintCallable, BlueprintPure)
    FName GetInGameState() const { return CurrentInGameState; }

    UFUNCTION(BlueprintCallable, BlueprintPure)
    bool GetIsPaused() const { return IsPaused; }

    UFUNCTION(BlueprintCallable, BlueprintPure)
    float GetRemainingGameTimeSeconds() const { return RemainingGameTimeSeconds; }

    // The setters only store: no state hooks run.
    UFUNCTION(BlueprintCallable)
    void SetInGameState(FName newState) { CurrentInGameState = newState; }

    UFUNCTION(BlueprintCallable)
    void SetIsPaused(bool value) { IsPaused = value; }

    UFUNCTION(BlueprintCallable)
    void SetRemainingGameTimeSeconds(float value) { RemainingGameTimeSeconds = value; }

    AVQTeamState* GetNoTeamState() const { return NoTeamState; }
    const TArray<AVQTeamState*>& GetTeamStates() const { return TeamStates; }

protected:
    // This copy's own "No team" state; never sent.
    UPROPERTY()
    AVQTeamState* NoTeamState = nullptr;

    // Indexed by team number; filled on clients only.
    UPROPERTY()
    TArray<AVQTeamState*> TeamStates;

    UPROPERTY(Replicated)
    float RemainingGameTimeSeconds = 60.0f;

    UPROPERTY(Replicated)
    bool IsPaused = false;

    UPROPERTY(Replicated)
    FName CurrentInGameState;
};
