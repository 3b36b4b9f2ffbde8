#pragma once

// UEngine: owns the world contexts (one world each, with its own game instance), carries out travel between
// maps and ticks the worlds. GEngine is the one engine of the process.

#include "CoreMinimal.h"
#include "Engine/EngineBaseTypes.h"
#include "Engine/URL.h"
#include "Math/Color.h"
#include "Templates/UniquePtr.h"
#include "UObject/Object.h"
#include "Engine.generated.h"

class UGameInstance;
class UGameViewportClient;
class UGameUserSettings;
class ULocalPlayer;
class UWorld;
class IMapSource;
class UPendingNetGame;

// How a travel request ended.
enum class ETravelResult : uint8
{
    // Requested and not yet carried out.
    Pending,
    // A new world was built from the address.
    Loaded,
    // The address names no map: the current world was kept.
    KeptCurrentWorld,
    // The map could not be loaded (see the entry's Error); the current world was kept.
    Failed,
    // A later request of the same frame took its place.
    Replaced,
};

// One travel: what was asked, by which context, and what came of it.
struct FTravelLogEntry
{
    FString URL;
    bool bAbsolute = true;
    // Server travel (the world's own) rather than a travel of the local client (OpenLevel).
    bool bServerTravel = true;
    FName ContextHandle;
    // The engine frame in which it was asked.
    uint64 RequestFrame = 0;
    // The engine frame in which it was carried out (0 while pending).
    uint64 TravelFrame = 0;
    ETravelResult Result = ETravelResult::Pending;
    FString Error;
};

// What Browse made of an address.
enum class EBrowseReturnVal : uint8
{
    Success,
    Failure,
};

// One world and what belongs to it: the game instance that owns it, its viewport and its pending travel.
struct FWorldContext
{
    EWorldType::Type WorldType = EWorldType::None;
    // Unique in the engine ("Context_0").
    FName ContextHandle;
    // The address the current world was loaded with.
    FURL LastURL;
    // The last failed travel's message; empty after a successful one.
    FString LastTravelError;
    UGameInstance* OwningGameInstance = nullptr;
    UGameViewportClient* GameViewport = nullptr;
    // Play in the editor: the instance number and the map-name prefix "UEDPIE_<n>_" (else INDEX_NONE and "").
    int32 PIEInstance = INDEX_NONE;
    FString PIEPrefix;

    UWorld* World() const { return ThisCurrentWorld; }
    void SetCurrentWorld(UWorld* World) { ThisCurrentWorld = World; }

    // A client on its way into a server's game (browsed to a server address), until its map is loaded.
    UPendingNetGame* PendingNetGame = nullptr;

    bool HasPendingTravel() const { return bPendingTravel; }

private:
    friend class UEngine;

    UWorld* ThisCurrentWorld = nullptr;
    bool bPendingTravel = false;
    FString TravelURL;
    ETravelType TravelType = TRAVEL_Absolute;
    int32 TravelLogIndex = INDEX_NONE;
};

// A line of on-screen debug text (kept as a list: there is no screen).
struct FScreenMessage
{
    int32 Key = INDEX_NONE;
    float TimeToDisplay = 0.0f;
    FColor DisplayColor;
    FString Message;
};

UCLASS(Abstract, Config = Engine, Transient)
class UEngine : public UObject
{
    GENERATED_BODY()

public:
    UEngine();
    explicit UEngine(const FObjectInitializer& ObjectInitializer);

    // ---- Classes the configuration names (paths such as "/Script/Engine.LocalPlayer"; empty: the engine's) ----

    UPROPERTY(Config)
    FString GameViewportClientClassName;

    UPROPERTY(Config)
    FString LocalPlayerClassName;

    UPROPERTY(Config)
    FString GameUserSettingsClassName;

    UPROPERTY(Config)
    FString WorldSettingsClassName;

    UPROPERTY()
    UClass* GameViewportClientClass = nullptr;

    UPROPERTY()
    UClass* LocalPlayerClass = nullptr;

    UPROPERTY()
    UClass* GameUserSettingsClass = nullptr;

    UPROPERTY()
    UClass* WorldSettingsClass = nullptr;

    // ---- Life cycle ----

    // Loads the configured classes. False (and OutError) when one cannot be found or is of the wrong kind.
    virtual bool Init(FString& OutError);
    // Starts the game: the game engine starts its game instance.
    virtual void Start();
    // One frame: pending travel of every context first, then every world's tick.
    virtual void Tick(float DeltaSeconds, bool bIdleMode);
    // Before exit: shuts the game instances down and ends every world.
    virtual void PreExit();

    // ---- World contexts ----

    FWorldContext& CreateNewWorldContext(EWorldType::Type WorldType);
    void DestroyWorldContext(UWorld* InWorld);
    FWorldContext* GetWorldContextFromWorld(const UWorld* InWorld);
    FWorldContext* GetWorldContextFromHandle(FName Handle);
    FWorldContext* GetWorldContextFromGameInstance(const UGameInstance* GameInstance);
    const TArray<TUniquePtr<FWorldContext>>& GetWorldContexts() const { return WorldContexts; }
    // The world of the object's outer chain (a world, an actor, a game instance, ...), or null.
    UWorld* GetWorldFromContextObject(const UObject* Object) const;

    // ---- Travel ----

    // Asks the world's context to travel to URL at the start of the next engine tick; the last request of a
    // frame wins. Absolute: the address stands alone; otherwise it is read against the current one.
    bool ServerTravel(UWorld* World, const FString& URL, bool bAbsolute = true);
    // The same for the local client's travel (OpenLevel).
    void SetClientTravel(UWorld* World, const TCHAR* URL, ETravelType TravelType);
    // Carries out the context's pending travel, if any.
    void TickWorldTravel(FWorldContext& Context, float DeltaSeconds);
    // Goes to the address now: loads its map, or keeps the current world when it names none.
    EBrowseReturnVal Browse(FWorldContext& Context, FURL URL, FString& OutError);
    // Builds a new world for the map of URL, picks and initialises its game mode and begins play; the old
    // world ends once the new one is ready. On failure the current world is kept.
    bool LoadMap(FWorldContext& Context, FURL URL, FString& OutError);
    // Every travel asked since start, in the order asked.
    const TArray<FTravelLogEntry>& GetTravelLog() const { return TravelLog; }

    // ---- Network travel ----

    // Browse to a server's address: links to it; the server's map is loaded once the server answers.
    EBrowseReturnVal BrowseToServer(FWorldContext& Context, const FURL& URL, FString& OutError);
    // Reads the pending game's answer; once welcomed, loads the server's map as a client world and logs in.
    void TickPendingNetGame(FWorldContext& Context);
    // A new world is being loaded for the context: a welcomed client's driver moves into it.
    void HandOverClientNetDriver(FWorldContext& Context, UWorld* NewWorld);
    // The new world is ready: a server takes its clients along (they follow and log in again) and listens
    // again; a URL with "listen" makes a listen server.
    void CarryServerNetDriver(UWorld* OldWorld, UWorld* NewWorld, const FURL& URL);

    // Where maps come from (the content loader unless set; tests set their own). Not owned.
    void SetMapSource(IMapSource* InMapSource) { MapSource = InMapSource; }
    IMapSource& GetMapSource() const;

    // "/Game/Maps/Name" for a short map name; package paths are kept.
    static FString ResolveMapPackageName(const FString& MapName);

    // ---- Debug text, user settings ----

    // Key INDEX_NONE always adds a line; another key replaces that key's line.
    void AddOnScreenDebugMessage(int32 Key, float TimeToDisplay, FColor DisplayColor, const FString& DebugMessage);
    const TArray<FScreenMessage>& GetOnScreenDebugMessages() const { return ScreenMessages; }
    void ClearOnScreenDebugMessages() { ScreenMessages.Empty(); }

    UGameUserSettings* GetGameUserSettings();

    // The number of engine frames ticked so far.
    uint64 GetFrameCounter() const { return FrameCounter; }

    void AddReferencedObjects(FReferenceCollector& Collector) override;

private:
    UClass* LoadConfiguredClass(const FString& ClassName, UClass* BaseClass, FString& OutError) const;
    void RequestTravel(UWorld* World, const FString& URL, ETravelType TravelType, bool bServerTravel);
    void EndWorld(UWorld* World);
    // Every local player of the context logs into its new world (before the world begins play).
    void LoginLocalPlayers(FWorldContext& Context, const FURL& URL);

    TArray<TUniquePtr<FWorldContext>> WorldContexts;
    int32 NextWorldContextHandle = 0;
    int32 NextPIEInstance = 0;
    TArray<FTravelLogEntry> TravelLog;
    TArray<FScreenMessage> ScreenMessages;
    IMapSource* MapSource = nullptr;
    UGameUserSettings* GameUserSettings = nullptr;
    uint64 FrameCounter = 0;
};

// The engine of the process; null before the engine loop's PreInit and after its Exit.
extern UEngine* GEngine;
