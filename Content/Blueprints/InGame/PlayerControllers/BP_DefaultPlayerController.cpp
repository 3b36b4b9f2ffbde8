/*
 * Chooses the following camera by setting the class from which the engine spawns the camera
 * manager.
 */
#include "Blueprints/InGame/PlayerControllers/BP_DefaultPlayerController.h"

#include "MatchFlow/VQPlayerCameraManagerFollowVelquin.h"

ABP_DefaultPlayerController_C::ABP_DefaultPlayerController_C()
{
    PlayerCameraManagerClass = AVQPlayerCameraManagerFollowVelquin::StaticClass();
}
