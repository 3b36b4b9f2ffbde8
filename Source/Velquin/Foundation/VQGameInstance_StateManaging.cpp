/*
 * Turns requests into map travel at the next core tick. A request only writes the pending state,
 * and for play also the target URL; Tick then calls MoveToPendingState, which ends the old state
 * and begins the new one. A caller can therefore finish its work in the current world before
 * travel starts. Requests take effect only once Init has registered the tick.
 */
#include "Foundation/VQGameInstance_StateManaging.h"

#include "Engine/Level.h"
#include "Engine/World.h"
#include "Foundation/VQBlueprintArchHelper.h"
#include "Foundation/VQNames.h"
#include "Maps/VQMapCollection.h"
#include "Maps/VQMapManagerSingleton.h"
#include "Misc/CommandLine.h"
#include "Misc/Parse.h"
#include "UObject/Package.h"

UVQGameInstance_StateManaging::UVQGameInstance_StateManaging()
    : CurrentState(VQGameInstanceState::None)
    , PendingState(VQGameInstanceState::None)
{
}

void UVQGameInstance_StateManaging::Init()
{
    Super::Init();
    // A delay of 0 asks for a call on each pass of the core ticker, which belongs to no world and
    // so keeps running across map changes.
    TickDelegate = FTickerDelegate::CreateUObject(this, &UVQGameInstance_StateManaging::Tick);
    TickDelegateHandle = FTicker::GetCoreTicker().AddTicker(TickDelegate, 0.0f);
}

void UVQGameInstance_StateManaging::Shutdown()
{
    Super::Shutdown();
    FTicker::GetCoreTicker().RemoveTicker(TickDelegateHandle);
    TickDelegateHandle.Reset();
}

void UVQGameInstance_StateManaging::StartGameInstance()
{
    Super::StartGameInstance();
    const UWorld* World = GetWorld();
    const bool bPlaysInEditor = World != nullptr && World->IsPlayInEditor();
    if (bPlaysInEditor || FParse::Param(FCommandLine::Get(), TEXT("PIEVIACONSOLE"))
        || FParse::Param(FCommandLine::Get(), TEXT("simmobile")))
    {
        // Nothing becomes pending on this path, so the map opened at start-up stays.
        return;
    }
    PendingState = VQGameInstanceState::MainMenu;
}

bool UVQGameInstance_StateManaging::Tick(float /*DeltaSeconds*/)
{
    MoveToPendingState();
    return true;
}

void UVQGameInstance_StateManaging::EndCurrentState(FName /*nextState*/)
{
    CurrentState = VQGameInstanceState::None;
}

void UVQGameInstance_StateManaging::BeginNewState(FName newState, FName /*prevState*/)
{
    if (newState == VQGameInstanceState::MainMenu)
    {
        GetMapManagerSingleton()->TravelToUrlIfNotAlreadyThere(MainMenuMap, GetWorld());
    }
    else if (newState == VQGameInstanceState::Playing)
    {
        if (UVQMapManagerSingleton* MapManager = UVQBlueprintArchHelper::GetMapManagerSingleton(GetWorld()))
        {
            MapManager->TravelToUrl(NextPlayingStateMap, GetWorld());
        }
    }
    CurrentState = newState;
}

void UVQGameInstance_StateManaging::MoveToPendingState()
{
    if (PendingState == CurrentState || PendingState == VQGameInstanceState::None)
    {
        return;
    }
    // Both names are saved first because EndCurrentState resets CurrentState, and BeginNewState
    // still has to be told which state was left.
    const FName PreviousState = CurrentState;
    const FName NewState = PendingState;
    EndCurrentState(NewState);
    BeginNewState(NewState, PreviousState);
    PendingState = VQGameInstanceState::None;
}

void UVQGameInstance_StateManaging::GotoMainMenuState()
{
    // CurrentState is left alone, unlike in a play request, so asking for the main menu while it
    // is current causes no travel.
    PendingState = VQGameInstanceState::MainMenu;
}

void UVQGameInstance_StateManaging::GotoPlayingState_Url(const FString& url)
{
    NextPlayingStateMap = url;
    RequestPlaying();
}

void UVQGameInstance_StateManaging::GotoPlayingState_CollectionMap(UVQMapCollection* collection, int32 index)
{
    // Checked before any member is written, so an ignored request leaves the current collection,
    // index and URL as they were.
    if (collection == nullptr || !collection->MapInfos.IsValidIndex(index))
    {
        return;
    }
    CurrentMapCollection = collection;
    CurrentMapCollectionMapIndex = index;
    const FVQMapInfo MapInfo = collection->MapInfos[index];
    NextPlayingStateMap = GetMapManagerSingleton()->GetUrlFromMapInfo(MapInfo);
    RequestPlaying();
}

void UVQGameInstance_StateManaging::GotoPlayingState_UrlOfCurrentMap()
{
    // A URL from an earlier request is kept and played again; the fallback below runs only when
    // there is none.
    if (NextPlayingStateMap.IsEmpty())
    {
        const UWorld* World = GetWorld();
        if (World != nullptr && World->IsPlayInEditor())
        {
            // Maps played in the editor carry a prefix in their package name: "UEDPIE_0_MapA"
            // becomes "MapA".
            NextPlayingStateMap = UWorld::RemovePIEPrefix(PIEMapName);
        }
        else if (World != nullptr && World->GetCurrentLevel() != nullptr)
        {
            NextPlayingStateMap = World->GetCurrentLevel()->GetOutermost()->GetName();
        }
    }
    RequestPlaying();
}

void UVQGameInstance_StateManaging::GotoPlayingState_UrlOfNextCollectionMap()
{
    // With 3 maps, index 1 gives 2 < 3 and index 2 is played; from there 3 < 3 fails and nothing
    // is requested.
    if (CurrentMapCollection != nullptr
        && CurrentMapCollectionMapIndex + 1 < CurrentMapCollection->MapInfos.Num())
    {
        GotoPlayingState_CollectionMap(CurrentMapCollection, CurrentMapCollectionMapIndex + 1);
    }
}

bool UVQGameInstance_StateManaging::IsCurrentMapLastOfCollection() const
{
    // With 3 maps this holds at index 2, where a request for the next map does nothing.
    return CurrentMapCollection != nullptr
        && CurrentMapCollection->MapInfos.Num() == CurrentMapCollectionMapIndex + 1;
}

void UVQGameInstance_StateManaging::RequestPlaying()
{
    // Without this reset, a retry during "Playing" would make the pending state equal the current
    // one and MoveToPendingState would return early. As a result, BeginNewState gets "None" as the
    // previous state.
    CurrentState = VQGameInstanceState::None;
    PendingState = VQGameInstanceState::Playing;
}
