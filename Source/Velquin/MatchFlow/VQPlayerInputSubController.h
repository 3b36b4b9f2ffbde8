#pragma once

// Turns the player's input into play: binds the game's named actions and axes on the controller's input
// component, hands the four thrust axes to the possessed craft's movement component once per player tick, and
// forwards the actions (landing gear, pause, spawn and suicide requests, camera zoom).

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "VQPlayerInputSubController.generated.h"

class AVQPlayerController;
class UVQInGamePawnMovementComponent;

UCLASS()
class UVQPlayerInputSubController : public UObject
{
    GENERATED_BODY()

public:
    // Binds the inputs on the owner's input component (made by the engine's set-up).
    void SetupInputComponent();

    // Writes this frame's thrust into the craft's movement component when input is processed and an axis is
    // not zero.
    void PlayerTick(float DeltaSeconds);

    // The player "Playing" and, where this machine runs the in-game mode, the match "Playing" too.
    bool ShouldProcessInput() const;

    // The movement component of the possessed in-game pawn; null without one.
    UVQInGamePawnMovementComponent* GetInGamePawnMovementComponent() const;

    // Hands a non-zero zoom value to the game's camera manager while input is processed.
    void CameraZoom(float Value);
    void ToggleLandingGear();
    void TogglePause();
    void Respawn();
    void Suicide();

    // The thrust axes are only read back by name; their handler does nothing.
    void ThrustAxisRecorded(float Value);

    UPROPERTY()
    AVQPlayerController* PCOwner = nullptr;
};
