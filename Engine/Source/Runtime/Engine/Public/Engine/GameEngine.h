#pragma once

// UGameEngine: the engine of the game program: one game instance with its world context, viewport and first
// local player.

#include "CoreMinimal.h"
#include "Engine/Engine.h"
#include "GameEngine.generated.h"

class UGameInstance;
class UGameViewportClient;

UCLASS(Config = Engine, Transient)
class UGameEngine : public UEngine
{
    GENERATED_BODY()

public:
    UGameEngine();
    explicit UGameEngine(const FObjectInitializer& ObjectInitializer);

    // The configured game instance class ("GameInstanceClass" of the game maps settings).
    UPROPERTY()
    UClass* GameInstanceClass = nullptr;

    UPROPERTY()
    UGameInstance* GameInstance = nullptr;

    UPROPERTY()
    UGameViewportClient* GameViewport = nullptr;

    // Makes the game instance (and calls its Init), the viewport client and the first local player.
    bool Init(FString& OutError) override;
    // Starts the game instance: loads the start-up map.
    void Start() override;
    void PreExit() override;
};
