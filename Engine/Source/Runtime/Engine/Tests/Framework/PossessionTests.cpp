// Possession: the hooks and their order, the controller ticking before its pawn, the counted ignoring of move
// input, and a destroyed pawn let go by its controller at once.

#include "FrameworkTestFixture.h"

#include "GameFramework/PlayerState.h"

namespace
{
// Holds two pawns, one without a movement component of its own to test and one with, plus a player
// controller that starts without a pawn. Possession is thus left wholly to the tests.
class FrameworkPossessionTest : public FFrameworkTest
{
protected:
    void SetUp() override
    {
        FFrameworkTest::SetUp();
        // The game mode gives players no pawn: the tests possess their own.
        BootPlayMap(AFwLateStartGameMode::StaticClass(), [this](UWorld& World) {
            // The pawns are spawned while the map is being set up. The tick order test relies on
            // this: they tick ahead of the controller until one of them is possessed.
            Placed = World.SpawnActor<AFwRecordingPawn>();
            Moving = World.SpawnActor<AFwMovingPawn>();
        });
        Controller = FirstControllerAs<AFwRecordingPlayerController>();
        ASSERT_NE(Controller, nullptr);
        ASSERT_NE(Placed, nullptr);
        ASSERT_NE(Moving, nullptr);
        ASSERT_EQ(Controller->GetPawn(), nullptr);
        // Booting may log hooks too. Clearing here lets a test compare the whole log with just
        // what it caused itself.
        FrameworkTestLog::Clear();
    }

    // The ticks of one frame: the controller's and Pawn's (with its movement component's).
    std::vector<std::string> TickOrder(AFwRecordingPawn* Pawn)
    {
        // Only Pawn ticks besides the controller.
        Placed->SetActorTickEnabled(Pawn == Placed);
        // A pawn that is neither Placed nor Moving would leave both switched off, so pass only one
        // of these two.
        Moving->SetActorTickEnabled(Pawn == Moving);
        // The component has its own tick switch, apart from the actor's. Left on, it could put
        // Movement:Tick into the order asked for Placed.
        Moving->Movement->SetComponentTickEnabled(Pawn == Moving);
        // Cleared after the switches and right before the single frame, so each name can come only
        // from that frame.
        FrameworkTestLog::Clear();
        TickFrames(1);
        return LoggedAmong({"Controller:Tick", "Pawn:Tick", "Movement:Tick"});
    }

    AFwRecordingPawn* Placed = nullptr;
    AFwMovingPawn* Moving = nullptr;
    AFwRecordingPlayerController* Controller = nullptr;
};
}

TEST_F(FrameworkPossessionTest, PossessAndUnPossessRunThePawnHooksInOrder)
{
    Controller->Possess(Placed);
    // Compares the complete log, so an additional hook fails the test just as a missing or
    // misplaced one does.
    EXPECT_EQ(FrameworkTestLog::Entries(),
              (std::vector<std::string>{"Controller:Possess", "Pawn:PossessedBy", "Pawn:PawnClientRestart",
                                        "Pawn:Restart", "Pawn:SetupPlayerInputComponent"}));
    EXPECT_EQ(Controller->GetPawn(), Placed);
    EXPECT_EQ(Placed->GetController(), Controller);
    EXPECT_EQ(Placed->PlayerState, Controller->PlayerState);
    EXPECT_TRUE(Controller->IsInState(AController::NamePlaying()));

    // Possessing another pawn lets the first go.
    AFwRecordingPawn* Second = World()->SpawnActor<AFwRecordingPawn>();
    FrameworkTestLog::Clear();
    Controller->Possess(Second);
    // Only these two names are picked out, as the point here is that the old pawn is let go before
    // the new one is taken.
    EXPECT_EQ(LoggedAmong({"Pawn:UnPossessed", "Pawn:PossessedBy"}),
              (std::vector<std::string>{"Pawn:UnPossessed", "Pawn:PossessedBy"}));
    // Letting go undoes everything possession gave the pawn: the controller, the player state, the
    // input component and the owner.
    EXPECT_EQ(Placed->GetController(), nullptr);
    EXPECT_EQ(Placed->PlayerState, nullptr);
    EXPECT_EQ(Placed->InputComponent, nullptr);
    EXPECT_EQ(Placed->GetOwner(), nullptr);

    Controller->UnPossess();
    EXPECT_EQ(Controller->GetPawn(), nullptr);
    EXPECT_EQ(Second->GetController(), nullptr);
}

TEST_F(FrameworkPossessionTest, ControllerTicksBeforeThePawnAndTheMovementOfThePawnItPossesses)
{
    using FOrder = std::vector<std::string>;
    // Placed with the map, the pawn (and its movement) tick first until it is possessed.
    EXPECT_EQ(TickOrder(Placed), (FOrder{"Pawn:Tick", "Controller:Tick"}));
    EXPECT_EQ(TickOrder(Moving), (FOrder{"Pawn:Tick", "Movement:Tick", "Controller:Tick"}));

    // From here the order turns round for the possessed pawn only. Each TickOrder call runs a
    // frame with one pawn ticking, so the steps depend on the possession left by the step before.
    Controller->Possess(Placed);
    EXPECT_EQ(TickOrder(Placed), (FOrder{"Controller:Tick", "Pawn:Tick"}));
    Controller->Possess(Moving);
    EXPECT_EQ(TickOrder(Moving), (FOrder{"Controller:Tick", "Pawn:Tick", "Movement:Tick"}));
    // The pawn let go no longer waits for the controller.
    EXPECT_EQ(TickOrder(Placed), (FOrder{"Pawn:Tick", "Controller:Tick"}));

    // Unpossessing removes the ordering for the movement component too, and the order seen before
    // possession returns.
    Controller->UnPossess();
    EXPECT_EQ(TickOrder(Moving), (FOrder{"Pawn:Tick", "Movement:Tick", "Controller:Tick"}));
}

// The parameter chooses the pawn: true for Moving, whose input passes through its movement
// component, false for Placed. Both must give the same results at every step.
class FrameworkMoveInputTest : public FrameworkPossessionTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(FrameworkMoveInputTest, MoveInputIsIgnoredWhileTheCountIsAboveZero)
{
    // With a movement component the input goes through it; without one the pawn keeps it.
    AFwRecordingPawn* const Pawn = GetParam() ? static_cast<AFwRecordingPawn*>(Moving) : Placed;
    Controller->Possess(Pawn);
    struct FStep
    {
        const char* Name;
        enum EOp
        {
            Ignore,
            Heed,
            Reset,
        } Op;
        bool bExpectIgnored;
    };
    // The steps share one count, which runs 1, 2, 1, 0, 0, 1, 2, 0. If the fifth step took it to
    // -1, the next ignore would only bring it back to 0 and the input would wrongly be heeded. The
    // reset comes at a count of 2 to show that it clears more than one.
    const FStep Steps[] = {
        {"one ignore", FStep::Ignore, true},
        {"two ignores", FStep::Ignore, true},
        {"one heed leaves one", FStep::Heed, true},
        {"the second heed clears it", FStep::Heed, false},
        {"a heed at zero stays at zero", FStep::Heed, false},
        {"so one ignore counts again", FStep::Ignore, true},
        {"the reset clears any count", FStep::Ignore, true},
        {"reset", FStep::Reset, false},
    };
    for (const FStep& Step : Steps)
    {
        SCOPED_TRACE(Step.Name);
        if (Step.Op == FStep::Reset)
        {
            Controller->ResetIgnoreMoveInput();
        }
        else
        {
            Controller->SetIgnoreMoveInput(Step.Op == FStep::Ignore);
        }
        // The pawn is asked as well as the controller, since it must reflect the controller's
        // count.
        EXPECT_EQ(Controller->IsMoveInputIgnored(), Step.bExpectIgnored);
        EXPECT_EQ(Pawn->IsMoveInputIgnored(), Step.bExpectIgnored);

        // Empties whatever is pending, so the sum checked below is made up of this step's two
        // inputs alone.
        Pawn->ConsumeMovementInputVector();
        Pawn->AddMovementInput(FVector(1.0f, 0.0f, 0.0f), 2.0f);
        Pawn->AddMovementInput(FVector(0.0f, 0.0f, 1.0f), 1.0f, true);
        // The plain input adds 1 * 2 = 2 on X unless ignored; the forced one adds 1 * 1 = 1 on Z
        // either way. The result is (0, 0, 1) when ignored and (2, 0, 1) when not.
        const FVector Expected(Step.bExpectIgnored ? 0.0f : 2.0f, 0.0f, 1.0f);
        EXPECT_EQ(Pawn->GetPendingMovementInputVector(), Expected) << "forced input always counts";
        // Consuming returns the pending vector, keeps it as the last input and sets the pending
        // one back to zero. The order of the checks matters, because the first read has to come
        // before it.
        EXPECT_EQ(Pawn->ConsumeMovementInputVector(), Expected);
        EXPECT_EQ(Pawn->GetLastMovementInputVector(), Expected);
        EXPECT_EQ(Pawn->GetPendingMovementInputVector(), FVector::ZeroVector);
        // Only Moving has a component to ask, and it must have recorded the same vector.
        if (GetParam())
        {
            EXPECT_EQ(Moving->Movement->GetLastInputVector(), Expected);
        }
    }
}

// Bool() runs each test with false and with true; the lambda gives the two runs readable names.
INSTANTIATE_TEST_SUITE_P(Pawns, FrameworkMoveInputTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& Info) {
                             return std::string(Info.param ? "WithMovementComponent" : "WithoutMovementComponent");
                         });

TEST_F(FrameworkPossessionTest, APlayerControllersPossessionClearsTheIgnoredInputCounts)
{
    // Ignored twice on purpose: a possession that took just one off the count would leave it at 1,
    // and move input would still be ignored.
    Controller->SetIgnoreMoveInput(true);
    Controller->SetIgnoreMoveInput(true);
    Controller->SetIgnoreLookInput(true);
    Controller->Possess(Placed);
    EXPECT_FALSE(Controller->IsMoveInputIgnored());
    EXPECT_FALSE(Controller->IsLookInputIgnored());
}

TEST_F(FrameworkPossessionTest, DestroyedPawnIsLetGoAtOnceAndTheControllerLivesOn)
{
    Controller->Possess(Placed);
    APlayerState* State = Controller->PlayerState;
    FrameworkTestLog::Clear();

    // No frame is run between the destruction and the checks, so the letting go has to happen
    // inside Destroy itself.
    ASSERT_TRUE(Placed->Destroy());
    EXPECT_EQ(Controller->GetPawn(), nullptr);
    // The unpossess hook must be logged exactly once, although the pawn is both let go and
    // destroyed.
    EXPECT_EQ(FrameworkTestLog::Entries(), (std::vector<std::string>{"Pawn:UnPossessed"}));
    EXPECT_TRUE(IsValid(Controller));
    EXPECT_EQ(Controller->PlayerState, State);
    EXPECT_TRUE(Controller->IsInState(AController::NameInactive()));

    // The controller can be given a new pawn right away.
    AFwRecordingPawn* Next = World()->SpawnActor<AFwRecordingPawn>();
    Controller->Possess(Next);
    EXPECT_EQ(Controller->GetPawn(), Next);
    // Runs a frame to show that no late clean-up after the destroyed pawn takes the new one away.
    TickFrames(1);
    EXPECT_EQ(Controller->GetPawn(), Next);
}

TEST_F(FrameworkPossessionTest, ABotControllerWithoutPlayerStateGoesWithItsPawn)
{
    AFwBotController* Bot = World()->SpawnActor<AFwBotController>();
    ASSERT_NE(Bot, nullptr);
    // The two are the player's controller from the boot and the bot; only the first counts as a
    // player controller.
    EXPECT_EQ(World()->GetNumControllers(), 2);
    EXPECT_EQ(World()->GetNumPlayerControllers(), 1);
    Bot->Possess(Placed);
    EXPECT_EQ(Placed->GetController(), Bot);
    EXPECT_FALSE(Placed->IsPlayerControlled());

    Placed->Destroy();
    // Unlike the player controller above, which outlives its pawn, the bot is gone as soon as
    // Destroy returns, and the world's count drops from 2 to 1.
    EXPECT_FALSE(IsValid(Bot));
    EXPECT_EQ(World()->GetNumControllers(), 1);
}

TEST_F(FrameworkPossessionTest, OnlyTheAuthorityPossesses)
{
    // Takes authority away from the controller. Possess reports nothing back, so the refusal shows
    // only in both sides of the link staying null.
    Controller->Role = ROLE_AutonomousProxy;
    Controller->Possess(Placed);
    EXPECT_EQ(Controller->GetPawn(), nullptr);
    EXPECT_EQ(Placed->GetController(), nullptr);
}
