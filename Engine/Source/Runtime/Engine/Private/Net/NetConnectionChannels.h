#pragma once

// The server's record of what one connection has: the actors open on it with the values last sent (per
// replicated object: the actor and each replicated component), and what waits for the end of the frame.

#include "CoreMinimal.h"
#include "Math/Transform.h"
#include "Net/NetTransport.h"
#include "UObject/WeakObjectPtr.h"

struct FNetActorChannel
{
    FWeakObjectPtr Actor;
    // The values last sent, per replicated object (NAME_None: the actor itself; else a component's name).
    TMap<FName, TArray<FString>> Shadows;
    uint8 SentRole = 0;
    uint32 SentOwnerId = 0;
    FTransform SentTransform;
    // Being written (references to it wait a frame), or closing: its actor is gone.
    bool bOpening = true;
    bool bClosing = false;
};

struct FNetQueuedCall
{
    uint32 ActorId = 0;
    FName FunctionName;
    FNetMessage Message;
};

struct FNetConnectionChannels
{
    TMap<uint32, FNetActorChannel> Open;
    // Remote calls to send at the end of the frame, in call order.
    TArray<FNetQueuedCall> QueuedCalls;
};
