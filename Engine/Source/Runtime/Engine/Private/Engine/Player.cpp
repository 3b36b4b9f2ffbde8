/*
 * Hands out a player's controller only if it is valid and in the requested world; a null world
 * skips the world test.
 */
#include "Engine/Player.h"

#include "GameFramework/PlayerController.h"

UPlayer::UPlayer() = default;

UPlayer::UPlayer(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

APlayerController* UPlayer::GetPlayerController(const UWorld* InWorld) const
{
    if (!IsValid(PlayerController) || (InWorld != nullptr && PlayerController->GetWorld() != InWorld))
    {
        return nullptr;
    }
    return PlayerController;
}
