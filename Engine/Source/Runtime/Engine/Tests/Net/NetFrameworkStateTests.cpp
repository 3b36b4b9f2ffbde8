// What the framework classes replicate: a client's own controller knows its pawn and player state, every
// client sees every player's state, and the match state of the game state arrives with its handler.

#include "GameFramework/GameMode.h"
#include "GameFramework/GameState.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerState.h"
#include "NetTestFixture.h"

using NetFrameworkState = FNetTest;

// Runs a server and its clients through Net in steps, then checks what arrived on the client side.
// A client's object is never the server's object, so the first two tests translate with FindCopy
// and compare pointers only within one client. The last test starts its own server on a map with
// AGameMode and waits until the match state has reached the client's game state.
TEST_F(NetFrameworkState, OwnControllerKnowsItsPawnAndPlayerState)
{
    StartGame(2);
    Net->Step();
    for (int32 Client = 0; Client < 2; ++Client)
    {
        SCOPED_TRACE(Client);
        APlayerController* ServerSide = ServerControllerOf(Client);
        ASSERT_NE(ServerSide->PlayerState, nullptr);
        ASSERT_NE(ServerSide->GetPawn(), nullptr);

        APlayerController* OwnSide = Net->Client(Client).PlayerController();
        ASSERT_NE(OwnSide, nullptr);
        APlayerState* OwnState = Net->Client(Client).FindCopy(ServerSide->PlayerState);
        APawn* OwnPawn = Net->Client(Client).FindCopy(ServerSide->GetPawn());
        ASSERT_NE(OwnState, nullptr);
        ASSERT_NE(OwnPawn, nullptr);
        EXPECT_EQ(OwnSide->PlayerState, OwnState);
        EXPECT_EQ(OwnSide->GetPawn(), OwnPawn);
        EXPECT_EQ(OwnPawn->GetController(), OwnSide);
        EXPECT_EQ(OwnPawn->GetPlayerState(), OwnState);
        EXPECT_TRUE(OwnPawn->IsLocallyControlled());
    }
}

TEST_F(NetFrameworkState, EveryClientSeesEveryPlayersState)
{
    StartGame(2);
    // The score is changed after StartGame, so the clients must receive a value set during the
    // game.
    APlayerState* ServerState = ServerControllerOf(0)->PlayerState;
    ASSERT_NE(ServerState, nullptr);
    ServerState->SetScore(7.0f);
    Net->Step();
    Net->Step();
    for (int32 Client = 0; Client < 2; ++Client)
    {
        SCOPED_TRACE(Client);
        const APlayerState* Copy = Net->Client(Client).FindCopy(ServerState);
        ASSERT_NE(Copy, nullptr);
        // Both clients are asked for their copy of the first player's state, so the name is
        // Client0 in each pass of the loop.
        EXPECT_EQ(U8(Copy->GetPlayerName()), "Client0");
        EXPECT_EQ(Copy->GetPlayerId(), ServerState->GetPlayerId());
        EXPECT_EQ(Copy->GetScore(), 7.0f);
    }
    // Another player's pawn is seen without its controller, which only its owner has.
    const APawn* OtherPawn = Net->Client(1).FindCopy(ServerControllerOf(0)->GetPawn());
    // The pawn itself must have arrived, otherwise the missing controller below would prove
    // nothing.
    ASSERT_NE(OtherPawn, nullptr);
    EXPECT_EQ(OtherPawn->GetController(), nullptr);
    EXPECT_FALSE(OtherPawn->IsLocallyControlled());
}

TEST_F(NetFrameworkState, MatchStateReachesClientsAndRunsItsHandler)
{
    static constexpr const TCHAR* MatchMap = TEXT("/Game/Maps/Match");
    // The map is registered with AGameMode before the server opens it by name.
    Maps.AddMap(MatchMap, nullptr, AGameMode::StaticClass());
    FString Error;
    ASSERT_TRUE(Net->StartServer(MatchMap, Error)) << U8(Error);
    ASSERT_TRUE(Net->AddClient(Error, TEXT("?Name=Client0"))) << U8(Error);
    ASSERT_TRUE(Net->StepUntilClientsJoined(20));
    ASSERT_TRUE(Net->StepUntil(
        [&] {
            // The game state is looked up afresh on each check and may still be null in early
            // steps, so the null test has to come before GetMatchState.
            const AGameState* ClientState = Net->Client(0).World()->GetGameState<AGameState>();
            return ClientState != nullptr && ClientState->GetMatchState() == MatchState::InProgress;
        },
        10));
    const AGameState* ServerState = ServerWorld()->GetGameState<AGameState>();
    ASSERT_NE(ServerState, nullptr);
    // The client is waited for first, and the server must be in the same state, so the client has
    // not run ahead of it.
    EXPECT_EQ(ServerState->GetMatchState(), MatchState::InProgress);
    const AGameState* ClientState = Net->Client(0).World()->GetGameState<AGameState>();
    EXPECT_TRUE(ClientState->HasMatchStarted());
    // Lack of authority shows that this is the client's replicated game state and not the
    // server's.
    EXPECT_FALSE(ClientState->HasAuthority());
}
