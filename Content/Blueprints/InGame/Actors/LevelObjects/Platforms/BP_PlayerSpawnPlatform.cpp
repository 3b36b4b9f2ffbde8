/*
 * Gives the spawn pad its slab and works out the craft's start point above it.
 */
#include "Blueprints/InGame/Actors/LevelObjects/Platforms/BP_PlayerSpawnPlatform.h"

#include "Blueprints/InGame/Actors/LevelObjects/Platforms/PlatformContent.h"

ABP_PlayerSpawnPlatform_C::ABP_PlayerSpawnPlatform_C()
{
    Body = VQPlatformContent::AddSlab(*this);
}

FVector ABP_PlayerSpawnPlatform_C::GetPlayerStartLocation_Implementation()
{
    // With the default height this is 25 + 60 = 85 above the actor's location.
    return GetActorLocation() + FVector(0.0f, 0.0f, VQPlatformContent::SlabHalfHeight + SpawnHeightAboveTop);
}
