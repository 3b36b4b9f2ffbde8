#pragma once

// Engine, game instance, player and game mode subclasses that record what the engine loop and travel do to
// them, for the engine-loop and travel tests.

#include "CoreMinimal.h"
#include "Engine/GameEngine.h"
#include "Engine/GameInstance.h"
#include "Engine/GameViewportClient.h"
#include "Engine/LocalPlayer.h"
#include "GameFramework/GameModeBase.h"
#include "Delegates/DelegateHandle.h"
#include "EngineLoopTestClasses.generated.h"

// What happened, in order, across the recording classes.
struct FEngineLoopTestLog
{
    static TArray<FString>& Events();
};

UCLASS()
class UEngineLoopTestEngine : public UGameEngine
{
    GENERATED_BODY()

public:
    UEngineLoopTestEngine(const FObjectInitializer& ObjectInitializer);
};

UCLASS()
class UEngineLoopTestLocalPlayer : public ULocalPlayer
{
    GENERATED_BODY()

public:
    UEngineLoopTestLocalPlayer(const FObjectInitializer& ObjectInitializer);
};

UCLASS()
class UEngineLoopTestViewportClient : public UGameViewportClient
{
    GENERATED_BODY()

public:
    UEngineLoopTestViewportClient(const FObjectInitializer& ObjectInitializer);
};

// Records its life cycle; on the core ticker it travels to PendingTravelURL when one is set (as the game's
// state machine does).
UCLASS()
class UEngineLoopTestGameInstance : public UGameInstance
{
    GENERATED_BODY()

public:
    UEngineLoopTestGameInstance(const FObjectInitializer& ObjectInitializer);

    void Init() override;
    void Shutdown() override;
    void StartGameInstance() override;

    bool TickTravel(float DeltaSeconds);

    FString PendingTravelURL;
    // Frames of the engine in which the core ticker asked for the travel.
    uint64 TravelRequestFrame = 0;

private:
    FDelegateHandle TickHandle;
};

// Records InitGame's arguments; refuses the map when the options hold "Refuse".
UCLASS()
class AEngineLoopTestGameModeA : public AGameModeBase
{
    GENERATED_BODY()

public:
    AEngineLoopTestGameModeA(const FObjectInitializer& ObjectInitializer);

    void InitGame(const FString& MapName, const FString& Options, FString& ErrorMessage) override;
    void StartPlay() override;

    FString InitMapName;
    FString InitOptions;
    int32 StartPlayCalls = 0;
};

UCLASS()
class AEngineLoopTestGameModeB : public AEngineLoopTestGameModeA
{
    GENERATED_BODY()

public:
    AEngineLoopTestGameModeB(const FObjectInitializer& ObjectInitializer);
};

UCLASS()
class AEngineLoopTestGameModeC : public AEngineLoopTestGameModeA
{
    GENERATED_BODY()

public:
    AEngineLoopTestGameModeC(const FObjectInitializer& ObjectInitializer);
};
