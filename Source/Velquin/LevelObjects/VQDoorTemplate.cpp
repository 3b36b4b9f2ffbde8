/*
 * Passes each multicast on to its script event on the machine where it runs; the state flags are
 * left to the script.
 */
#include "LevelObjects/VQDoorTemplate.h"

void AVQDoorTemplate::OpenDoor_Implementation()
{
    OnOpenDoor();
}

void AVQDoorTemplate::CloseDoor_Implementation()
{
    OnCloseDoor();
}

void AVQDoorTemplate::OnOpenDoor_Implementation()
{
}

void AVQDoorTemplate::OnCloseDoor_Implementation()
{
}
