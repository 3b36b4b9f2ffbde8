/*
 * Runs a server's or a client's end of replication over message links. InitListen or InitConnect
 * picks the side, and SetWorld ties the driver to a world. Each frame TickDispatch reads what has
 * arrived and TickFlush sends what is due. A client starts with Hello, is answered with Welcome,
 * and sends Join once its map is loaded; only then does the server log it in and replicate to it.
 * Actors are known by number through ActorToGUID and GUIDToActor, which must change together.
 */
#include "Engine/NetDriver.h"

#include "Engine/NetConnection.h"
#include "Engine/World.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerController.h"
#include "Net/LoopbackTransport.h"
#include "Net/NetClassLayout.h"
#include "Net/NetConnectionChannels.h"
#include "Net/NetMessages.h"

DEFINE_LOG_CATEGORY_STATIC(LogNet, Log, All);

UNetDriver::UNetDriver() = default;

UNetDriver::UNetDriver(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

UNetDriver::~UNetDriver() = default;

INetTransport& UNetDriver::GetTransport() const
{
    return FLoopbackTransport::Get();
}

const FNetClassLayout& UNetDriver::GetClassLayout(UClass* Class)
{
    if (const TSharedPtr<FNetClassLayout>* Found = ClassLayouts.Find(Class))
    {
        return **Found;
    }
    TSharedPtr<FNetClassLayout> Layout = FNetClassLayout::Build(Class);
    // The reference is taken before MoveTemp empties Layout. It points at the layout itself, not
    // at the map's slot, so it stays valid when ClassLayouts grows.
    const FNetClassLayout& Result = *Layout;
    ClassLayouts.Add(Class, MoveTemp(Layout));
    return Result;
}

// ---- Set-up ----

bool UNetDriver::InitListen(UWorld* InWorld, const FURL& InURL, ENetMode ServerMode, FString& OutError)
{
    check(ServerMode == NM_ListenServer || ServerMode == NM_DedicatedServer);
    Listener = GetTransport().Listen(InURL, OutError);
    if (!Listener.IsValid())
    {
        return false;
    }
    URL = InURL;
    NetMode = ServerMode;
    SetWorld(InWorld);
    UE_LOG(LogNet, Display, TEXT("%s listens on port %d"), InWorld != nullptr ? *InWorld->GetMapName() : TEXT("?"),
           InURL.Port);
    return true;
}

bool UNetDriver::InitConnect(const FURL& InURL, FString& OutError)
{
    TSharedPtr<INetLink> Link = GetTransport().Connect(InURL, OutError);
    if (!Link.IsValid())
    {
        return false;
    }
    URL = InURL;
    NetMode = NM_Client;
    ServerConnection = NewObject<UNetConnection>(this);
    ServerConnection->InitConnection(this, Link);
    // The server answers this with the name of its map, which the client needs before it can load
    // anything.
    Link->Send(FNetWriter(ENetMessageType::Hello).Finish());
    return true;
}

void UNetDriver::SetWorld(UWorld* InWorld)
{
    World = InWorld;
    if (World == nullptr)
    {
        return;
    }
    World->NetDriver = this;
    World->SetNetMode(NetMode);
    // SendJoin takes the handler off again, so it only sees actors spawned between this call and
    // the join.
    if (!IsServer())
    {
        // The map's own replicated actors are the server's: on this machine they are copies.
        MapLoadSpawnHandle = World->AddOnActorSpawnedHandler(FOnActorSpawned::FDelegate::CreateLambda(
            [](AActor* Actor)
            {
                if (Actor->GetIsReplicated() && Actor->GetLocalRole() == ROLE_Authority)
                {
                    Actor->ExchangeNetRoles();
                }
            }));
    }
}

// May be called again: the listener is reset, the client list emptied and World cleared, so a
// second call finds little left to do.
void UNetDriver::Shutdown()
{
    if (Listener.IsValid())
    {
        Listener->Stop();
        Listener.Reset();
    }
    for (UNetConnection* Connection : ClientConnections)
    {
        Connection->Close();
    }
    ClientConnections.Empty();
    if (ServerConnection != nullptr)
    {
        ServerConnection->Close();
    }
    // Another driver may have taken the world over since; then its pointer and net mode are left
    // alone.
    if (World != nullptr && World->NetDriver == this)
    {
        World->NetDriver = nullptr;
        World->SetNetMode(NM_Standalone);
    }
    World = nullptr;
}

// ---- Frame ----

void UNetDriver::TickDispatch(float)
{
    if (IsServer())
    {
        AcceptConnections();
        // Messages can run game code, such as a login, so the loop walks a copy of the list and
        // closed connections are removed only after it.
        const TArray<UNetConnection*> Connections = ClientConnections;
        for (UNetConnection* Connection : Connections)
        {
            INetLink* Link = Connection->GetLink();
            Link->AdvanceFrame();
            FNetMessage Message;
            // The state is checked before each message because handling one can close the
            // connection, and the rest must then stay unread.
            while (!Connection->IsClosed() && Link->Receive(Message))
            {
                HandleServerMessage(*Connection, Message);
            }
            // The link reports the other end's close only once its queue is empty, so a client's
            // last messages are handled before it is dropped.
            if (!Connection->IsClosed() && Link->IsClosed())
            {
                CloseClientConnection(*Connection, TEXT("The client left"));
            }
        }
        ClientConnections.RemoveAll([](const UNetConnection* Connection) { return Connection->IsClosed(); });
        return;
    }

    if (ServerConnection == nullptr || ServerConnection->IsClosed())
    {
        return;
    }
    INetLink* Link = ServerConnection->GetLink();
    Link->AdvanceFrame();
    FNetMessage Message;
    // Before the client has its world only the server's answer is read; the rest waits for the world.
    while ((World != nullptr || WelcomedMap.IsEmpty()) && !ServerConnection->IsClosed() && Link->Receive(Message))
    {
        HandleClientMessage(Message);
    }
    if (!ServerConnection->IsClosed() && Link->IsClosed())
    {
        ServerConnection->SetConnectionState(USOCK_Closed);
        // A travelling server closes the link on purpose, so that is no failure. A reason the
        // server sent earlier is kept rather than replaced by the general text.
        if (!bTravelling && FailureReason.IsEmpty())
        {
            FailureReason = TEXT("The connection to the server was lost");
        }
        UE_LOG(LogNet, Log, TEXT("Connection to the server closed: %s"),
               bTravelling ? TEXT("following the server") : *FailureReason);
    }
}

void UNetDriver::TickFlush(float)
{
    if (IsServer())
    {
        for (UNetConnection* Connection : ClientConnections)
        {
            // Until its join has been accepted a connection gets no actors.
            if (Connection->GetConnectionState() == USOCK_Open)
            {
                ReplicateToConnection(*Connection);
            }
        }
        return;
    }
    if (ServerConnection == nullptr || ServerConnection->IsClosed())
    {
        return;
    }
    FNetConnectionChannels& Channels = ServerConnection->GetChannels();
    for (FNetQueuedCall& Call : Channels.QueuedCalls)
    {
        ServerConnection->GetLink()->Send(MoveTemp(Call.Message));
        ServerConnection->LogSentCall(Call.FunctionName);
    }
    Channels.QueuedCalls.Empty();
}

// ---- Actors ----

UNetConnection* UNetDriver::FindOwningConnection(const AActor* Actor) const
{
    // The owner chain is climbed until an owner is some connection's OwningActor. For a weapon
    // owned by a pawn owned by a controller, the third step finds the controller's connection. On
    // a client only the server connection is compared.
    for (const AActor* Link = Actor; Link != nullptr; Link = Link->GetOwner())
    {
        if (ServerConnection != nullptr)
        {
            if (ServerConnection->OwningActor == Link)
            {
                return ServerConnection;
            }
            continue;
        }
        for (UNetConnection* Connection : ClientConnections)
        {
            if (Connection->OwningActor == Link && !Connection->IsClosed())
            {
                return Connection;
            }
        }
    }
    return nullptr;
}

// 0 stands for no number, which AssignNetGUID and NotifyActorDestroyed rely on.
uint32 UNetDriver::GetNetGUID(const AActor* Actor) const
{
    const uint32* Found = ActorToGUID.Find(Actor);
    return Found != nullptr ? *Found : 0;
}

AActor* UNetDriver::GetActorFromNetGUID(uint32 NetGUID) const
{
    // The weak pointer gives null for an actor that is gone, even while its number is still
    // listed.
    const FWeakObjectPtr* Found = GUIDToActor.Find(NetGUID);
    return Found != nullptr ? Cast<AActor>(Found->Get()) : nullptr;
}

uint32 UNetDriver::AssignNetGUID(AActor& Actor)
{
    if (const uint32 Existing = GetNetGUID(&Actor))
    {
        return Existing;
    }
    const uint32 Id = NextNetGUID++;
    ActorToGUID.Add(&Actor, Id);
    GUIDToActor.Add(Id, FWeakObjectPtr(&Actor));
    return Id;
}

void UNetDriver::NotifyActorDestroyed(AActor* Actor)
{
    const uint32 Id = GetNetGUID(Actor);
    if (Id == 0)
    {
        return;
    }
    for (UNetConnection* Connection : ClientConnections)
    {
        if (FNetActorChannel* Channel = Connection->GetChannels().Open.Find(Id))
        {
            // The channel is only marked, not removed, so the record that this client has the
            // actor survives until the close is dealt with.
            Channel->bClosing = true;
        }
        if (Connection->OwningActor == Actor)
        {
            Connection->OwningActor = nullptr;
        }
    }
    if (ServerConnection != nullptr && ServerConnection->OwningActor == Actor)
    {
        ServerConnection->OwningActor = nullptr;
    }
    // The entry must go, as a later actor may be created at the same address and would otherwise
    // inherit this number.
    ActorToGUID.Remove(Actor);
    GUIDToActor.Remove(Id);
}

bool UNetDriver::IsRelevantTo(const AActor& Actor, const UNetConnection& Connection) const
{
    if (!Actor.GetIsReplicated() || Actor.IsPendingKillPending() || !Actor.HasAuthority())
    {
        return false;
    }
    // Only-to-the-owner wins over always-relevant, as the engine has it.
    const bool bOwnedByConnection = FindOwningConnection(&Actor) == &Connection;
    if (Actor.bOnlyRelevantToOwner)
    {
        return bOwnedByConnection;
    }
    if (bOwnedByConnection || Actor.bAlwaysRelevant)
    {
        return true;
    }
    // Without an owning actor the view location falls back to the world's origin.
    const AActor* Viewer = Connection.OwningActor;
    const FVector ViewLocation = Viewer != nullptr ? Viewer->GetActorLocation() : FVector::ZeroVector;
    return Actor.IsNetRelevantFor(Viewer, Viewer, ViewLocation);
}

// ---- Server: connections and login ----

void UNetDriver::AcceptConnections()
{
    if (!Listener.IsValid())
    {
        return;
    }
    TSharedPtr<INetLink> Link;
    while (Listener->Accept(Link))
    {
        UNetConnection* Connection = NewObject<UNetConnection>(this);
        Connection->InitConnection(this, Link);
        ClientConnections.Add(Connection);
        UE_LOG(LogNet, Log, TEXT("Connection from %s"), *Connection->RemoteAddress);
    }
}

void UNetDriver::HandleServerMessage(UNetConnection& Connection, const FNetMessage& Message)
{
    FNetReader Reader(Message);
    switch (static_cast<ENetMessageType>(Message.Type))
    {
    case ENetMessageType::Hello:
    {
        // An empty name is sent when there is no world, and the client takes that as a failure.
        const FString MapName = World != nullptr ? World->URL.Map : FString();
        Connection.GetLink()->Send(FNetWriter(ENetMessageType::Welcome).String(MapName).Finish());
        break;
    }
    case ENetMessageType::Join:
    {
        const FString Portal = Reader.String();
        const FString Options = Reader.String();
        // A second join finds the state no longer USOCK_Pending and ends the connection, so login
        // runs at most once per connection.
        if (Reader.IsError() || Connection.GetConnectionState() != USOCK_Pending)
        {
            CloseClientConnection(Connection, TEXT("Unexpected join"));
            break;
        }
        HandleJoin(Connection, Portal, Options);
        break;
    }
    // Calls that arrive before login is complete are dropped without a reply.
    case ENetMessageType::RemoteCall:
        if (Connection.GetConnectionState() == USOCK_Open)
        {
            ReceiveRemoteCall(Connection, Message);
        }
        break;
    default:
        UE_LOG(LogNet, Warning, TEXT("%s sent a message a client may not send (%d); ignored"),
               *Connection.RemoteAddress, static_cast<int32>(Message.Type));
        break;
    }
}

void UNetDriver::HandleJoin(UNetConnection& Connection, const FString& Portal, const FString& Options)
{
    Connection.RequestURL = Options;
    AGameModeBase* GameMode = World != nullptr ? World->GetAuthGameMode() : nullptr;
    if (GameMode == nullptr)
    {
        // No game rules (a bare world): the client joins without a controller.
        Connection.SetConnectionState(USOCK_Open);
        return;
    }
    const FUniqueNetIdRepl UniqueId;
    FString Error;
    // PreLogin refuses a player by filling Error, and the text travels to the client as the
    // reason.
    GameMode->PreLogin(Options, Connection.RemoteAddress, UniqueId, Error);
    if (!Error.IsEmpty())
    {
        CloseClientConnection(Connection, Error);
        return;
    }
    APlayerController* Controller =
        GameMode->Login(&Connection, ROLE_AutonomousProxy, Portal, Options, UniqueId, Error);
    if (Controller == nullptr)
    {
        CloseClientConnection(Connection, Error.IsEmpty() ? FString(TEXT("Login failed")) : Error);
        return;
    }
    Controller->SetRole(ROLE_Authority);
    Controller->SetReplicates(true);
    Controller->SetAutonomousProxy(true);
    // Set before SetPlayer and PostLogin, so FindOwningConnection already matches the controller
    // to this connection while they run.
    Connection.OwningActor = Controller;
    Controller->SetPlayer(&Connection);
    Connection.SetConnectionState(USOCK_Open);
    GameMode->PostLogin(Controller);
    UE_LOG(LogNet, Log, TEXT("%s logged in as %s"), *Connection.RemoteAddress, *Controller->GetName());
}

void UNetDriver::CloseClientConnection(UNetConnection& Connection, const FString& Reason)
{
    if (Connection.IsClosed())
    {
        return;
    }
    UE_LOG(LogNet, Log, TEXT("Closing the connection of %s: %s"), *Connection.RemoteAddress, *Reason);
    Connection.SetCloseReason(Reason);
    // The reason must go out before Close, since a closed link discards what is sent.
    Connection.GetLink()->Send(FNetWriter(ENetMessageType::Failure).String(Reason).Finish());
    // Read before Close, which overwrites the state; a client refused during login gets no Logout.
    const bool bWasLoggedIn = Connection.GetConnectionState() == USOCK_Open;
    Connection.Close();
    AActor* Owning = Connection.OwningActor;
    // Cleared first, so the code run by Logout and Destroy no longer finds this connection through
    // its actor.
    Connection.OwningActor = nullptr;
    if (Owning == nullptr || Owning->IsPendingKillPending())
    {
        return;
    }
    AGameModeBase* GameMode = World != nullptr ? World->GetAuthGameMode() : nullptr;
    if (bWasLoggedIn && GameMode != nullptr)
    {
        if (AController* Controller = Cast<AController>(Owning))
        {
            GameMode->Logout(Controller);
        }
    }
    Owning->Destroy();
}

void UNetDriver::NotifyServerTravel(const FString& TravelURL)
{
    for (UNetConnection* Connection : ClientConnections)
    {
        if (!Connection->IsClosed())
        {
            // The message is queued before the close, so the client can still read it and follow.
            Connection->GetLink()->Send(FNetWriter(ENetMessageType::Travel).String(TravelURL).Finish());
            Connection->Close();
        }
    }
}

