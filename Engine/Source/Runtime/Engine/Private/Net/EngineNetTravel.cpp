// The engine's part of network travel: browsing to a server, loading its map as a client, and a server
// taking its clients along to a new map.

#include "Engine/Engine.h"
#include "Engine/NetDriver.h"
#include "Engine/PendingNetGame.h"
#include "Engine/World.h"

DEFINE_LOG_CATEGORY_STATIC(LogNetTravel, Log, All);

// The new pending game must connect before the one in Context is touched, so a failed attempt
// leaves an earlier join in place and records its error in LastTravelError.
EBrowseReturnVal UEngine::BrowseToServer(FWorldContext& Context, const FURL& URL, FString& OutError)
{
    UPendingNetGame* Pending = NewObject<UPendingNetGame>(this);
    if (!Pending->InitNetDriver(URL, OutError))
    {
        Context.LastTravelError = OutError;
        UE_LOG(LogNetTravel, Warning, TEXT("Cannot join %s: %s"), *URL.ToString(), *OutError);
        return EBrowseReturnVal::Failure;
    }
    if (Context.PendingNetGame != nullptr && Context.PendingNetGame->NetDriver != nullptr)
    {
        Context.PendingNetGame->NetDriver->Shutdown();
    }
    Context.PendingNetGame = Pending;
    Context.LastTravelError.Empty();
    UE_LOG(LogNetTravel, Log, TEXT("Joining %s"), *URL.ToString());
    return EBrowseReturnVal::Success;
}

void UEngine::TickPendingNetGame(FWorldContext& Context)
{
    UPendingNetGame* Pending = Context.PendingNetGame;
    if (Pending == nullptr)
    {
        return;
    }
    // Tick returns false both while the join is under way and when it has failed; a non-empty
    // ConnectionError tells them apart. While waiting, the pending game stays in the context and
    // is ticked again on the next call.
    if (!Pending->Tick())
    {
        if (!Pending->ConnectionError.IsEmpty())
        {
            Context.LastTravelError = Pending->ConnectionError;
            UE_LOG(LogNetTravel, Warning, TEXT("Joining %s failed: %s"), *Pending->URL.ToString(),
                   *Pending->ConnectionError);
            if (Pending->NetDriver != nullptr)
            {
                Pending->NetDriver->Shutdown();
            }
            Context.PendingNetGame = nullptr;
        }
        return;
    }
    FString Error;
    const bool bLoaded = LoadMap(Context, Pending->WelcomedURL, Error);
    // HandOverClientNetDriver reaches the driver only through Context.PendingNetGame, so the
    // pointer must last until LoadMap has returned. The local Pending still serves the steps
    // below.
    Context.PendingNetGame = nullptr;
    if (!bLoaded)
    {
        Context.LastTravelError = Error;
        UE_LOG(LogNetTravel, Error, TEXT("Cannot load the server's map: %s"), *Error);
        Pending->NetDriver->Shutdown();
        return;
    }
    // The join goes out after the map is loaded, because it makes the server start sending actors,
    // which need a world here.
    Pending->NetDriver->SendJoin(Pending->URL);
}

void UEngine::HandOverClientNetDriver(FWorldContext& Context, UWorld* NewWorld)
{
    UPendingNetGame* Pending = Context.PendingNetGame;
    if (Pending != nullptr && Pending->NetDriver != nullptr && !Pending->NetDriver->GetWelcomedMap().IsEmpty())
    {
        Pending->NetDriver->SetWorld(NewWorld);
    }
}

void UEngine::CarryServerNetDriver(UWorld* OldWorld, UWorld* NewWorld, const FURL& URL)
{
    if (NewWorld->GetNetDriver() != nullptr)
    {
        return;
    }
    UNetDriver* OldDriver = OldWorld != nullptr ? OldWorld->GetNetDriver() : nullptr;
    FString Error;
    if (OldDriver != nullptr && OldDriver->IsServer())
    {
        const FURL ListenURL = OldDriver->GetURL();
        // The mode is carried along too, so a dedicated server remains dedicated on the new map.
        const ENetMode Mode = OldDriver->GetNetMode();
        // Order matters: NotifyServerTravel skips closed connections, and Shutdown closes them, so
        // the clients must be told first. Shutdown in turn frees the port that Listen is about to
        // claim again.
        OldDriver->NotifyServerTravel(URL.ToString());
        OldDriver->Shutdown();
        if (!NewWorld->Listen(ListenURL, Error, Mode))
        {
            UE_LOG(LogNetTravel, Error, TEXT("The new map cannot listen: %s"), *Error);
        }
    }
    else if (URL.HasOption(TEXT("Listen")) && !NewWorld->Listen(URL, Error, NM_ListenServer))
    {
        UE_LOG(LogNetTravel, Error, TEXT("Cannot listen: %s"), *Error);
    }
}
