/*
 * Connects to a server and waits for the map it names. InitNetDriver has to succeed first; Tick is
 * then polled until it returns true with WelcomedURL filled in, or until ConnectionError is set,
 * after which it no longer ticks the driver.
 */
#include "Engine/PendingNetGame.h"

#include "Engine/NetDriver.h"

UPendingNetGame::UPendingNetGame() = default;

UPendingNetGame::UPendingNetGame(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

bool UPendingNetGame::InitNetDriver(const FURL& InURL, FString& OutError)
{
    URL = InURL;
    NetDriver = NewObject<UNetDriver>(this);
    if (!NetDriver->InitConnect(InURL, OutError))
    {
        NetDriver = nullptr;
        return false;
    }
    return true;
}

bool UPendingNetGame::Tick()
{
    if (NetDriver == nullptr || !ConnectionError.IsEmpty())
    {
        return false;
    }
    NetDriver->TickDispatch(0.0f);
    if (NetDriver->HasFailed())
    {
        ConnectionError = NetDriver->GetFailureReason();
        return false;
    }
    if (NetDriver->GetWelcomedMap().IsEmpty())
    {
        return false;
    }
    // Host, port and options stay those of the request; only the map comes from the server.
    WelcomedURL = URL;
    WelcomedURL.Map = NetDriver->GetWelcomedMap();
    return true;
}
