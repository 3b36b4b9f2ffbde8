#pragma once

// Test classes of the player's control: a cargo craft and a map exit whose values the test sets, a movement
// component that shows its held input, the collect-cargo game mode with the logging controller, and an in-game
// mode whose controller notes the requests that its input sends to the server.

#include "CoreMinimal.h"
#include "Craft/VQCargoTransportingPawnTemplate.h"
#include "Craft/VQInGamePawnMovementComponent.h"
#include "LevelObjects/VQMapExitTemplate.h"
#include "MatchFlow/VQGameMode_Menu.h"
#include "MatchFlow/VQInGameMode_CollectCargo.h"
#include "MatchFlow/VQPlayerCameraManager.h"
#include "VQMatchTestItems.h"
#include "VQControlTestItems.generated.h"

// A cargo-carrying pawn whose hold the test fills.
UCLASS()
class AVQControlTestCargoPawn : public AVQCargoTransportingPawnTemplate
{
    GENERATED_BODY()

public:
    void SetUsedCargoSpace(float Value) { UsedCargoSpace = Value; }
};

// A map exit whose cargo requirement the test sets.
UCLASS()
class AVQControlTestMapExit : public AVQMapExitTemplate
{
    GENERATED_BODY()

public:
    void SetCargoNeededForActivation(int32 Value) { CargoNeededForActivation = Value; }
};

// A movement component that shows the input it holds for its next tick.
UCLASS()
class UVQControlTestMovementComponent : public UVQInGamePawnMovementComponent
{
    GENERATED_BODY()

public:
    // "<left> <right> <up> <down> <duration>".
    FString DescribeInputThisTick() const
    {
        return FString::Printf(TEXT("%g %g %g %g %g"), LeftThisTick, RightThisTick, UpThisTick, DownThisTick,
                               TickDurationInSecondsThisTick);
    }
};

// The collect-cargo game mode whose players get the logging controller.
UCLASS()
class AVQControlTestCargoGameMode : public AVQInGameMode_CollectCargo
{
    GENERATED_BODY()

public:
    AVQControlTestCargoGameMode();
};

// The game's base camera, noting the zoom values it is asked to apply.
UCLASS()
class AVQControlTestCamera : public AVQPlayerCameraManager
{
    GENERATED_BODY()

public:
    void PlayerRequestApplyCameraZoom_Implementation(float value) override { Zooms.Add(value); }

    TArray<float> Zooms;
};

// A logging controller with the noting camera that counts the spawn and suicide requests; it acts on them
// unless told not to.
UCLASS()
class AVQControlTestController : public AVQMatchTestController
{
    GENERATED_BODY()

public:
    AVQControlTestController();

    void Server_ReceiveClientWantsToSpawn_Implementation() override;
    void Server_ReceiveClientWantsToSuicide_Implementation() override;

    bool bActOnRequests = true;
    int32 SpawnRequests = 0;
    int32 SuicideRequests = 0;
};

// The logging in-game mode with the request-noting controller.
UCLASS()
class AVQControlTestGameMode : public AVQMatchTestGameMode
{
    GENERATED_BODY()

public:
    AVQControlTestGameMode();
};

// The menu game mode with the request-noting controller and the game's player state: a world whose authority
// game mode is not the in-game mode.
UCLASS()
class AVQControlTestMenuGameMode : public AVQGameMode_Menu
{
    GENERATED_BODY()

public:
    AVQControlTestMenuGameMode();
};
