// Joining a server: the login handshake, a refused login, leaving, and a server travel that takes the
// clients along.

#include "Engine/Engine.h"
#include "Engine/GameInstance.h"
#include "Engine/LocalPlayer.h"
#include "NetTestFixture.h"

using NetLogin = FNetTest;

namespace
{
// The login hooks the game mode saw for remote players.
TArray<FString> RemoteLoginLog(const UWorld* World)
{
    // Filtering goes by text alone: an entry is skipped when it contains "local", so "Login
    // connection remote=autonomous" is kept. A remote player whose options held that word would
    // vanish from the result too.
    TArray<FString> Remote;
    // The world must be the server's. A client world has no game mode, and the pointer is used
    // here without a check.
    for (const FString& Entry : World->GetAuthGameMode<ANetTestGameMode>()->Log)
    {
        if (!Entry.Contains(TEXT("local")))
        {
            Remote.Add(Entry);
        }
    }
    return Remote;
}
}

TEST_F(NetLogin, ClientsLogInAndGetAnAutonomousController)
{
    StartGame();
    // The log is one list for the whole server, so this fixes the order across players too:
    // Client0 passes all three hooks before Client1 reaches PreLogin.
    EXPECT_EQ(U8Log(RemoteLoginLog(ServerWorld())),
              (std::vector<std::string>{"PreLogin ?Name=Client0", "Login connection remote=autonomous",
                                        "PostLogin player=connection", "PreLogin ?Name=Client1",
                                        "Login connection remote=autonomous", "PostLogin player=connection"}));
    for (int32 Client = 0; Client < 2; ++Client)
    {
        SCOPED_TRACE(Client);
        UNetConnection* Connection = Net->Server().NetDriver()->ClientConnections[Client];
        APlayerController* ServerSide = ServerControllerOf(Client);
        ASSERT_NE(ServerSide, nullptr);
        EXPECT_EQ(ServerSide->Player, Connection);
        EXPECT_EQ(Connection->PlayerController, ServerSide);
        // The server holds authority over the controller, so the client's part appears as the
        // remote role here and as the local role on the client's copy below.
        EXPECT_EQ(ServerSide->GetRemoteRole(), ROLE_AutonomousProxy);
        EXPECT_FALSE(ServerSide->IsLocalController());
        EXPECT_EQ(U8(Connection->RequestURL), "?Name=Client" + std::to_string(Client));

        APlayerController* ClientSide = Net->Client(Client).PlayerController();
        ASSERT_NE(ClientSide, nullptr);
        EXPECT_EQ(ClientSide, Net->Client(Client).FindCopy(ServerSide));
        EXPECT_EQ(ClientSide->GetLocalRole(), ROLE_AutonomousProxy);
        EXPECT_TRUE(ClientSide->IsLocalController());
        EXPECT_EQ(ClientSide->Player, Net->Client(Client).GetGameInstance()->GetFirstGamePlayer());
        EXPECT_EQ(ClientSide->GetNetConnection(), Net->Client(Client).ServerConnection());
        EXPECT_EQ(Net->Client(Client).World()->GetMapName(), TEXT("Arena"));
    }
}

TEST_F(NetLogin, StateRequestRightAfterLoginReachesOnlyRemoteClients)
{
    StartGame(1);
    // Only the answer writes to the server-side log: the request goes out to the client, and its
    // ServerReceiveState comes back. Five steps leave room for that round trip.
    ASSERT_TRUE(Net->StepUntil([&] { return !Cast<ANetTestPlayerController>(ServerControllerOf(0))->Log.IsEmpty(); }, 5));
    struct FCase
    {
        const char* Who;
        ANetTestPlayerController* ServerSide;
        // For the host, ServerSide and OwnSide are the same object, so its single log is checked
        // against both lists. For the remote player they are the server's controller and the
        // client's copy.
        ANetTestPlayerController* OwnSide;
        std::vector<std::string> ServerLog;
        std::vector<std::string> OwnLog;
    };
    const FCase Cases[] = {
        // The listen host's own player: the request runs at once on the server and sends nothing.
        {"host", Cast<ANetTestPlayerController>(Net->Server().PlayerController()),
         Cast<ANetTestPlayerController>(Net->Server().PlayerController()), {"ClientRequestState"},
         {"ClientRequestState"}},
        // A remote player: the request is sent after the controller is opened, and the answer comes back.
        {"remote", Cast<ANetTestPlayerController>(ServerControllerOf(0)),
         Cast<ANetTestPlayerController>(Net->Client(0).PlayerController()), {"ServerReceiveState Dummy"},
         {"ClientRequestState"}},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Who);
        ASSERT_NE(Case.ServerSide, nullptr);
        ASSERT_NE(Case.OwnSide, nullptr);
        EXPECT_EQ(U8Log(Case.ServerSide->Log), Case.ServerLog);
        EXPECT_EQ(U8Log(Case.OwnSide->Log), Case.OwnLog);
    }
    UNetConnection* Connection = Net->Server().NetDriver()->ClientConnections[0];
    // Had the host's request gone over the network to this client as well, the count would be 2.
    EXPECT_EQ(CountCalls(Connection->GetSentCalls(), TEXT("ClientRequestState")), 1);
    EXPECT_EQ(Connection->CountReceivedCalls(TEXT("ServerReceiveState")), 1);
}

TEST_F(NetLogin, DedicatedServerHasNoPlayerOfItsOwn)
{
    FString Error;
    ASSERT_TRUE(Net->StartServer(ArenaMap, Error, NM_DedicatedServer)) << U8(Error);
    ASSERT_TRUE(Net->AddClient(Error, TEXT("?Name=Solo"))) << U8(Error);
    ASSERT_TRUE(Net->StepUntilClientsJoined());
    EXPECT_EQ(Net->Server().GetNetMode(), NM_DedicatedServer);
    EXPECT_EQ(Net->Server().PlayerController(), nullptr);
    // The log is compared unfiltered. With no host player there is nothing local to leave out, so
    // Solo's three hooks must be all of it.
    EXPECT_EQ(U8Log(ServerWorld()->GetAuthGameMode<ANetTestGameMode>()->Log),
              (std::vector<std::string>{"PreLogin ?Name=Solo", "Login connection remote=autonomous",
                                        "PostLogin player=connection"}));
    EXPECT_EQ(Net->Client(0).PlayerController()->GetLocalRole(), ROLE_AutonomousProxy);
}

TEST_F(NetLogin, RefusedLoginTellsTheClientWhy)
{
    FString Error;
    ASSERT_TRUE(Net->StartServer(ArenaMap, Error)) << U8(Error);
    ASSERT_TRUE(Net->AddClient(Error, TEXT("?Name=Mallory?Banned"))) << U8(Error);
    // The refusal has to travel back before the client's driver can report a failure, hence the
    // polling for up to ten steps.
    ASSERT_TRUE(Net->StepUntil([&] { return Net->Client(0).NetDriver()->HasFailed(); }, 10));
    EXPECT_EQ(U8(Net->Client(0).NetDriver()->GetFailureReason()), "You are banned");
    EXPECT_EQ(Net->Client(0).PlayerController(), nullptr);
    // The log ends at PreLogin: the refused player never gets to Login or PostLogin, and so gets
    // no controller.
    EXPECT_EQ(U8Log(RemoteLoginLog(ServerWorld())), (std::vector<std::string>{"PreLogin ?Name=Mallory?Banned"}));
    Net->Step();
    EXPECT_TRUE(Net->Server().NetDriver()->ClientConnections.IsEmpty());
}

TEST_F(NetLogin, NobodyListeningFailsTheBrowse)
{
    FString Error;
    FWorldContext& Context = FirstContext();
    // The failure must be reported by Browse itself, since nothing is stepped here. The result
    // depends on no process on the machine listening at that port.
    EXPECT_EQ(GEngine->Browse(Context, FURL(TEXT("127.0.0.1:7790")), Error), EBrowseReturnVal::Failure);
    EXPECT_FALSE(Error.IsEmpty());
    EXPECT_EQ(Context.PendingNetGame, nullptr);
}

TEST_F(NetLogin, LeavingLogsThePlayerOut)
{
    StartGame();
    // Leaving destroys the server's controller, so it is held weakly and its name is copied now;
    // the name could not be read from the controller after the step.
    const TWeakObjectPtr<APlayerController> Leaving = ServerControllerOf(0);
    const FString LeavingName = Leaving->GetName();
    ANetTestActor* Owned = SpawnOnServer(Leaving.Get());
    Net->Step();

    // Only the client's side is closed here. The server has to notice within the next step and do
    // the logout itself.
    Net->Client(0).NetDriver()->Shutdown();
    Net->Step();
    EXPECT_EQ(Net->Server().NetDriver()->ClientConnections.Num(), 1);
    EXPECT_FALSE(Leaving.IsValid());
    EXPECT_TRUE(ServerWorld()->GetAuthGameMode<ANetTestGameMode>()->Log.Contains(TEXT("Logout ") + LeavingName));
    // What the player owned no longer belongs to a connection.
    EXPECT_EQ(Owned->GetNetConnection(), nullptr);
}

TEST_F(NetLogin, ServerTravelTakesTheClientsAlong)
{
    StartGame();
    ASSERT_TRUE(ServerWorld()->ServerTravel(SecondMap));
    ASSERT_TRUE(Net->StepUntil(
        [&]
        {
            // Each controller is tested for null before its world is read. Comparing that world
            // with the client's current one rules out a controller left from the old map.
            return ServerWorld()->GetMapName() == TEXT("Second") && Net->Client(0).World()->GetMapName() == TEXT("Second")
                && Net->Client(1).World()->GetMapName() == TEXT("Second") && Net->Client(0).PlayerController() != nullptr
                && Net->Client(1).PlayerController() != nullptr
                && Net->Client(0).PlayerController()->GetWorld() == Net->Client(0).World()
                && Net->Client(1).PlayerController()->GetWorld() == Net->Client(1).World();
        },
        20));
    EXPECT_EQ(Net->Server().GetNetMode(), NM_ListenServer);
    EXPECT_EQ(Net->Server().NetDriver()->ClientConnections.Num(), 2);
    for (int32 Client = 0; Client < 2; ++Client)
    {
        SCOPED_TRACE(Client);
        EXPECT_EQ(Net->Client(Client).GetNetMode(), NM_Client);
        EXPECT_EQ(Net->Client(Client).PlayerController()->GetLocalRole(), ROLE_AutonomousProxy);
    }
    // Both logged in again on the new map's game mode, with the options they joined with.
    EXPECT_EQ(U8Log(RemoteLoginLog(ServerWorld())),
              (std::vector<std::string>{"PreLogin ?Name=Client0", "Login connection remote=autonomous",
                                        "PostLogin player=connection", "PreLogin ?Name=Client1",
                                        "Login connection remote=autonomous", "PostLogin player=connection"}));
    // Replication works on the new map.
    ANetTestActor* Actor = SpawnOnServer();
    // The value is set before the step that opens the copy, so a single step has to bring both the
    // actor and its Score.
    Actor->Score = 3;
    Net->Step();
    ASSERT_NE(CopyOn(1, Actor), nullptr);
    EXPECT_EQ(CopyOn(1, Actor)->Score, 3);
}
