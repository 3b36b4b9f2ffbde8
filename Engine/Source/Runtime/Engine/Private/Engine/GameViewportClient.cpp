#include "Engine/GameViewportClient.h"

#include "Engine/Engine.h"

UGameViewportClient::UGameViewportClient() = default;

UGameViewportClient::UGameViewportClient(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

void UGameViewportClient::Init(FWorldContext& InWorldContext, UGameInstance* InGameInstance)
{
    WorldContext = &InWorldContext;
    GameInstance = InGameInstance;
    InWorldContext.GameViewport = this;
}

UWorld* UGameViewportClient::GetWorld() const
{
    return WorldContext != nullptr ? WorldContext->World() : nullptr;
}

void UGameViewportClient::GetViewportSize(FVector2D& OutViewportSize) const
{
    OutViewportSize = FVector2D(static_cast<float>(ViewportSize.X), static_cast<float>(ViewportSize.Y));
}

void UGameViewportClient::SetViewportSize(int32 SizeX, int32 SizeY)
{
    ViewportSize = FIntPoint(FMath::Max(SizeX, 1), FMath::Max(SizeY, 1));
}
