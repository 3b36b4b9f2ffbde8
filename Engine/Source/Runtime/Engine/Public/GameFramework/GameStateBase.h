#pragma once

// AGameStateBase: what everyone may know of the game being played: the game mode's class, the spectator
// class, the players' states and whether play has begun.

#include "CoreMinimal.h"
#include "GameFramework/Info.h"
#include "Templates/SubclassOf.h"
#include "GameStateBase.generated.h"

class AGameModeBase;
class APlayerState;
class ASpectatorPawn;

UCLASS(NotPlaceable)
class AGameStateBase : public AInfo
{
    GENERATED_BODY()

public:
    AGameStateBase();
    explicit AGameStateBase(const FObjectInitializer& ObjectInitializer);

    void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

    UPROPERTY(Replicated)
    TSubclassOf<AGameModeBase> GameModeClass;

    // Only where the world has authority.
    UPROPERTY()
    AGameModeBase* AuthorityGameMode = nullptr;

    UPROPERTY(Replicated)
    TSubclassOf<ASpectatorPawn> SpectatorClass;

    // The players' states, in the order they joined.
    UPROPERTY()
    TArray<APlayerState*> PlayerArray;

    // The default object of the game mode's class (also where there is no game mode).
    const AGameModeBase* GetDefaultGameMode() const;

    virtual void AddPlayerState(APlayerState* PlayerState);
    virtual void RemovePlayerState(APlayerState* PlayerState);

    // The game mode begins play: every actor begins play, then the match counts as started.
    virtual void HandleBeginPlay();
    bool HasBegunPlay() const;
    virtual bool HasMatchStarted() const;
    virtual bool HasMatchEnded() const { return false; }

    // Game time of the server's world.
    virtual float GetServerWorldTimeSeconds() const;

    // Becomes the world's game state; picks up the player states already there.
    void PostInitializeComponents() override;

protected:
    UPROPERTY(Replicated)
    uint8 bReplicatedHasBegunPlay : 1;
};
