#pragma once

// AGameModeBase: the rules of the world being played. Exists only where the world has authority; made by
// travel for each new world, which calls InitGame with the map and the address's options, then StartPlay
// once the world begins play.

#include "CoreMinimal.h"
#include "GameFramework/Info.h"
#include "GameModeBase.generated.h"

UCLASS(Config = Game, NotPlaceable)
class AGameModeBase : public AInfo
{
    GENERATED_BODY()

public:
    AGameModeBase();
    explicit AGameModeBase(const FObjectInitializer& ObjectInitializer);

    // The options of the address the world was loaded with ("?Key=Value?Flag").
    UPROPERTY()
    FString OptionsString;

    // MapName: the map's short name; Options: "?Key=Value..." of the travel address. Setting ErrorMessage
    // fails the travel.
    virtual void InitGame(const FString& MapName, const FString& Options, FString& ErrorMessage);
    // The world begins play.
    virtual void StartPlay();
};
