// Remote calls between a listen server and two clients: server calls from the owner only, validation,
// client calls to the owner, multicasts, and the order of reliable calls when messages are held back.

#include "Net/NetMessages.h"
#include "NetTestFixture.h"

using NetRemoteCall = FNetTest;

TEST_F(NetRemoteCall, ServerCallFromTheOwnerRunsOnTheServer)
{
    StartGame();
    ANetTestActor* Actor = SpawnOnServer(ServerControllerOf(0));
    Net->Step();
    ANetTestActor* Copy = CopyOn(0, Actor);
    ASSERT_NE(Copy, nullptr);

    Copy->ServerSetHealth(5);
    // Sent at the end of the client's frame, run at the start of the server's next one.
    EXPECT_EQ(Copy->Health, 100);
    Net->Step();
    EXPECT_EQ(Actor->Health, 100);
    EXPECT_EQ(CountCalls(Net->Client(0).ServerConnection()->GetSentCalls(), TEXT("ServerSetHealth")), 1);
    Net->Step();
    EXPECT_EQ(Actor->Health, 5);
    EXPECT_TRUE(Actor->Log.Contains(TEXT("ServerSetHealth 5")));
    EXPECT_FALSE(Copy->Log.Contains(TEXT("ServerSetHealth 5")));
    // The new value replicates back to every client in the same step.
    EXPECT_EQ(Copy->Health, 5);
    EXPECT_EQ(CopyOn(1, Actor)->Health, 5);
    EXPECT_EQ(Net->Server().NetDriver()->ClientConnections[0]->CountReceivedCalls(TEXT("ServerSetHealth")), 1);

    // On the server (authority) a server call runs at once.
    Actor->ServerSetHealth(6);
    EXPECT_EQ(Actor->Health, 6);
}

TEST_F(NetRemoteCall, ServerCallFromANonOwnerIsDropped)
{
    StartGame();
    ANetTestActor* Actor = SpawnOnServer(ServerControllerOf(0));
    Net->Step();
    ANetTestActor* OtherCopy = CopyOn(1, Actor);
    ASSERT_NE(OtherCopy, nullptr);

    // The other client does not own the actor: the call never leaves it.
    OtherCopy->ServerSetHealth(9);
    Net->Step();
    Net->Step();
    EXPECT_EQ(Actor->Health, 100);
    EXPECT_EQ(CountCalls(Net->Client(1).ServerConnection()->GetSentCalls(), TEXT("ServerSetHealth")), 0);

    // A client that sends the call anyway is refused by the server, which keeps the connection.
    FNetWriter Forged(ENetMessageType::RemoteCall);
    Forged.UInt32(Net->Server().NetDriver()->GetNetGUID(Actor)).Name(NAME_None).Name(TEXT("ServerSetHealth"));
    Forged.UInt32(1).String(TEXT("T9"));
    Net->Client(1).ServerConnection()->GetLink()->Send(Forged.Finish());
    Net->Step();
    UNetConnection* OtherConnection = Net->Server().NetDriver()->ClientConnections[1];
    EXPECT_EQ(Actor->Health, 100);
    EXPECT_EQ(OtherConnection->GetDroppedCalls(), TArray<FName>{FName(TEXT("ServerSetHealth"))});
    EXPECT_FALSE(OtherConnection->IsClosed());

    // Nor may a client call a function that is not a server call.
    FNetWriter NotServer(ENetMessageType::RemoteCall);
    NotServer.UInt32(Net->Server().NetDriver()->GetNetGUID(Actor)).Name(NAME_None).Name(TEXT("MulticastPing"));
    NotServer.UInt32(1).String(TEXT("T1"));
    Net->Client(0).ServerConnection()->GetLink()->Send(NotServer.Finish());
    Net->Step();
    EXPECT_FALSE(Actor->Log.Contains(TEXT("MulticastPing 1")));
    EXPECT_EQ(Net->Server().NetDriver()->ClientConnections[0]->GetDroppedCalls(),
              TArray<FName>{FName(TEXT("MulticastPing"))});
}

TEST_F(NetRemoteCall, FailingValidationDropsTheCaller)
{
    StartGame();
    ANetTestActor* Actor = SpawnOnServer(ServerControllerOf(0));
    Net->Step();
    const TWeakObjectPtr<APlayerController> DroppedController = ServerControllerOf(0);
    const FString DroppedName = DroppedController->GetName();
    const TWeakObjectPtr<UNetConnection> Dropped = Net->Server().NetDriver()->ClientConnections[0];

    CopyOn(0, Actor)->ServerSetHealth(-1);
    Net->Step();
    Net->Step();
    EXPECT_EQ(Actor->Health, 100);
    EXPECT_EQ(Net->Server().NetDriver()->ClientConnections.Num(), 1);
    EXPECT_FALSE(Dropped.IsValid());
    EXPECT_FALSE(DroppedController.IsValid());
    const TArray<FString>& GameLog = ServerWorld()->GetAuthGameMode<ANetTestGameMode>()->Log;
    EXPECT_TRUE(GameLog.Contains(TEXT("Logout ") + DroppedName));

    // The client learns why; the other client plays on.
    EXPECT_TRUE(Net->StepUntil([&] { return Net->Client(0).NetDriver()->HasFailed(); }, 5));
    EXPECT_EQ(U8(Net->Client(0).NetDriver()->GetFailureReason()), "ServerSetHealth failed its validation");
    ANetTestActor* OtherCopy = CopyOn(1, Actor);
    ASSERT_NE(OtherCopy, nullptr);
    Actor->Score = 4;
    Net->Step();
    EXPECT_EQ(OtherCopy->Score, 4);
}

TEST_F(NetRemoteCall, ClientCallReachesOnlyTheOwningClient)
{
    StartGame();
    ANetTestActor* Owned = SpawnOnServer(ServerControllerOf(0));
    ANetTestActor* About = SpawnOnServer();
    Net->Step();

    Owned->ClientShowText(TEXT("hello"), About);
    EXPECT_FALSE(Owned->Log.Contains(TEXT("ClientShowText hello about ") + About->GetName()));
    Net->Step();
    ANetTestActor* OwnerCopy = CopyOn(0, Owned);
    ASSERT_NE(OwnerCopy, nullptr);
    // The argument is the owning client's copy of the referenced actor.
    EXPECT_TRUE(OwnerCopy->Log.Contains(TEXT("ClientShowText hello about ") + CopyOn(0, About)->GetName()));
    EXPECT_EQ(OwnerCopy->Log.Last(), TEXT("ClientShowText hello about ") + About->GetName());
    EXPECT_FALSE(CopyOn(1, Owned)->Log.ContainsByPredicate(
        [](const FString& Entry) { return Entry.StartsWith(TEXT("ClientShowText")); }));

    // With no owning connection, or owned by the listen host's own player, the call runs where it is made.
    About->ClientShowText(TEXT("here"), nullptr);
    EXPECT_EQ(About->Log.Last(), TEXT("ClientShowText here about nobody"));
    APlayerController* HostController = Net->Server().PlayerController();
    ASSERT_NE(HostController, nullptr);
    ANetTestActor* HostOwned = SpawnOnServer(HostController);
    HostOwned->ClientShowText(TEXT("host"), nullptr);
    EXPECT_EQ(HostOwned->Log.Last(), TEXT("ClientShowText host about nobody"));
    Net->Step();
    EXPECT_EQ(ANetTestActor::ClientTexts(),
              (std::vector<std::string>{"client: hello", "server: here", "server: host"}));
}

TEST_F(NetRemoteCall, MulticastRunsOnTheServerAndEveryClient)
{
    StartGame();
    ANetTestActor* Actor = SpawnOnServer();
    Net->Step();
    Actor->MulticastPing(1);
    EXPECT_EQ(Actor->Log.Last(), TEXT("MulticastPing 1"));
    Net->Step();
    for (int32 Client = 0; Client < 2; ++Client)
    {
        ASSERT_NE(CopyOn(Client, Actor), nullptr);
        EXPECT_EQ(CopyOn(Client, Actor)->Log.Last(), TEXT("MulticastPing 1")) << "client " << Client;
    }
    // On a client a multicast runs there only.
    CopyOn(1, Actor)->MulticastPing(2);
    Net->Step();
    EXPECT_EQ(CopyOn(1, Actor)->Log.Last(), TEXT("MulticastPing 2"));
    EXPECT_EQ(Actor->Log.Last(), TEXT("MulticastPing 1"));
    EXPECT_EQ(CopyOn(0, Actor)->Log.Last(), TEXT("MulticastPing 1"));
}

TEST_F(NetRemoteCall, ACallMadeBeforeDestroyStillArrives)
{
    StartGame(1);
    ANetTestActor* Actor = SpawnOnServer(ServerControllerOf(0));
    Net->Step();
    const TWeakObjectPtr<ANetTestActor> Copy = CopyOn(0, Actor);
    ASSERT_TRUE(Copy.IsValid());
    Actor->ClientShowText(TEXT("last words"), nullptr);
    Actor->Destroy();
    Net->Step();
    EXPECT_EQ(ANetTestActor::ClientTexts(), (std::vector<std::string>{"client: last words"}));
    EXPECT_FALSE(Copy.IsValid());
}

TEST_F(NetRemoteCall, ReliableOrderIsKeptUnderDelay)
{
    constexpr int32 Delay = 3;
    StartGame(2, Delay);
    ANetTestActor* Actor = SpawnOnServer(ServerControllerOf(0));
    ASSERT_TRUE(Net->StepUntil([&] { return CopyOn(0, Actor) != nullptr && CopyOn(1, Actor) != nullptr; }));
    ANetTestActor* Copy = CopyOn(0, Actor);

    // Server to clients: several calls in one frame, held back Delay frames, then more in the frames after.
    for (int32 Sequence = 1; Sequence <= 4; ++Sequence)
    {
        Actor->MulticastPing(Sequence);
    }
    for (int32 Frame = 0; Frame < Delay; ++Frame)
    {
        Net->Step();
        EXPECT_TRUE(Copy->PingFrames.IsEmpty()) << "frame " << Frame;
    }
    Net->Step();
    EXPECT_EQ(Copy->PingFrames.Num(), 4);
    Actor->MulticastPing(5);
    Net->Step();
    Actor->MulticastPing(6);
    // Client to server: a component's server call goes with its owner, in order.
    for (int32 Amount = 1; Amount <= 3; ++Amount)
    {
        Copy->Gadget->ServerAddCharge(Amount);
        Net->Step();
    }
    ASSERT_TRUE(Net->StepUntil([&] { return Copy->PingFrames.Num() == 6 && Actor->Gadget->Log.Num() == 3; }, 20));

    for (int32 Client = 0; Client < 2; ++Client)
    {
        SCOPED_TRACE(Client);
        const TArray<TPair<int32, uint64>>& Frames = CopyOn(Client, Actor)->PingFrames;
        ASSERT_EQ(Frames.Num(), 6);
        for (int32 Index = 0; Index < 6; ++Index)
        {
            EXPECT_EQ(Frames[Index].Key, Index + 1);
        }
        // The calls of one frame arrive together, the later ones in later frames.
        EXPECT_EQ(Frames[3].Value, Frames[0].Value);
        EXPECT_GT(Frames[4].Value, Frames[3].Value);
        EXPECT_GT(Frames[5].Value, Frames[4].Value);
    }
    EXPECT_EQ(U8Log(Actor->Gadget->Log),
              (std::vector<std::string>{"ServerAddCharge 1", "ServerAddCharge 2", "ServerAddCharge 3"}));
    EXPECT_EQ(Actor->Gadget->Charge, 6);
}
