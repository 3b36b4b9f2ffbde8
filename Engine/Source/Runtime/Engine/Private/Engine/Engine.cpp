/*
 * Runs the worlds of the program through their contexts: it creates them, ticks them, moves them
 * from map to map and ends them. A travel request is only recorded on its context and in
 * TravelLog; the next Tick resolves the address and passes it to Browse, which keeps the current
 * world, goes to a server or calls LoadMap. LoadMap builds the new world beside the old one and
 * swaps them only after the steps that can fail. AddReferencedObjects keeps the worlds and their
 * helpers alive during garbage collection.
 */
#include "Engine/Engine.h"

#include "Content/MapLoader.h"
#include "Engine/GameInstance.h"
#include "Engine/GameViewportClient.h"
#include "Engine/Level.h"
#include "Engine/LocalPlayer.h"
#include "Engine/MapSource.h"
#include "Engine/PendingNetGame.h"
#include "Engine/World.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/GameUserSettings.h"
#include "GameFramework/WorldSettings.h"
#include "Misc/Paths.h"
#include "UObject/GCObject.h"
#include "UObject/Package.h"

DEFINE_LOG_CATEGORY_STATIC(LogEngine, Log, All);

UEngine* GEngine = nullptr;

namespace
{
const TCHAR* const MapsRoot = TEXT("/Game/Maps/");

// "/Game/Maps/UEDPIE_0_Arena" for "/Game/Maps/Arena" and the prefix "UEDPIE_0_".
FString PrefixedPackageName(const FString& PackageName, const FString& Prefix)
{
    if (Prefix.IsEmpty())
    {
        return PackageName;
    }
    FString Path;
    FString ShortName;
    if (!PackageName.Split(TEXT("/"), &Path, &ShortName, ESearchCase::CaseSensitive, ESearchDir::FromEnd))
    {
        // A name without a slash has no path to keep, so the prefix simply goes in front.
        return Prefix + PackageName;
    }
    return Path + TEXT("/") + Prefix + ShortName;
}

FString ShortPackageName(const FString& PackageName)
{
    // Split leaves its outputs alone when there is no slash, so the whole name has to be the
    // starting value.
    FString ShortName = PackageName;
    PackageName.Split(TEXT("/"), nullptr, &ShortName, ESearchCase::CaseSensitive, ESearchDir::FromEnd);
    return ShortName;
}
}

UEngine::UEngine() = default;

UEngine::UEngine(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

// An empty name means the base class. A name that cannot be loaded as a BaseClass answers null and
// fills OutError.
UClass* UEngine::LoadConfiguredClass(const FString& ClassName, UClass* BaseClass, FString& OutError) const
{
    if (ClassName.IsEmpty())
    {
        return BaseClass;
    }
    UClass* Class = StaticLoadClass(BaseClass, nullptr, *ClassName, nullptr, LOAD_NoWarn);
    if (Class == nullptr)
    {
        OutError = FString::Printf(TEXT("The configured class '%s' is not a %s class"), *ClassName,
                                   *BaseClass->GetName());
    }
    return Class;
}

bool UEngine::Init(FString& OutError)
{
    GameViewportClientClass =
        LoadConfiguredClass(GameViewportClientClassName, UGameViewportClient::StaticClass(), OutError);
    LocalPlayerClass = LoadConfiguredClass(LocalPlayerClassName, ULocalPlayer::StaticClass(), OutError);
    GameUserSettingsClass =
        LoadConfiguredClass(GameUserSettingsClassName, UGameUserSettings::StaticClass(), OutError);
    WorldSettingsClass = LoadConfiguredClass(WorldSettingsClassName, AWorldSettings::StaticClass(), OutError);
    // The four classes are tried before any result is tested, so with several failures OutError
    // describes the last one.
    return GameViewportClientClass != nullptr && LocalPlayerClass != nullptr && GameUserSettingsClass != nullptr
        && WorldSettingsClass != nullptr;
}

void UEngine::Start()
{
}

void UEngine::Tick(float DeltaSeconds, bool)
{
    ++FrameCounter;
    // Contexts made during the frame (and their worlds) start with the next one.
    const int32 NumContexts = WorldContexts.Num();
    for (int32 Index = 0; Index < NumContexts; ++Index)
    {
        // Travel comes before the world ticks, so a world loaded here already ticks in this same
        // frame.
        TickWorldTravel(*WorldContexts[Index], DeltaSeconds);
    }
    // A ticking world can remove contexts, so the index is also tested against the current count.
    for (int32 Index = 0; Index < NumContexts && Index < WorldContexts.Num(); ++Index)
    {
        if (UWorld* World = WorldContexts[Index]->World())
        {
            World->Tick(LEVELTICK_All, DeltaSeconds);
        }
    }
    // The viewports (and the widgets over them) tick every frame, also while the game is paused.
    for (int32 Index = 0; Index < NumContexts && Index < WorldContexts.Num(); ++Index)
    {
        if (UGameViewportClient* Viewport = WorldContexts[Index]->GameViewport)
        {
            Viewport->Tick(DeltaSeconds);
        }
    }
}

void UEngine::PreExit()
{
    for (const TUniquePtr<FWorldContext>& Context : WorldContexts)
    {
        if (UWorld* World = Context->World())
        {
            EndWorld(World);
            // Clearing the context keeps later code, including the reference collector, from
            // reaching the ended world.
            Context->SetCurrentWorld(nullptr);
        }
    }
}

// The context is held by pointer, so the returned reference survives growth of the array and stays
// good until DestroyWorldContext removes it. The counter gives each context of this engine its own
// handle, such as Context_0 and then Context_1.
FWorldContext& UEngine::CreateNewWorldContext(EWorldType::Type WorldType)
{
    TUniquePtr<FWorldContext> Context = MakeUnique<FWorldContext>();
    Context->WorldType = WorldType;
    Context->ContextHandle = FName(*FString::Printf(TEXT("Context_%d"), NextWorldContextHandle++));
    FWorldContext& Result = *Context;
    WorldContexts.Add(MoveTemp(Context));
    return Result;
}

// Ends the world and deletes its context, so pointers and references to that context are dead
// afterwards. A null world removes the first context that has none.
void UEngine::DestroyWorldContext(UWorld* InWorld)
{
    for (int32 Index = 0; Index < WorldContexts.Num(); ++Index)
    {
        if (WorldContexts[Index]->World() == InWorld)
        {
            if (InWorld != nullptr)
            {
                EndWorld(InWorld);
            }
            WorldContexts.RemoveAt(Index);
            return;
        }
    }
}

FWorldContext* UEngine::GetWorldContextFromWorld(const UWorld* InWorld)
{
    for (const TUniquePtr<FWorldContext>& Context : WorldContexts)
    {
        // Without the null test, a null argument would match a context that has no world yet.
        if (InWorld != nullptr && Context->World() == InWorld)
        {
            return Context.Get();
        }
    }
    return nullptr;
}

FWorldContext* UEngine::GetWorldContextFromHandle(FName Handle)
{
    for (const TUniquePtr<FWorldContext>& Context : WorldContexts)
    {
        if (Context->ContextHandle == Handle)
        {
            return Context.Get();
        }
    }
    return nullptr;
}

FWorldContext* UEngine::GetWorldContextFromGameInstance(const UGameInstance* GameInstance)
{
    for (const TUniquePtr<FWorldContext>& Context : WorldContexts)
    {
        if (GameInstance != nullptr && Context->OwningGameInstance == GameInstance)
        {
            return Context.Get();
        }
    }
    return nullptr;
}

UWorld* UEngine::GetWorldFromContextObject(const UObject* Object) const
{
    return Object != nullptr ? Object->GetWorld() : nullptr;
}

// Answers whether the request was accepted, not whether the map loads; the outcome appears later
// in TravelLog.
bool UEngine::ServerTravel(UWorld* World, const FString& URL, bool bAbsolute)
{
    if (GetWorldContextFromWorld(World) == nullptr)
    {
        UE_LOG(LogEngine, Warning, TEXT("ServerTravel to '%s' from a world without an engine context"), *URL);
        return false;
    }
    RequestTravel(World, URL, bAbsolute ? TRAVEL_Absolute : TRAVEL_Relative, true);
    return true;
}

void UEngine::SetClientTravel(UWorld* World, const TCHAR* URL, ETravelType TravelType)
{
    if (GetWorldContextFromWorld(World) == nullptr)
    {
        UE_LOG(LogEngine, Warning, TEXT("Travel to '%s' from a world without an engine context"), URL);
        return;
    }
    RequestTravel(World, URL, TravelType, false);
}

// The world must have a context: it is dereferenced unchecked, and both callers test it first.
// Nothing is loaded here, so the calling code can finish its frame in the old world.
void UEngine::RequestTravel(UWorld* World, const FString& URL, ETravelType TravelType, bool bServerTravel)
{
    FWorldContext& Context = *GetWorldContextFromWorld(World);
    // The last request of a frame wins: the one it replaces is never carried out.
    if (Context.bPendingTravel && TravelLog.IsValidIndex(Context.TravelLogIndex))
    {
        TravelLog[Context.TravelLogIndex].Result = ETravelResult::Replaced;
    }
    FTravelLogEntry& Entry = TravelLog.Emplace_GetRef();
    Entry.URL = URL;
    Entry.bAbsolute = TravelType == TRAVEL_Absolute;
    Entry.bServerTravel = bServerTravel;
    Entry.ContextHandle = Context.ContextHandle;
    Entry.RequestFrame = FrameCounter;

    Context.bPendingTravel = true;
    Context.TravelURL = URL;
    Context.TravelType = TravelType;
    // Links the context to its log entry, so that TickWorldTravel can fill in the result or a
    // later request can mark it as replaced.
    Context.TravelLogIndex = TravelLog.Num() - 1;
    UE_LOG(LogEngine, Log, TEXT("Travel to '%s' requested"), *URL);
}

void UEngine::TickWorldTravel(FWorldContext& Context, float)
{
    TickPendingNetGame(Context);
    if (!Context.bPendingTravel)
    {
        return;
    }
    // The request is cleared before Browse runs. A new request made while the map loads is then
    // kept for the next tick, and does not mark this one as replaced. LogIndex is saved because
    // such a request overwrites the context's index.
    Context.bPendingTravel = false;
    const int32 LogIndex = Context.TravelLogIndex;
    Context.TravelLogIndex = INDEX_NONE;

    // A relative address builds on LastURL, the address of the last map this context loaded.
    const FURL URL(&Context.LastURL, *Context.TravelURL, Context.TravelType);
    FString Error;
    const EBrowseReturnVal Result = Browse(Context, URL, Error);
    if (TravelLog.IsValidIndex(LogIndex))
    {
        // The entry is looked up only after Browse, since requests made during loading can grow
        // TravelLog and move its entries.
        FTravelLogEntry& Entry = TravelLog[LogIndex];
        Entry.TravelFrame = FrameCounter;
        Entry.Error = Error;
        Entry.Result = Result != EBrowseReturnVal::Success ? ETravelResult::Failed
            : URL.HasMap()                                 ? ETravelResult::Loaded
                                                           : ETravelResult::KeptCurrentWorld;
    }
}

// An invalid address and a failed LoadMap both run on to the shared error code at the end. A
// server address returns straight away with the answer of BrowseToServer, so that error code does
// not run for it.
EBrowseReturnVal UEngine::Browse(FWorldContext& Context, FURL URL, FString& OutError)
{
    if (!URL.IsValid())
    {
        OutError = FString::Printf(TEXT("'%s' is not a valid address"), *URL.ToString());
    }
    else if (!URL.IsLocal())
    {
        return BrowseToServer(Context, URL, OutError);
    }
    else if (!URL.HasMap())
    {
        UWorld* World = Context.World();
        UE_LOG(LogEngine, Log, TEXT("Travel to '%s' names no map: keeping %s"), *URL.ToString(),
               World != nullptr ? *World->GetOutermost()->GetName() : TEXT("no world"));
        Context.LastTravelError.Empty();
        // An address without a map is a success that leaves the world untouched and clears the
        // earlier error.
        return EBrowseReturnVal::Success;
    }
    else if (LoadMap(Context, URL, OutError))
    {
        return EBrowseReturnVal::Success;
    }
    Context.LastTravelError = OutError;
    UE_LOG(LogEngine, Error, TEXT("%s"), *OutError);
    return EBrowseReturnVal::Failure;
}

FString UEngine::ResolveMapPackageName(const FString& MapName)
{
    // "Arena" becomes "/Game/Maps/Arena", while a name that starts with a slash is taken as
    // complete.
    return MapName.StartsWith(TEXT("/")) ? MapName : FString(MapsRoot) + MapName;
}

IMapSource& UEngine::GetMapSource() const
{
    // A source set on the engine takes precedence over the shared map loader.
    return MapSource != nullptr ? *MapSource : FMapLoader::Get();
}

// Until EndWorld is called on the old world, a failure returns false and leaves it as the
// context's current world. From there on no step reports failure, so new checks that can refuse
// the map belong before that point.
bool UEngine::LoadMap(FWorldContext& Context, FURL URL, FString& OutError)
{
    const FString MapPackageName = ResolveMapPackageName(URL.Map);
    IMapSource& Source = GetMapSource();
    if (!Source.DoesMapExist(MapPackageName))
    {
        OutError = FString::Printf(TEXT("Map '%s' not found"), *MapPackageName);
        return false;
    }
    // The full name goes into the address, so the world and later LastURL carry it instead of the
    // short form.
    URL.Map = MapPackageName;

    // The new world is built next to the current one, which ends only once the new one is ready.
    const FString WorldPackageName = PrefixedPackageName(MapPackageName, Context.PIEPrefix);
    // The package has the play-in-editor prefix, but the map itself is read under its plain name.
    UPackage* WorldPackage = CreatePackage(*WorldPackageName);
    UWorld* NewWorld = UWorld::CreateWorld(Context.WorldType, true, FName(*ShortPackageName(WorldPackageName)),
                                           WorldPackage, WorldSettingsClass);
    NewWorld->SetGameInstance(Context.OwningGameInstance);
    NewWorld->URL = URL;
    HandOverClientNetDriver(Context, NewWorld);
    if (!Source.LoadMapIntoWorld(*NewWorld, MapPackageName, OutError))
    {
        // The half-built world was never made current, so destroying it is enough and Context
        // needs no repair.
        NewWorld->DestroyWorld(true, EEndPlayReason::Quit);
        return false;
    }

    AGameModeBase* GameMode = nullptr;
    // A client world gets no game mode of its own, and without a game instance there is nothing to
    // create one.
    if (NewWorld->GetNetMode() != NM_Client && Context.OwningGameInstance != nullptr)
    {
        GameMode = Context.OwningGameInstance->CreateGameModeForURL(URL, NewWorld);
        NewWorld->AuthorityGameMode = GameMode;
        if (GameMode != nullptr)
        {
            FString GameError;
            // The game mode sees the plain map name and the options before the actors are
            // initialised, and refuses the map by filling GameError.
            GameMode->InitGame(ShortPackageName(MapPackageName), URL.OptionsString(), GameError);
            if (!GameError.IsEmpty())
            {
                OutError = FString::Printf(TEXT("Game mode %s refused map '%s': %s"), *GameMode->GetClass()->GetName(),
                                           *MapPackageName, *GameError);
                NewWorld->DestroyWorld(true, EEndPlayReason::Quit);
                return false;
            }
        }
    }

    // Needs both worlds, so it has to run before the old one is ended.
    CarryServerNetDriver(Context.World(), NewWorld, URL);
    if (UWorld* OldWorld = Context.World())
    {
        EndWorld(OldWorld);
    }
    Context.SetCurrentWorld(NewWorld);
    Context.LastURL = URL;
    Context.LastTravelError.Empty();
    if (Context.WorldType == EWorldType::PIE && Context.OwningGameInstance != nullptr)
    {
        // The game instance gets the prefixed name, the one the world's package really has.
        Context.OwningGameInstance->PIEMapName = WorldPackageName;
    }

    // The order matters: LoginLocalPlayers finds the world through Context, which has been
    // switched above, and the players are spawned between the initialisation of the actors and the
    // start of play.
    NewWorld->InitializeActorsForPlay(URL);
    LoginLocalPlayers(Context, URL);
    NewWorld->BeginPlay();
    UE_LOG(LogEngine, Display, TEXT("Loaded map %s (%s) with game mode %s"), *MapPackageName, *URL.ToString(),
           GameMode != nullptr ? *GameMode->GetClass()->GetPathName() : TEXT("none"));
    return true;
}

void UEngine::LoginLocalPlayers(FWorldContext& Context, const FURL& URL)
{
    UWorld* World = Context.World();
    // A network client does not log its players in here, as that is up to the server.
    if (World == nullptr || World->IsNetMode(NM_Client) || Context.OwningGameInstance == nullptr)
    {
        return;
    }
    // A refused player is left without a controller; the world plays on.
    for (ULocalPlayer* Player : Context.OwningGameInstance->GetLocalPlayers())
    {
        FString Error;
        if (!Player->SpawnPlayActor(URL.ToString(), Error, World))
        {
            UE_LOG(LogEngine, Error, TEXT("Could not log local player %d in: %s"), Player->GetControllerId(), *Error);
        }
    }
}

void UEngine::EndWorld(UWorld* World)
{
    // Tells the actors that the world ends through travel. LoadMap ends its rejected worlds with
    // Quit instead.
    World->DestroyWorld(true, EEndPlayReason::LevelTransition);
}

void UEngine::AddOnScreenDebugMessage(int32 Key, float TimeToDisplay, FColor DisplayColor, const FString& DebugMessage)
{
    // INDEX_NONE marks a message without identity, which is added anew each time. Another key
    // updates its existing message in place, so a value reported every frame takes up one entry.
    if (Key != INDEX_NONE)
    {
        for (FScreenMessage& Existing : ScreenMessages)
        {
            if (Existing.Key == Key)
            {
                Existing.TimeToDisplay = TimeToDisplay;
                Existing.DisplayColor = DisplayColor;
                Existing.Message = DebugMessage;
                return;
            }
        }
    }
    ScreenMessages.Add(FScreenMessage{Key, TimeToDisplay, DisplayColor, DebugMessage});
}

UGameUserSettings* UEngine::GetGameUserSettings()
{
    // Created and loaded on first use, then shared. The fallback class covers a call made before
    // Init has chosen one.
    if (GameUserSettings == nullptr)
    {
        UClass* Class = GameUserSettingsClass != nullptr ? GameUserSettingsClass : UGameUserSettings::StaticClass();
        GameUserSettings = NewObject<UGameUserSettings>(this, Class);
        GameUserSettings->LoadSettings();
    }
    return GameUserSettings;
}

void UEngine::AddReferencedObjects(FReferenceCollector& Collector)
{
    Super::AddReferencedObjects(Collector);
    for (const TUniquePtr<FWorldContext>& Context : WorldContexts)
    {
        // The collector takes a reference and may clear it when the object is being destroyed.
        // World is a local copy, so it has to be written back for the context to see that.
        UWorld* World = Context->World();
        Collector.AddReferencedObject(World, this);
        Context->SetCurrentWorld(World);
        Collector.AddReferencedObject(Context->OwningGameInstance, this);
        Collector.AddReferencedObject(Context->GameViewport, this);
        Collector.AddReferencedObject(Context->PendingNetGame, this);
    }
    Collector.AddReferencedObject(GameUserSettings, this);
}
