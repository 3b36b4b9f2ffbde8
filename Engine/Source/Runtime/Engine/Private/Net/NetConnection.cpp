/*
 * Ties a connection to its link and its channel record and keeps its state: InitConnection must
 * supply the link before messages can flow, and Close shuts that link.
 */
#include "Engine/NetConnection.h"

#include "Net/NetConnectionChannels.h"
#include "Net/NetTransport.h"

UNetConnection::UNetConnection()
    : Channels(MakeUnique<FNetConnectionChannels>())
{
}

UNetConnection::UNetConnection(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
    , Channels(MakeUnique<FNetConnectionChannels>())
{
}

UNetConnection::~UNetConnection() = default;

void UNetConnection::InitConnection(UNetDriver* InDriver, TSharedPtr<INetLink> InLink)
{
    Driver = InDriver;
    Link = MoveTemp(InLink);
    RemoteAddress = Link.IsValid() ? Link->GetRemoteAddress() : FString();
}

void UNetConnection::Close()
{
    if (Link.IsValid())
    {
        // The link is closed but not reset, so it can still be queried afterwards.
        Link->Close();
    }
    State = USOCK_Closed;
}

int32 UNetConnection::CountReceivedCalls(FName FunctionName) const
{
    int32 Count = 0;
    for (const FName& Received : ReceivedCalls)
    {
        Count += Received == FunctionName ? 1 : 0;
    }
    return Count;
}
