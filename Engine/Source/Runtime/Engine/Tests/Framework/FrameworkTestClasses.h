#pragma once

// Game modes, controllers, pawns and actors for the game framework's tests. They record the framework hooks
// they see, in order, in one shared log.

#include "CoreMinimal.h"
#include "Components/BoxComponent.h"
#include "GameFramework/CheatManager.h"
#include "GameFramework/GameMode.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PawnMovementComponent.h"
#include "GameFramework/PlayerController.h"

#include <string>
#include <vector>

#include "FrameworkTestClasses.generated.h"

namespace FrameworkTestLog
{
// "<Hook>" entries (or "<Who>:<Hook>") in the order they happened.
std::vector<std::string>& Entries();
void Record(const std::string& Entry);
void Clear();
}

// A game mode with a match that records the login, restart and match hooks. Its match is ready to start
// only while bReadyToStart is set (and players are there).
UCLASS()
class AFwRecordingGameMode : public AGameMode
{
    GENERATED_BODY()

public:
    AFwRecordingGameMode();

    bool bReadyToStart = true;

    void InitGame(const FString& MapName, const FString& Options, FString& ErrorMessage) override;
    APlayerController* Login(UPlayer* NewPlayer, ENetRole InRemoteRole, const FString& Portal,
                             const FString& Options, const FUniqueNetIdRepl& UniqueId,
                             FString& ErrorMessage) override;
    APlayerController* SpawnPlayerController(ENetRole InRemoteRole, const FString& Options) override;
    FString InitNewPlayer(APlayerController* NewPlayerController, const FUniqueNetIdRepl& UniqueId,
                          const FString& Options, const FString& Portal) override;
    void PostLogin(APlayerController* NewPlayer) override;
    void Logout(AController* Exiting) override;
    void HandleStartingNewPlayer_Implementation(APlayerController* NewPlayer) override;
    void StartPlay() override;
    void StartMatch() override;
    bool ReadyToStartMatch_Implementation() override;
    void RestartPlayer(AController* NewPlayer) override;
    AActor* ChoosePlayerStart_Implementation(AController* Player) override;
    UClass* GetDefaultPawnClassForController_Implementation(AController* InController) override;
    APawn* SpawnDefaultPawnFor_Implementation(AController* NewPlayer, AActor* StartSpot) override;
    void InitStartSpot_Implementation(AActor* StartSpot, AController* NewPlayer) override;

    UFUNCTION(Exec)
    void FwModeCommand(int32 Value);

    int32 ModeCommandValue = 0;

protected:
    void HandleMatchIsWaitingToStart() override;
    void HandleMatchHasStarted() override;
};

// A recording game mode whose match is not ready at the start of play.
UCLASS()
class AFwLateStartGameMode : public AFwRecordingGameMode
{
    GENERATED_BODY()

public:
    AFwLateStartGameMode();
};

// A late-start game mode whose tick does not poll the match: it starts only when StartMatch is called.
UCLASS()
class AFwManualMatchGameMode : public AFwLateStartGameMode
{
    GENERATED_BODY()

public:
    void Tick(float DeltaSeconds) override;
};

// A player controller that records its hooks and ticks, and has console commands.
UCLASS()
class AFwRecordingPlayerController : public APlayerController
{
    GENERATED_BODY()

public:
    AFwRecordingPlayerController();

    void PostInitializeComponents() override;
    void SetPlayer(UPlayer* InPlayer) override;
    void InitInputSystem() override;
    void SetupInputComponent() override;
    void Possess(APawn* PawnToPossess) override;
    void BeginPlay() override;
    void PlayerTick(float DeltaTime) override;
    void Tick(float DeltaSeconds) override;

    UFUNCTION(Exec)
    void FwSetValues(bool bFlag, int32 Number, float Amount, const FString& Text);

    // Binds "FwAlways" (runs while paused too) and "FwNormal" on the controller's input component.
    void BindTestActions();
    void OnAlwaysAction() { ++AlwaysActions; }
    void OnNormalAction() { ++NormalActions; }
    int32 AlwaysActions = 0;
    int32 NormalActions = 0;

    bool bExecFlag = false;
    int32 ExecNumber = 0;
    float ExecAmount = 0.0f;
    FString ExecText;
    int32 PlayerTicks = 0;
    int32 Ticks = 0;
};

// A pawn that records its framework hooks.
UCLASS()
class AFwRecordingPawn : public APawn
{
    GENERATED_BODY()

public:
    AFwRecordingPawn();

    void PossessedBy(AController* NewController) override;
    void UnPossessed() override;
    void Restart() override;
    void PawnClientRestart() override;
    void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent) override;
    void BeginPlay() override;
    void Tick(float DeltaSeconds) override;

    UFUNCTION(Exec)
    void FwPawnCommand(const FString& Word);

    // The cheat manager has a command of this name too.
    UFUNCTION(Exec)
    void FwShared(int32 Value);

    FString PawnCommandWord;
    int32 SharedValue = 0;
    // "FwNormal" presses that reached the pawn's input component.
    int32 NormalActions = 0;
    void OnNormalAction() { ++NormalActions; }

    UPROPERTY()
    USceneComponent* SceneRoot = nullptr;
};

// A pawn movement component that records its ticks.
UCLASS()
class UFwRecordingMovementComponent : public UPawnMovementComponent
{
    GENERATED_BODY()

public:
    UFwRecordingMovementComponent();

    void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;
};

// A recording pawn whose movement component records its ticks.
UCLASS()
class AFwMovingPawn : public AFwRecordingPawn
{
    GENERATED_BODY()

public:
    AFwMovingPawn();

    UPROPERTY()
    UFwRecordingMovementComponent* Movement = nullptr;
};

// A cheat manager with a command that the controller does not have.
UCLASS()
class UFwCheatManager : public UCheatManager
{
    GENERATED_BODY()

public:
    UFUNCTION(Exec)
    void FwCheat(float Amount);

    UFUNCTION(Exec)
    void FwShared(int32 Value);

    float CheatAmount = 0.0f;
    int32 SharedValue = 0;
};

// A controller that is not a player's (as an AI's).
UCLASS()
class AFwBotController : public AController
{
    GENERATED_BODY()
};

// A blocking box (the cursor's traces hit it).
UCLASS()
class AFwBlockingBox : public AActor
{
    GENERATED_BODY()

public:
    AFwBlockingBox();

    UPROPERTY()
    UBoxComponent* Box = nullptr;
};

// An actor that records its ticks; it ticks while paused when bTickEvenWhenPaused is set on it.
UCLASS()
class AFwTickingActor : public AActor
{
    GENERATED_BODY()

public:
    AFwTickingActor();

    void Tick(float DeltaSeconds) override;

    // Binds "FwNormal" on the actor's input component (made by EnableInput).
    void BindNormalAction();
    void OnNormalAction() { ++NormalActions; }

    int32 Ticks = 0;
    int32 NormalActions = 0;
};
