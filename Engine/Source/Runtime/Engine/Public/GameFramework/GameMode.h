#pragma once

// AGameMode: a game mode with a match. The match waits to start, is in progress, waits after its end and
// leaves the map; the tick starts the match once ReadyToStartMatch says so and ends it once ReadyToEndMatch
// does. Starting the match restarts the players and tells the world's actors.

#include "CoreMinimal.h"
#include "GameFramework/GameModeBase.h"
#include "GameMode.generated.h"

// The states of a match.
namespace MatchState
{
// The map is loading: actors do not tick yet.
extern const FName EnteringMap;
// Actors tick; players are not restarted yet.
extern const FName WaitingToStart;
extern const FName InProgress;
// The match has ended; actors still tick.
extern const FName WaitingPostMatch;
// Travel to another map has begun.
extern const FName LeavingMap;
// The match failed to start.
extern const FName Aborted;
}

UCLASS(Config = Game, NotPlaceable)
class AGameMode : public AGameModeBase
{
    GENERATED_BODY()

public:
    AGameMode();
    explicit AGameMode(const FObjectInitializer& ObjectInitializer);

    FName GetMatchState() const { return MatchState; }
    bool IsMatchInProgress() const;
    bool HasMatchStarted() const override;
    bool HasMatchEnded() const override;

    // The match waits for StartMatch even when players are there.
    UPROPERTY(EditAnywhere)
    uint8 bDelayedStart : 1;

    // Seconds a player waits before being restarted (kept for the game's use).
    UPROPERTY(EditAnywhere)
    float MinRespawnDelay = 1.0f;

    UPROPERTY()
    int32 NumPlayers = 0;

    UPROPERTY()
    int32 NumBots = 0;

    UPROPERTY()
    int32 NumSpectators = 0;

    UPROPERTY()
    int32 NumTravellingPlayers = 0;

    // Players present and no delayed start.
    UFUNCTION(BlueprintNativeEvent)
    bool ReadyToStartMatch();
    virtual bool ReadyToStartMatch_Implementation();

    UFUNCTION(BlueprintNativeEvent)
    bool ReadyToEndMatch();
    virtual bool ReadyToEndMatch_Implementation();

    virtual void StartMatch();
    virtual void EndMatch();
    virtual void StartToLeaveMap();
    virtual void AbortMatch();

    void StartPlay() override;
    void PostLogin(APlayerController* NewPlayer) override;
    void Logout(AController* Exiting) override;
    int32 GetNumPlayers() override;
    int32 GetNumSpectators() override;
    void HandleStartingNewPlayer_Implementation(APlayerController* NewPlayer) override;
    bool PlayerCanRestart_Implementation(APlayerController* Player) override;
    // The match polling.
    void Tick(float DeltaSeconds) override;

protected:
    virtual void SetMatchState(FName NewState);
    // Runs the handler of the state just entered.
    virtual void OnMatchStateSet();
    virtual void HandleMatchIsWaitingToStart();
    virtual void HandleMatchHasStarted();
    virtual void HandleMatchHasEnded() {}
    virtual void HandleLeavingMap() {}
    virtual void HandleMatchAborted() {}

    UPROPERTY()
    FName MatchState;
};
