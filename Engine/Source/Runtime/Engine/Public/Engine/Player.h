#pragma once

// UPlayer: what a player controller plays for: a local player, or a network connection.

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Player.generated.h"

class APlayerController;

UCLASS(Transient)
class UPlayer : public UObject
{
    GENERATED_BODY()

public:
    UPlayer();
    explicit UPlayer(const FObjectInitializer& ObjectInitializer);

    // The controller this player plays through; set by the controller when it takes the player, cleared when
    // that controller is destroyed.
    UPROPERTY()
    APlayerController* PlayerController = nullptr;

    UPROPERTY()
    int32 CurrentNetSpeed = 0;

    // The controller while it lives (null once it is destroyed); with a world, only a controller of that world.
    APlayerController* GetPlayerController(const UWorld* InWorld) const;
};
