/*
 * Holds what both ends of replication have to agree on: which values a connection gets, how an
 * actor's state is laid out in bytes and how its objects are named. FNetActorState::Write and Read
 * mirror each other field by field, so a change to one needs the same change in the other. The
 * names that GetReplicatedObjects hands out are turned back into objects by FindReplicatedObject.
 * No state is kept here between calls.
 */
#include "Net/NetReplicationHelpers.h"

#include "Components/ActorComponent.h"
#include "GameFramework/Actor.h"
#include "Net/NetParms.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

DEFINE_LOG_CATEGORY_STATIC(LogNetReplication, Log, All);

namespace NetReplicationHelpers
{
// ClientRole is the role as lowered by ReplicateActor, so a non-owner of an autonomous actor gets
// the simulated-only values. A condition without a case of its own is sent.
bool PassesCondition(ELifetimeCondition Condition, bool bInitial, bool bIsOwner, ENetRole ClientRole)
{
    switch (Condition)
    {
    case COND_InitialOnly:
        return bInitial;
    case COND_OwnerOnly:
    case COND_ReplayOrOwner:
        return bIsOwner;
    case COND_SkipOwner:
        return !bIsOwner;
    case COND_SimulatedOnly:
    case COND_SimulatedOnlyNoReplay:
    case COND_SimulatedOrPhysics:
    case COND_SimulatedOrPhysicsNoReplay:
        return ClientRole == ROLE_SimulatedProxy;
    case COND_AutonomousOnly:
        return ClientRole == ROLE_AutonomousProxy;
    case COND_InitialOrOwner:
        return bInitial || bIsOwner;
    case COND_ReplayOnly:
    case COND_Never:
        return false;
    default:
        return true;
    }
}

void FNetActorState::Write(FNetWriter& Writer) const
{
    // The head takes 7 bytes (1 + 4 + 1 + 1); with a transform, nine floats add 36, making 43. The
    // flag has to come before the floats, as Read uses it to decide whether to expect them.
    Writer.UInt8(static_cast<uint8>(Role)).UInt32(OwnerId).Bool(bConnectionOwner).Bool(bHasTransform);
    if (bHasTransform)
    {
        const FVector Location = Transform.GetLocation();
        const FRotator Rotation = Transform.Rotator();
        const FVector Scale = Transform.GetScale3D();
        Writer.Float(Location.X).Float(Location.Y).Float(Location.Z);
        Writer.Float(Rotation.Pitch).Float(Rotation.Yaw).Float(Rotation.Roll);
        Writer.Float(Scale.X).Float(Scale.Y).Float(Scale.Z);
    }
}

// Fields are filled in before the check at the end, so after a false result the state is only
// partly meaningful and Role keeps its former value.
bool FNetActorState::Read(FNetReader& Reader)
{
    const uint8 RoleValue = Reader.UInt8();
    OwnerId = Reader.UInt32();
    bConnectionOwner = Reader.Bool();
    bHasTransform = Reader.Bool();
    if (bHasTransform)
    {
        float Values[9];
        for (float& Value : Values)
        {
            Value = Reader.Float();
        }
        // The floats arrive as location, rotation, scale, but the constructor takes the rotation
        // first, hence indices 3 to 5 ahead of 0 to 2.
        Transform = FTransform(FRotator(Values[3], Values[4], Values[5]), FVector(Values[0], Values[1], Values[2]),
                               FVector(Values[6], Values[7], Values[8]));
    }
    // The raw byte is checked before the cast, so Role never holds a number outside the two roles
    // a copy can have.
    if (Reader.IsError() || (RoleValue != ROLE_SimulatedProxy && RoleValue != ROLE_AutonomousProxy))
    {
        return false;
    }
    Role = static_cast<ENetRole>(RoleValue);
    return true;
}

TArray<TPair<FName, UObject*>> GetReplicatedObjects(AActor& Actor)
{
    TArray<TPair<FName, UObject*>> Objects;
    Objects.Add(TPair<FName, UObject*>(NAME_None, &Actor));
    for (UActorComponent* Component : Actor.GetComponents())
    {
        if (Component != nullptr && Component->GetIsReplicated() && !Component->IsPendingKill())
        {
            Objects.Add(TPair<FName, UObject*>(Component->GetFName(), Component));
        }
    }
    return Objects;
}

UObject* FindReplicatedObject(AActor& Actor, FName ObjectName)
{
    if (ObjectName.IsNone())
    {
        return &Actor;
    }
    // Searches by name with the actor as outer; null means that no such object exists, and
    // ReceiveRemoteCall then drops the call.
    return StaticFindObjectFast(UObject::StaticClass(), &Actor, ObjectName);
}

void CallRepNotify(UObject& Object, const UProperty& Property, const FString& OldValue, const INetObjectRefMap& Refs)
{
    UFunction* Function = Object.FindFunction(Property.RepNotifyFunc);
    if (Function == nullptr)
    {
        UE_LOG(LogNetReplication, Warning, TEXT("%s has no notification %s for %s"), *Object.GetName(),
               *Property.RepNotifyFunc.ToString(), *Property.GetName());
        return;
    }
    FNetParms Parms(*Function);
    const TArray<UProperty*> Arguments = FNetParms::GetArguments(*Function);
    if (Arguments.Num() > 0)
    {
        // The old value is kept as codec text, so it is decoded into the first parameter. Any
        // further parameters keep what InitializeParms gave them.
        FNetValueCodec::Decode(*Arguments[0], Parms.Get(), 0, OldValue, Refs, &Object);
    }
    Object.ProcessEvent(Function, Parms.Get());
}
}
