// The client side of the net driver: the server's answer, the copies it opens, updates and closes.

#include "Engine/NetConnection.h"
#include "Engine/NetDriver.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Net/NetClassLayout.h"
#include "Net/NetConnectionChannels.h"
#include "Net/NetMessages.h"
#include "Net/NetReplicationHelpers.h"
#include "Net/NetValueCodec.h"
#include "Engine/Engine.h"
#include "Engine/GameInstance.h"
#include "Engine/Level.h"
#include "Engine/LocalPlayer.h"
#include "GameFramework/PlayerController.h"
#include "UObject/UObjectGlobals.h"

DEFINE_LOG_CATEGORY_STATIC(LogNetClient, Log, All);

using namespace NetReplicationHelpers;

void UNetDriver::HandleClientMessage(const FNetMessage& Message)
{
    FNetReader Reader(Message);
    switch (static_cast<ENetMessageType>(Message.Type))
    {
    case ENetMessageType::Welcome:
        WelcomedMap = Reader.String();
        if (WelcomedMap.IsEmpty())
        {
            FailureReason = TEXT("The server plays no map");
        }
        break;
    case ENetMessageType::Failure:
        // TickDispatch keeps this text when the link closes afterwards, so the server's reason is
        // not lost to the general one.
        FailureReason = Reader.String();
        UE_LOG(LogNetClient, Warning, TEXT("The server closed the connection: %s"), *FailureReason);
        break;
    case ENetMessageType::ActorOpen:
        ReceiveActorOpen(Message);
        break;
    case ENetMessageType::ActorUpdate:
        ReceiveActorUpdate(Message);
        break;
    case ENetMessageType::ActorClose:
        ReceiveActorClose(Message);
        break;
    case ENetMessageType::RemoteCall:
        ReceiveRemoteCall(*ServerConnection, Message);
        break;
    case ENetMessageType::Travel:
    {
        const FString TravelURL = Reader.String();
        // Tells TickDispatch that the close about to follow is expected.
        bTravelling = true;
        // The client reconnects to the address it already used, with its own options; the URL from
        // the server is only logged. A host of play and a port of 7777 give play:7777 before the
        // options.
        FString Address = FString::Printf(TEXT("%s:%d"), *URL.Host, URL.Port) + URL.OptionsString();
        UE_LOG(LogNetClient, Log, TEXT("The server travels to %s: following to %s"), *TravelURL, *Address);
        if (GEngine != nullptr && World != nullptr)
        {
            GEngine->SetClientTravel(World, *Address, TRAVEL_Absolute);
        }
        break;
    }
    default:
        UE_LOG(LogNetClient, Warning, TEXT("Unexpected message %d from the server"), static_cast<int32>(Message.Type));
        break;
    }
}

void UNetDriver::SendJoin(const FURL& JoinURL)
{
    if (World != nullptr)
    {
        // From here on spawned actors keep the roles they are given; copies of the server's actors
        // are marked by SpawnCopy instead.
        World->RemoveOnActorSpawnedHandler(MapLoadSpawnHandle);
    }
    if (ServerConnection != nullptr && !ServerConnection->IsClosed())
    {
        ServerConnection->GetLink()->Send(
            FNetWriter(ENetMessageType::Join).String(JoinURL.Portal).String(JoinURL.OptionsString()).Finish());
        // The client counts itself as open without waiting for an answer; a refusal comes later as
        // a Failure message.
        ServerConnection->SetConnectionState(USOCK_Open);
    }
}

void UNetDriver::ApplyActorState(AActor& Actor, const FNetActorState& State, bool bNewCopy)
{
    Actor.SetRole(State.Role);
    // An owner number of 0, or one not known here, gives null and so clears the owner.
    AActor* Owner = GetActorFromNetGUID(State.OwnerId);
    if (Actor.GetOwner() != Owner)
    {
        Actor.SetOwner(Owner);
    }
    // A new copy was already spawned at this transform, while an existing actor must be moved.
    if (State.bHasTransform && !bNewCopy)
    {
        Actor.SetActorTransform(State.Transform);
    }
    // Acts only when the owning actor changes, so later updates of the same controller do not set
    // its player again.
    if (State.bConnectionOwner && ServerConnection->OwningActor != &Actor)
    {
        ServerConnection->OwningActor = &Actor;
        // The client's own controller plays for the local player of this machine.
        APlayerController* Controller = Cast<APlayerController>(&Actor);
        UGameInstance* GameInstance = World->GetGameInstance();
        if (Controller != nullptr && GameInstance != nullptr && GameInstance->GetFirstGamePlayer() != nullptr)
        {
            Controller->SetPlayer(GameInstance->GetFirstGamePlayer());
        }
    }
}

// Applies the changes the server sent for an actor and its components, and returns false when the
// message could not be read to its end. Each change names an entry by its position in the class
// layout, so both sides must build the layout in the same order.
bool UNetDriver::ApplyActorValues(AActor& Actor, FNetReader& Reader)
{
    // Values of every object first, then the notifications, in registration order.
    struct FNotify
    {
        UObject* Object;
        const UProperty* Property;
        FString OldValue;
    };
    TArray<FNotify> Notifies;
    const FDriverRefMap Refs(*this, true);
    const uint32 NumObjects = Reader.UInt32();
    for (uint32 ObjectIndex = 0; ObjectIndex < NumObjects && !Reader.IsError(); ++ObjectIndex)
    {
        const FName ObjectName = Reader.Name();
        const uint32 NumChanges = Reader.UInt32();
        UObject* Object = FindReplicatedObject(Actor, ObjectName);
        const FNetClassLayout* Layout = Object != nullptr ? &GetClassLayout(Object->GetClass()) : nullptr;
        // The changes of an object missing here are still read and skipped, because the next
        // object's data follows them directly.
        for (uint32 Change = 0; Change < NumChanges && !Reader.IsError(); ++Change)
        {
            const uint32 EntryIndex = Reader.UInt32();
            const FString Value = Reader.String();
            // Valid positions run from 0 to one below the entry count: with 4 entries, 3 is
            // applied and 4 is skipped.
            if (Layout == nullptr || EntryIndex >= static_cast<uint32>(Layout->Entries.Num()))
            {
                continue;
            }
            const FNetClassLayout::FEntry& Entry = Layout->Entries[static_cast<int32>(EntryIndex)];
            // The old value must be taken now, as Decode overwrites it; it helps decide whether to
            // notify and is handed to the notification.
            const FString Before = FNetValueCodec::Encode(*Entry.Property, Object, Entry.ArrayIndex, Refs);
            if (!FNetValueCodec::Decode(*Entry.Property, Object, Entry.ArrayIndex, Value, Refs, Object))
            {
                UE_LOG(LogNetClient, Warning, TEXT("Cannot read the value of %s.%s"), *Object->GetName(),
                       *Entry.Property->GetName());
                continue;
            }
            // A notification runs when the value this machine holds changed (or always, when registered so).
            const bool bValueChanged = !FNetValueCodec::Encode(*Entry.Property, Object, Entry.ArrayIndex, Refs)
                                            .Equals(Before, ESearchCase::CaseSensitive);
            const bool bNotify = !Entry.Property->RepNotifyFunc.IsNone()
                && (bValueChanged || Entry.RepNotifyCondition == REPNOTIFY_Always);
            // A property is queued once however many of its array elements change, and the old
            // value kept is that of the first one queued.
            const bool bAlreadyQueued = Notifies.ContainsByPredicate(
                [&](const FNotify& Queued) { return Queued.Object == Object && Queued.Property == Entry.Property; });
            if (bNotify && !bAlreadyQueued)
            {
                Notifies.Add(FNotify{Object, Entry.Property, Before});
            }
        }
    }
    for (const FNotify& Notify : Notifies)
    {
        // An earlier notification may have destroyed this object.
        if (IsValid(Notify.Object))
        {
            CallRepNotify(*Notify.Object, *Notify.Property, Notify.OldValue, Refs);
        }
    }
    return !Reader.IsError();
}

AActor* UNetDriver::SpawnCopy(const FString& ClassPath, FName ActorName, const FTransform& Transform)
{
    UClass* Class = StaticLoadClass(AActor::StaticClass(), nullptr, *ClassPath, nullptr, LOAD_NoWarn);
    if (Class == nullptr)
    {
        UE_LOG(LogNetClient, Warning, TEXT("The server opened an actor of unknown class '%s'"), *ClassPath);
        return nullptr;
    }
    FActorSpawnParameters Parameters;
    // The server's name is kept when it is free here.
    if (StaticFindObjectFast(UObject::StaticClass(), World->PersistentLevel, ActorName) == nullptr)
    {
        Parameters.Name = ActorName;
    }
    Parameters.bRemoteOwned = true;
    Parameters.bNoFail = true;
    Parameters.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
    AActor* Actor = World->SpawnActor(Class, &Transform, Parameters);
    if (Actor == nullptr)
    {
        UE_LOG(LogNetClient, Warning, TEXT("Could not make the copy of %s"), *ActorName.ToString());
        return nullptr;
    }
    // A copy of a replicated actor is replicated, whatever its class default says.
    Actor->bReplicates = true;
    return Actor;
}

void UNetDriver::ReceiveActorOpen(const FNetMessage& Message)
{
    FNetReader Reader(Message);
    const uint32 Id = Reader.UInt32();
    const FString ClassPath = Reader.String();
    const bool bStartup = Reader.Bool();
    const FName ActorName = Reader.Name();
    FNetActorState State;
    // Number 0 is refused because it stands for no actor throughout the driver.
    if (!State.Read(Reader) || World == nullptr || Id == 0)
    {
        return;
    }

    // Three cases in turn: an actor already known by this number, a placed actor of the map, or a
    // new copy. An open that comes twice therefore updates the actor in place.
    AActor* Actor = GetActorFromNetGUID(Id);
    if (Actor == nullptr && bStartup)
    {
        // A placed actor of the map is this machine's own copy when name and class agree.
        Actor = Cast<AActor>(StaticFindObjectFast(AActor::StaticClass(), World->PersistentLevel, ActorName));
        if (Actor != nullptr && Actor->GetClass()->GetPathName() != ClassPath)
        {
            Actor = nullptr;
        }
    }
    // Stays false for a placed actor, so ApplyActorState can still move it to the server's
    // transform.
    const bool bNewCopy = Actor == nullptr;
    if (bNewCopy)
    {
        Actor = SpawnCopy(ClassPath, ActorName, State.Transform);
        if (Actor == nullptr)
        {
            return;
        }
    }
    // Registered before state and values are applied, so the number already leads to this actor
    // while they are read.
    ActorToGUID.Add(Actor, Id);
    GUIDToActor.Add(Id, FWeakObjectPtr(Actor));
    ApplyActorState(*Actor, State, bNewCopy);
    // PostNetInit runs once the values are in and their notifications done, and not for an actor
    // that one of them destroyed.
    if (ApplyActorValues(*Actor, Reader) && !Actor->IsPendingKillPending())
    {
        Actor->PostNetInit();
    }
}

void UNetDriver::ReceiveActorUpdate(const FNetMessage& Message)
{
    FNetReader Reader(Message);
    AActor* Actor = GetActorFromNetGUID(Reader.UInt32());
    FNetActorState State;
    // An update for an actor that is unknown or already gone is ignored.
    if (Actor != nullptr && State.Read(Reader))
    {
        ApplyActorState(*Actor, State, false);
        ApplyActorValues(*Actor, Reader);
    }
}

void UNetDriver::ReceiveActorClose(const FNetMessage& Message)
{
    FNetReader Reader(Message);
    const uint32 Id = Reader.UInt32();
    AActor* Actor = GetActorFromNetGUID(Id);
    // The numbers are dropped even if the actor is already gone, and before Destroy, so that code
    // it runs no longer finds the actor by number.
    ActorToGUID.Remove(Actor);
    GUIDToActor.Remove(Id);
    if (Actor != nullptr && !Actor->IsPendingKillPending())
    {
        // Passing true forces the destruction, which a client without authority over the actor
        // could not do otherwise.
        Actor->Destroy(true);
    }
}
