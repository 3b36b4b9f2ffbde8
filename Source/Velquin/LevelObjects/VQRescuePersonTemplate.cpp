/*
 * Sets replication and ticking; Rescue has an effect only where an override supplies one.
 */
#include "LevelObjects/VQRescuePersonTemplate.h"

AVQRescuePersonTemplate::AVQRescuePersonTemplate()
{
    PrimaryActorTick.bCanEverTick = true;
    SetReplicates(true);
}

void AVQRescuePersonTemplate::Rescue_Implementation()
{
}
