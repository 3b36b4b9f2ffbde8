#pragma once

// What the net driver's server and client sides share: how references are named for a connection, which
// objects of an actor replicate, the place of an actor in a message, the conditions of values and the
// notifications that run after values arrive.

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "Engine/NetDriver.h"
#include "Math/Transform.h"
#include "Net/NetConnectionChannels.h"
#include "Net/NetMessages.h"
#include "Net/NetValueCodec.h"
#include "UObject/CoreNet.h"

class AActor;
class UObject;
class UProperty;

namespace NetReplicationHelpers
{
// References as this machine writes and reads them: any actor with an id is named by it.
class FDriverRefMap : public INetObjectRefMap
{
public:
    FDriverRefMap(const UNetDriver& InDriver, bool bInMayLoad)
        : Driver(InDriver)
        , bMayLoad(bInMayLoad)
    {
    }

    uint32 GetRemoteActorId(AActor& Actor) const override { return Driver.GetNetGUID(&Actor); }
    AActor* FindActor(uint32 NetGUID) const override { return Driver.GetActorFromNetGUID(NetGUID); }
    bool MayLoadObjects() const override { return bMayLoad; }

private:
    const UNetDriver& Driver;
    bool bMayLoad;
};

// References as the server writes them for one connection: only actors already open there.
class FConnectionRefMap : public FDriverRefMap
{
public:
    FConnectionRefMap(const UNetDriver& InDriver, const FNetConnectionChannels& InChannels)
        : FDriverRefMap(InDriver, true)
        , Channels(InChannels)
    {
    }

    uint32 GetRemoteActorId(AActor& Actor) const override
    {
        const uint32 Id = FDriverRefMap::GetRemoteActorId(Actor);
        const FNetActorChannel* Channel = Channels.Open.Find(Id);
        return Channel != nullptr && !Channel->bOpening ? Id : 0;
    }

private:
    const FNetConnectionChannels& Channels;
};

// The head of an actor's open or update message: the role the client's copy takes, its owner, whether it is
// the connection's own actor (the client's controller) and, when sent, its place.
struct FNetActorState
{
    ENetRole Role = ROLE_SimulatedProxy;
    uint32 OwnerId = 0;
    bool bConnectionOwner = false;
    bool bHasTransform = false;
    FTransform Transform;

    void Write(FNetWriter& Writer) const;
    // False when the message is bad or names a role a copy cannot have.
    bool Read(FNetReader& Reader);
};

// Whether a value under Condition goes to a connection (COND_None, COND_Custom and COND_SkipReplay always do).
bool PassesCondition(ELifetimeCondition Condition, bool bInitial, bool bIsOwner, ENetRole ClientRole);

// The replicated objects of an actor: itself (NAME_None), then its replicated components by name.
TArray<TPair<FName, UObject*>> GetReplicatedObjects(AActor& Actor);
UObject* FindReplicatedObject(AActor& Actor, FName ObjectName);

// Runs the notification of a replicated property, with the value it had before when it takes one.
void CallRepNotify(UObject& Object, const UProperty& Property, const FString& OldValue,
                   const INetObjectRefMap& Refs);
}
