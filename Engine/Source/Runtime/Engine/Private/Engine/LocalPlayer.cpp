/*
 * Links a local player to its viewport, game instance and controller. The instance is found
 * through the outer chain, so the player must be created inside one for GetWorld to work.
 */
#include "Engine/LocalPlayer.h"

#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerController.h"

ULocalPlayer::ULocalPlayer() = default;

ULocalPlayer::ULocalPlayer(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

void ULocalPlayer::PlayerAdded(UGameViewportClient* InViewportClient, int32 InControllerId)
{
    ViewportClient = InViewportClient;
    ControllerId = InControllerId;
}

void ULocalPlayer::PlayerRemoved()
{
    ViewportClient = nullptr;
    // Only lets go of the controller; the actor itself is not destroyed here.
    PlayerController = nullptr;
}

UGameInstance* ULocalPlayer::GetGameInstance() const
{
    return GetTypedOuter<UGameInstance>();
}

UWorld* ULocalPlayer::GetWorld() const
{
    const UGameInstance* GameInstance = GetGameInstance();
    return GameInstance != nullptr ? GameInstance->GetWorld() : nullptr;
}

bool ULocalPlayer::SpawnPlayActor(const FString& URL, FString& OutError, UWorld* InWorld)
{
    check(InWorld != nullptr);
    // Refused before anything is changed, so a client keeps the controller it has.
    if (InWorld->IsNetMode(NM_Client))
    {
        OutError = TEXT("Wrong network mode");
        return false;
    }
    const FURL PlayerURL(nullptr, *URL, TRAVEL_Absolute);
    // Assigned whether or not spawning works: a null result replaces any earlier controller.
    PlayerController = InWorld->SpawnPlayActor(this, ROLE_SimulatedProxy, PlayerURL, FUniqueNetIdRepl(), OutError);
    return PlayerController != nullptr;
}
