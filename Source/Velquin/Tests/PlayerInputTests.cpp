// The player's input with the shipped keys: thrust reaches the possessed craft's movement component only while
// the player (and, where the in-game mode runs, the match) is "Playing"; the actions zoom the camera, toggle
// the landing gear, pause and send the spawn and suicide requests; a client's input also reaches the server.

#include "Craft/VQInGamePawnMovementComponent.h"
#include "Engine/InputSource.h"
#include "Engine/NetConnection.h"
#include "Engine/NetDriver.h"
#include "GameFramework/PlayerInput.h"
#include "InputCoreTypes.h"
#include "MatchFlow/VQPlayerInputSubController.h"
#include "Templates/UniquePtr.h"
#include "Tests/NetTestHarness.h"
#include "VQControlTestItems.h"
#include "VQCraftTestItems.h"
#include "VQMatchTest.h"
#include "VQShippedInputConfig.h"

#include <algorithm>
#include <string>
#include <vector>

class PlayerInputTest : public FVQMatchTest
{
public:
    // The applications of input that a test pawn heard ("apply <up> <down> <left> <right>").
    static std::vector<std::string> AppliedInput(const TArray<FString>& Log)
    {
        std::vector<std::string> Lines;
        for (const std::string& Line : U8Log(Log))
        {
            if (Line.rfind("apply", 0) == 0)
            {
                Lines.push_back(Line);
            }
        }
        return Lines;
    }

protected:
    static constexpr const TCHAR* InputMap = TEXT("/Game/Maps/InputMatch");
    static constexpr const TCHAR* MenuModeMap = TEXT("/Game/Maps/InputMenuMode");
    static constexpr float Step = 0.25f;

    void SetUp() override
    {
        FVQMatchTest::SetUp();
        Maps.AddMap(InputMap, [this](UWorld& InWorld) { BuildMatchMap(InWorld); },
                    AVQControlTestGameMode::StaticClass());
        Maps.AddMap(MenuModeMap, nullptr, AVQControlTestMenuGameMode::StaticClass());
        WriteGameFile("Config/DefaultInput.ini", ReadShippedInputIni());
        Loop.SetFixedDeltaSeconds(Step);
    }

    AVQControlTestController* Player() const
    {
        return Cast<AVQControlTestController>(GameInstance()->GetFirstGamePlayer()->PlayerController);
    }

    // A match in "Playing" in which the player flies a pawn of class T in place of the craft.
    template <class T>
    T* PlayWith()
    {
        PlayMap(InputMap);
        SpawnCraft();
        TickFrames(1);
        EXPECT_EQ(MatchState(), "Playing");
        T* Pawn = World()->SpawnActor<T>(FVector(0.0f, 0.0f, 500.0f), FRotator::ZeroRotator);
        Player()->Possess(Pawn);
        EXPECT_EQ(Player()->GetPawn(), Pawn);
        return Pawn;
    }

    // A key event as the viewport hands it to the local player's controller.
    void Press(const FKey& Key) const { Player()->InputKey(Key, IE_Pressed, 1.0f, Key.IsGamepadKey()); }
    void Release(const FKey& Key) const { Player()->InputKey(Key, IE_Released, 0.0f, Key.IsGamepadKey()); }

    static bool HasEntry(const TArray<FString>& Log, const char* Entry)
    {
        const std::vector<std::string> Lines = U8Log(Log);
        return std::find(Lines.begin(), Lines.end(), Entry) != Lines.end();
    }
};

TEST_F(PlayerInputTest, ThrustIsHandedOnOnlyWhileThePlayerAndTheMatchArePlaying)
{
    AVQCraftTestMovablePawn* Pawn = PlayWith<AVQCraftTestMovablePawn>();
    ASSERT_NE(Pawn, nullptr);
    struct FCase
    {
        FName PlayerState;
        FName MatchState;
        bool bThrust;
    };
    const FCase Cases[] = {
        {VQInGamePlayerState::Playing, VQInGameState::Playing, true},
        {VQInGamePlayerState::WaitingToSpawn, VQInGameState::Playing, false},
        {VQInGamePlayerState::Won, VQInGameState::Playing, false},
        {VQInGamePlayerState::Lost, VQInGameState::Playing, false},
        {VQInGamePlayerState::Playing, VQInGameState::Warmup, false},
        {VQInGamePlayerState::Playing, VQInGameState::Pause, false},
        {VQInGamePlayerState::Playing, VQInGameState::Ended, false},
        {VQInGamePlayerState::Playing, VQInGameState::Playing, true},
    };
    // "W" is held throughout: "Up" reads 1 in every frame.
    Press(EKeys::W);
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(U8(Case.PlayerState.ToString()) + " " + U8(Case.MatchState.ToString()));
        PlayerStateOf(Player())->SetInGamePlayerState(Case.PlayerState);
        State()->SetInGameState(Case.MatchState);
        EXPECT_EQ(Player()->GetInputSubController()->ShouldProcessInput(), Case.bThrust);
        // A frame for what the last case wrote; then the controller writes in one frame and the movement
        // component applies it in the next.
        TickFrames(1);
        Pawn->InputLog.Reset();
        TickFrames(2);
        EXPECT_EQ(HasEntry(Pawn->InputLog, "apply 0.25 0 0 0"), Case.bThrust);
    }
}

TEST_F(PlayerInputTest, UnderAnotherGameModeOnlyThePlayerStateCounts)
{
    PlayMap(MenuModeMap);
    ASSERT_NE(Player(), nullptr);
    UVQPlayerInputSubController* Input = Player()->GetInputSubController();
    ASSERT_NE(Input, nullptr);
    State()->SetInGameState(VQInGameState::Warmup);
    PlayerStateOf(Player())->SetInGamePlayerState(VQInGamePlayerState::Playing);
    EXPECT_TRUE(Input->ShouldProcessInput());
    PlayerStateOf(Player())->SetInGamePlayerState(VQInGamePlayerState::WaitingToSpawn);
    EXPECT_FALSE(Input->ShouldProcessInput());
}

TEST_F(PlayerInputTest, AFrameWithThrustWritesAllFourAxesAsReadAndAFrameWithoutWritesNothing)
{
    AVQCraftTestMovablePawn* Pawn = PlayWith<AVQCraftTestMovablePawn>();
    ASSERT_NE(Pawn, nullptr);
    UVQInGamePawnMovementComponent* Movement = Pawn->GetInGameMovementComponent();
    TickFrames(1);
    struct FCase
    {
        const char* Name;
        // The input of the player tick.
        FKey Key;
        float AxisValue;
        const char* Applied;
    };
    // The movement component holds (up 7, down 7, left 7, right 7) for 1 second before each player tick.
    const FCase Cases[] = {
        // Only "Up" is non-zero: the other three are written as zeros, with the player tick's duration.
        {"Up only", EKeys::W, 1.0f, "apply 0.5 0 0 0"},
        // The stick pushed right: "Left" reads negative and is handed on unchanged.
        {"Stick right", EKeys::Gamepad_LeftX, 0.5f, "apply 0 0 -0.25 0.25"},
        // No thrust at all: the held input stays as it was.
        {"Nothing", FKey(), 0.0f, "apply 7 7 7 7"},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        if (Case.Key.IsFloatAxis())
        {
            Player()->InputAxis(Case.Key, Case.AxisValue, Step, 1, true);
        }
        else if (!Case.Key.GetFName().IsNone())
        {
            Press(Case.Key);
        }
        Movement->SetInputThisTick(7.0f, 7.0f, 7.0f, 7.0f, 1.0f);
        Player()->PlayerTick(0.5f);
        Pawn->InputLog.Reset();
        Movement->TickComponent(Step, LEVELTICK_All, nullptr);
        ASSERT_FALSE(AppliedInput(Pawn->InputLog).empty());
        EXPECT_EQ(AppliedInput(Pawn->InputLog)[0], Case.Applied);
        // Back to no input for the next case.
        if (Case.Key.IsFloatAxis())
        {
            Player()->InputAxis(Case.Key, 0.0f, Step, 1, true);
        }
        else if (!Case.Key.GetFName().IsNone())
        {
            Release(Case.Key);
        }
        Player()->PlayerTick(Step);
        Movement->SetInputThisTick(0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
        Movement->TickComponent(Step, LEVELTICK_All, nullptr);
    }
}

TEST_F(PlayerInputTest, AnInGamePawnThatIsNotMovableGetsNoThrust)
{
    AVQCraftTestInGamePawn* Pawn = PlayWith<AVQCraftTestInGamePawn>();
    ASSERT_NE(Pawn, nullptr);
    // A movement component of the game on a pawn without the movable layer.
    UVQControlTestMovementComponent* Movement = NewObject<UVQControlTestMovementComponent>(Pawn);
    ASSERT_EQ(Player()->GetInputSubController()->GetInGamePawnMovementComponent(), Movement);
    Movement->SetInputThisTick(7.0f, 7.0f, 7.0f, 7.0f, 1.0f);
    Press(EKeys::W);
    Player()->PlayerTick(0.5f);
    EXPECT_EQ(U8(Movement->DescribeInputThisTick()), "7 7 7 7 1") << "nothing written, even with input";
}

TEST_F(PlayerInputTest, TheMouseWheelZoomsTheCameraWhileInputIsProcessed)
{
    PlayWith<AVQCraftTestMovablePawn>();
    AVQControlTestCamera* Camera = Cast<AVQControlTestCamera>(Player()->PlayerCameraManager);
    ASSERT_NE(Camera, nullptr);
    // Frames without a wheel sample send nothing.
    TickFrames(2);
    EXPECT_TRUE(Camera->Zooms.IsEmpty());
    Player()->InputAxis(EKeys::MouseWheelAxis, -2.5f, Step, 1, false);
    TickFrames(2);
    EXPECT_EQ(Camera->Zooms, TArray<float>({-2.5f}));

    PlayerStateOf(Player())->SetInGamePlayerState(VQInGamePlayerState::WaitingToSpawn);
    Player()->InputAxis(EKeys::MouseWheelAxis, 1.0f, Step, 1, false);
    TickFrames(1);
    EXPECT_EQ(Camera->Zooms.Num(), 1);
}

TEST_F(PlayerInputTest, TheLandingGearKeyTogglesTheGearUnlessMoveInputIsIgnored)
{
    AVQCraftTestLandablePawn* Pawn = PlayWith<AVQCraftTestLandablePawn>();
    ASSERT_NE(Pawn, nullptr);
    ASSERT_TRUE(Pawn->GetIsLandingGearExtended());
    const struct
    {
        bool bIgnoreMoveInput;
        bool bExtendedAfter;
    } Cases[] = {{false, false}, {false, true}, {true, true}, {false, false}};
    for (const auto& Case : Cases)
    {
        Player()->SetIgnoreMoveInput(Case.bIgnoreMoveInput);
        Press(EKeys::SpaceBar);
        TickFrames(1);
        Release(EKeys::SpaceBar);
        TickFrames(1);
        EXPECT_EQ(Pawn->GetIsLandingGearExtended(), Case.bExtendedAfter);
        Player()->ResetIgnoreMoveInput();
    }
    // The state of the player and the match plays no part.
    State()->SetInGameState(VQInGameState::Ended);
    Press(EKeys::Gamepad_FaceButton_Bottom);
    TickFrames(1);
    EXPECT_TRUE(Pawn->GetIsLandingGearExtended());
}

TEST_F(PlayerInputTest, RespawnIsAskedForOnlyWithoutACraftAndSuicideOnlyWithOne)
{
    PlayMap(InputMap);
    AVQControlTestController* PC = Player();
    ASSERT_NE(PC, nullptr);
    ASSERT_EQ(Cast<AVQVelquinTemplate>(PC->GetPawn()), nullptr) << "spectating";
    PC->bActOnRequests = false;
    const auto Tap = [this](const FKey& Key) {
        Press(Key);
        TickFrames(1);
        Release(Key);
        TickFrames(1);
    };
    // Every press while spectating sends one request.
    Tap(EKeys::SpaceBar);
    Tap(EKeys::Gamepad_FaceButton_Bottom);
    EXPECT_EQ(PC->SpawnRequests, 2);
    Tap(EKeys::BackSpace);
    EXPECT_EQ(PC->SuicideRequests, 0);

    // With a craft: suicide is asked for, respawn is not.
    AVQMatchTestCraft* Craft = World()->SpawnActor<ABP_UFOVelquin_C>(FVector(0.0f, 0.0f, 500.0f), FRotator());
    PC->Possess(Craft);
    Tap(EKeys::SpaceBar);
    EXPECT_EQ(PC->SpawnRequests, 2);
    Tap(EKeys::BackSpace);
    Tap(EKeys::Gamepad_FaceButton_Top);
    EXPECT_EQ(PC->SuicideRequests, 2);
}

TEST_F(PlayerInputTest, WhilePausedOnlyThePauseKeyReactsAndItResumes)
{
    PlayMap(InputMap);
    ASSERT_NE(SpawnCraft(), nullptr);
    TickFrames(1);
    Press(EKeys::Escape);
    TickFrames(1);
    Release(EKeys::Escape);
    EXPECT_TRUE(World()->IsPaused());
    EXPECT_TRUE(State()->GetIsPaused());

    Player()->bActOnRequests = false;
    Press(EKeys::BackSpace);
    TickFrames(2);
    EXPECT_EQ(Player()->SuicideRequests, 0);
    Release(EKeys::BackSpace);
    TickFrames(1);

    Press(EKeys::Gamepad_Special_Right);
    TickFrames(1);
    EXPECT_FALSE(World()->IsPaused());
    EXPECT_FALSE(State()->GetIsPaused());
}

TEST_F(PlayerInputTest, KeysFromTheViewportReachTheCraftsThrusters)
{
    AVQCraftTestMovablePawn* Pawn = PlayWith<AVQCraftTestMovablePawn>();
    ASSERT_NE(Pawn, nullptr);
    FScriptedInputSource Source;
    Loop.SetInputSource(&Source);
    const uint64 Frame = Loop.GetFrameCount() + 1;
    // Right arrow held for two frames, then "S" for one.
    Source.PressKey(Frame, EKeys::Right);
    Source.ReleaseKey(Frame + 2, EKeys::Right);
    Source.TapKey(Frame + 2, EKeys::S);
    Pawn->InputLog.Reset();
    TickFrames(5);
    Loop.SetInputSource(nullptr);
    EXPECT_EQ(AppliedInput(Pawn->InputLog),
              (std::vector<std::string>{"apply 0 0 0 0.25", "apply 0 0 0 0.25", "apply 0 0.25 0 0", "apply 0 0 0 0"}));
}

// A listen server whose players get the request-noting controller under a game mode that is not the in-game
// mode, with one client that flies a pawn of class TPawn.
class PlayerInputNetTest : public FVQGameTest
{
protected:
    static constexpr const TCHAR* NetMap = TEXT("/Game/Maps/InputNet");

    void SetUp() override
    {
        FVQGameTest::SetUp();
        Maps.AddMap(NetMap, nullptr, AVQControlTestMenuGameMode::StaticClass());
        WriteGameFile("Config/DefaultInput.ini", ReadShippedInputIni());
        Loop.SetFixedDeltaSeconds(0.25f);
    }

    void TearDown() override
    {
        Net.Reset();
        FVQGameTest::TearDown();
    }

    template <class TPawn>
    TPawn* StartWithClientFlying()
    {
        EXPECT_EQ(Boot(), 0);
        Net = MakeUnique<FNetTestHarness>(Loop);
        FString Error;
        EXPECT_TRUE(Net->StartServer(NetMap, Error)) << U8(Error);
        EXPECT_TRUE(Net->AddClient(Error)) << U8(Error);
        EXPECT_TRUE(Net->StepUntilClientsJoined());
        ServerPC = Cast<AVQControlTestController>(Net->Server().NetDriver()->ClientConnections[0]->OwningActor);
        ClientPC = Cast<AVQControlTestController>(Net->Client(0).PlayerController());
        if (ServerPC == nullptr || ClientPC == nullptr)
        {
            ADD_FAILURE() << "no request-noting controllers";
            return nullptr;
        }
        ServerPC->bActOnRequests = false;
        TPawn* ServerPawn = Net->Server().World()->template SpawnActor<TPawn>(FVector(0.0f, 0.0f, 500.0f),
                                                                              FRotator::ZeroRotator);
        ServerPC->Possess(ServerPawn);
        EXPECT_TRUE(Net->StepUntil([&] { return ClientPC->GetPawn() == Net->Client(0).FindCopy(ServerPawn); }, 10));
        return ServerPawn;
    }

    TUniquePtr<FNetTestHarness> Net;
    AVQControlTestController* ServerPC = nullptr;
    AVQControlTestController* ClientPC = nullptr;
};

TEST_F(PlayerInputNetTest, AClientTogglesItsGearAtOnceAndAsksTheServerToo)
{
    AVQCraftTestLandablePawn* ServerPawn = StartWithClientFlying<AVQCraftTestLandablePawn>();
    ASSERT_NE(ServerPawn, nullptr);
    AVQCraftTestLandablePawn* OwnCopy = Net->Client(0).FindCopy(ServerPawn);
    ASSERT_TRUE(OwnCopy->GetIsLandingGearExtended());
    ClientPC->InputKey(EKeys::SpaceBar, IE_Pressed, 1.0f, false);
    Net->Step();
    EXPECT_FALSE(OwnCopy->GetIsLandingGearExtended()) << "the client's own toggle acts at once";
    ASSERT_TRUE(Net->StepUntil([&] { return !ServerPawn->GetIsLandingGearExtended(); }, 5));
    // The same key asks a player without a craft to be spawned.
    EXPECT_EQ(ServerPC->SpawnRequests, 1);
}

TEST_F(PlayerInputNetTest, AClientsThrustReachesTheServerOnceItsPlayerStateIsPlaying)
{
    AVQCraftTestMovablePawn* ServerPawn = StartWithClientFlying<AVQCraftTestMovablePawn>();
    ASSERT_NE(ServerPawn, nullptr);
    ClientPC->InputKey(EKeys::W, IE_Pressed, 1.0f, false);
    for (int32 Frame = 0; Frame < 3; ++Frame)
    {
        Net->Step();
    }
    EXPECT_TRUE(PlayerInputTest::AppliedInput(ServerPawn->InputLog).empty()) << "the player is not playing";

    // On the client there is no authority game mode: only the replicated player state counts.
    ServerPC->GetPlayerState<AVQPlayerState>()->SetInGamePlayerState(VQInGamePlayerState::Playing);
    ASSERT_TRUE(Net->StepUntil(
        [&] { return ClientPC->GetInGamePlayerState() == VQInGamePlayerState::Playing; }, 10));
    ServerPawn->InputLog.Reset();
    Net->Step();
    Net->Step();
    const std::vector<std::string> Applied = PlayerInputTest::AppliedInput(ServerPawn->InputLog);
    ASSERT_FALSE(Applied.empty());
    EXPECT_EQ(Applied[0], "apply 0.25 0 0 0");
}
