#pragma once

// The in-game game mode: the game mode of every played map. It owns the match's event hub, logs players in,
// hands out a spectator pawn and then, on request, the player's craft at the spawn platform, runs the match
// clock, makes every player lose when time is up, freezes the crafts during a pause and records the local
// winners when the match ends.

#include "CoreMinimal.h"
#include "MatchFlow/VQInGameMode_DynamicLevelAware.h"
#include "Templates/SubclassOf.h"
#include "VQInGameMode.generated.h"

class AVQPlayerController;
class UVQInGameEvents;

UCLASS(Config = Game)
class AVQInGameMode : public AVQInGameMode_DynamicLevelAware
{
    GENERATED_BODY()

    friend class UVQBlueprintCommonHelper;

public:
    AVQInGameMode();

    // The apply step, then the clock while "Playing"; at zero every in-game player loses.
    void Tick(float DeltaSeconds) override;

    bool PlayerCanRestart_Implementation(APlayerController* Player) override;
    // The first spawn platform, else the engine's choice.
    AActor* ChoosePlayerStart_Implementation(AController* Player) override;
    APawn* SpawnDefaultPawnFor_Implementation(AController* NewPlayer, AActor* StartSpot) override;
    // Tells a spawn platform that a pawn was spawned on it.
    void InitStartSpot_Implementation(AActor* StartSpot, AController* NewPlayer) override;

    // After the engine's: makes the event hub of InGameEventsClass in the game mode's outer (none when the
    // class is not an event hub class).
    void InitGame(const FString& MapName, const FString& Options, FString& ErrorMessage) override;
    // The engine's pause, only while the match is "Warmup" or "Playing".
    bool SetPause(APlayerController* PC, FCanUnpause CanUnpauseDelegate = FCanUnpause()) override;
    // Asks a remote player for its player state, then the engine's login.
    void PostLogin(APlayerController* NewPlayer) override;

    // The spawn routine: a spectator pawn (and "WaitingToSpawn") for a player who is not waiting, else the
    // player's craft (and "Playing").
    virtual APawn* SpawnDefaultPawnFor(AController* NewPlayer, const FVector& Location, const FRotator& Rotation);

    // The winner's score for the high-score record; 0 in this mode.
    virtual int32 GetPlayerTotalScore(AVQPlayerController* PlayerController);

    UFUNCTION(BlueprintCallable, BlueprintPure)
    UVQInGameEvents* GetInGameEvents() const { return InGameEvents; }

    // The class of the match's event hub.
    UPROPERTY(EditDefaultsOnly)
    TSubclassOf<UObject> InGameEventsClass;

protected:
    // After the base's: a match going from "Playing" to "Ended" hides every pop-up message still shown.
    void EndCurrentInGameState_Implementation(FName currentState, FName nextState) override;
    void BeginNewInGameState_Implementation(FName newState, FName prevState) override;

    // The match's event hub; null before InitGame.
    UPROPERTY()
    UVQInGameEvents* InGameEvents = nullptr;

private:
    void RunOutOfTime();
    void SetCraftsFrozen(bool bFrozen);
    void HideShownPopupMessages();
    void RecordLocalWinners();
};
