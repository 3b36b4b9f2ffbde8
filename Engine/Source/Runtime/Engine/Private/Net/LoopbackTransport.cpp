/*
 * Joins two ends in one process through a shared pipe with one lane per direction. Connect looks
 * the port up among the listeners, leaves the server's end waiting there until Accept takes it,
 * and returns the client's end. What one link sends is what the other receives, and each end holds
 * the pipe by shared pointer, so it outlives whichever end goes first. With a delay set, a message
 * becomes readable only after enough AdvanceFrame calls on the receiving link.
 */
#include "Net/LoopbackTransport.h"

DEFINE_LOG_CATEGORY_STATIC(LogLoopback, Log, All);

namespace
{
struct FQueuedMessage
{
    FNetMessage Message;
    int32 FramesLeft = 0;
};

// The messages going one way, and whether the sender closed that way.
struct FLoopbackLane
{
    TArray<FQueuedMessage> Messages;
    bool bClosed = false;
};

struct FLoopbackPipe
{
    FLoopbackLane ToServer;
    FLoopbackLane ToClient;
    int32 DelayFrames = 0;
};

class FLoopbackLink : public INetLink
{
public:
    FLoopbackLink(TSharedPtr<FLoopbackPipe> InPipe, bool bInServerSide, FString InRemoteAddress)
        : Pipe(MoveTemp(InPipe))
        , bServerSide(bInServerSide)
        , RemoteAddress(MoveTemp(InRemoteAddress))
    {
    }

    // Dropping the last reference to a link closes its outgoing lane, so the other end notices.
    ~FLoopbackLink() override { Close(); }

    void Send(FNetMessage Message) override
    {
        FLoopbackLane& Out = Outgoing();
        if (!Out.bClosed)
        {
            // The receiver's next frame counts as the first: a delay of N frames arrives N frames later.
            const int32 Wait = Pipe->DelayFrames > 0 ? Pipe->DelayFrames + 1 : 0;
            // With a delay of 2 the message starts at 3 and can be read after the receiver's third
            // AdvanceFrame; with no delay it starts at 0 and can be read at once.
            Out.Messages.Add(FQueuedMessage{MoveTemp(Message), Wait});
        }
    }

    bool Receive(FNetMessage& OutMessage) override
    {
        FLoopbackLane& In = Incoming();
        // Only the head of the queue is examined, so messages leave in the order they were sent.
        if (bClosedHere || In.Messages.Num() == 0 || In.Messages[0].FramesLeft > 0)
        {
            return false;
        }
        OutMessage = MoveTemp(In.Messages[0].Message);
        In.Messages.RemoveAt(0);
        return true;
    }

    void AdvanceFrame() override
    {
        for (FQueuedMessage& Queued : Incoming().Messages)
        {
            if (Queued.FramesLeft > 0)
            {
                --Queued.FramesLeft;
            }
        }
    }

    void Close() override
    {
        bClosedHere = true;
        // What was already sent stays in the lane, so a last message followed by Close still
        // arrives.
        Outgoing().bClosed = true;
    }

    bool IsClosed() const override
    {
        const FLoopbackLane& In = bServerSide ? Pipe->ToServer : Pipe->ToClient;
        // A close by the other end counts only once its remaining messages have been read.
        return bClosedHere || (In.bClosed && In.Messages.Num() == 0);
    }

    FString GetRemoteAddress() const override { return RemoteAddress; }

private:
    FLoopbackLane& Outgoing() { return bServerSide ? Pipe->ToClient : Pipe->ToServer; }
    FLoopbackLane& Incoming() { return bServerSide ? Pipe->ToServer : Pipe->ToClient; }

    TSharedPtr<FLoopbackPipe> Pipe;
    bool bServerSide;
    bool bClosedHere = false;
    FString RemoteAddress;
};
}

class FLoopbackTransport::FListener : public INetListener
{
public:
    FListener(FLoopbackTransport& InTransport, int32 InPort)
        : Transport(InTransport)
        , Port(InPort)
    {
    }

    ~FListener() override { Stop(); }

    bool Accept(TSharedPtr<INetLink>& OutLink) override
    {
        if (Waiting.Num() == 0)
        {
            return false;
        }
        OutLink = Waiting[0];
        Waiting.RemoveAt(0);
        return true;
    }

    void Stop() override
    {
        // The port may meanwhile belong to another listener, after Reset and a new Listen, or to
        // none after an earlier Stop; only this listener's own entry is removed.
        if (Transport.Listeners.FindRef(Port) == this)
        {
            Transport.Listeners.Remove(Port);
        }
    }

    void AddWaiting(TSharedPtr<INetLink> Link) { Waiting.Add(MoveTemp(Link)); }

private:
    FLoopbackTransport& Transport;
    int32 Port;
    TArray<TSharedPtr<INetLink>> Waiting;
};

FLoopbackTransport& FLoopbackTransport::Get()
{
    static FLoopbackTransport Transport;
    return Transport;
}

TSharedPtr<INetListener> FLoopbackTransport::Listen(const FURL& URL, FString& OutError)
{
    if (Listeners.Contains(URL.Port))
    {
        OutError = FString::Printf(TEXT("Port %d is already in use"), URL.Port);
        return nullptr;
    }
    FListener* Listener = new FListener(*this, URL.Port);
    // The map keeps a plain pointer and owns nothing; the caller's shared pointer does, and the
    // destructor takes the entry out through Stop.
    Listeners.Add(URL.Port, Listener);
    UE_LOG(LogLoopback, Log, TEXT("Listening on port %d"), URL.Port);
    return TSharedPtr<INetListener>(Listener);
}

TSharedPtr<INetLink> FLoopbackTransport::Connect(const FURL& URL, FString& OutError)
{
    FListener* Listener = Listeners.FindRef(URL.Port);
    if (URL.Host.IsEmpty() || Listener == nullptr)
    {
        OutError = FString::Printf(TEXT("Nobody listens at %s:%d"), *URL.Host, URL.Port);
        return nullptr;
    }
    TSharedPtr<FLoopbackPipe> Pipe(new FLoopbackPipe());
    Pipe->DelayFrames = DelayFrames;
    const FString ClientAddress = FString::Printf(TEXT("127.0.0.1:%d"), NextClientPort++);
    const FString ServerAddress = FString::Printf(TEXT("%s:%d"), *URL.Host, URL.Port);
    Listener->AddWaiting(TSharedPtr<INetLink>(new FLoopbackLink(Pipe, true, ClientAddress)));
    return TSharedPtr<INetLink>(new FLoopbackLink(Pipe, false, ServerAddress));
}

void FLoopbackTransport::Reset()
{
    Listeners.Empty();
    DelayFrames = 0;
}
