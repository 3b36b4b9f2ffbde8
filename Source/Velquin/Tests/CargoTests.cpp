// Cargo: the hold's whole-unit rules, the source and destination platforms' transfers per interval and craft
// under the match's rules, the collected total, and the cargo indicator.

#include "GameFramework/GameModeBase.h"
#include "Materials/Material.h"
#include "MatchFlow/VQGameState_CollectCargo.h"
#include "MatchFlow/VQInGameMode_CollectCargo.h"
#include "MatchFlow/VQPlayerController.h"
#include "VQCraftNetTest.h"
#include "VQPlatformTest.h"

#include <limits>

// The tests built on this share one pattern: spawn a platform, put a craft on it, step the world
// by hand and read the hold. Because time passes only in Step, a test can place a unit's arrival
// to within a single frame.
class CargoTest : public FVQPlatformTest
{
protected:
    AVQGameState_CollectCargo* CollectCargoState() const
    {
        return World->GetGameState<AVQGameState_CollectCargo>();
    }

    // A controller of the game's class flying the craft, so that the hub names the player.
    AVQPlayerController* Fly(AVQPlatformTestCraft* Craft)
    {
        AVQPlayerController* Controller = Spawn<AVQPlayerController>();
        Controller->Possess(Craft);
        return Controller;
    }

    // The used cargo space after each of the frames.
    std::vector<int32> HoldPerFrame(AVQPlatformTestCraft* Craft, float DeltaSeconds, int32 Frames)
    {
        // Each frame is stepped before it is sampled, so entry 0 is the hold after the first
        // frame. The hold before any time has passed is not in the list.
        std::vector<int32> Hold;
        for (int32 Frame = 0; Frame < Frames; ++Frame)
        {
            Step(DeltaSeconds);
            Hold.push_back(Craft->GetUsedCargoSpace());
        }
        return Hold;
    }
};

struct FTransferTimingCase
{
    // Also becomes the test's name through the lambda of the instantiation, where only letters,
    // digits and underscores are allowed. That is why 0.3 is written 0_3.
    const char* Name;
    float Speed;
    float DeltaSeconds;
    // The used units expected after each frame. Its length also sets how many frames are run: {1,
    // 2, 3, 3, 3} steps five times.
    std::vector<int32> Hold;

    // GoogleTest finds this friend by the argument's type and prints the name in its reports,
    // where it would otherwise dump the bytes of the struct.
    friend void PrintTo(const FTransferTimingCase& Case, std::ostream* Stream) { *Stream << Case.Name; }
};

class CargoTimingTest : public CargoTest, public ::testing::WithParamInterface<FTransferTimingCase>
{
};

TEST_P(CargoTimingTest, TheSourceHandsOneUnitPerIntervalUntilItIsEmpty)
{
    const FTransferTimingCase& Case = GetParam();
    StartMatch(AVQInGameMode_CollectCargo::StaticClass());
    AVQPlatformTestSourcePlatform* Source = SpawnAt<AVQPlatformTestSourcePlatform>(FVector::ZeroVector);
    // Set before the craft lands, so the first interval already follows the case: at speed 2 the
    // first unit is due after 0.5 s, not after 1 s.
    Source->SetSpeed(Case.Speed);
    AVQPlatformTestCraft* Craft = SpawnCraftOnPlatform();
    // The expected holds level off at 3 because the source starts with three units. With another
    // stock the lists would be wrong, so the test stops here.
    ASSERT_EQ(Source->GetRemainingCargo(), 3);
    EXPECT_EQ(HoldPerFrame(Craft, Case.DeltaSeconds, static_cast<int32>(Case.Hold.size())), Case.Hold);
    // Units are moved, not made or lost. The sum stays 3 in the cases that empty the source (0 +
    // 3), in the one that ends midway (1 + 2) and in those that move nothing (3 + 0).
    EXPECT_EQ(Source->GetRemainingCargo() + Craft->GetUsedCargoSpace(), 3);
}

// In the 0.3 s case the timer starts again from a full 1.0 after the first unit, so the second
// comes in frame 8, at 2.4 s. If the 0.2 s overshoot were carried over, it would come in frame 7,
// at 2.1 s. NaN has its own case because every ordered comparison with it is false, so a check for
// a speed of zero or less would not catch it.
INSTANTIATE_TEST_SUITE_P(
    Speeds, CargoTimingTest,
    ::testing::Values(
        // A unit 1, 2 and 3 seconds after touch-down; then the source is empty.
        FTransferTimingCase{"OnePerSecond", 1.0f, 1.0f, {1, 2, 3, 3, 3}},
        // The timer reads 0.7, 0.4, 0.1, -0.2: the unit moves at 1.2 s and the overshoot is dropped.
        FTransferTimingCase{"FramesOf0_3", 1.0f, 0.3f, {0, 0, 0, 1, 1, 1, 1, 2}},
        FTransferTimingCase{"TwoPerSecond", 2.0f, 0.5f, {1, 2, 3, 3}},
        FTransferTimingCase{"SpeedZeroMovesNothing", 0.0f, 1.0f, {0, 0, 0}},
        // Not one unit a tick.
        FTransferTimingCase{"NegativeSpeedMovesNothing", -1.0f, 1.0f, {0, 0, 0}},
        FTransferTimingCase{"NaNSpeedMovesNothing", std::numeric_limits<float>::quiet_NaN(), 1.0f, {0, 0, 0}}),
    [](const ::testing::TestParamInfo<FTransferTimingCase>& Info) { return std::string(Info.param.Name); });

TEST_F(CargoTest, TransfersWaitOutsidePlayingAndResumeFromTheirTimers)
{
    StartMatch(AVQInGameMode_CollectCargo::StaticClass());
    SpawnAt<AVQPlatformTestSourcePlatform>(FVector::ZeroVector);
    AVQPlatformTestCraft* Craft = SpawnCraftOnPlatform();
    // Uses up 0.6 s of the one-second interval, which leaves 0.4 s on the timer when play stops.
    Step(0.6f);
    for (const FName& State : {VQInGameState::Pause, VQInGameState::Warmup, VQInGameState::Ended})
    {
        SetMatchState(State);
        // Two seconds in each state are far more than the 0.4 s left. A timer that ran on outside
        // Playing would be overdue by the time play resumes.
        Step(1.0f, 2);
        EXPECT_EQ(Craft->GetUsedCargoSpace(), 0) << U8(State.ToString());
    }
    SetMatchState(VQInGameState::Playing);
    Step(0.3f);
    EXPECT_EQ(Craft->GetUsedCargoSpace(), 0) << "0.1 s of the interval is left";
    // Time spent in Playing is now 0.6 + 0.3 + 0.15 = 1.05 s, just past the interval. A timer that
    // had started afresh on resuming would have counted only 0.45 s and moved nothing.
    Step(0.15f);
    EXPECT_EQ(Craft->GetUsedCargoSpace(), 1);
}

TEST_F(CargoTest, OnlyTheServerMovesCargoAndWithoutAnInGameModeThereIsNoGate)
{
    const struct
    {
        const char* Name;
        bool bOtherGameMode;
        bool bClient;
        int32 Hold;
    } Cases[] = {
        {"no game mode", false, false, 2},
        {"another game mode", true, false, 2},
        {"a client copy", false, true, 0},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        // The game mode is put in place directly, without StartMatch, so no match state exists
        // that could hold the transfer back.
        World->AuthorityGameMode = Case.bOtherGameMode ? Spawn<AGameModeBase>() : nullptr;
        AVQPlatformTestSourcePlatform* Source = SpawnAt<AVQPlatformTestSourcePlatform>(FVector::ZeroVector);
        if (Case.bClient)
        {
            // The role has to change before the craft is spawned, because the landing is what
            // starts a timer and a copy without authority must not start one.
            Source->SetRole(ROLE_SimulatedProxy);
        }
        AVQPlatformTestCraft* Craft = SpawnCraftOnPlatform();
        EXPECT_EQ(Source->GetTimedCrafts(), Case.bClient ? 0 : 1);
        Step(1.0f, 2);
        EXPECT_EQ(Craft->GetUsedCargoSpace(), Case.Hold);
        // Both actors go before the next case, which spawns its own pair at the same place. A
        // craft left behind would land on the new platform as well and upset the timer count.
        Craft->Destroy();
        Source->Destroy();
    }
}

// A unit that was due but could not move (hold full at a source, empty at a destination) goes in the first tick
// that allows it, and the next one waits a fresh interval.
TEST_F(CargoTest, AUnitThatCouldNotMoveWhenDueGoesInTheFirstTickThatAllowsIt)
{
    // Both rows use a hold of 3. The source is blocked at 3 of 3 and freed by dropping to 1, the
    // destination is blocked at 0 and freed by rising to 2. Either way there is then room for
    // exactly two more transfers.
    const struct
    {
        const char* Name;
        bool bSource;
        float UsedWhileBlocked;
        float UsedOnceFree;
        float UsedAfterFirstUnit;
        float UsedAfterSecondUnit;
    } Cases[] = {
        {"source, hold full", true, 3.0f, 1.0f, 2.0f, 3.0f},
        {"destination, hold empty", false, 0.0f, 2.0f, 1.0f, 0.0f},
    };
    StartMatch(AVQInGameMode_CollectCargo::StaticClass());
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        // The two platform types are siblings, and the conditional operator finds no common type
        // for their pointers. Casting one branch to the shared base lets the other convert to it.
        AVQPlatformTemplate* Platform =
            Case.bSource ? static_cast<AVQPlatformTemplate*>(SpawnAt<AVQPlatformTestSourcePlatform>(FVector::ZeroVector))
                         : SpawnAt<AVQPlatformTestDestinationPlatform>(FVector::ZeroVector);
        AVQPlatformTestCraft* Craft = SpawnCraftOnPlatform();
        Craft->SetHold(3.0f, Case.UsedWhileBlocked);
        // The unit falls due after the first second and stays blocked for two more. Those extra
        // seconds must not be saved up as further units.
        Step(1.0f, 3);
        EXPECT_FLOAT_EQ(Craft->GetUsedCargoSpaceValue(), Case.UsedWhileBlocked);
        Craft->SetHold(3.0f, Case.UsedOnceFree);
        // A hundredth of a second is enough only because the timer has already run out. A timer
        // restarted while blocked would still have most of its interval to go.
        Step(0.01f);
        EXPECT_FLOAT_EQ(Craft->GetUsedCargoSpaceValue(), Case.UsedAfterFirstUnit) << "the timer ran on below zero";
        // 0.95 s into the new interval nothing more may move. The 0.1 s that follows brings it to
        // 1.05 s, and the second unit goes.
        Step(0.95f);
        EXPECT_FLOAT_EQ(Craft->GetUsedCargoSpaceValue(), Case.UsedAfterFirstUnit) << "a fresh interval";
        Step(0.1f);
        EXPECT_FLOAT_EQ(Craft->GetUsedCargoSpaceValue(), Case.UsedAfterSecondUnit);
        Platform->Destroy();
        Craft->Destroy();
    }
}

TEST_F(CargoTest, ACraftThatLandsAgainWaitsAFullInterval)
{
    StartMatch(AVQInGameMode_CollectCargo::StaticClass());
    AVQPlatformTestSourcePlatform* Source = SpawnAt<AVQPlatformTestSourcePlatform>(FVector::ZeroVector);
    AVQPlatformTestCraft* Craft = SpawnCraftOnPlatform();
    // Half an interval passes before the craft leaves. If that half survived the flight, the 0.6 s
    // after the second landing would add up to 1.1 s and move a unit too early.
    Step(0.5f);
    // Moving the actor is enough to end the landing, and its timer is removed at once, without
    // waiting for a tick.
    Craft->SetActorLocation(FVector(0.0f, 0.0f, 5000.0f));
    EXPECT_EQ(Source->GetTimedCrafts(), 0);
    Step(1.0f);
    Craft->SetActorLocation(FVector(0.0f, 0.0f, 45.0f));
    Step(0.6f);
    EXPECT_EQ(Craft->GetUsedCargoSpace(), 0);
    // Counted from the second landing this makes 0.6 + 0.5 = 1.1 s, so the first unit is now due.
    Step(0.5f);
    EXPECT_EQ(Craft->GetUsedCargoSpace(), 1);
}

TEST_F(CargoTest, TheLastUnitGoesToTheCraftThatLandedFirst)
{
    StartMatch(AVQInGameMode_CollectCargo::StaticClass());
    AVQPlatformTestSourcePlatform* Source = SpawnAt<AVQPlatformTestSourcePlatform>(FVector::ZeroVector);
    Source->SetInitialCargo(1);
    // Spawning has already run this once, with the default stock of three. It is run again so that
    // the source takes its stock from the new initial amount.
    Source->PostInitializeComponents();
    // Both crafts land before any time passes, so their timers run out in the same tick and only
    // the order of landing can decide who gets the single unit.
    AVQPlatformTestCraft* First = SpawnCraftOnPlatform(50.0f);
    AVQPlatformTestCraft* Second = SpawnCraftOnPlatform(-50.0f);
    // The second tick gives the later craft another chance, which must also come to nothing
    // because the source is empty by then.
    Step(1.0f, 2);
    EXPECT_EQ(First->GetUsedCargoSpace(), 1);
    EXPECT_EQ(Second->GetUsedCargoSpace(), 0);
    EXPECT_EQ(Take(Source->Log), (std::vector<std::string>{"loaded " + NameOf(First)}));
}

TEST_F(CargoTest, ACraftThatIsGoneOrLeftDuringTheWalkIsNeverServed)
{
    StartMatch(AVQInGameMode_CollectCargo::StaticClass());
    for (const FVQLeaveDuringWalkCase& Case : GVQLeaveDuringWalkCases)
    {
        SCOPED_TRACE(Case.Name);
        AVQPlatformTestSourcePlatform* Source = SpawnAt<AVQPlatformTestSourcePlatform>(FVector::ZeroVector);
        AVQPlatformTestCraft* First = SpawnCraftOnPlatform(-50.0f);
        AVQPlatformTestCraft* Second = SpawnCraftOnPlatform(50.0f);
        // The script runs from inside the source's tick, as First is being served, and makes
        // Second leave while Second's own unit is due in that same tick. The walk over the timers
        // must therefore cope with entries that vanish or go stale under it.
        Source->Script = [&](AVQCargoTransportingPawnTemplate* Pawn)
        {
            if (Pawn == First)
            {
                Case.Leave(Source, Second);
            }
        };
        Step(1.0f);
        EXPECT_EQ(Take(Source->Log), (std::vector<std::string>{"loaded " + NameOf(First)}));
        EXPECT_EQ(Second->GetUsedCargoSpace(), 0);
        // Only First still has a timer. The one belonging to Second must be gone by the end of the
        // tick, however Second left.
        EXPECT_EQ(Source->GetTimedCrafts(), 1);
        Source->Destroy();
        First->Destroy();
        Second->Destroy();
    }
}

TEST_F(CargoTest, ATimerWhoseCraftIsGoneUntoldIsDropped)
{
    StartMatch(AVQInGameMode_CollectCargo::StaticClass());
    AVQPlatformTestSourcePlatform* Source = SpawnAt<AVQPlatformTestSourcePlatform>(FVector::ZeroVector);
    // Told of the landing without gear reports, so its end never reaches the platform.
    AVQPlatformTestCraft* Craft = SpawnCraftInTheAir();
    Source->OnPawnLanded(Craft);
    ASSERT_EQ(Source->GetTimedCrafts(), 1);
    Craft->Destroy();
    // The entry outlives its craft here. The next tick has to notice that the craft is gone and
    // drop the timer without loading anything or spending stock.
    ASSERT_EQ(Source->GetTimedCrafts(), 1);
    Step(1.0f);
    EXPECT_EQ(Source->GetTimedCrafts(), 0);
    EXPECT_TRUE(Source->Log.IsEmpty());
    EXPECT_EQ(Source->GetRemainingCargo(), 3);
}

TEST_F(CargoTest, EveryUnitIsCountedWhenLoadedAndAgainWhenDelivered)
{
    StartMatch(AVQInGameMode_CollectCargo::StaticClass());
    AVQPlatformTestSourcePlatform* Source = SpawnAt<AVQPlatformTestSourcePlatform>(FVector::ZeroVector);
    AVQPlatformTestDestinationPlatform* Destination =
        SpawnAt<AVQPlatformTestDestinationPlatform>(FVector(1000.0f, 0.0f, 0.0f));
    AVQPlatformTestCraft* Craft = SpawnCraftOnPlatform();
    const std::string Player = NameOf(Fly(Craft));
    // Throws away whatever was announced during the set-up, so that the comparison below sees only
    // the two loads.
    TakeHeard();
    Step(1.0f, 2);
    EXPECT_EQ(CollectCargoState()->GetTotalCargoThatHasBeenCollected(), 2);
    EXPECT_EQ(TakeHeard(),
              (std::vector<std::string>{"cargo loaded " + Player + " 1", "cargo loaded " + Player + " 1"}));

    // Lifting off keeps what was loaded.
    Craft->SetActorLocation(FVector(1000.0f, 0.0f, 45.0f));
    EXPECT_TRUE(Destination->IsPawnLanded(Craft));
    TakeHeard();
    // One step more than there are units: the third finds an empty hold and must neither announce
    // nor count anything.
    Step(1.0f, 3);
    EXPECT_EQ(Craft->GetUsedCargoSpace(), 0);
    EXPECT_EQ(Destination->GetUnloaded(), 2);
    // The two units counted on loading are counted a second time on delivery, 2 + 2 = 4. The total
    // is thus a count of transfers, not of distinct units.
    EXPECT_EQ(CollectCargoState()->GetTotalCargoThatHasBeenCollected(), 4);
    EXPECT_EQ(TakeHeard(),
              (std::vector<std::string>{"cargo unloaded " + Player + " 1", "cargo unloaded " + Player + " 1"}));
    EXPECT_EQ(Take(Destination->Log),
              (std::vector<std::string>{"unloaded " + NameOf(Craft), "unloaded " + NameOf(Craft)}));
    // Two of the three units were taken. The source gave nothing more once the craft had moved to
    // the destination.
    EXPECT_EQ(Source->GetRemainingCargo(), 1);
}

TEST_F(CargoTest, ADestinationUnderThePlainInGameModeTakesNothing)
{
    StartMatch(AVQInGameMode::StaticClass());
    AVQPlatformTestDestinationPlatform* Destination =
        SpawnAt<AVQPlatformTestDestinationPlatform>(FVector::ZeroVector);
    AVQPlatformTestCraft* Craft = SpawnCraftOnPlatform();
    // Three units aboard and three intervals to come, so neither an empty hold nor a lack of time
    // can explain why nothing is unloaded.
    Craft->SetHold(10.0f, 3.0f);
    Step(1.0f, 3);
    EXPECT_EQ(Craft->GetUsedCargoSpace(), 3);
    EXPECT_EQ(Destination->GetUnloaded(), 0);
    EXPECT_TRUE(Destination->Log.IsEmpty());
}

TEST_F(CargoTest, TheHoldCountsWholeUnits)
{
    // Fractions are cut off after the subtraction, not before: 10 - 2.5 = 7.5 leaves 7 whole units
    // free, while 2.5 used counts as 2, so the two need not add up to the total. In the first row
    // the 0.5 left of 2.5 is no room at all.
    const struct
    {
        float Total;
        float Used;
        int32 Remaining;
        int32 UsedUnits;
        int32 TotalUnits;
    } Cases[] = {
        {2.5f, 2.0f, 0, 2, 2},
        {10.0f, 2.5f, 7, 2, 10},
        {10.0f, 0.0f, 10, 0, 10},
    };
    StartMatch(AVQInGameMode_CollectCargo::StaticClass());
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Total);
        AVQPlatformTestSourcePlatform* Source = SpawnAt<AVQPlatformTestSourcePlatform>(FVector::ZeroVector);
        AVQPlatformTestCraft* Craft = SpawnCraftOnPlatform();
        Craft->SetHold(Case.Total, Case.Used);
        EXPECT_EQ(Craft->GetRemainingCargoSpace(), Case.Remaining);
        EXPECT_EQ(Craft->GetUsedCargoSpace(), Case.UsedUnits);
        EXPECT_EQ(Craft->GetTotalCargoSpace(), Case.TotalUnits);
        EXPECT_EQ(Craft->CanLoadCargo(Case.Remaining + 1), false);
        // In the last row this asks to unload zero units from an empty hold, which is allowed.
        EXPECT_EQ(Craft->CanUnloadCargo(Case.UsedUnits), true);
        Step(1.0f);
        EXPECT_EQ(Source->GetRemainingCargo(), Case.Remaining > 0 ? 2 : 3) << "a full hold takes nothing";
        Source->Destroy();
        Craft->Destroy();
    }
}

TEST(CargoDefaults, AHoldOfTenStartsEmpty)
{
    // Reads the class default object, so neither a world nor the fixture is needed.
    const AVQCargoTransportingPawnTemplate* Defaults = GetDefault<AVQCargoTransportingPawnTemplate>();
    EXPECT_EQ(Defaults->GetTotalCargoSpace(), 10);
    EXPECT_EQ(Defaults->GetUsedCargoSpace(), 0);
    EXPECT_EQ(Defaults->GetRemainingCargoSpace(), 10);
}

TEST_F(CargoTest, LoadingAndUnloadingStopAtTheHoldsEdgesButCountTheAmountAsked)
{
    StartMatch(AVQInGameMode_CollectCargo::StaticClass());
    // Kept in the air so that no platform moves units and the amounts below are the only ones.
    AVQPlatformTestCraft* Craft = SpawnCraftInTheAir();
    const std::string Player = NameOf(Fly(Craft));
    Craft->SetHold(10.0f, 7.0f);
    // 7 + 5 would be 12, so the hold stops at 10. The total and the announcement still use the 5
    // asked for, not the 3 that fitted.
    Craft->LoadCargo(5);
    EXPECT_FLOAT_EQ(Craft->GetUsedCargoSpaceValue(), 10.0f);
    EXPECT_EQ(CollectCargoState()->GetTotalCargoThatHasBeenCollected(), 5);

    Craft->SetHold(10.0f, 3.0f);
    // 3 - 5 stops at 0, and again the announcement carries the 5.
    Craft->UnloadCargo(5);
    EXPECT_FLOAT_EQ(Craft->GetUsedCargoSpaceValue(), 0.0f);
    EXPECT_EQ(CollectCargoState()->GetTotalCargoThatHasBeenCollected(), 5) << "unloading counts nothing itself";
    EXPECT_EQ(TakeHeard(),
              (std::vector<std::string>{"cargo loaded " + Player + " 5", "cargo unloaded " + Player + " 5"}));

    // Negative amounts are refused: they would move the hold past its edges and lower the total.
    Craft->LoadCargo(-2);
    Craft->UnloadCargo(-2);
    EXPECT_FLOAT_EQ(Craft->GetUsedCargoSpaceValue(), 0.0f);
    EXPECT_EQ(CollectCargoState()->GetTotalCargoThatHasBeenCollected(), 5);
    EXPECT_TRUE(TakeHeard().empty());

    // A craft without a player of the game's class still loads, unannounced.
    Craft->GetController()->UnPossess();
    Craft->LoadCargo(1);
    EXPECT_EQ(Craft->GetUsedCargoSpace(), 1);
    EXPECT_EQ(CollectCargoState()->GetTotalCargoThatHasBeenCollected(), 6);
    EXPECT_TRUE(TakeHeard().empty());
}

TEST_F(CargoTest, OnlyACopyWithAuthorityCountsWhatItLoads)
{
    StartMatch(AVQInGameMode_CollectCargo::StaticClass());
    AVQPlatformTestCraft* Craft = SpawnCraftInTheAir();
    Craft->SetRole(ROLE_SimulatedProxy);
    // The hold changes on a copy without authority too, but the shared total does not, since
    // otherwise the same load could be counted once per copy.
    Craft->LoadCargo(2);
    EXPECT_EQ(Craft->GetUsedCargoSpace(), 2);
    EXPECT_EQ(CollectCargoState()->GetTotalCargoThatHasBeenCollected(), 0);
}

using CargoNetworkTest = TVQCraftNetTest<AVQPlatformTestCraft>;

TEST_F(CargoNetworkTest, EveryCopyListsTheLandingButOnlyTheServerMovesCargo)
{
    StartWithPawn();
    // Under the craft at Z 500: its sensors reach down to Z 460, the platform's top is at Z 470.
    AVQPlatformTestSourcePlatform* Source = Net->Server().World()->SpawnActor<AVQPlatformTestSourcePlatform>(
        FVector(0.0f, 0.0f, 450.0f), FRotator::ZeroRotator);
    // Waits for the platform to reach both clients. The checks below use the result of FindCopy
    // without testing it, so the test must stop here if a copy never arrives.
    ASSERT_TRUE(Net->StepUntil([&] { return Net->Client(0).FindCopy(Source) && Net->Client(1).FindCopy(Source); }));
    EXPECT_TRUE(Source->IsPawnLanded(ServerPawn));
    for (int32 Client = 0; Client < 2; ++Client)
    {
        EXPECT_TRUE(Net->Client(Client).FindCopy(Source)->IsPawnLanded(Copy(Client))) << Client;
        // The clients know of the landing but keep no timer for it, so they have nothing that
        // could move a unit.
        EXPECT_EQ(Net->Client(Client).FindCopy(Source)->GetTimedCrafts(), 0) << Client;
    }

    // No in-game mode on this map: no gate. Two seconds of frames give two units, seen on every copy.
    for (int32 Frame = 0; Frame < 2 * 60 + 5; ++Frame)
    {
        Net->Step();
    }
    EXPECT_EQ(ServerPawn->GetUsedCargoSpace(), 2);
    for (int32 Client = 0; Client < 2; ++Client)
    {
        EXPECT_EQ(Copy(Client)->GetUsedCargoSpace(), 2) << Client;
        EXPECT_EQ(Net->Client(Client).FindCopy(Source)->GetRemainingCargo(), 1) << Client;
        // No client served the craft itself, so the hold and stock seen there came from the
        // server.
        EXPECT_TRUE(Net->Client(Client).FindCopy(Source)->Log.IsEmpty()) << Client;
    }
}

// ---- Indicator ----

class CargoIndicatorTest : public FVQTestWorld
{
protected:
    // Configure comes before RegisterComponent, so the state and both materials are known when the
    // component is registered and the right one shows without a call to SetCargoState.
    UVQPlatformTestCargoIndicator* MakeIndicator(ECargoIndicatorCargoState::Type State)
    {
        AActor* Holder = Spawn<AActor>();
        UVQPlatformTestCargoIndicator* Indicator = NewObject<UVQPlatformTestCargoIndicator>(Holder);
        Indicator->Configure(State, ActiveMaterial, InactiveMaterial);
        Holder->SetRootComponent(Indicator);
        Indicator->RegisterComponent();
        return Indicator;
    }

    // Two separate objects, so comparing pointers is enough to tell which state is shown.
    UMaterial* ActiveMaterial = NewObject<UMaterial>();
    UMaterial* InactiveMaterial = NewObject<UMaterial>();
};

TEST_F(CargoIndicatorTest, TheIndicatorHasOneWorldSizedSpriteAndShowsItsStateFromTheStart)
{
    UVQPlatformTestCargoIndicator* Indicator = MakeIndicator(ECargoIndicatorCargoState::Active);
    // Stops the test if the sprite is missing, since the next line indexes the first element.
    ASSERT_EQ(Indicator->Elements.Num(), 1);
    const FMaterialSpriteElement& Sprite = Indicator->Elements[0];
    EXPECT_EQ(Sprite.BaseSizeX, 32.0f);
    EXPECT_EQ(Sprite.BaseSizeY, 32.0f);
    // With the size not in screen space, the 32 by 32 above are world units and the sprite shrinks
    // with distance. The null curves below mean that distance changes neither its size nor its
    // opacity in any other way.
    EXPECT_FALSE(Sprite.bSizeIsInScreenSpace);
    EXPECT_EQ(Sprite.DistanceToOpacityCurve, nullptr);
    EXPECT_EQ(Sprite.DistanceToSizeCurve, nullptr);
    EXPECT_EQ(Indicator->GetMaterial(0), ActiveMaterial) << "an indicator that was made, not loaded, shows Active";
    // An indicator that was neither configured nor registered has no material to show.
    EXPECT_EQ(NewObject<UVQCargoIndicatorComponent>()->GetMaterial(0), nullptr);
}

TEST_F(CargoIndicatorTest, EachStateShowsItsMaterial)
{
    // The indicator starts as Active, so the rows begin with Inactive and each one is a real
    // change. Setting the state it already has would do nothing and prove nothing.
    const struct
    {
        ECargoIndicatorCargoState::Type State;
        bool bActive;
        bool bInactive;
    } Cases[] = {
        {ECargoIndicatorCargoState::Inactive, false, true},
        {ECargoIndicatorCargoState::Hidden, false, false},
        {ECargoIndicatorCargoState::Active, true, false},
    };
    UVQPlatformTestCargoIndicator* Indicator = MakeIndicator(ECargoIndicatorCargoState::Active);
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(static_cast<int32>(Case.State));
        Indicator->SetCargoState(Case.State);
        EXPECT_EQ(Indicator->GetState(), Case.State);
        EXPECT_EQ(Indicator->GetMaterial(0),
                  Case.bActive ? ActiveMaterial : (Case.bInactive ? InactiveMaterial : nullptr));
    }
    // A value outside the enumerators. The last row left the active material showing, so a null
    // here means it was cleared, not left over from Hidden.
    Indicator->SetCargoState(static_cast<ECargoIndicatorCargoState::Type>(ECargoIndicatorCargoState::Hidden + 5));
    EXPECT_EQ(Indicator->GetMaterial(0), nullptr) << "an unknown state shows nothing";
}

TEST_F(CargoIndicatorTest, TheCurrentStateChangesNothingAndPostLoadShowsTheLoadedState)
{
    UVQPlatformTestCargoIndicator* Indicator = MakeIndicator(ECargoIndicatorCargoState::Inactive);
    ASSERT_EQ(Indicator->GetMaterial(0), InactiveMaterial);
    UMaterial* Replacement = NewObject<UMaterial>();
    // Swaps the inactive material behind the indicator's back while the state stays the same. The
    // old material is still showing, which makes it visible whether a later call applies the state
    // again.
    Indicator->Configure(ECargoIndicatorCargoState::Inactive, ActiveMaterial, Replacement);
    Indicator->SetCargoState(ECargoIndicatorCargoState::Inactive);
    EXPECT_EQ(Indicator->GetMaterial(0), InactiveMaterial);

    // PostLoad applies the state without comparing it to the current one, because loaded
    // properties are filled in without passing through SetCargoState. That is why the replacement
    // appears only now.
    Indicator->PostLoad();
    EXPECT_EQ(Indicator->GetMaterial(0), Replacement);
}
