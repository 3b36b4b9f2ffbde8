#pragma once

// FLocalPlayerContext: the local player a widget works for, and the world it plays in. Held weakly: a context
// whose player or world has gone is no longer valid.

#include "CoreMinimal.h"
#include "UObject/WeakObjectPtrTemplates.h"

class APlayerController;
class ULocalPlayer;
class UWorld;

class FLocalPlayerContext
{
public:
    FLocalPlayerContext() = default;
    // InWorld null: the local player's own world.
    explicit FLocalPlayerContext(const ULocalPlayer* InLocalPlayer, UWorld* InWorld = nullptr);
    // The controller's local player and world; empty for a null controller or one without a local player.
    explicit FLocalPlayerContext(const APlayerController* InPlayerController);

    // The local player, its world and its player controller are all there.
    bool IsValid() const;
    ULocalPlayer* GetLocalPlayer() const;
    UWorld* GetWorld() const;
    // The local player's controller, or null.
    APlayerController* GetPlayerController() const;

private:
    TWeakObjectPtr<ULocalPlayer> LocalPlayer;
    TWeakObjectPtr<UWorld> World;
    // A world given at construction is kept (the context ends with it); otherwise the player's current world.
    bool bWorldGiven = false;
};
