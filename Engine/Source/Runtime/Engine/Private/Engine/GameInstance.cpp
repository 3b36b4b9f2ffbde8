/*
 * Runs one play session: it owns the local players, points to the engine's world context and picks
 * the map and game mode. One of the two Initialize methods must create the context before
 * StartGameInstance, which takes a map address from the command line or the config and has the
 * engine browse to it. Players added after the viewport is linked to the context receive that
 * viewport. Shutdown removes the players again.
 */
#include "Engine/GameInstance.h"

#include "Engine/Engine.h"
#include "Engine/GameViewportClient.h"
#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/WorldSettings.h"
#include "Misc/CommandLine.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/Parse.h"

DEFINE_LOG_CATEGORY_STATIC(LogGameInstance, Log, All);

namespace
{
const TCHAR* const GameMapsSettingsSection = TEXT("/Script/EngineSettings.GameMapsSettings");

// Gives an empty string when there is no config or no such key, and callers read empty as not set.
FString ReadGameMapsSetting(const TCHAR* Key)
{
    FString Value;
    if (GConfig != nullptr)
    {
        GConfig->GetString(GameMapsSettingsSection, Key, Value, GEngineIni);
    }
    return Value;
}

// The first command-line token that is not a switch: the start-up address.
FString CommandLineURL()
{
    const TCHAR* Stream = FCommandLine::Get();
    FString Token;
    // For "-log Map1 -windowed" the loop skips "-log" and returns "Map1".
    while (FParse::Token(Stream, Token, false))
    {
        if (!Token.StartsWith(TEXT("-")))
        {
            return Token;
        }
    }
    return FString();
}

// Returns null both for an empty name and for a failed load, but warns only about the latter. The
// caller can then go on to its next source.
UClass* LoadGameModeClass(const FString& ClassName)
{
    if (ClassName.IsEmpty())
    {
        return nullptr;
    }
    UClass* Class = StaticLoadClass(AGameModeBase::StaticClass(), nullptr, *ClassName, nullptr, LOAD_NoWarn);
    UE_CLOG(Class == nullptr, LogGameInstance, Warning, TEXT("'%s' is not a game mode class"), *ClassName);
    return Class;
}
}

UGameInstance::UGameInstance() = default;

UGameInstance::UGameInstance(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

void UGameInstance::InitializeStandalone()
{
    InitializeWorldContext(EWorldType::Game, INDEX_NONE);
}

void UGameInstance::InitializeForPlayInEditor(int32 PIEInstanceIndex)
{
    InitializeWorldContext(EWorldType::PIE, PIEInstanceIndex);
}

void UGameInstance::InitializeWorldContext(EWorldType::Type WorldType, int32 PIEInstanceIndex)
{
    // An instance gets one context in its life; initializing it a second time stops here.
    check(GEngine != nullptr && WorldContext == nullptr);
    // Keeps a pointer to the engine's context, not a copy, so GetWorld follows whichever world the
    // context holds at the time.
    WorldContext = &GEngine->CreateNewWorldContext(WorldType);
    WorldContext->OwningGameInstance = this;
    if (WorldType == EWorldType::PIE)
    {
        WorldContext->PIEInstance = PIEInstanceIndex;
        // Instance 1 gets the prefix "UEDPIE_1_", which keeps its package names apart from those
        // of other play sessions.
        WorldContext->PIEPrefix = FString::Printf(TEXT("UEDPIE_%d_"), PIEInstanceIndex);
    }
}

void UGameInstance::Init()
{
}

void UGameInstance::Shutdown()
{
    // Goes backwards because RemoveLocalPlayer shrinks the array: taking out the last entry leaves
    // the lower indices valid.
    for (int32 Index = LocalPlayers.Num() - 1; Index >= 0; --Index)
    {
        RemoveLocalPlayer(LocalPlayers[Index]);
    }
}

// An address on the command line wins over GameDefaultMap. With neither, the reason is kept in
// LastTravelError and no travel is tried.
void UGameInstance::StartGameInstance()
{
    check(WorldContext != nullptr);
    FString URLString = CommandLineURL();
    if (URLString.IsEmpty())
    {
        URLString = ReadGameMapsSetting(TEXT("GameDefaultMap"));
    }
    if (URLString.IsEmpty())
    {
        WorldContext->LastTravelError = TEXT("No start-up map: none on the command line and no GameDefaultMap in "
                                             "[/Script/EngineSettings.GameMapsSettings]");
        UE_LOG(LogGameInstance, Error, TEXT("%s"), *WorldContext->LastTravelError);
        return;
    }
    // A failure is logged by Browse and kept in the context's LastTravelError.
    FString Error;
    GetEngine()->Browse(*WorldContext, FURL(*URLString), Error);
}

UWorld* UGameInstance::GetWorld() const
{
    return WorldContext != nullptr ? WorldContext->World() : nullptr;
}

UEngine* UGameInstance::GetEngine() const
{
    return GEngine;
}

ULocalPlayer* UGameInstance::CreateLocalPlayer(int32 ControllerId, FString& OutError)
{
    // Controller ids are unique within an instance. A duplicate sets OutError and leaves the
    // player list as it was.
    for (const ULocalPlayer* Existing : LocalPlayers)
    {
        if (Existing->GetControllerId() == ControllerId)
        {
            OutError = FString::Printf(TEXT("A local player already has controller id %d"), ControllerId);
            return nullptr;
        }
    }
    UClass* PlayerClass = GEngine != nullptr && GEngine->LocalPlayerClass != nullptr ? GEngine->LocalPlayerClass
                                                                                      : ULocalPlayer::StaticClass();
    // The instance is the player's outer, and ULocalPlayer::GetGameInstance finds its way back
    // through that link.
    ULocalPlayer* NewPlayer = NewObject<ULocalPlayer>(this, PlayerClass);
    LocalPlayers.Add(NewPlayer);
    // The viewport is null if the player is created before a viewport was stored in the context.
    NewPlayer->PlayerAdded(WorldContext != nullptr ? WorldContext->GameViewport : nullptr, ControllerId);
    return NewPlayer;
}

bool UGameInstance::RemoveLocalPlayer(ULocalPlayer* ExistingPlayer)
{
    const int32 Index = LocalPlayers.Find(ExistingPlayer);
    if (ExistingPlayer == nullptr || Index == INDEX_NONE)
    {
        return false;
    }
    ExistingPlayer->PlayerRemoved();
    // Later players move down one index while keeping their order, so after the first of three is
    // removed, index 0 is the former second player.
    LocalPlayers.RemoveAt(Index);
    return true;
}

ULocalPlayer* UGameInstance::GetLocalPlayerByIndex(int32 Index) const
{
    return LocalPlayers.IsValidIndex(Index) ? LocalPlayers[Index] : nullptr;
}

// Finds the first player that has a controller in the given world, which need not be the first
// player in the list. A null World accepts a controller from any world.
APlayerController* UGameInstance::GetFirstLocalPlayerController(const UWorld* World) const
{
    for (const ULocalPlayer* Player : LocalPlayers)
    {
        if (APlayerController* Controller = Player->GetPlayerController(World))
        {
            return Controller;
        }
    }
    return nullptr;
}

// Tries the sources from most to least specific: the URL's game option, the world's settings, the
// GlobalDefaultGameMode setting, then AGameModeBase. A name that fails to load does not end the
// search, so a mistyped option logs a warning and the world's own mode is used.
UClass* UGameInstance::ChooseGameModeClass(const FURL& InURL, UWorld* InWorld) const
{
    if (const TCHAR* GameOption = InURL.GetOption(TEXT("game="), nullptr))
    {
        if (UClass* FromURL = LoadGameModeClass(GameOption))
        {
            return FromURL;
        }
    }
    const AWorldSettings* Settings = InWorld != nullptr ? InWorld->GetWorldSettings() : nullptr;
    if (Settings != nullptr && Settings->DefaultGameMode.Get() != nullptr)
    {
        return Settings->DefaultGameMode.Get();
    }
    UClass* Configured = LoadGameModeClass(ReadGameMapsSetting(TEXT("GlobalDefaultGameMode")));
    return Configured != nullptr ? Configured : AGameModeBase::StaticClass();
}

AGameModeBase* UGameInstance::CreateGameModeForURL(const FURL& InURL, UWorld* InWorld)
{
    UClass* GameModeClass = ChooseGameModeClass(InURL, InWorld);
    // The class can be chosen without a world, but spawning needs one.
    if (InWorld == nullptr || GameModeClass == nullptr)
    {
        return nullptr;
    }
    FActorSpawnParameters Params;
    // Keeps the spawned game mode from being saved with the level.
    Params.ObjectFlags |= RF_Transient;
    return Cast<AGameModeBase>(InWorld->SpawnActor(GameModeClass, nullptr, Params));
}
