#include "Engine/Player.h"

UPlayer::UPlayer() = default;

UPlayer::UPlayer(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

APlayerController* UPlayer::GetPlayerController(const UWorld*) const
{
    return PlayerController;
}
