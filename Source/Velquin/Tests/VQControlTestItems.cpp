/*
 * Wires the test classes together through default class properties: the game modes name the
 * controller to spawn, and the request-noting controller names its camera. That controller also
 * counts the spawn and suicide requests that reach it.
 */
#include "VQControlTestItems.h"

#include "MatchFlow/VQPlayerState.h"

AVQControlTestCargoGameMode::AVQControlTestCargoGameMode()
{
    PlayerControllerClass = AVQMatchTestController::StaticClass();
}

AVQControlTestGameMode::AVQControlTestGameMode()
{
    PlayerControllerClass = AVQControlTestController::StaticClass();
}

AVQControlTestMenuGameMode::AVQControlTestMenuGameMode()
{
    PlayerControllerClass = AVQControlTestController::StaticClass();
    PlayerStateClass = AVQPlayerState::StaticClass();
}

AVQControlTestController::AVQControlTestController()
{
    PlayerCameraManagerClass = AVQControlTestCamera::StaticClass();
}

void AVQControlTestController::Server_ReceiveClientWantsToSpawn_Implementation()
{
    // Counted before the switch is read, so a request shows up even when it is not acted on.
    ++SpawnRequests;
    if (bActOnRequests)
    {
        Super::Server_ReceiveClientWantsToSpawn_Implementation();
    }
}

void AVQControlTestController::Server_ReceiveClientWantsToSuicide_Implementation()
{
    ++SuicideRequests;
    if (bActOnRequests)
    {
        Super::Server_ReceiveClientWantsToSuicide_Implementation();
    }
}
