#pragma once

// AGameModeBase: the rules of the world being played. Exists only where the world has authority; made by
// travel for each new world, which calls InitGame with the map and the address's options, logs the players
// in, then StartPlay once the world begins play. It makes the game state, the players' controllers, player
// states and pawns, chooses where players start, and keeps the pause.

#include "CoreMinimal.h"
#include "Delegates/Delegate.h"
#include "GameFramework/Info.h"
#include "Internationalization/Text.h"
#include "Templates/SubclassOf.h"
#include "GameModeBase.generated.h"

class AController;
class AGameStateBase;
class APawn;
class APlayerController;
class APlayerState;
class ASpectatorPawn;
class UPlayer;

// Whether a pauser agrees to the game being unpaused.
DECLARE_DELEGATE_RetVal(bool, FCanUnpause);

// The identity a joining player gives (empty for local players).
struct FUniqueNetIdRepl
{
    FString Id;

    bool IsValid() const { return !Id.IsEmpty(); }
};

UCLASS(Config = Game, NotPlaceable)
class AGameModeBase : public AInfo
{
    GENERATED_BODY()

public:
    AGameModeBase();
    explicit AGameModeBase(const FObjectInitializer& ObjectInitializer);

    // ---- Classes ----

    UPROPERTY(EditAnywhere)
    TSubclassOf<AGameStateBase> GameStateClass;

    UPROPERTY(EditAnywhere)
    TSubclassOf<APlayerController> PlayerControllerClass;

    UPROPERTY(EditAnywhere)
    TSubclassOf<APlayerState> PlayerStateClass;

    // The pawn players get (when GetDefaultPawnClassForController names no other).
    UPROPERTY(EditAnywhere)
    TSubclassOf<APawn> DefaultPawnClass;

    // The pawn of players who watch.
    UPROPERTY(EditAnywhere)
    TSubclassOf<ASpectatorPawn> SpectatorClass;

    // The controller of a player watching a replay.
    UPROPERTY(EditAnywhere)
    TSubclassOf<APlayerController> ReplaySpectatorPlayerControllerClass;

    // Players wait without a pawn until restarted.
    UPROPERTY(EditAnywhere)
    uint8 bStartPlayersAsSpectators : 1;

    // The game may be paused in network games (standalone games always may).
    UPROPERTY(EditAnywhere)
    uint8 bPauseable : 1;

    // The name of a player who gives none ("Player<id>").
    UPROPERTY(EditAnywhere)
    FText DefaultPlayerName;

    UPROPERTY()
    AGameStateBase* GameState = nullptr;

    template <class T>
    T* GetGameState() const
    {
        return Cast<T>(GameState);
    }

    // The options of the address the world was loaded with ("?Key=Value?Flag").
    UPROPERTY()
    FString OptionsString;

    // ---- The match ----

    // MapName: the map's short name; Options: "?Key=Value..." of the travel address. Setting ErrorMessage
    // fails the travel.
    virtual void InitGame(const FString& MapName, const FString& Options, FString& ErrorMessage);
    // Makes the game state of GameStateClass (as the game mode is initialised).
    void PreInitializeComponents() override;
    // The game state learns the game mode's classes.
    virtual void InitGameState();
    // The world begins play.
    virtual void StartPlay();
    virtual bool HasMatchStarted() const;
    virtual bool HasMatchEnded() const;
    // Players that are not only watching.
    virtual int32 GetNumPlayers();
    virtual int32 GetNumSpectators();

    // ---- Login ----

    // A remote player asks to join; setting ErrorMessage refuses it.
    virtual void PreLogin(const FString& Options, const FString& Address, const FUniqueNetIdRepl& UniqueId,
                          FString& ErrorMessage);
    // Makes the controller of a joining player; null (and ErrorMessage) when it cannot join.
    virtual APlayerController* Login(UPlayer* NewPlayer, ENetRole InRemoteRole, const FString& Portal,
                                     const FString& Options, const FUniqueNetIdRepl& UniqueId,
                                     FString& ErrorMessage);
    // The controller has its player; the player starts (see HandleStartingNewPlayer).
    virtual void PostLogin(APlayerController* NewPlayer);
    // The controller leaves the game.
    virtual void Logout(AController* Exiting);
    // Spawns the controller of PlayerControllerClass (a local player's is marked local before it is
    // initialised).
    virtual APlayerController* SpawnPlayerController(ENetRole InRemoteRole, const FString& Options);
    // Start spot, spectating and name from the options; answers an error message (empty when fine).
    virtual FString InitNewPlayer(APlayerController* NewPlayerController, const FUniqueNetIdRepl& UniqueId,
                                  const FString& Options, const FString& Portal = TEXT(""));
    virtual void GenericPlayerInitialization(AController* C);
    virtual void ChangeName(AController* Controller, const FString& NewName, bool bNameChange);

    // A new player is ready: restarted unless players start as spectators.
    UFUNCTION(BlueprintNativeEvent)
    void HandleStartingNewPlayer(APlayerController* NewPlayer);
    virtual void HandleStartingNewPlayer_Implementation(APlayerController* NewPlayer);

    // The player may only watch.
    UFUNCTION(BlueprintNativeEvent)
    bool MustSpectate(APlayerController* NewPlayerController) const;
    virtual bool MustSpectate_Implementation(APlayerController* NewPlayerController) const;

    // ---- Restarting players ----

    UFUNCTION(BlueprintNativeEvent)
    bool PlayerCanRestart(APlayerController* Player);
    virtual bool PlayerCanRestart_Implementation(APlayerController* Player);

    // Gives the controller a pawn at its start spot (keeps the pawn it has) and makes it possess it.
    virtual void RestartPlayer(AController* NewPlayer);
    virtual void RestartPlayerAtPlayerStart(AController* NewPlayer, AActor* StartSpot);
    virtual void FailedToRestartPlayer(AController* NewPlayer);
    // Possesses the pawn and sets the control rotation (no roll).
    virtual void FinishRestartPlayer(AController* NewPlayer, const FRotator& StartRotation);
    // Gives the pawn the game's defaults after a restart.
    virtual void SetPlayerDefaults(APawn*) {}

    // The start spot of the player: the APlayerStart whose tag is IncomingName, else the controller's stored
    // StartSpot, else ChoosePlayerStart, else the world settings (at the origin).
    UFUNCTION(BlueprintNativeEvent)
    AActor* FindPlayerStart(AController* Player, const FString& IncomingName);
    virtual AActor* FindPlayerStart_Implementation(AController* Player, const FString& IncomingName);
    AActor* FindPlayerStart(AController* Player) { return FindPlayerStart(Player, FString()); }

    // The first APlayerStart of the world (the last-played-from one in play in the editor), or null.
    UFUNCTION(BlueprintNativeEvent)
    AActor* ChoosePlayerStart(AController* Player);
    virtual AActor* ChoosePlayerStart_Implementation(AController* Player);

    // The controller's stored StartSpot is used.
    UFUNCTION(BlueprintNativeEvent)
    bool ShouldSpawnAtStartSpot(AController* Player);
    virtual bool ShouldSpawnAtStartSpot_Implementation(AController* Player);

    // A new pawn at the start spot's place, turned by its yaw only.
    UFUNCTION(BlueprintNativeEvent)
    APawn* SpawnDefaultPawnFor(AController* NewPlayer, AActor* StartSpot);
    virtual APawn* SpawnDefaultPawnFor_Implementation(AController* NewPlayer, AActor* StartSpot);

    UFUNCTION(BlueprintNativeEvent)
    APawn* SpawnDefaultPawnAtTransform(AController* NewPlayer, const FTransform& SpawnTransform);
    virtual APawn* SpawnDefaultPawnAtTransform_Implementation(AController* NewPlayer,
                                                              const FTransform& SpawnTransform);

    // The start spot has been used for the player's new pawn (before it is possessed).
    UFUNCTION(BlueprintNativeEvent)
    void InitStartSpot(AActor* StartSpot, AController* NewPlayer);
    virtual void InitStartSpot_Implementation(AActor* StartSpot, AController* NewPlayer);

    UFUNCTION(BlueprintNativeEvent)
    UClass* GetDefaultPawnClassForController(AController* InController);
    virtual UClass* GetDefaultPawnClassForController_Implementation(AController* InController);

    // ---- Pause and cheats ----

    // Pauses the world for PC when pausing is allowed; the first pauser's player state holds the pause.
    virtual bool SetPause(APlayerController* PC, FCanUnpause CanUnpauseDelegate = FCanUnpause());
    // Drops the pausers that agree to unpause; the world runs again when none is left.
    virtual bool ClearPause();
    virtual bool IsPaused() const { return Pausers.Num() > 0; }
    virtual bool AllowPausing(APlayerController* PC = nullptr);
    // Cheats are allowed in standalone games.
    virtual bool AllowCheats(APlayerController* P);

private:
    TArray<FCanUnpause> Pausers;
    int32 NextPlayerId = 256;
};
