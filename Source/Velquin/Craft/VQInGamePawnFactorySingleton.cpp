/*
 * Checks the class and starts a deferred spawn of a craft, giving null for a null world or class
 * as well.
 */
#include "Craft/VQInGamePawnFactorySingleton.h"

#include "Craft/VQVelquinTemplate.h"
#include "Engine/World.h"

AVQVelquinTemplate* UVQInGamePawnFactorySingleton::SpawnInGamePawn(UWorld* World, UClass* Class,
                                                                   const FVector& Location,
                                                                   const FRotator& Rotation) const
{
    if (World == nullptr || Class == nullptr || !Class->IsChildOf(AVQVelquinTemplate::StaticClass()))
    {
        return nullptr;
    }
    // Construction and BeginPlay wait until the caller runs FinishSpawning, which leaves room to
    // set properties first.
    return World->SpawnActorDeferred<AVQVelquinTemplate>(Class, FTransform(Rotation, Location), nullptr, nullptr,
                                                         ESpawnActorCollisionHandlingMethod::AlwaysSpawn);
}
