#pragma once

// The game-mode layer that loads a dynamic level's items from its level file.

#include "CoreMinimal.h"
#include "MatchFlow/VQInGameMode_StateManaging.h"
#include "VQInGameMode_DynamicLevelAware.generated.h"

UCLASS()
class AVQInGameMode_DynamicLevelAware : public AVQInGameMode_StateManaging
{
    GENERATED_BODY()

public:
    // After the engine's: when the map is a dynamic level, spawns the items of its level file (nothing when
    // the file cannot be read).
    void InitGame(const FString& MapName, const FString& Options, FString& ErrorMessage) override;
};
