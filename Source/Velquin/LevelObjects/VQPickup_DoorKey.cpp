#include "LevelObjects/VQPickup_DoorKey.h"

#include "LevelObjects/VQDoorTemplate.h"

void AVQPickup_DoorKey::PickedUp_Implementation(AVQInGamePawnTemplate* pawn)
{
    if (!StartPickUp(pawn))
    {
        return;
    }
    // A copy: the doors' scripts run inside the loop and may change the list.
    const TArray<AVQDoorTemplate*> Doors = DoorsToOpen;
    for (AVQDoorTemplate* Door : Doors)
    {
        if (IsValid(Door))
        {
            Door->OpenDoor();
        }
    }
    Destroy();
}
