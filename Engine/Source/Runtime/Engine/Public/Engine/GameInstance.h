#pragma once

// UGameInstance: the game's object that outlives travel. It owns one world context of the engine, the local
// players, and chooses the game mode of every world it travels to.

#include "CoreMinimal.h"
#include "Engine/EngineBaseTypes.h"
#include "Engine/URL.h"
#include "UObject/Object.h"
#include "GameInstance.generated.h"

class AGameModeBase;
class APlayerController;
class UEngine;
class ULocalPlayer;
class UWorld;
struct FWorldContext;

UCLASS(Transient)
class UGameInstance : public UObject
{
    GENERATED_BODY()

public:
    UGameInstance();
    explicit UGameInstance(const FObjectInitializer& ObjectInitializer);

    // The map name of a play-in-editor world, with its "UEDPIE_<n>_" prefix; empty otherwise.
    UPROPERTY()
    FString PIEMapName;

    // Makes this instance's world context (a game world, or play in the editor with the instance number).
    void InitializeStandalone();
    void InitializeForPlayInEditor(int32 PIEInstanceIndex);

    // Called once the world context exists.
    virtual void Init();
    // Called before the engine ends: removes the local players.
    virtual void Shutdown();
    // Loads the start-up map: the map named on the command line, else the configured default map.
    virtual void StartGameInstance();

    UWorld* GetWorld() const override;
    UEngine* GetEngine() const;
    FWorldContext* GetWorldContext() const { return WorldContext; }

    // ---- Local players ----

    // Makes a local player of the engine's configured class for the controller id; null and OutError when
    // the id is taken.
    ULocalPlayer* CreateLocalPlayer(int32 ControllerId, FString& OutError);
    bool RemoveLocalPlayer(ULocalPlayer* ExistingPlayer);
    int32 GetNumLocalPlayers() const { return LocalPlayers.Num(); }
    ULocalPlayer* GetLocalPlayerByIndex(int32 Index) const;
    ULocalPlayer* GetFirstGamePlayer() const { return GetLocalPlayerByIndex(0); }
    const TArray<ULocalPlayer*>& GetLocalPlayers() const { return LocalPlayers; }
    // The controller of the first local player (set once the game framework logs players in).
    APlayerController* GetFirstLocalPlayerController(const UWorld* World = nullptr) const;

    // ---- Travel ----

    // Makes the game mode of a world being loaded: the URL's "game=" class, else the map's world-settings
    // DefaultGameMode, else the configured GlobalDefaultGameMode, else AGameModeBase. A named class that is
    // not a game mode is skipped (with a warning).
    virtual AGameModeBase* CreateGameModeForURL(const FURL& InURL, UWorld* InWorld);
    // The class CreateGameModeForURL would choose.
    UClass* ChooseGameModeClass(const FURL& InURL, UWorld* InWorld) const;

private:
    void InitializeWorldContext(EWorldType::Type WorldType, int32 PIEInstanceIndex);

    UPROPERTY()
    TArray<ULocalPlayer*> LocalPlayers;

    FWorldContext* WorldContext = nullptr;
};
