// The match over the network: a listen server on the match map with remote clients, through the in-process
// loopback. The login handshake, the spawn, suicide and pause requests of a client, and team states arriving.

#include "Engine/NetConnection.h"
#include "Engine/NetDriver.h"
#include "MatchFlow/VQTeamState.h"
#include "Templates/UniquePtr.h"
#include "Tests/NetTestHarness.h"
#include "VQMatchTest.h"

// Runs a listen server and its remote clients in one process and checks what one side holds after
// the other has acted. A test begins with StartNetMatch, picks the server's or a client's copy of
// a player through the accessors, makes a request on it and steps the harness until the effect
// shows in the world it looks at. Net carries the whole session, so the accessors can be used
// between StartNetMatch and TearDown and not outside them. Effects need steps to cross the
// loopback, so arrivals are awaited with a step limit or the harness's default, while things that
// must not happen are checked after a few fixed steps.
class MatchNetworkTest : public FVQMatchTest
{
protected:
    void TearDown() override
    {
        // The harness was built on Loop, so it goes before the base class takes its own set-up
        // down. Left to the member's destructor, it would outlive the base TearDown.
        Net.Reset();
        FVQMatchTest::TearDown();
    }

    // A listen server on the match map and clients that have all joined.
    void StartNetMatch(int32 NumClients)
    {
        ASSERT_EQ(Boot(), 0);
        Net = MakeUnique<FNetTestHarness>(Loop);
        FString Error;
        ASSERT_TRUE(Net->StartServer(MatchMap, Error)) << U8(Error);
        for (int32 Index = 0; Index < NumClients; ++Index)
        {
            // The options give each player a distinct name, Client0, Client1 and so on, in the
            // order in which the clients are added.
            ASSERT_TRUE(Net->AddClient(Error, FString::Printf(TEXT("?Name=Client%d"), Index))) << U8(Error);
        }
        ASSERT_TRUE(Net->StepUntilClientsJoined());
    }

    UWorld* ServerWorld() const { return Net->Server().World(); }
    AVQMatchTestGameMode* ServerMode() const { return ServerWorld()->GetAuthGameMode<AVQMatchTestGameMode>(); }
    AVQMatchTestController* Host() const { return Cast<AVQMatchTestController>(Net->Server().PlayerController()); }
    // The server holds one connection for each remote client, and its OwningActor is the player
    // controller the server made for that client. The index relies on connections being listed in
    // the order the clients were added. The cast gives null while there is no controller or when
    // it is of another class.
    AVQMatchTestController* ServerSideOf(int32 Client) const
    {
        return Cast<AVQMatchTestController>(Net->Server().NetDriver()->ClientConnections[Client]->OwningActor);
    }
    // The same player's controller as it exists in the client's own world. Requests are made on
    // this copy, and their effects are then read from ServerSideOf.
    AVQMatchTestController* ClientSideOf(int32 Client) const
    {
        return Cast<AVQMatchTestController>(Net->Client(Client).PlayerController());
    }
    // The in-game state of client Client's player as the given client's copy of the player state holds it.
    FName InGamePlayerStateOn(int32 Viewer, int32 Client) const
    {
        // The server's player state serves as the key: FindCopy looks up the viewer's counterpart
        // of that object. A missing copy becomes the name "no copy", so a waiting loop can poll
        // before the state has arrived and a failed comparison says what was wrong.
        const APlayerState* ServerState = ServerSideOf(Client)->PlayerState;
        const AVQPlayerState* Copy = Cast<AVQPlayerState>(Net->Client(Viewer).FindCopy(ServerState));
        return Copy != nullptr ? Copy->GetInGamePlayerState() : FName(TEXT("no copy"));
    }
    FName OwnInGamePlayerState(int32 Client) const { return InGamePlayerStateOn(Client, Client); }
    // Takes the world as a parameter so that the same reading works for the server and for a
    // client, where the game state is null until it has been replicated.
    static FName MatchStateOn(const UWorld* InWorld)
    {
        const AVQGameState* State = InWorld->GetGameState<AVQGameState>();
        return State != nullptr ? State->GetInGameState() : FName(TEXT("no game state"));
    }

    TUniquePtr<FNetTestHarness> Net;
};

TEST_F(MatchNetworkTest, OnlyARemotePlayerIsAskedForItsPlayerStateAndAnswersOnce)
{
    StartNetMatch(1);
    ASSERT_NE(ServerSideOf(0), nullptr);
    ASSERT_TRUE(Net->StepUntil([&] { return !ServerSideOf(0)->ReceivedPlayerStates.IsEmpty(); }, 10));
    // Two more steps after the first answer give a second one time to arrive; the exact comparison
    // with a single "Dummy" would then fail.
    Net->Step();
    Net->Step();
    EXPECT_EQ(U8Log(ServerSideOf(0)->ReceivedPlayerStates), (std::vector<std::string>{"Dummy"}));
    ASSERT_NE(Host(), nullptr);
    EXPECT_TRUE(Host()->ReceivedPlayerStates.IsEmpty()) << "the host's own player has nothing to send";
    EXPECT_TRUE(ClientSideOf(0)->ReceivedPlayerStates.IsEmpty());

    // The HUD is made where the player sits: on the client and for the host, never for the server's copy.
    EXPECT_EQ(ServerSideOf(0)->GetInGameWidget(), nullptr);
    EXPECT_NE(ClientSideOf(0)->GetInGameWidget(), nullptr);
    EXPECT_NE(Host()->GetInGameWidget(), nullptr);
}

TEST_F(MatchNetworkTest, ARemoteSpawnRequestGivesTheClientAnAutonomousCraftAndPlaying)
{
    StartNetMatch(1);
    // The request is held back until the client itself has learned that it is waiting to spawn, so
    // the test starts from a settled state.
    ASSERT_TRUE(Net->StepUntil([&] { return OwnInGamePlayerState(0) == VQInGamePlayerState::WaitingToSpawn; }));
    EXPECT_EQ(MatchStateOn(Net->Client(0).World()), VQInGameState::Warmup);

    ClientSideOf(0)->Server_ReceiveClientWantsToSpawn();
    ASSERT_TRUE(Net->StepUntil([&] { return Cast<AVQVelquinTemplate>(ServerSideOf(0)->GetPawn()) != nullptr; }, 5));
    AVQVelquinTemplate* ServerCraft = Cast<AVQVelquinTemplate>(ServerSideOf(0)->GetPawn());
    // The craft, the player state and the game state are separate replicated actors and may arrive
    // in different steps, so the wait ends when all three are there.
    ASSERT_TRUE(Net->StepUntil(
        [&]
        {
            return Net->Client(0).FindCopy(ServerCraft) != nullptr &&
                   OwnInGamePlayerState(0) == VQInGamePlayerState::Playing &&
                   MatchStateOn(Net->Client(0).World()) == VQInGameState::Playing;
        },
        10));
    AActor* ClientCraft = Net->Client(0).FindCopy(ServerCraft);
    EXPECT_EQ(ClientCraft->GetClass(), ABP_UFOVelquin_C::StaticClass());
    // The engine gives this role to the copy on the client whose player controls the pawn; on
    // another client it would be a simulated proxy.
    EXPECT_EQ(ClientCraft->GetLocalRole(), ROLE_AutonomousProxy);
    EXPECT_EQ(MatchStateOn(ServerWorld()), VQInGameState::Playing);
}

TEST_F(MatchNetworkTest, AClientsSuicideRequestDamagesItsOwnCraftOnTheServer)
{
    StartNetMatch(1);
    ASSERT_TRUE(Net->StepUntil([&] { return OwnInGamePlayerState(0) == VQInGamePlayerState::WaitingToSpawn; }));
    ClientSideOf(0)->Server_ReceiveClientWantsToSuicide();
    // Nothing observable is expected from this first request, so there is no condition to wait for
    // and a fixed two steps let it reach the server.
    Net->Step();
    Net->Step();
    EXPECT_EQ(Cast<AVQVelquinTemplate>(ServerSideOf(0)->GetPawn()), nullptr) << "no craft yet";

    ClientSideOf(0)->Server_ReceiveClientWantsToSpawn();
    ASSERT_TRUE(Net->StepUntil([&] { return OwnInGamePlayerState(0) == VQInGamePlayerState::Playing; }));
    AVQMatchTestCraft* ServerCraft = Cast<AVQMatchTestCraft>(ServerSideOf(0)->GetPawn());
    ASSERT_NE(ServerCraft, nullptr);
    // Kept alive by the damage, so that its log can be read after it.
    ServerCraft->CanBeDestroyed = false;
    ClientSideOf(0)->Server_ReceiveClientWantsToSuicide();
    ASSERT_TRUE(Net->StepUntil([&] { return !ServerCraft->DamageLog.IsEmpty(); }, 5));
    // The entry holds the server-side controller's name and then the craft's own name, so the
    // damage was dealt between the server's objects. One entry also shows that the request made
    // before the spawn did not hit this craft later.
    EXPECT_EQ(U8Log(ServerCraft->DamageLog), (std::vector<std::string>{"100 none " + U8(ServerSideOf(0)->GetName()) +
                                                                      " " + U8(ServerCraft->GetName())}));
}

TEST_F(MatchNetworkTest, AClientsPauseToggleNeitherPausesNorShowsTheMenu)
{
    StartNetMatch(1);
    ASSERT_TRUE(Net->StepUntil([&] { return MatchStateOn(Net->Client(0).World()) == VQInGameState::Warmup; }));
    AVQMatchTestController* Client = ClientSideOf(0);
    Client->TogglePause();
    // Two steps leave time for a request to reach the server and for a pause to come back, so the
    // checks below do not pass merely because nothing has travelled yet.
    Net->Step();
    Net->Step();
    EXPECT_FALSE(ServerWorld()->IsPaused());
    EXPECT_FALSE(Net->Client(0).World()->IsPaused());
    EXPECT_FALSE(Net->Client(0).World()->GetGameState<AVQGameState>()->GetIsPaused());
    EXPECT_EQ(Client->GetInGameMenuWidget(), nullptr);

    // The host's pause reaches the client.
    Host()->TogglePause();
    // On the server the pause holds as soon as the call returns, without a step. The client learns
    // of it through the replicated game state, which is why the next line has to wait.
    EXPECT_TRUE(ServerWorld()->IsPaused());
    ASSERT_TRUE(Net->StepUntil([&] { return Net->Client(0).World()->GetGameState<AVQGameState>()->GetIsPaused(); }, 5));
}

TEST_F(MatchNetworkTest, TeamStatesAreListedByNumberOnClientsOnly)
{
    StartNetMatch(1);
    // The higher number comes first, so a list in order of arrival would fail. Team 3 needs four
    // slots, 0 to 3, and team 1 then fills slot 1 while 0 and 2 stay null.
    for (const int32 Number : {3, 1})
    {
        AVQTeamState* Team = ServerWorld()->SpawnActor<AVQTeamState>();
        // Number and name are set before the step, so they are in place when the network first
        // gets to send the new actor.
        Team->TeamNum = Number;
        Team->TeamName = FString::Printf(TEXT("Team %d"), Number);
        Net->Step();
    }
    const AVQGameState* ClientState = Net->Client(0).World()->GetGameState<AVQGameState>();
    ASSERT_NE(ClientState, nullptr);
    // The count is tested first because indexing slot 1 of a shorter array would trip the engine's
    // range check.
    ASSERT_TRUE(Net->StepUntil([&] { return ClientState->GetTeamStates().Num() == 4 && ClientState->GetTeamStates()[1]; }, 10));
    EXPECT_EQ(ClientState->GetTeamStates()[0], nullptr);
    EXPECT_EQ(ClientState->GetTeamStates()[2], nullptr);
    EXPECT_EQ(U8(ClientState->GetTeamStates()[1]->TeamName), "Team 1");
    EXPECT_EQ(U8(ClientState->GetTeamStates()[3]->TeamName), "Team 3");
    EXPECT_TRUE(ServerWorld()->GetGameState<AVQGameState>()->GetTeamStates().IsEmpty());

    // The client's own "No team" state, not the server's copy.
    const AVQTeamState* NoTeam = ClientState->GetNoTeamState();
    ASSERT_NE(NoTeam, nullptr);
    EXPECT_EQ(NoTeam->GetWorld(), Net->Client(0).World());
    // Authority on a client means that the actor was spawned there; one replicated from the server
    // would have a proxy role.
    EXPECT_TRUE(NoTeam->HasAuthority());
    EXPECT_EQ(NoTeam->TeamColor, FLinearColor(1.0f, 1.0f, 1.0f, 1.0f));
}

TEST_F(MatchNetworkTest, TimeUpTellsTheReasonOnlyToTheOwningClient)
{
    StartNetMatch(2);
    ASSERT_TRUE(Net->StepUntil([&] { return OwnInGamePlayerState(1) == VQInGamePlayerState::WaitingToSpawn; }));
    // Client 1 never asks to spawn, so the end of the match is checked for a player with a craft
    // and for one still waiting.
    ClientSideOf(0)->Server_ReceiveClientWantsToSpawn();
    ASSERT_TRUE(Net->StepUntil([&] { return MatchStateOn(ServerWorld()) == VQInGameState::Playing; }));
    ServerWorld()->GetGameState<AVQGameState>()->SetRemainingGameTimeSeconds(0.0f);
    ASSERT_TRUE(Net->StepUntil(
        [&]
        {
            return MatchStateOn(Net->Client(0).World()) == VQInGameState::Ended &&
                   MatchStateOn(Net->Client(1).World()) == VQInGameState::Ended;
        },
        10));
    // No step runs between the wait and these checks, so the reason and the Lost state must have
    // reached both clients by the time both show Ended.
    for (int32 Client = 0; Client < 2; ++Client)
    {
        SCOPED_TRACE(Client);
        EXPECT_EQ(U8(ClientSideOf(Client)->GetLooseReasonText()), "Time is up");
        EXPECT_EQ(OwnInGamePlayerState(Client), VQInGamePlayerState::Lost);
        // The other client sees the loss but has no copy of this player's controller.
        EXPECT_EQ(InGamePlayerStateOn(1 - Client, Client), VQInGamePlayerState::Lost);
        // The engine replicates a player controller to its owner alone, so a text kept on the
        // controller cannot be read on the other client.
        EXPECT_EQ(Net->Client(1 - Client).FindCopy(ServerSideOf(Client)), nullptr);
    }
}
