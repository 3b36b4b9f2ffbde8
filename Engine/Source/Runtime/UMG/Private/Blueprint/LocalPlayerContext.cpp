/*
 * Ties a widget to a local player and a world and checks both again at each call, so that a
 * context whose player or world has gone simply stops being valid.
 */
#include "Blueprint/LocalPlayerContext.h"

#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"

FLocalPlayerContext::FLocalPlayerContext(const ULocalPlayer* InLocalPlayer, UWorld* InWorld)
    : LocalPlayer(const_cast<ULocalPlayer*>(InLocalPlayer))
    , World(InWorld)
    , bWorldGiven(InWorld != nullptr)
{
}

// A controller without a local player leaves the context without one, so IsValid() returns false.
FLocalPlayerContext::FLocalPlayerContext(const APlayerController* InPlayerController)
{
    if (InPlayerController != nullptr)
    {
        LocalPlayer = InPlayerController->GetLocalPlayer();
        if (LocalPlayer.IsValid())
        {
            World = InPlayerController->GetWorld();
            bWorldGiven = true;
        }
    }
}

bool FLocalPlayerContext::IsValid() const
{
    return GetLocalPlayer() != nullptr && GetWorld() != nullptr && GetPlayerController() != nullptr;
}

ULocalPlayer* FLocalPlayerContext::GetLocalPlayer() const
{
    return LocalPlayer.Get();
}

// A world given at construction is final: once it is gone the result is null, not the player's
// current world. Without one, the player's world is read at each call.
UWorld* FLocalPlayerContext::GetWorld() const
{
    if (bWorldGiven)
    {
        return World.Get();
    }
    const ULocalPlayer* Player = LocalPlayer.Get();
    return Player != nullptr ? Player->GetWorld() : nullptr;
}

APlayerController* FLocalPlayerContext::GetPlayerController() const
{
    const ULocalPlayer* Player = LocalPlayer.Get();
    APlayerController* Controller = Player != nullptr ? Player->PlayerController : nullptr;
    return ::IsValid(Controller) ? Controller : nullptr;
}
