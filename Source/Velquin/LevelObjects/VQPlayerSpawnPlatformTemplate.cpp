/*
 * Default answers for spawning: the actor's own location, and no reaction afterwards.
 */
#include "LevelObjects/VQPlayerSpawnPlatformTemplate.h"

FVector AVQPlayerSpawnPlatformTemplate::GetPlayerStartLocation_Implementation()
{
    return GetActorLocation();
}

void AVQPlayerSpawnPlatformTemplate::PlayerSpawned_Implementation(AController* /*controller*/)
{
}
