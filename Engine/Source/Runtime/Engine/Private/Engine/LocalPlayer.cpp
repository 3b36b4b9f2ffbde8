#include "Engine/LocalPlayer.h"

#include "Engine/GameInstance.h"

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
