#pragma once

// Spawns the player's craft; one per game instance.

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "VQInGamePawnFactorySingleton.generated.h"

class AVQVelquinTemplate;
class UWorld;

UCLASS()
class UVQInGamePawnFactorySingleton : public UObject
{
    GENERATED_BODY()

public:
    // A deferred spawn of a craft class, always spawned whatever it overlaps; the caller finishes it. Null for
    // a class that is not a craft.
    AVQVelquinTemplate* SpawnInGamePawn(UWorld* World, UClass* Class, const FVector& Location,
                                        const FRotator& Rotation) const;
};
