#pragma once

// The middle layer of the game instance: which map the program shows. A small state machine keyed by names
// ("None", "MainMenu", "Playing") runs on the core ticker: a request writes the pending state, and the next
// core tick ends the current state and begins the pending one, which travels to the main-menu map or to the
// URL of the map asked for last. Every play request first sets the current state to "None", so that
// "Playing" begins again when it is current (play again, retry, next map).

#include "CoreMinimal.h"
#include "Containers/Ticker.h"
#include "Foundation/VQGameInstance_Singletons.h"
#include "VQGameInstance_StateManaging.generated.h"

class UVQMapCollection;

UCLASS(Config = Game, Transient)
class UVQGameInstance_StateManaging : public UVQGameInstance_Singletons
{
    GENERATED_BODY()

public:
    UVQGameInstance_StateManaging();

    // Engine Init, then the state machine's tick callback on the core ticker.
    void Init() override;
    // Engine Shutdown, then the tick callback is removed.
    void Shutdown() override;
    // Engine start-up (loads the start-up map), then "MainMenu" is requested unless the world plays in the
    // editor or the command line holds -PIEVIACONSOLE or -simmobile.
    void StartGameInstance() override;

    // The core-ticker callback: applies the pending state; always keeps ticking.
    virtual bool Tick(float DeltaSeconds);
    virtual void EndCurrentState(FName nextState);
    // Travels for "MainMenu" and "Playing", then makes newState the current state.
    virtual void BeginNewState(FName newState, FName prevState);

    // Applies the pending state unless it is "None" or the current one.
    void MoveToPendingState();

    // ---- Requests (applied at the next core tick; the last request before it wins) ----

    void GotoMainMenuState();
    void GotoPlayingState_Url(const FString& url);
    // Plays the collection's map at the index; a request without a collection or with an index outside the
    // collection's maps is ignored.
    void GotoPlayingState_CollectionMap(UVQMapCollection* collection, int32 index);
    // Plays the map asked for last again (the current level when none was asked for).
    void GotoPlayingState_UrlOfCurrentMap();
    // Plays the next map of the current collection; nothing without one or at its last map.
    void GotoPlayingState_UrlOfNextCollectionMap();
    bool IsCurrentMapLastOfCollection() const;

    // The URL of the main-menu map, from the game configuration.
    UPROPERTY(Config)
    FString MainMenuMap;

    // The collection and index of the map being played, when it was started by collection and index.
    UPROPERTY()
    UVQMapCollection* CurrentMapCollection = nullptr;

    UPROPERTY()
    int32 CurrentMapCollectionMapIndex = -1;

    // The URL that "Playing" travels to when it begins.
    UPROPERTY()
    FString NextPlayingStateMap;

    // The state that began last ("None" between two states and after a play request).
    FName CurrentState;
    // The state asked for and not yet applied ("None" when nothing is pending).
    FName PendingState;

private:
    // Asks for "Playing" so that it begins even when it is the current state.
    void RequestPlaying();

    FTickerDelegate TickDelegate;
    FDelegateHandle TickDelegateHandle;
};
