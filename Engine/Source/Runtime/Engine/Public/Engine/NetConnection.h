#pragma once

// UNetConnection: one link between a server and a client, seen from either end. On the server it is the
// player of the remote client's controller (its OwningActor); on a client it is the way to the server.
// It keeps what this link has opened (actor channels and the values last sent) and a log of remote calls.

#include "CoreMinimal.h"
#include "Engine/Player.h"
#include "Templates/SharedPointer.h"
#include "Templates/UniquePtr.h"
#include "NetConnection.generated.h"

class AActor;
class INetLink;
class UNetDriver;
struct FNetConnectionChannels;

enum EConnectionState : uint8
{
    // Linked, not yet logged in (server) or not yet welcomed (client).
    USOCK_Pending,
    USOCK_Open,
    USOCK_Closed,
};

UCLASS(Transient)
class UNetConnection : public UPlayer
{
    GENERATED_BODY()

public:
    UNetConnection();
    explicit UNetConnection(const FObjectInitializer& ObjectInitializer);
    ~UNetConnection() override;

    // Set by the driver as it makes the connection.
    void InitConnection(UNetDriver* InDriver, TSharedPtr<INetLink> InLink);

    UPROPERTY()
    UNetDriver* Driver = nullptr;

    // The actor this connection plays through (the remote player's controller); what it owns, directly or
    // through its owners, belongs to this connection.
    UPROPERTY()
    AActor* OwningActor = nullptr;

    // The address of the other side.
    FString RemoteAddress;
    // The options the client logged in with ("?Name=X").
    FString RequestURL;

    EConnectionState GetConnectionState() const { return State; }
    void SetConnectionState(EConnectionState NewState) { State = NewState; }
    bool IsClosed() const { return State == USOCK_Closed; }
    // Ends the link (the other side sees it closed once the messages already sent have arrived).
    void Close();
    // Why the connection was closed (empty while open).
    const FString& GetCloseReason() const { return CloseReason; }
    void SetCloseReason(const FString& Reason) { CloseReason = Reason; }

    INetLink* GetLink() const { return Link.Get(); }

    // ---- Remote-call log (what crossed this connection, by function name, in order) ----

    const TArray<FName>& GetSentCalls() const { return SentCalls; }
    const TArray<FName>& GetReceivedCalls() const { return ReceivedCalls; }
    // Calls that arrived and were not run: the caller did not own the actor, or it is unknown here.
    const TArray<FName>& GetDroppedCalls() const { return DroppedCalls; }
    int32 CountReceivedCalls(FName FunctionName) const;
    void LogSentCall(FName FunctionName) { SentCalls.Add(FunctionName); }
    void LogReceivedCall(FName FunctionName) { ReceivedCalls.Add(FunctionName); }
    void LogDroppedCall(FName FunctionName) { DroppedCalls.Add(FunctionName); }

    // The driver's per-link replication state (server side).
    FNetConnectionChannels& GetChannels() const { return *Channels; }

private:
    TSharedPtr<INetLink> Link;
    TUniquePtr<FNetConnectionChannels> Channels;
    EConnectionState State = USOCK_Pending;
    FString CloseReason;
    TArray<FName> SentCalls;
    TArray<FName> ReceivedCalls;
    TArray<FName> DroppedCalls;
};
