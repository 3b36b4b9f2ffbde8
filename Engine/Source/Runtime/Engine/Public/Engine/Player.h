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

    // The controller this player plays through; set by the controller when it takes the player.
    APlayerController* PlayerController = nullptr;

    UPROPERTY()
    int32 CurrentNetSpeed = 0;

    APlayerController* GetPlayerController(const UWorld* InWorld) const;
};
