#pragma once

// AWorldSettings: the settings of a map, kept by its persistent level (first actor): the game mode the map
// asks for, the time dilation, and the pauser (the world is paused while one is set).

#include "CoreMinimal.h"
#include "GameFramework/Info.h"
#include "Templates/SubclassOf.h"
#include "WorldSettings.generated.h"

class AGameModeBase;
class APlayerState;

UCLASS(Config = Game, NotPlaceable)
class AWorldSettings : public AInfo
{
    GENERATED_BODY()

public:
    AWorldSettings();
    explicit AWorldSettings(const FObjectInitializer& ObjectInitializer);

    // The game mode of this map, over the configured default (an address's "?game=" option goes first).
    UPROPERTY(EditAnywhere)
    TSubclassOf<AGameModeBase> DefaultGameMode;

    // Scales the world's time step.
    UPROPERTY(EditAnywhere)
    float TimeDilation = 1.0f;

    float GetEffectiveTimeDilation() const { return TimeDilation; }

    // The player state that paused the world; the world is paused while one is set.
    template <class T = APlayerState>
    T* GetPauserPlayerState() const
    {
        return Cast<T>(Pauser);
    }
    void SetPauserPlayerState(AInfo* PlayerState) { Pauser = PlayerState; }

    // Begins play of every actor of the world (in spawn order, including those spawned meanwhile), then the
    // world has begun play.
    virtual void NotifyBeginPlay();
    // The match has started.
    virtual void NotifyMatchStarted();

private:
    UPROPERTY()
    AInfo* Pauser = nullptr;
};
