#pragma once

// UGameViewportClient: the game's view of its world context. Headless: it keeps the viewport size that a
// window would have, settable by tests and user settings.

#include "CoreMinimal.h"
#include "Math/IntPoint.h"
#include "Math/Vector2D.h"
#include "UObject/Object.h"
#include "GameViewportClient.generated.h"

class UGameInstance;
struct FWorldContext;

UCLASS(Transient)
class UGameViewportClient : public UObject
{
    GENERATED_BODY()

public:
    UGameViewportClient();
    explicit UGameViewportClient(const FObjectInitializer& ObjectInitializer);

    // The size a viewport starts with.
    static constexpr int32 DefaultSizeX = 1280;
    static constexpr int32 DefaultSizeY = 720;

    virtual void Init(FWorldContext& InWorldContext, UGameInstance* InGameInstance);

    UWorld* GetWorld() const override;
    UGameInstance* GetGameInstance() const { return GameInstance; }

    void GetViewportSize(FVector2D& OutViewportSize) const;
    FIntPoint GetViewportSizeXY() const { return ViewportSize; }
    // Sizes below one pixel are raised to one.
    void SetViewportSize(int32 SizeX, int32 SizeY);

private:
    UPROPERTY()
    UGameInstance* GameInstance = nullptr;

    FWorldContext* WorldContext = nullptr;
    FIntPoint ViewportSize = FIntPoint(DefaultSizeX, DefaultSizeY);
};
