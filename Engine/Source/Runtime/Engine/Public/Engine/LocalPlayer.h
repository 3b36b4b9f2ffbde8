#pragma once

// ULocalPlayer: a player on this machine, kept by its game instance across travel.

#include "CoreMinimal.h"
#include "Engine/Player.h"
#include "LocalPlayer.generated.h"

class UGameInstance;
class UGameViewportClient;

UCLASS(Config = Engine, Transient)
class ULocalPlayer : public UPlayer
{
    GENERATED_BODY()

public:
    ULocalPlayer();
    explicit ULocalPlayer(const FObjectInitializer& ObjectInitializer);

    UPROPERTY()
    UGameViewportClient* ViewportClient = nullptr;

    // Called once the player belongs to its game instance.
    virtual void PlayerAdded(UGameViewportClient* InViewportClient, int32 InControllerId);
    virtual void PlayerRemoved();

    // Logs this player into InWorld's game mode with the options of URL: false (and OutError) when it was
    // refused or the world is a network client's.
    virtual bool SpawnPlayActor(const FString& URL, FString& OutError, UWorld* InWorld);

    int32 GetControllerId() const { return ControllerId; }
    void SetControllerId(int32 NewControllerId) { ControllerId = NewControllerId; }
    UGameInstance* GetGameInstance() const;
    UWorld* GetWorld() const override;

private:
    UPROPERTY()
    int32 ControllerId = 0;
};
