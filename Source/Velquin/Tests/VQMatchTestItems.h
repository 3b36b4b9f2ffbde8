#pragma once

// Test classes of the match flow: crafts under the content paths the game loads them from, a spawn platform
// with a scripted start location, a game mode and a controller that log their state hooks, and a hub listener
// that notes what the game state held at each event.

#include "CoreMinimal.h"
#include "Craft/VQVelquinTemplate.h"
#include "LevelObjects/VQPlayerSpawnPlatformTemplate.h"
#include "MatchFlow/VQInGameMode.h"
#include "MatchFlow/VQPlayerController.h"
#include "UObject/Object.h"
#include "VQMatchTestItems.generated.h"

class UDamageType;
class USphereComponent;

// A craft with a simulated sphere body that notes the damage it takes.
UCLASS()
class AVQMatchTestCraft : public AVQVelquinTemplate
{
    GENERATED_BODY()

public:
    AVQMatchTestCraft();

    float TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator,
                     AActor* DamageCauser) override;

    USphereComponent* GetBody() const { return Body; }

    void OnTeamChanged() override;
    int32 TeamChanges = 0;

    // "<amount> <damage type class> <instigator> <causer>" per damage taken.
    TArray<FString> DamageLog;

protected:
    UPROPERTY()
    USphereComponent* Body = nullptr;
};

// The default craft.
UCLASS(meta = (ContentPackage = "/Game/Blueprints/InGame/Actors/Entities/Player/BP_UFOVelquin"))
class ABP_UFOVelquin_C : public AVQMatchTestCraft
{
    GENERATED_BODY()
};

// A second craft to switch to.
UCLASS(meta = (ContentPackage = "/Game/Blueprints/InGame/Actors/Entities/Player/BP_Fast"))
class ABP_Fast_C : public AVQMatchTestCraft
{
    GENERATED_BODY()
};

// A pawn in the craft folder that is not a craft.
UCLASS(meta = (ContentPackage = "/Game/Blueprints/InGame/Actors/Entities/Player/BP_Balloon"))
class ABP_Balloon_C : public APawn
{
    GENERATED_BODY()
};

// A spawn platform whose script moves the start location and counts the spawns.
UCLASS()
class AVQMatchTestSpawnPlatform : public AVQPlayerSpawnPlatformTemplate
{
    GENERATED_BODY()

public:
    AVQMatchTestSpawnPlatform();

    FVector GetPlayerStartLocation_Implementation() override { return ScriptedStartLocation; }
    void PlayerSpawned_Implementation(AController* controller) override;

    FVector ScriptedStartLocation = FVector(100.0f, 0.0f, 250.0f);
    // The name of the class of the controller's pawn at each spawn.
    TArray<FString> Spawned;
};

// An in-game mode that logs its state hooks ("end A B", "begin B A", with what the game state held) and can
// make a request from inside a hook. Its players get the logging controller.
UCLASS()
class AVQMatchTestGameMode : public AVQInGameMode
{
    GENERATED_BODY()

public:
    AVQMatchTestGameMode();

    void ApplyPendingState() { MoveToPendingInGameState(); }

    TArray<FString> HookLog;
    FName RequestInEndHook;
    FName RequestInBeginHook;

protected:
    void EndCurrentInGameState_Implementation(FName currentState, FName nextState) override;
    void BeginNewInGameState_Implementation(FName newState, FName prevState) override;
};

// The logging mode with the engine's game state in place of the game's.
UCLASS()
class AVQMatchTestPlainStateGameMode : public AVQMatchTestGameMode
{
    GENERATED_BODY()

public:
    AVQMatchTestPlainStateGameMode();
};

// An in-game controller that logs its player-state hooks the same way.
UCLASS()
class AVQMatchTestController : public AVQPlayerController
{
    GENERATED_BODY()

public:
    TArray<FString> HookLog;

    // Every Server_ReceivePlayerState that ran on this copy, with its argument.
    TArray<FString> ReceivedPlayerStates;

    void Server_ReceivePlayerState_Implementation(const FString& playerName) override;

protected:
    void EndCurrentInGamePlayerState_Implementation(FName currentState, FName nextState) override;
    void BeginNewInGamePlayerState_Implementation(FName newState, FName prevState) override;
};

// Notes every hub event with the game state's value at that moment.
UCLASS()
class UVQMatchTestHubListener : public UObject
{
    GENERATED_BODY()

public:
    UFUNCTION()
    void HeardChanging(FName CurrentState, FName NextState);

    UFUNCTION()
    void HeardChanged(FName PreviousState, FName CurrentState);

    UFUNCTION()
    void HeardVelquinSpawned(AVQVelquinTemplate* Velquin);

    UPROPERTY()
    UWorld* WatchedWorld = nullptr;

    TArray<FString> Heard;
};
