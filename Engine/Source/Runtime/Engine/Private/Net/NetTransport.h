#pragma once

// What carries net messages between machines: a link is one ordered, reliable two-way stream; a listener
// hands out the links that clients opened to it. The net driver sees only these interfaces, so a socket
// transport can stand next to the in-process loopback.

#include "CoreMinimal.h"
#include "Engine/URL.h"
#include "Templates/SharedPointer.h"

// One message: its kind (see ENetMessageType) and its bytes.
struct FNetMessage
{
    uint8 Type = 0;
    TArray<uint8> Data;
};

class INetLink
{
public:
    virtual ~INetLink() = default;

    // Queues a message to the other side; ignored once the link is closed.
    virtual void Send(FNetMessage Message) = 0;
    // The next message that has arrived, in the order sent; false when none is due yet.
    virtual bool Receive(FNetMessage& OutMessage) = 0;
    // Called once per frame of the receiving side, before it reads: messages in flight come closer.
    virtual void AdvanceFrame() = 0;
    // Ends the link; messages already sent still arrive, then the other side sees it closed.
    virtual void Close() = 0;
    // Closed by this side, or by the other side with nothing left to read.
    virtual bool IsClosed() const = 0;
    // The address of the other side.
    virtual FString GetRemoteAddress() const = 0;
};

class INetListener
{
public:
    virtual ~INetListener() = default;

    // The next link a client opened; false when none is waiting.
    virtual bool Accept(TSharedPtr<INetLink>& OutLink) = 0;
    // Stops accepting (links already made live on).
    virtual void Stop() = 0;
};

class INetTransport
{
public:
    virtual ~INetTransport() = default;

    // Accepts links on the URL's port; null (and OutError) when the port is taken.
    virtual TSharedPtr<INetListener> Listen(const FURL& URL, FString& OutError) = 0;
    // A link to the host and port of URL; null (and OutError) when nobody listens there.
    virtual TSharedPtr<INetLink> Connect(const FURL& URL, FString& OutError) = 0;
};
