#pragma once

// The in-process transport: listeners are kept by port, and a link is a pair of message queues shared by
// both ends. Delivery can be held back a number of frames (counted by the receiving side), for tests of
// ordering under delay. Everything runs on the calling thread; nothing touches a socket.

#include "Net/NetTransport.h"

class FLoopbackTransport : public INetTransport
{
public:
    // The one loopback of the process.
    static FLoopbackTransport& Get();

    TSharedPtr<INetListener> Listen(const FURL& URL, FString& OutError) override;
    TSharedPtr<INetLink> Connect(const FURL& URL, FString& OutError) override;

    // Frames a message waits before it can be read, for links made from now on.
    void SetDelayFrames(int32 InDelayFrames) { DelayFrames = InDelayFrames < 0 ? 0 : InDelayFrames; }
    int32 GetDelayFrames() const { return DelayFrames; }

    // Forgets every listener (links already made live on); for tests.
    void Reset();

    class FListener;

private:
    friend class FListener;

    TMap<int32, FListener*> Listeners;
    int32 DelayFrames = 0;
    int32 NextClientPort = 50000;
};
