// Remote calls: queued where the function's kind sends them, and run (or refused) where they arrive.

#include "Engine/NetConnection.h"
#include "Engine/NetDriver.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Net/NetClassLayout.h"
#include "Net/NetConnectionChannels.h"
#include "Net/NetMessages.h"
#include "Net/NetReplicationHelpers.h"
#include "Net/NetValueCodec.h"
#include "Net/NetParms.h"
#include "Templates/UniquePtr.h"
#include "UObject/UnrealType.h"

DEFINE_LOG_CATEGORY_STATIC(LogNetCalls, Log, All);

using namespace NetReplicationHelpers;

// Builds the message once and queues a copy for each target; nothing is sent here. On the server
// ReplicateToConnection drains the queues after it has opened and updated actors, so a call on an
// actor spawned in the same frame arrives behind the message that opens it.
void UNetDriver::ProcessRemoteFunction(AActor* Actor, UFunction* Function, void* Parms, UObject* SubObject)
{
    check(Actor != nullptr && Function != nullptr);
    // The server can give the actor an id on the spot, while a client can only look one up.
    // Without an id nothing in the message could name the actor to the other end.
    const uint32 Id = IsServer() ? AssignNetGUID(*Actor) : GetNetGUID(Actor);
    if (Id == 0)
    {
        UE_LOG(LogNetCalls, Warning, TEXT("%s on %s not sent: the server does not know the actor"),
               *Function->GetName(), *Actor->GetName());
        return;
    }
    // A call made without parameters sends their defaults.
    TUniquePtr<FNetParms> Defaults;
    // Defaults owns the block that Parms then points into. It is declared outside this branch so
    // that the block lives until the arguments have been encoded.
    if (Parms == nullptr)
    {
        Defaults = MakeUnique<FNetParms>(*Function);
        Parms = Defaults->Get();
    }
    const TArray<UProperty*> Arguments = FNetParms::GetArguments(*Function);
    if (IsServer())
    {
        // A replicated actor passed along gets its net id now: one spawned in this frame is opened before the
        // frame's calls go out, so it arrives as itself rather than as none.
        for (UProperty* Argument : Arguments)
        {
            if (const UObjectPropertyBase* Reference = Cast<UObjectPropertyBase>(Argument))
            {
                AActor* Passed = Cast<AActor>(Reference->GetObjectPropertyValue(Argument->ContainerPtrToValuePtr<void>(Parms)));
                if (Passed != nullptr && Passed->GetIsReplicated() && !Passed->IsPendingKillPending())
                {
                    AssignNetGUID(*Passed);
                }
            }
        }
    }
    // One encoding serves all targets, so references are named by the driver's ids and not by what
    // is open on one particular connection.
    const FDriverRefMap Refs(*this, true);
    FNetWriter Writer(ENetMessageType::RemoteCall);
    // ReceiveRemoteCall reads in exactly this order: actor id, object name, function name,
    // argument count, then one string per argument. NAME_None stands for the actor itself, which
    // is how FindReplicatedObject takes it.
    Writer.UInt32(Id).Name(SubObject != nullptr ? SubObject->GetFName() : NAME_None).Name(Function->GetFName());
    Writer.UInt32(static_cast<uint32>(Arguments.Num()));
    for (const UProperty* Argument : Arguments)
    {
        Writer.String(FNetValueCodec::Encode(*Argument, Parms, 0, Refs));
    }
    const FNetMessage Message = Writer.Finish();

    TArray<UNetConnection*> Targets;
    // A client has one place to send to, a multicast goes to all client connections, and any other
    // call made on the server goes to the connection that owns the actor. If no connection owns
    // it, Targets stays empty and the call goes nowhere.
    if (!IsServer())
    {
        Targets.Add(ServerConnection);
    }
    else if (Function->HasAnyFunctionFlags(FUNC_NetMulticast))
    {
        Targets = ClientConnections;
    }
    else if (UNetConnection* Owning = FindOwningConnection(Actor))
    {
        Targets.Add(Owning);
    }
    for (UNetConnection* Target : Targets)
    {
        if (Target != nullptr && !Target->IsClosed())
        {
            // Message is const, so each queue entry holds its own copy, which
            // ReplicateToConnection can later move out without affecting the other targets.
            Target->GetChannels().QueuedCalls.Add(FNetQueuedCall{Id, Function->GetFName(), Message});
        }
    }
}

// Invokes the function only after the target has been found, the caller's right and the argument
// count checked, and every argument decoded. A failure at any of these stages logs the call as
// dropped and returns before Invoke.
void UNetDriver::ReceiveRemoteCall(UNetConnection& Connection, const FNetMessage& Message)
{
    FNetReader Reader(Message);
    const uint32 Id = Reader.UInt32();
    const FName ObjectName = Reader.Name();
    const FName FunctionName = Reader.Name();
    const uint32 NumArguments = Reader.UInt32();
    AActor* Actor = GetActorFromNetGUID(Id);
    UObject* Object = Actor != nullptr ? FindReplicatedObject(*Actor, ObjectName) : nullptr;
    // The reader's error sticks once set, so this one test covers the four reads above. A cut-off
    // header yields zeros and empty names, which must not be looked up as if they had been sent.
    UFunction* Function = Object != nullptr && !Reader.IsError() ? Object->FindFunction(FunctionName) : nullptr;

    // A client may only call server functions, and only on what its connection owns.
    const EFunctionFlags Allowed = IsServer() ? FUNC_NetServer : (FUNC_NetClient | FUNC_NetMulticast);
    const bool bAllowed = Function != nullptr && Function->HasAnyFunctionFlags(Allowed)
        && (!IsServer() || FindOwningConnection(Actor) == &Connection);
    const TArray<UProperty*> Arguments = Function != nullptr ? FNetParms::GetArguments(*Function) : TArray<UProperty*>();
    // The count has to match exactly: three arguments sent for a function that declares two are
    // refused before any is read. A missing function also ends here, since it makes bAllowed
    // false.
    if (!bAllowed || NumArguments != static_cast<uint32>(Arguments.Num()))
    {
        UE_LOG(LogNetCalls, Warning, TEXT("%s on %s from %s dropped: %s"), *FunctionName.ToString(),
               Actor != nullptr ? *Actor->GetName() : TEXT("an unknown actor"), *Connection.RemoteAddress,
               Function == nullptr ? TEXT("no such remote function")
                                   : TEXT("the caller does not own the actor or the call does not fit"));
        Connection.LogDroppedCall(FunctionName);
        return;
    }

    FNetParms Parms(*Function);
    // On the server MayLoadObjects is false, so references in a client's message are decoded
    // without leave to load objects. A client may load what the server names.
    const FDriverRefMap Refs(*this, !IsServer());
    for (const UProperty* Argument : Arguments)
    {
        const FString Value = Reader.String();
        if (Reader.IsError() || !FNetValueCodec::Decode(*Argument, Parms.Get(), 0, Value, Refs, Object))
        {
            UE_LOG(LogNetCalls, Warning, TEXT("%s from %s dropped: the argument %s cannot be read"),
                   *FunctionName.ToString(), *Connection.RemoteAddress, *Argument->GetName());
            Connection.LogDroppedCall(FunctionName);
            return;
        }
    }
    Connection.LogReceivedCall(FunctionName);
    // Set only on the server and only around Invoke, so a validation failure is charged to the
    // connection whose call is running. On a client it stays null.
    IncomingCallConnection = IsServer() ? &Connection : nullptr;
    bIncomingCallFailedValidation = false;
    Function->Invoke(Object, Parms.Get());
    IncomingCallConnection = nullptr;
    // The connection is closed only after Invoke has returned, not from inside the function that
    // failed. The flag is cleared first so that it cannot carry over to another call.
    if (bIncomingCallFailedValidation)
    {
        bIncomingCallFailedValidation = false;
        CloseClientConnection(Connection,
                              FString::Printf(TEXT("%s failed its validation"), *FunctionName.ToString()));
    }
}

// Only records the failure; ReceiveRemoteCall acts on it once the call returns. With no incoming
// connection, as on a client or outside a received call, it does nothing.
void UNetDriver::NotifyRemoteCallValidationFailed(FName)
{
    if (IncomingCallConnection != nullptr)
    {
        bIncomingCallFailedValidation = true;
    }
}
