// A standalone world's local player logs in and is restarted in the engine's order; the match starts by the
// game mode's polling (or only when asked, for a mode that does not poll).

#include "FrameworkTestFixture.h"

#include "Engine/LocalPlayer.h"
#include "GameFramework/GameState.h"
#include "GameFramework/PlayerStart.h"
#include "GameFramework/PlayerState.h"
#include "GameFramework/ObserverPawn.h"
#include "Camera/PlayerCameraManager.h"
#include "EngineUtils.h"
#include "Kismet/GameplayStatics.h"

using FrameworkLoginTest = FFrameworkTest;

namespace
{
// Pitch, yaw and roll all differ from zero and from each other, so a test can see which of them
// reach the pawn and which the control rotation.
void PlaceStart(UWorld& World)
{
    World.SpawnActor<APlayerStart>(FVector(300.0f, 0.0f, 50.0f), FRotator(10.0f, 30.0f, 5.0f));
}
}

TEST_F(FrameworkLoginTest, LocalPlayerLogsInThenIsRestartedInTheEnginesOrder)
{
    BootPlayMap(AFwRecordingGameMode::StaticClass(), PlaceStart);

    // Three phases. Login runs up to HandleStartingNewPlayer, which spawns no pawn yet because the
    // match has not started. StartPlay then moves the match from waiting to started, and the base
    // of HandleMatchHasStarted restarts the player, hence RestartPlayer after it. BeginPlay comes
    // last, so controller and pawn are already linked when it runs.
    const std::vector<std::string> Expected = {
        "InitGame",
        "Login",
        "SpawnPlayerController",
        "Controller:PostInitializeComponents",
        "InitNewPlayer",
        "ChoosePlayerStart",
        "Controller:SetPlayer",
        "Controller:InitInputSystem",
        "Controller:SetupInputComponent",
        "PostLogin",
        "HandleStartingNewPlayer",
        "StartPlay",
        "HandleMatchIsWaitingToStart",
        "StartMatch",
        "HandleMatchHasStarted",
        "RestartPlayer",
        "GetDefaultPawnClassForController",
        "SpawnDefaultPawnFor",
        "GetDefaultPawnClassForController",
        "InitStartSpot",
        "Controller:Possess",
        "Pawn:PossessedBy",
        "Pawn:PawnClientRestart",
        "Pawn:Restart",
        "Pawn:SetupPlayerInputComponent",
        "Controller:BeginPlay",
        "Pawn:BeginPlay",
    };
    std::vector<std::string> Logged = FrameworkTestLog::Entries();
    // Works on a copy, so the shared log stays whole. Ticks are removed because their number
    // depends on how many frames the boot runs, not on the login order. What remains must match
    // entirely: an extra or repeated hook fails the test.
    Logged.erase(std::remove(Logged.begin(), Logged.end(), std::string("Controller:Tick")), Logged.end());
    EXPECT_EQ(Logged, Expected);
}

TEST_F(FrameworkLoginTest, RestartedPlayerPossessesItsPawnAtTheStartSpot)
{
    BootPlayMap(AFwRecordingGameMode::StaticClass(), PlaceStart);
    UWorld* PlayWorld = World();
    APlayerController* Controller = FirstController();
    ASSERT_NE(Controller, nullptr);
    EXPECT_EQ(PlayWorld->GetNumPlayerControllers(), 1);

    ULocalPlayer* LocalPlayer = GameInstance()->GetFirstGamePlayer();
    // The link between player and controller is checked from both ends, since each side holds its
    // own pointer.
    EXPECT_EQ(Controller->Player, LocalPlayer);
    EXPECT_EQ(LocalPlayer->GetPlayerController(PlayWorld), Controller);
    EXPECT_EQ(PlayWorld->GetFirstLocalPlayerFromController(), LocalPlayer);
    EXPECT_TRUE(Controller->IsLocalController());
    EXPECT_TRUE(Controller->IsInState(AController::NamePlaying()));

    AFwRecordingPawn* Pawn = Controller->GetPawn<AFwRecordingPawn>();
    ASSERT_NE(Pawn, nullptr);
    EXPECT_EQ(Pawn->GetController(), Controller);
    // Possession also makes the controller the pawn's owner.
    EXPECT_EQ(Pawn->GetOwner(), Controller);
    EXPECT_TRUE(Pawn->IsLocallyControlled());
    EXPECT_TRUE(Pawn->IsPlayerControlled());
    // The pawn stands at the start, turned by its yaw only; the control rotation keeps the start's pitch and
    // drops its roll.
    EXPECT_TRUE(Pawn->GetActorLocation().Equals(FVector(300.0f, 0.0f, 50.0f), 1.0e-3f));
    EXPECT_TRUE(Pawn->GetActorRotation().Equals(FRotator(0.0f, 30.0f, 0.0f), 1.0e-3f));
    EXPECT_TRUE(Controller->GetControlRotation().Equals(FRotator(10.0f, 30.0f, 0.0f), 1.0e-3f));
    EXPECT_NE(Pawn->InputComponent, nullptr);

    // The player state is shared by controller and pawn and listed by the game state.
    AGameState* GameState = PlayWorld->GetGameState<AGameState>();
    ASSERT_NE(GameState, nullptr);
    ASSERT_NE(Controller->PlayerState, nullptr);
    EXPECT_EQ(Pawn->PlayerState, Controller->PlayerState);
    EXPECT_EQ(Controller->PlayerState->GetOwner(), Controller);
    EXPECT_EQ(GameState->PlayerArray.Num(), 1);
    EXPECT_EQ(GameState->PlayerArray[0], Controller->PlayerState);
    EXPECT_FALSE(Controller->PlayerState->IsABot());
    EXPECT_EQ(Controller->PlayerState->GetPlayerName(), FString(TEXT("Player256")));
    EXPECT_EQ(GameState->GetMatchState(), MatchState::InProgress);
    EXPECT_TRUE(GameState->HasBegunPlay());

    // The watching pawn of the waiting player is gone once it plays; camera and cheats are there.
    EXPECT_EQ(Controller->GetSpectatorPawn(), nullptr);
    // The iterator converts to false when it finds no such actor, so the spectator pawn has left
    // the world and has not merely been dropped by the controller.
    EXPECT_FALSE(TActorIterator<ASpectatorPawn>(PlayWorld));
    ASSERT_NE(Controller->PlayerCameraManager, nullptr);
    EXPECT_EQ(Controller->PlayerCameraManager->GetViewTarget(), Pawn);
    EXPECT_NE(Controller->CheatManager, nullptr);
}

TEST_F(FrameworkLoginTest, GameplayStaticsFindThePlayersAndTheGame)
{
    BootPlayMap(AFwRecordingGameMode::StaticClass(), PlaceStart);
    APlayerController* Controller = FirstController();
    APawn* Pawn = Controller->GetPawn();
    EXPECT_EQ(UGameplayStatics::GetPlayerController(Pawn, 0), Controller);
    // An index past the last player or below zero gives null instead of the nearest valid player.
    EXPECT_EQ(UGameplayStatics::GetPlayerController(Pawn, 1), nullptr);
    EXPECT_EQ(UGameplayStatics::GetPlayerController(Pawn, -1), nullptr);
    EXPECT_EQ(UGameplayStatics::GetPlayerPawn(Controller, 0), Pawn);
    EXPECT_EQ(UGameplayStatics::GetGameMode(Pawn), World()->GetAuthGameMode());
    EXPECT_EQ(UGameplayStatics::GetGameState(Pawn), World()->GetGameState());
    // The first argument is only used to find the world. Null leads to no world, and so to no
    // pawn.
    EXPECT_EQ(UGameplayStatics::GetPlayerPawn(nullptr, 0), nullptr);
    EXPECT_EQ(GameInstance()->GetFirstLocalPlayerController(), Controller);
}

TEST_F(FrameworkLoginTest, TheAudioListenerFollowsItsOverrideElseTheCamera)
{
    BootPlayMap(AFwRecordingGameMode::StaticClass(), PlaceStart);
    APlayerController* Controller = FirstController();
    APawn* Pawn = Controller->GetPawn();
    // One frame lets the camera manager settle on the pawn before its location is compared.
    TickFrames(1);
    FVector Location;
    FVector Front;
    FVector Right;

    Controller->GetAudioListenerPosition(Location, Front, Right);
    EXPECT_TRUE(Location.Equals(Controller->PlayerCameraManager->GetCameraLocation(), 1.0e-3f));

    // Ten units ahead of the pawn, which faces yaw 30.
    Controller->SetAudioListenerOverride(Pawn->GetRootComponent(), FVector(10.0f, 0.0f, 0.0f), FRotator::ZeroRotator);
    Controller->GetAudioListenerPosition(Location, Front, Right);
    const FVector Forward = FRotator(0.0f, 30.0f, 0.0f).Vector();
    EXPECT_TRUE(Location.Equals(Pawn->GetActorLocation() + Forward * 10.0f, 1.0e-3f));
    EXPECT_TRUE(Front.Equals(Forward, 1.0e-4f));
    // Right is a quarter turn on from the front: yaw 30 + 90 = 120.
    EXPECT_TRUE(Right.Equals(FRotator(0.0f, 120.0f, 0.0f).Vector(), 1.0e-4f));

    // Without the override the listener must fall back to the camera, not stay where it was last.
    Controller->ClearAudioListenerOverride();
    Controller->GetAudioListenerPosition(Location, Front, Right);
    EXPECT_TRUE(Location.Equals(Controller->PlayerCameraManager->GetCameraLocation(), 1.0e-3f));
}

TEST_F(FrameworkLoginTest, TheCameraFollowsThePawnEveryFrameTheWorldIsNotPaused)
{
    BootPlayMap(AFwRecordingGameMode::StaticClass(), PlaceStart);
    APlayerController* Controller = FirstController();
    APawn* Pawn = Controller->GetPawn();
    APlayerCameraManager* Camera = Controller->PlayerCameraManager;
    // The view from a pawn is taken at its eyes, BaseEyeHeight above its location, so this is
    // added to each expected position.
    const FVector Eyes(0.0f, 0.0f, Pawn->BaseEyeHeight);

    Pawn->SetActorLocation(FVector(-50.0f, 0.0f, 20.0f));
    TickFrames(1);
    EXPECT_TRUE(Camera->GetCameraLocation().Equals(FVector(-50.0f, 0.0f, 20.0f) + Eyes, 1.0e-3f));

    // While paused the pawn can still be moved from code, but the camera is not updated. The check
    // after the tick therefore expects the old place at X -50, not 80.
    ASSERT_TRUE(Controller->SetPause(true));
    Pawn->SetActorLocation(FVector(80.0f, 0.0f, 20.0f));
    TickFrames(1);
    EXPECT_TRUE(Camera->GetCameraLocation().Equals(FVector(-50.0f, 0.0f, 20.0f) + Eyes, 1.0e-3f));

    ASSERT_TRUE(Controller->SetPause(false));
    // A single unpaused frame is enough to catch up, because the camera jumps to its target
    // without easing.
    TickFrames(1);
    EXPECT_TRUE(Camera->GetCameraLocation().Equals(FVector(80.0f, 0.0f, 20.0f) + Eyes, 1.0e-3f));
}

TEST_F(FrameworkLoginTest, ControllerOfTheOldWorldIsReleasedByTravel)
{
    BootPlayMap(AFwRecordingGameMode::StaticClass(), PlaceStart);
    ULocalPlayer* LocalPlayer = GameInstance()->GetFirstGamePlayer();
    // A weak pointer does not keep the controller alive and turns invalid when it is destroyed. A
    // raw pointer would dangle after the travel and could not be asked.
    TWeakObjectPtr<APlayerController> OldController = FirstController();
    ASSERT_TRUE(OldController.IsValid());

    // This call only requests the travel; the world is replaced during the next tick, so nothing
    // about the new world may be checked before it.
    ASSERT_TRUE(World()->ServerTravel(PlayMap));
    TickFrames(1);

    ASSERT_FALSE(OldController.IsValid());
    APlayerController* NewController = FirstController();
    ASSERT_NE(NewController, nullptr);
    // The local player belongs to the game instance and survives the travel, so the same object
    // must now point at the new world's controller.
    EXPECT_EQ(LocalPlayer->PlayerController, NewController);
    EXPECT_EQ(NewController->Player, LocalPlayer);
    EXPECT_NE(NewController->GetPawn(), nullptr);
}

TEST_F(FrameworkLoginTest, ADestroyedControllerLogsOutAndLeavesThePlayerAndTheGameState)
{
    BootPlayMap(AFwRecordingGameMode::StaticClass(), PlaceStart);
    AFwRecordingGameMode* Mode = GameMode<AFwRecordingGameMode>();
    APlayerController* Controller = FirstController();
    APawn* Pawn = Controller->GetPawn();
    ULocalPlayer* LocalPlayer = GameInstance()->GetFirstGamePlayer();
    ASSERT_EQ(Mode->GetNumPlayers(), 1);
    // Drops the entries of the boot, so that a Logout found below comes from the destruction.
    FrameworkTestLog::Clear();

    // Read before Destroy, because the check below needs the camera manager itself. No frame runs
    // in between, so the object is marked as destroyed but its memory has not yet been collected.
    APlayerCameraManager* Camera = Controller->PlayerCameraManager;
    ASSERT_TRUE(Controller->Destroy());
    EXPECT_EQ(LoggedAmong({"Logout"}), std::vector<std::string>{"Logout"});
    EXPECT_FALSE(IsValid(Camera));
    // Logging out undoes what login set up: the mode's player count, the game state's list, the
    // world's controller list and the local player's pointer. Each is kept separately, so each is
    // checked.
    EXPECT_EQ(Mode->GetNumPlayers(), 0);
    EXPECT_EQ(World()->GetGameState()->PlayerArray.Num(), 0);
    EXPECT_EQ(World()->GetNumPlayerControllers(), 0);
    EXPECT_EQ(World()->GetFirstPlayerController(), nullptr);
    EXPECT_EQ(LocalPlayer->PlayerController, nullptr);
    // The pawn stays in the world, without a controller.
    ASSERT_TRUE(IsValid(Pawn));
    EXPECT_EQ(Pawn->GetController(), nullptr);
    // One more frame shows that the world keeps ticking with a local player that has no
    // controller.
    TickFrames(1);
}

TEST_F(FrameworkLoginTest, EveryLocalPlayerLogsInOnTravelInTheirOrder)
{
    BootPlayMap(AFwRecordingGameMode::StaticClass(), PlaceStart);
    FString Error;
    // This creates the player without logging it in, so it has no controller until the travel
    // below brings both players into the new world.
    ULocalPlayer* Second = GameInstance()->CreateLocalPlayer(1, Error);
    ASSERT_NE(Second, nullptr) << U8(Error);
    EXPECT_EQ(Second->PlayerController, nullptr);

    ASSERT_TRUE(World()->ServerTravel(PlayMap));
    TickFrames(1);
    ASSERT_EQ(World()->GetNumPlayerControllers(), 2);
    // The world lists controllers in login order, so the first entry belongs to the first player.
    // The entries are weak pointers, hence the double dereference and the Get.
    FConstPlayerControllerIterator It = World()->GetPlayerControllerIterator();
    EXPECT_EQ((*It)->Player, GameInstance()->GetFirstGamePlayer());
    ++It;
    EXPECT_EQ((*It)->Player, Second);
    EXPECT_EQ(Second->PlayerController, It->Get());
    EXPECT_NE((*It)->GetPawn(), nullptr);
}

TEST_F(FrameworkLoginTest, LocalPlayersDoNotLogIntoANetworkClientsWorld)
{
    BootPlayMap(AFwRecordingGameMode::StaticClass(), PlaceStart);
    // The world was booted as standalone, so one controller already exists. As a client it must
    // refuse a login, since a client's controllers come from the server; the count staying at 1
    // shows that nothing was spawned.
    World()->SetNetMode(NM_Client);
    FString Error;
    EXPECT_FALSE(GameInstance()->GetFirstGamePlayer()->SpawnPlayActor(PlayMap, Error, World()));
    EXPECT_FALSE(Error.IsEmpty());
    EXPECT_EQ(World()->GetNumPlayerControllers(), 1);
    // Puts the mode back so that the fixture's teardown runs on a standalone world.
    World()->SetNetMode(NM_Standalone);
}

// A match that is not ready at the start of play: actors begin play at once, and the players wait.
struct FMatchStartCase
{
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores.
    const char* Name;
    // A function and not a class pointer: the cases are built when the tests are registered, while
    // the class is only asked for in the test body.
    UClass* (*GameModeClass)();
    // True when ticking alone starts the match once it is ready, false when StartMatch has to be
    // called.
    bool bTickStartsMatch;
};

class FrameworkMatchStartTest : public FFrameworkTest, public ::testing::WithParamInterface<FMatchStartCase>
{
};

// Takes the match through three steps: not ready, ready, and, for the mode that does not poll,
// started by hand. Both modes derive from AFwLateStartGameMode, so the cast below works for
// either.
TEST_P(FrameworkMatchStartTest, MatchStartsByPollingUnlessTheModeSkipsIt)
{
    BootPlayMap(GetParam().GameModeClass(), PlaceStart);
    AFwLateStartGameMode* Mode = GameMode<AFwLateStartGameMode>();
    ASSERT_NE(Mode, nullptr);
    APlayerController* Controller = FirstController();
    ASSERT_NE(Controller, nullptr);

    EXPECT_EQ(Mode->GetMatchState(), MatchState::WaitingToStart);
    EXPECT_TRUE(World()->HasBegunPlay());
    EXPECT_TRUE(Controller->HasActorBegunPlay());
    EXPECT_EQ(Controller->GetPawn(), nullptr);
    // While it waits, the local player watches through a spectator pawn.
    EXPECT_NE(Controller->GetSpectatorPawn(), nullptr);

    // With the flag clear, ticking must not start the match in either mode. Without this step a
    // mode that ignores the flag would pass.
    TickFrames(2);
    EXPECT_EQ(Mode->GetMatchState(), MatchState::WaitingToStart);

    Mode->bReadyToStart = true;
    // The polling mode sees the flag in its tick, and a player is already logged in, so the match
    // starts and the pawn is spawned within these frames.
    TickFrames(2);
    if (GetParam().bTickStartsMatch)
    {
        EXPECT_EQ(Mode->GetMatchState(), MatchState::InProgress);
        EXPECT_NE(Controller->GetPawn<AFwRecordingPawn>(), nullptr);
        // The polling case is finished here, as its match already runs. The rest is for the mode
        // that does not poll.
        return;
    }
    // Being ready is not enough for this mode: the flag is set and frames have passed, yet nobody
    // has asked.
    EXPECT_EQ(Mode->GetMatchState(), MatchState::WaitingToStart);
    EXPECT_EQ(Controller->GetPawn(), nullptr);

    // Starts the match within the call, so the state, the pawn and the missing spectator pawn are
    // checked without ticking a frame. The game state holds its own copy of the match state and
    // must agree.
    Mode->StartMatch();
    EXPECT_EQ(Mode->GetMatchState(), MatchState::InProgress);
    EXPECT_EQ(World()->GetGameState<AGameState>()->GetMatchState(), MatchState::InProgress);
    EXPECT_NE(Controller->GetPawn<AFwRecordingPawn>(), nullptr);
    EXPECT_EQ(Controller->GetSpectatorPawn(), nullptr);
}

// The last argument names each instance after its case, so a failure shows Polling or NoPolling in
// place of an index.
INSTANTIATE_TEST_SUITE_P(
    Modes, FrameworkMatchStartTest,
    ::testing::Values(FMatchStartCase{"Polling", &AFwLateStartGameMode::StaticClass, true},
                      FMatchStartCase{"NoPolling", &AFwManualMatchGameMode::StaticClass, false}),
    [](const ::testing::TestParamInfo<FMatchStartCase>& Info) { return std::string(Info.param.Name); });

TEST_F(FrameworkLoginTest, GameModeWithoutMatchRestartsThePlayerAtLogin)
{
    // AGameModeBase has no match states to wait for, so the player gets a pawn as part of its
    // login. None of the recording classes are used here, which is why the pawn is the engine's
    // ADefaultPawn.
    BootPlayMap(AGameModeBase::StaticClass(), PlaceStart);
    APlayerController* Controller = FirstController();
    ASSERT_NE(Controller, nullptr);
    EXPECT_NE(Controller->GetPawn(), nullptr);
    EXPECT_EQ(Controller->GetPawn()->GetClass(), ADefaultPawn::StaticClass());
    // The world's own flag is set even though this mode has no match, and the pawn spawned before
    // play began has still had its BeginPlay.
    EXPECT_TRUE(World()->bMatchStarted);
    EXPECT_TRUE(Controller->GetPawn()->HasActorBegunPlay());
}
