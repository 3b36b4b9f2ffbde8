#pragma once

// The platform where players get their pawns.

#include "CoreMinimal.h"
#include "LevelObjects/VQPlatformTemplate.h"
#include "VQPlayerSpawnPlatformTemplate.generated.h"

class AController;

UCLASS()
class AVQPlayerSpawnPlatformTemplate : public AVQPlatformTemplate
{
    GENERATED_BODY()

public:
    // Where a player's pawn is spawned: the platform's own location unless a script says otherwise.
    UFUNCTION(BlueprintNativeEvent, BlueprintCallable)
    FVector GetPlayerStartLocation();
    virtual FVector GetPlayerStartLocation_Implementation();

    // Raised after each pawn spawned for a player at this platform.
    UFUNCTION(BlueprintNativeEvent, BlueprintCallable)
    void PlayerSpawned(AController* controller);
    virtual void PlayerSpawned_Implementation(AController* controller);
};
