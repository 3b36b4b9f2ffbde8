// The server side of replication: each frame, what every connection is sent.

#include "Engine/NetConnection.h"
#include "Engine/NetDriver.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Net/NetClassLayout.h"
#include "Net/NetConnectionChannels.h"
#include "Net/NetMessages.h"
#include "Net/NetReplicationHelpers.h"
#include "Net/NetValueCodec.h"
#include "EngineUtils.h"
#include "UObject/UnrealType.h"

DEFINE_LOG_CATEGORY_STATIC(LogNetReplication, Log, All);

using namespace NetReplicationHelpers;

// The order matters: opens and updates, then queued calls, then closes. A call therefore finds its
// actor open on the client, and one made in an actor's last relevant frame still arrives before
// the copy is closed.
void UNetDriver::ReplicateToConnection(UNetConnection& Connection)
{
    FNetConnectionChannels& Channels = Connection.GetChannels();
    TArray<AActor*> Relevant;
    for (FActorIterator It(World); It; ++It)
    {
        if (IsRelevantTo(**It, Connection))
        {
            Relevant.Add(*It);
        }
    }
    TArray<AActor*> Opened;
    for (AActor* Actor : Relevant)
    {
        // Tested before ReplicateActor, which adds the channel. An actor already opened as a
        // reference of an earlier one is not listed here, but it still gets its second send from
        // the call below.
        if (!Channels.Open.Contains(GetNetGUID(Actor)))
        {
            Opened.Add(Actor);
        }
        ReplicateActor(Connection, *Actor);
    }
    // References between actors opened together resolve now that all of them are open.
    for (AActor* Actor : Opened)
    {
        // The channel exists by now, so this pass writes an update, and it sends a message only if
        // something, such as a reference that had no id before, now differs.
        ReplicateActor(Connection, *Actor);
    }

    // Calls made this frame, in call order, on actors open here.
    TArray<FNetQueuedCall> Calls = MoveTemp(Channels.QueuedCalls);
    Channels.QueuedCalls.Empty();
    for (FNetQueuedCall& Call : Calls)
    {
        // A call is not held back for later: if its actor is not open on this connection in this
        // frame, the call is discarded.
        const FNetActorChannel* Channel = Channels.Open.Find(Call.ActorId);
        if (Channel == nullptr)
        {
            UE_LOG(LogNetReplication, Log, TEXT("%s not sent to %s: its actor is not open there"),
                   *Call.FunctionName.ToString(), *Connection.RemoteAddress);
            continue;
        }
        Connection.GetLink()->Send(MoveTemp(Call.Message));
        Connection.LogSentCall(Call.FunctionName);
    }

    // Copies of actors that are gone or no longer relevant are closed last.
    TArray<uint32> Closing;
    // Ids are collected first because removing entries from the map while iterating over it would
    // break the loop. A destroyed actor shows up as null through the weak pointer.
    for (const TPair<uint32, FNetActorChannel>& Pair : Channels.Open)
    {
        AActor* Actor = Cast<AActor>(Pair.Value.Actor.Get());
        if (Pair.Value.bClosing || Actor == nullptr || !IsRelevantTo(*Actor, Connection))
        {
            Closing.Add(Pair.Key);
        }
    }
    for (const uint32 Id : Closing)
    {
        // Removing the channel also drops its shadows and sent state, so an actor that becomes
        // relevant again is opened afresh with its initial values.
        Channels.Open.Remove(Id);
        Connection.GetLink()->Send(FNetWriter(ENetMessageType::ActorClose).UInt32(Id).Finish());
    }
}

namespace
{
// The entries of one object that changed since they were last sent to this connection (their shadow is
// brought up to date); written as the object's name, the count and (index, value) pairs.
bool WriteObjectChanges(FNetWriter& Writer, FName ObjectName, UObject& Object, const FNetClassLayout& Layout,
                        TArray<FString>& Shadow, const INetObjectRefMap& Refs, bool bInitial, bool bIsOwner,
                        ENetRole ClientRole)
{
    // Gathered before writing because the count precedes the pairs. If entries 2 and 5 changed,
    // the output is the name, 2, then (2, value) and (5, value).
    TArray<TPair<int32, FString>> Changes;
    for (int32 Index = 0; Index < Layout.Entries.Num(); ++Index)
    {
        const FNetClassLayout::FEntry& Entry = Layout.Entries[Index];
        // A skipped entry keeps its old shadow, so once its condition passes, the value is
        // compared with what this connection last got or with the class default.
        if (!PassesCondition(Entry.Condition, bInitial, bIsOwner, ClientRole))
        {
            continue;
        }
        // The text depends on Refs: a reference to an actor that is not open here is encoded with
        // id 0, and with the real id after it opens. That difference alone makes the entry count
        // as changed.
        FString Value = FNetValueCodec::Encode(*Entry.Property, &Object, Entry.ArrayIndex, Refs);
        // Text of values compares case and all: "a" and "A" are different strings.
        if (!Value.Equals(Shadow[Index], ESearchCase::CaseSensitive))
        {
            Shadow[Index] = Value;
            Changes.Add(TPair<int32, FString>(Index, MoveTemp(Value)));
        }
    }
    // Written even when the count is 0, since ReplicateActor has already announced how many
    // objects follow. The return value tells it whether the message is worth sending.
    Writer.Name(ObjectName).UInt32(static_cast<uint32>(Changes.Num()));
    for (const TPair<int32, FString>& Change : Changes)
    {
        Writer.UInt32(static_cast<uint32>(Change.Key)).String(Change.Value);
    }
    return Changes.Num() > 0;
}
}

// Works in recursion with ReplicateActor, so a chain of references is opened from its far end.
// Cycles stop because an actor is in Open before its own references are followed; a duplicate in
// the list is likewise found open the second time. Irrelevant actors are passed over and keep id 0
// in this connection's references.
void UNetDriver::OpenReferencedActors(UNetConnection& Connection, AActor& Actor)
{
    TArray<AActor*> Referenced;
    if (AActor* Owner = Actor.GetOwner())
    {
        Referenced.Add(Owner);
    }
    for (const TPair<FName, UObject*>& Object : GetReplicatedObjects(Actor))
    {
        for (const FNetClassLayout::FEntry& Entry : GetClassLayout(Object.Value->GetClass()).Entries)
        {
            if (const UObjectPropertyBase* Reference = Cast<UObjectPropertyBase>(Entry.Property))
            {
                UObject* Value = Reference->GetObjectPropertyValue(
                    Entry.Property->ContainerPtrToValuePtr<void>(Object.Value, Entry.ArrayIndex));
                if (AActor* ReferencedActor = Cast<AActor>(Value))
                {
                    Referenced.Add(ReferencedActor);
                }
            }
        }
    }
    for (AActor* Other : Referenced)
    {
        if (Other != &Actor && IsRelevantTo(*Other, Connection)
            && !Connection.GetChannels().Open.Contains(GetNetGUID(Other)))
        {
            ReplicateActor(Connection, *Other);
        }
    }
}

// Serves both the first send and later updates. The whole message is built each time, because
// changes show only once the values are encoded, and it is thrown away if nothing differs.
void UNetDriver::ReplicateActor(UNetConnection& Connection, AActor& Actor)
{
    FNetConnectionChannels& Channels = Connection.GetChannels();
    const uint32 Id = AssignNetGUID(Actor);
    const FNetActorChannel* Existing = Channels.Open.Find(Id);
    // A channel that is still inside its own ReplicateActor, or is closing, is left alone.
    if (Existing != nullptr && (Existing->bOpening || Existing->bClosing))
    {
        return;
    }
    const bool bInitial = Existing == nullptr;
    if (bInitial)
    {
        Channels.Open.Add(Id, FNetActorChannel()).Actor = FWeakObjectPtr(&Actor);
    }
    // While this is set, FConnectionRefMap gives 0 for the actor. If A and B refer to each other,
    // A is marked, B is opened first with id 0 for A, and B's next ReplicateActor sends the real
    // id as an update.
    Channels.Open.FindChecked(Id).bOpening = true;
    // What this actor refers to goes first, so the client can resolve it.
    OpenReferencedActors(Connection, Actor);

    // Looked up again because opening other actors may have added to the map and moved its
    // entries; Existing must not be used past this point.
    FNetActorChannel& Channel = Channels.Open.FindChecked(Id);
    const FConnectionRefMap Refs(*this, Channels);
    const bool bIsOwner = FindOwningConnection(&Actor) == &Connection;
    ENetRole ClientRole = Actor.GetRemoteRole();
    // Only the owning connection may hold the autonomous copy. For the others the role is lowered
    // here, and PassesCondition sees the lowered role too.
    if (ClientRole == ROLE_AutonomousProxy && !bIsOwner)
    {
        ClientRole = ROLE_SimulatedProxy;
    }
    const uint32 OwnerId = Actor.GetOwner() != nullptr ? Refs.GetRemoteActorId(*Actor.GetOwner()) : 0;
    const FTransform Transform = Actor.GetActorTransform();
    // The opening message carries the transform regardless of bReplicateMovement; after that it
    // goes out only for actors that replicate movement and have moved.
    const bool bSendTransform = bInitial || (Actor.bReplicateMovement && !Channel.SentTransform.Equals(Transform));
    bool bChanged = bInitial || bSendTransform || Channel.SentRole != ClientRole || Channel.SentOwnerId != OwnerId;

    FNetWriter Writer(bInitial ? ENetMessageType::ActorOpen : ENetMessageType::ActorUpdate);
    Writer.UInt32(Id);
    if (bInitial)
    {
        Writer.String(Actor.GetClass()->GetPathName()).Bool(Actor.IsNetStartupActor()).Name(Actor.GetFName());
    }
    FNetActorState State;
    State.Role = ClientRole;
    State.OwnerId = OwnerId;
    State.bConnectionOwner = Connection.OwningActor == &Actor;
    State.bHasTransform = bSendTransform;
    State.Transform = Transform;
    State.Write(Writer);
    const TArray<TPair<FName, UObject*>> Objects = GetReplicatedObjects(Actor);
    Writer.UInt32(static_cast<uint32>(Objects.Num()));
    for (const TPair<FName, UObject*>& Object : Objects)
    {
        const FNetClassLayout& Layout = GetClassLayout(Object.Value->GetClass());
        // Found anew for each object, since adding a shadow can move the others in the map.
        TArray<FString>* Shadow = Channel.Shadows.Find(Object.Key);
        if (Shadow == nullptr)
        {
            // The first send of an object is compared with its class defaults.
            Shadow = &Channel.Shadows.Add(Object.Key, Layout.DefaultValues);
        }
        // The |= operator does not short-circuit, so each object is written even when bChanged is
        // already true; skipping one would leave fewer objects than the count promised.
        bChanged |= WriteObjectChanges(Writer, Object.Key, *Object.Value, Layout, *Shadow, Refs, bInitial, bIsOwner,
                                       ClientRole);
    }

    // From here on FConnectionRefMap gives out this actor's id, so whatever is replicated next can
    // refer to it.
    Channel.bOpening = false;
    Channel.SentRole = static_cast<uint8>(ClientRole);
    Channel.SentOwnerId = OwnerId;
    Channel.SentTransform = Transform;
    if (bChanged)
    {
        Connection.GetLink()->Send(Writer.Finish());
    }
}
