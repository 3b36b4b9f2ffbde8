#pragma once

// UNetDriver: the network of one world. A server driver listens, logs clients in and, at the end of each
// world frame, replicates its actors to every connection (opens with initial values, changed values under
// their conditions, closes) and sends the remote calls queued during the frame; a client driver has one
// connection to the server, applies what arrives at the start of each frame and sends its server calls at
// the end. Links come from a transport (the in-process loopback for now).

#include "CoreMinimal.h"
#include "Engine/EngineBaseTypes.h"
#include "Engine/URL.h"
#include "UObject/CoreNet.h"
#include "UObject/Object.h"
#include "Templates/SharedPointer.h"
#include "UObject/WeakObjectPtr.h"
#include "NetDriver.generated.h"

class AActor;
class INetListener;
class INetTransport;
class UFunction;
class UNetConnection;
class UWorld;
struct FNetMessage;
class FNetReader;
struct FNetClassLayout;
namespace NetReplicationHelpers
{
struct FNetActorState;
}

UCLASS(Transient)
class UNetDriver : public UObject
{
    GENERATED_BODY()

public:
    UNetDriver();
    explicit UNetDriver(const FObjectInitializer& ObjectInitializer);
    ~UNetDriver() override;

    // ---- Set-up ----

    // Server: accepts clients on the URL's port. ServerMode is NM_ListenServer or NM_DedicatedServer.
    bool InitListen(UWorld* InWorld, const FURL& InURL, ENetMode ServerMode, FString& OutError);
    // Client: links to the URL's host and port and says hello; the world comes once the server welcomes.
    bool InitConnect(const FURL& InURL, FString& OutError);
    // The world this driver serves; also gives the world its net mode.
    void SetWorld(UWorld* InWorld);
    UWorld* GetWorld() const override { return World; }
    // Closes every connection and stops listening.
    void Shutdown();

    ENetMode GetNetMode() const { return NetMode; }
    bool IsServer() const { return ServerConnection == nullptr; }
    const FURL& GetURL() const { return URL; }

    // The link to the server (client only).
    UPROPERTY()
    UNetConnection* ServerConnection = nullptr;

    // The links to the clients (server only), in the order they came.
    UPROPERTY()
    TArray<UNetConnection*> ClientConnections;

    // ---- Frame ----

    // Start of a world frame: accepts new links and handles what arrived.
    void TickDispatch(float DeltaSeconds);
    // End of a world frame: replication and queued calls are sent.
    void TickFlush(float DeltaSeconds);

    // ---- Actors ----

    // The connection the actor belongs to through its owners (OwningActor of a connection), or null.
    UNetConnection* FindOwningConnection(const AActor* Actor) const;
    // The world told the driver an actor is going: its copies are closed.
    void NotifyActorDestroyed(AActor* Actor);
    // The id both sides use for a replicated actor (0: none).
    uint32 GetNetGUID(const AActor* Actor) const;
    AActor* GetActorFromNetGUID(uint32 NetGUID) const;

    // ---- Remote calls ----

    // Queues a remote call on Actor (or its component SubObject) where the function's kind sends it.
    void ProcessRemoteFunction(AActor* Actor, UFunction* Function, void* Parms, UObject* SubObject);
    // A server call's validation failed while it was being handled: its caller is dropped.
    void NotifyRemoteCallValidationFailed(FName FunctionName);

    // ---- Login, travel ----

    // Server: every client is told to follow the server to URL, then the connections close.
    void NotifyServerTravel(const FString& TravelURL);
    // Client: the server welcomed us to MapURL (the pending game loads it, then calls SendJoin).
    const FString& GetWelcomedMap() const { return WelcomedMap; }
    bool HasFailed() const { return !FailureReason.IsEmpty(); }
    const FString& GetFailureReason() const { return FailureReason; }
    // Client: the map is loaded; log in with the URL's options.
    void SendJoin(const FURL& JoinURL);

private:
    INetTransport& GetTransport() const;
    const FNetClassLayout& GetClassLayout(UClass* Class);

    // Server side.
    void AcceptConnections();
    void HandleServerMessage(UNetConnection& Connection, const FNetMessage& Message);
    void HandleJoin(UNetConnection& Connection, const FString& Portal, const FString& Options);
    void CloseClientConnection(UNetConnection& Connection, const FString& Reason);
    void ReplicateToConnection(UNetConnection& Connection);
    void ReplicateActor(UNetConnection& Connection, AActor& Actor);
    // Opens the owner and the referenced actors of Actor that the connection does not have yet.
    void OpenReferencedActors(UNetConnection& Connection, AActor& Actor);
    bool IsRelevantTo(const AActor& Actor, const UNetConnection& Connection) const;
    uint32 AssignNetGUID(AActor& Actor);

    // Client side.
    void HandleClientMessage(const FNetMessage& Message);
    void ReceiveActorOpen(const FNetMessage& Message);
    void ReceiveActorUpdate(const FNetMessage& Message);
    void ReceiveActorClose(const FNetMessage& Message);
    // A new copy of a server actor (its BeginPlay waits for PostNetInit); null when the class is unknown.
    AActor* SpawnCopy(const FString& ClassPath, FName ActorName, const FTransform& Transform);
    // Role, owner, place (not for a new copy, made there) and connection of a copy.
    void ApplyActorState(AActor& Actor, const NetReplicationHelpers::FNetActorState& State, bool bNewCopy);
    // The values of a copy and its components, then their notifications; false when the message is bad.
    bool ApplyActorValues(AActor& Actor, FNetReader& Reader);

    // Both: a remote call that arrived; a client's call is checked against what its connection owns.
    void ReceiveRemoteCall(UNetConnection& Connection, const FNetMessage& Message);

    UWorld* World = nullptr;
    ENetMode NetMode = NM_Standalone;
    FURL URL;
    TSharedPtr<INetListener> Listener;

    TMap<uint32, FWeakObjectPtr> GUIDToActor;
    TMap<const AActor*, uint32> ActorToGUID;
    uint32 NextNetGUID = 1;
    TMap<const UClass*, TSharedPtr<FNetClassLayout>> ClassLayouts;

    // The connection whose server call is running, and whether its validation failed.
    UNetConnection* IncomingCallConnection = nullptr;
    bool bIncomingCallFailedValidation = false;

    FString WelcomedMap;
    FString FailureReason;
    // Client: the server told us to follow it to another map (the link closing is no failure).
    bool bTravelling = false;
    // Client: replicated actors of the map being loaded become copies.
    FDelegateHandle MapLoadSpawnHandle;
};
