// The in-process loopback and the byte form of net messages.

#include "Net/LoopbackTransport.h"
#include "Net/NetMessages.h"

#include <gtest/gtest.h>

namespace
{
// The loopback transport is one object for the whole process. Resetting it before and after each
// test keeps ports, links and the frame delay of one test out of the next.
class NetLoopback : public ::testing::Test
{
protected:
    void SetUp() override { FLoopbackTransport::Get().Reset(); }
    void TearDown() override { FLoopbackTransport::Get().Reset(); }

    static FURL Address(int32 Port)
    {
        FURL URL(TEXT("127.0.0.1"));
        URL.Port = Port;
        return URL;
    }

    // The number is the whole body of the message, so NumberOf can tell which message arrived and
    // in what order.
    static FNetMessage Numbered(uint32 Number) { return FNetWriter(ENetMessageType::RemoteCall).UInt32(Number).Finish(); }

    static uint32 NumberOf(const FNetMessage& Message)
    {
        FNetReader Reader(Message);
        return Reader.UInt32();
    }

    // What the link can read now, one frame later.
    static TArray<uint32> ReadFrame(INetLink& Link)
    {
        // The frame advances before anything is read, so with no delay a message is there on the
        // first call, and with a delay of 3 on the fourth. The loop then empties the link, so
        // nothing is left over for a later call.
        Link.AdvanceFrame();
        TArray<uint32> Numbers;
        FNetMessage Message;
        while (Link.Receive(Message))
        {
            Numbers.Add(NumberOf(Message));
        }
        return Numbers;
    }
};
}

TEST_F(NetLoopback, MessagesArriveInOrderAfterTheDelay)
{
    for (const int32 Delay : {0, 1, 3})
    {
        SCOPED_TRACE(Delay);
        // Each pass listens on port 7000 again and needs it free, with the delay set anew before
        // any link exists.
        FLoopbackTransport::Get().Reset();
        FLoopbackTransport::Get().SetDelayFrames(Delay);
        FString Error;
        TSharedPtr<INetListener> Listener = FLoopbackTransport::Get().Listen(Address(7000), Error);
        ASSERT_TRUE(Listener.IsValid()) << Error.Len();
        TSharedPtr<INetLink> Client = FLoopbackTransport::Get().Connect(Address(7000), Error);
        TSharedPtr<INetLink> Server;
        ASSERT_TRUE(Client.IsValid());
        ASSERT_TRUE(Listener->Accept(Server));

        Client->Send(Numbered(1));
        Client->Send(Numbered(2));
        for (int32 Frame = 0; Frame < Delay; ++Frame)
        {
            EXPECT_TRUE(ReadFrame(*Server).IsEmpty()) << "frame " << Frame;
            // Sent one frame apart, so they must also arrive one frame apart. With a delay of 3,
            // messages 3, 4 and 5 leave after frames 1, 2 and 3 and are read in frames 5, 6 and 7,
            // while 1 and 2 come together in frame 4.
            Client->Send(Numbered(static_cast<uint32>(3 + Frame)));
        }
        const TArray<uint32> First = ReadFrame(*Server);
        ASSERT_EQ(First.Num(), 2);
        EXPECT_EQ(First[0], 1u);
        EXPECT_EQ(First[1], 2u);
        TArray<uint32> Later;
        for (int32 Frame = 0; Frame < Delay; ++Frame)
        {
            // One further frame for each message still under way; the count and the numbers below
            // show that none was lost, doubled or overtaken.
            Later.Append(ReadFrame(*Server));
        }
        EXPECT_EQ(Later.Num(), Delay);
        for (int32 Index = 0; Index < Later.Num(); ++Index)
        {
            EXPECT_EQ(Later[Index], static_cast<uint32>(3 + Index));
        }
    }
}

TEST_F(NetLoopback, ClosingDeliversWhatWasSentFirst)
{
    FString Error;
    TSharedPtr<INetListener> Listener = FLoopbackTransport::Get().Listen(Address(7001), Error);
    TSharedPtr<INetLink> Client = FLoopbackTransport::Get().Connect(Address(7001), Error);
    TSharedPtr<INetLink> Server;
    ASSERT_TRUE(Listener->Accept(Server));

    Server->Send(Numbered(7));
    Server->Close();
    EXPECT_TRUE(Server->IsClosed());
    // The closing side is closed at once, but the other end stays open while message 7 is still
    // waiting for it. It reports closed only after that message has been read.
    EXPECT_FALSE(Client->IsClosed());
    EXPECT_EQ(ReadFrame(*Client), TArray<uint32>{7u});
    EXPECT_TRUE(Client->IsClosed());
    // What a closed side sends goes nowhere.
    Server->Send(Numbered(8));
    EXPECT_TRUE(ReadFrame(*Client).IsEmpty());
}

TEST_F(NetLoopback, PortsAreTakenAndFreed)
{
    FString Error;
    TSharedPtr<INetListener> Listener = FLoopbackTransport::Get().Listen(Address(7002), Error);
    ASSERT_TRUE(Listener.IsValid());
    // The first listener still holds the port, so a second one gets a null pointer and an error
    // text.
    EXPECT_FALSE(FLoopbackTransport::Get().Listen(Address(7002), Error).IsValid());
    EXPECT_FALSE(Error.IsEmpty());
    EXPECT_FALSE(FLoopbackTransport::Get().Connect(Address(7003), Error).IsValid());

    Listener->Stop();
    // Stop alone ends the listening: Listener still points to the object here, yet connecting
    // fails and the port can be taken again.
    EXPECT_FALSE(FLoopbackTransport::Get().Connect(Address(7002), Error).IsValid());
    EXPECT_TRUE(FLoopbackTransport::Get().Listen(Address(7002), Error).IsValid());
}

TEST(NetMessages, ValuesReadBackAndShortMessagesAreBad)
{
    const FNetMessage Message = FNetWriter(ENetMessageType::ActorUpdate)
                                    .UInt32(0xDEADBEEFu)
                                    .Bool(true)
                                    .Float(-0.1f)
                                    .String(TEXT("Grüße"))
                                    .Name(FName(TEXT("Gadget")))
                                    .Finish();
    EXPECT_EQ(static_cast<ENetMessageType>(Message.Type), ENetMessageType::ActorUpdate);
    // Values have to be read in the order they were written.
    FNetReader Reader(Message);
    EXPECT_EQ(Reader.UInt32(), 0xDEADBEEFu);
    EXPECT_TRUE(Reader.Bool());
    // Compared exactly, although -0.1 has no exact binary form: the float has to come back with
    // the same bits, not merely close.
    EXPECT_EQ(Reader.Float(), -0.1f);
    EXPECT_EQ(Reader.String(), FString(TEXT("Grüße")));
    EXPECT_EQ(Reader.Name(), FName(TEXT("Gadget")));
    EXPECT_TRUE(Reader.AtEnd());
    EXPECT_FALSE(Reader.IsError());

    // A length that runs past the end reads nothing and marks the reader bad.
    FNetMessage Short = FNetWriter(ENetMessageType::RemoteCall).UInt32(1000).Finish();
    // The number 1000 stands where a string's length is expected, and this single byte is all that
    // follows it.
    Short.Data.Add(65);
    FNetReader ShortReader(Short);
    EXPECT_TRUE(ShortReader.String().IsEmpty());
    EXPECT_TRUE(ShortReader.IsError());
    // Once marked bad, the reader gives zero instead of failing in some other way.
    EXPECT_EQ(ShortReader.UInt32(), 0u);
}
