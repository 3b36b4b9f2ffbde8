/*
 * Turns the owner's input bindings into thrust, zoom, landing gear, pause, respawn and suicide
 * requests. Thrust is polled: the axes are bound to an empty handler, and PlayerTick reads their
 * values together once the engine has processed input. The rest act directly from their handlers.
 * Thrust and zoom share one gate on the player and match states, while the other actions make
 * their own checks.
 */
#include "MatchFlow/VQPlayerInputSubController.h"

#include "Components/InputComponent.h"
#include "Craft/VQInGamePawnMovementComponent.h"
#include "Craft/VQLandablePawnTemplate.h"
#include "Craft/VQVelquinTemplate.h"
#include "Engine/World.h"
#include "Foundation/VQNames.h"
#include "MatchFlow/VQGameState.h"
#include "MatchFlow/VQInGameMode.h"
#include "MatchFlow/VQPlayerCameraManager.h"
#include "MatchFlow/VQPlayerController.h"
#include "MatchFlow/VQPlayerState.h"

#include <cmath>

namespace
{
const FName LeftAxisName = FName(TEXT("Left"));
const FName RightAxisName = FName(TEXT("Right"));
const FName UpAxisName = FName(TEXT("Up"));
const FName DownAxisName = FName(TEXT("Down"));

// Not zero and a number.
bool IsInput(float Value)
{
    // The NaN test is needed because NaN != 0 is true.
    return !std::isnan(Value) && Value != 0.0f;
}
}

void UVQPlayerInputSubController::SetupInputComponent()
{
    UInputComponent* Input = PCOwner != nullptr ? PCOwner->InputComponent : nullptr;
    if (Input == nullptr)
    {
        return;
    }
    for (const FName& Axis : {LeftAxisName, RightAxisName, UpAxisName, DownAxisName})
    {
        // GetInputAxisValue finds a value only for an axis that has a binding and otherwise
        // returns 0, so these bindings must stay although the handler is empty.
        Input->BindAxis(Axis, this, &UVQPlayerInputSubController::ThrustAxisRecorded);
    }
    Input->BindAxis(FName(TEXT("CameraZoom")), this, &UVQPlayerInputSubController::CameraZoom);
    Input->BindAction(FName(TEXT("ToggleLandingGear")), IE_Pressed, this,
                      &UVQPlayerInputSubController::ToggleLandingGear);
    // The key that pauses also resumes.
    Input->BindAction(FName(TEXT("Pause")), IE_Pressed, this, &UVQPlayerInputSubController::TogglePause)
        .bExecuteWhenPaused = true;
    Input->BindAction(FName(TEXT("Respawn")), IE_Pressed, this, &UVQPlayerInputSubController::Respawn);
    Input->BindAction(FName(TEXT("Suicide")), IE_Pressed, this, &UVQPlayerInputSubController::Suicide);
}

void UVQPlayerInputSubController::ThrustAxisRecorded(float /*Value*/)
{
}

bool UVQPlayerInputSubController::ShouldProcessInput() const
{
    if (PCOwner == nullptr)
    {
        return false;
    }
    const AVQPlayerState* PlayerState = PCOwner->GetPlayerState<AVQPlayerState>();
    // Without the game's player state the name is none, which fails the test below, so input is
    // ignored until that state has arrived.
    const FName PlayerInGameState = PlayerState != nullptr ? PlayerState->GetInGamePlayerState() : NAME_None;
    if (PlayerInGameState != VQInGamePlayerState::Playing)
    {
        return false;
    }
    const UWorld* World = PCOwner->GetWorld();
    const AVQInGameMode* Mode = World != nullptr ? World->GetAuthGameMode<AVQInGameMode>() : nullptr;
    // The game mode exists only on the server or in a standalone game. A client therefore relies
    // on its player state alone, while the authority also requires the match to be in Playing.
    if (Mode == nullptr)
    {
        return true;
    }
    const AVQGameState* GameState = Mode->GetGameState<AVQGameState>();
    const FName MatchState = GameState != nullptr ? GameState->GetInGameState() : NAME_None;
    return MatchState == VQInGameState::Playing;
}

UVQInGamePawnMovementComponent* UVQPlayerInputSubController::GetInGamePawnMovementComponent() const
{
    AVQInGamePawnTemplate* Pawn = PCOwner != nullptr ? Cast<AVQInGamePawnTemplate>(PCOwner->GetPawn()) : nullptr;
    // Both casts can fail, for example for a spectator pawn, so callers have to test the result
    // for null.
    return Pawn != nullptr ? Cast<UVQInGamePawnMovementComponent>(Pawn->GetMovementComponent()) : nullptr;
}

void UVQPlayerInputSubController::PlayerTick(float DeltaSeconds)
{
    if (!ShouldProcessInput())
    {
        return;
    }
    UVQInGamePawnMovementComponent* Movement = GetInGamePawnMovementComponent();
    if (Movement == nullptr)
    {
        return;
    }
    const float Left = PCOwner->GetInputAxisValue(LeftAxisName);
    const float Right = PCOwner->GetInputAxisValue(RightAxisName);
    const float Up = PCOwner->GetInputAxisValue(UpAxisName);
    const float Down = PCOwner->GetInputAxisValue(DownAxisName);
    // One active axis is enough: with Up at 1 and the others at 0, all four values are passed on.
    // With none active, the movement component is not called in this tick.
    if (!IsInput(Left) && !IsInput(Right) && !IsInput(Up) && !IsInput(Down))
    {
        return;
    }
    // A pawn can have the right movement component and still not be of a movable class; such a
    // pawn gets no thrust.
    if (Cast<AVQMovablePawnTemplate>(PCOwner->GetPawn()) == nullptr)
    {
        return;
    }
    Movement->SetInputThisTick(Left, Right, Up, Down, DeltaSeconds);
}

void UVQPlayerInputSubController::CameraZoom(float Value)
{
    // An axis handler runs every frame, also at rest with 0, so the cheap test comes first.
    // ShouldProcessInput also proves that PCOwner is not null for the lines below.
    if (!IsInput(Value) || !ShouldProcessInput())
    {
        return;
    }
    if (AVQPlayerCameraManager* Camera = Cast<AVQPlayerCameraManager>(PCOwner->PlayerCameraManager))
    {
        // This is a native event, so the camera class in use decides the effect.
        Camera->PlayerRequestApplyCameraZoom(Value);
    }
}

void UVQPlayerInputSubController::ToggleLandingGear()
{
    UVQInGamePawnMovementComponent* Movement = GetInGamePawnMovementComponent();
    APawn* Pawn = PCOwner != nullptr ? PCOwner->GetPawn() : nullptr;
    if (Movement == nullptr || Pawn == nullptr)
    {
        return;
    }
    // The gate here is the ignored move input and not the player state, so the call to
    // SetIgnoreMoveInput on a win blocks the landing gear too.
    if (Cast<AVQLandablePawnTemplate>(Pawn) == nullptr || Movement->IsMoveInputIgnored())
    {
        return;
    }
    // The toggle is applied locally at once, so a client does not wait for the network; only
    // without authority is it sent to the server as well.
    Movement->ApplyToggleLandingGear();
    if (!Pawn->HasAuthority())
    {
        Movement->ServerReceiveInputToggleLandingGear();
    }
}

void UVQPlayerInputSubController::TogglePause()
{
    if (PCOwner != nullptr)
    {
        PCOwner->TogglePause();
    }
}

void UVQPlayerInputSubController::Respawn()
{
    // A missing pawn or one that is not a craft passes this test. The server then checks the
    // player state itself before it spawns anything.
    if (PCOwner != nullptr && Cast<AVQVelquinTemplate>(PCOwner->GetPawn()) == nullptr)
    {
        PCOwner->Server_ReceiveClientWantsToSpawn();
    }
}

void UVQPlayerInputSubController::Suicide()
{
    // The reverse of the respawn test: a craft is needed, so for one pawn only one of the two keys
    // sends a request.
    if (PCOwner != nullptr && Cast<AVQVelquinTemplate>(PCOwner->GetPawn()) != nullptr)
    {
        PCOwner->Server_ReceiveClientWantsToSuicide();
    }
}
