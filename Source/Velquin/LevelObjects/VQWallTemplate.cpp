/*
 * Turns ticking off and replication on, the defaults that derived walls start from.
 */
#include "LevelObjects/VQWallTemplate.h"

AVQWallTemplate::AVQWallTemplate()
{
    PrimaryActorTick.bCanEverTick = false;
    SetReplicates(true);
}

void AVQWallTemplate::PostInitializeComponents()
{
    Super::PostInitializeComponents();
}
