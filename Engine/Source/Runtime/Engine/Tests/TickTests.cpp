// The world's tick: groups in order, prerequisites (also across groups), timers after post-physics,
// disabled ticks and intervals.

#include "WorldTestActors.h"
#include "WorldTestFixture.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace
{
class TickTest : public FWorldTest
{
protected:
    ATickingActor* Spawn(const TCHAR* Name, ETickingGroup Group)
    {
        return SpawnWithTick([Group](FActorTickFunction& Tick) { Tick.TickGroup = Group; }, FName(Name));
    }

    // A ticking actor whose tick function SetUpTick changes before the actor finishes spawning.
    template <class TSetUpTick>
    ATickingActor* SpawnWithTick(TSetUpTick&& SetUpTick, FName Name = NAME_None)
    {
        FActorSpawnParameters Params;
        Params.Name = Name;
        // Deferring leaves the spawn open until FinishSpawning, so SetUpTick can still change the
        // group, the start state or bCanEverTick. Without it those settings would be changed on an
        // actor that had already finished spawning.
        Params.bDeferConstruction = true;
        ATickingActor* Actor = World->SpawnActor<ATickingActor>(Params);
        SetUpTick(Actor->PrimaryActorTick);
        Actor->FinishSpawning(FTransform::Identity);
        return Actor;
    }
};
}

TEST_F(TickTest, GroupsRunInOrderWithPrerequisitesFirstAndTimersAfterPostPhysics)
{
    // Registration order D, E, A, C, B, F, G.
    ATickingActor* D = Spawn(TEXT("D"), TG_PrePhysics);
    ATickingActor* E = Spawn(TEXT("E"), TG_PrePhysics);
    Spawn(TEXT("A"), TG_PrePhysics);
    ATickingActor* C = Spawn(TEXT("C"), TG_PrePhysics);
    ATickingActor* B = Spawn(TEXT("B"), TG_PostPhysics);
    Spawn(TEXT("F"), TG_DuringPhysics);
    Spawn(TEXT("G"), TG_PostUpdateWork);
    // D was registered before E, so registration order alone would run D first; the prerequisite
    // pulls E ahead and leaves A, which depends on nothing, behind both.
    D->AddTickPrerequisiteActor(E);
    // A prerequisite in a later group moves C to that group, after B.
    C->AddTickPrerequisiteActor(B);
    FTimerHandle Handle;
    // Half a step is less than one frame, so this one-shot comes due within the single frame
    // ticked below.
    World->GetTimerManager().SetTimer(
        Handle, FTimerDelegate::CreateLambda([]() { WorldTestLog::Entries().push_back("Timer"); }), FixedStep * 0.5f,
        false);

    // Clearing here limits the comparison to what the one ticked frame logs.
    WorldTestLog::Entries().clear();
    TickFrames(1);
    // The pre-physics group gives E, D, A; F follows during physics; B and the moved C make up
    // post-physics. The timer then fires before G, whose group is post-update work.
    EXPECT_THAT(WorldTestLog::Entries(),
                ElementsAre("E:Tick", "D:Tick", "A:Tick", "F:Tick", "B:Tick", "C:Tick", "Timer", "G:Tick"));
}

TEST_F(TickTest, ComponentsTickAfterTheirActorUnlessTheyAreItsPrerequisite)
{
    FActorSpawnParameters Params;
    Params.Name = FName(TEXT("Subject"));
    ARecordingActor* Actor = World->SpawnActor<ARecordingActor>(Params);
    WorldTestLog::Entries().clear();
    TickFrames(1);
    EXPECT_THAT(WorldTestLog::Entries(), ElementsAre("Subject:Tick", "Recorder:Tick"));

    // This reverses the default order, in which the component waits for its owner. The actor must
    // now wait for its own component, and the two must not end up waiting for each other.
    Actor->AddTickPrerequisiteComponent(Actor->Recorder);
    WorldTestLog::Entries().clear();
    TickFrames(1);
    EXPECT_THAT(WorldTestLog::Entries(), ElementsAre("Recorder:Tick", "Subject:Tick"));
}

TEST_F(TickTest, PrerequisiteCycleIsBrokenAndEveryoneStillTicksOnce)
{
    ATickingActor* X = Spawn(TEXT("X"), TG_PrePhysics);
    ATickingActor* Y = Spawn(TEXT("Y"), TG_PrePhysics);
    X->AddTickPrerequisiteActor(Y);
    // X and Y now wait for each other, so no order can satisfy both. The counts check that three
    // frames still give each actor exactly three ticks, neither skipped nor doubled; which of them
    // goes first is left open.
    Y->AddTickPrerequisiteActor(X);
    TickFrames(3);
    EXPECT_EQ(X->TickCount, 3);
    EXPECT_EQ(Y->TickCount, 3);
}

TEST_F(TickTest, PrerequisiteOfADestroyedActorIsIgnored)
{
    ATickingActor* X = Spawn(TEXT("X"), TG_PrePhysics);
    ATickingActor* Y = Spawn(TEXT("Y"), TG_PostPhysics);
    X->AddTickPrerequisiteActor(Y);
    // Y sits in a later group, so while alive it would hold X back until post-physics. Once it is
    // destroyed, X must still tick in the very next frame.
    Y->Destroy();
    TickFrames(1);
    EXPECT_EQ(X->TickCount, 1);
}

TEST_F(TickTest, DisabledTicksDoNotRun)
{
    ATickingActor* Actor = Spawn(TEXT("X"), TG_PrePhysics);
    Actor->SetActorTickEnabled(false);
    TickFrames(3);
    EXPECT_EQ(Actor->TickCount, 0);
    // Frames passed while disabled are not made up: two more frames give a count of 2, not 5.
    Actor->SetActorTickEnabled(true);
    TickFrames(2);
    EXPECT_EQ(Actor->TickCount, 2);
}

TEST_F(TickTest, StartWithTickDisabledWaitsForEnable)
{
    ATickingActor* Actor = SpawnWithTick([](FActorTickFunction& Tick) { Tick.bStartWithTickEnabled = false; });
    TickFrames(2);
    EXPECT_EQ(Actor->TickCount, 0);
    EXPECT_FALSE(Actor->IsActorTickEnabled());
    Actor->SetActorTickEnabled(true);
    TickFrames(1);
    EXPECT_EQ(Actor->TickCount, 1);
}

TEST_F(TickTest, ActorThatCannotEverTickNeverTicks)
{
    ATickingActor* Actor = SpawnWithTick([](FActorTickFunction& Tick) { Tick.bCanEverTick = false; });
    // Enabling is a run-time switch and does not override bCanEverTick, so the count stays at 0.
    Actor->SetActorTickEnabled(true);
    TickFrames(2);
    EXPECT_EQ(Actor->TickCount, 0);
}

TEST_F(TickTest, IntervalGathersTheTimeBetweenRuns)
{
    ARecordingActor* Actor = World->SpawnActor<ARecordingActor>();
    // With frames of 0.25 and an interval of 0.5, the first frame only accumulates time. The
    // second reaches 0.5 and runs with the whole 0.5 as its delta, and two further frames make one
    // more run.
    Actor->SetActorTickInterval(0.5f);
    TickFrames(1, 0.25f);
    EXPECT_EQ(Actor->TickCount, 0);
    TickFrames(1, 0.25f);
    EXPECT_EQ(Actor->TickCount, 1);
    EXPECT_FLOAT_EQ(Actor->LastDeltaSeconds, 0.5f);
    TickFrames(2, 0.25f);
    EXPECT_EQ(Actor->TickCount, 2);
}

TEST_F(TickTest, ActorSpawnedDuringATickFirstTicksNextFrame)
{
    ATickingActor* Spawned = nullptr;
    FTimerHandle Handle;
    // The spawn happens inside the world's tick, when the timers run. The new actor has begun play
    // by the end of that frame but has not ticked, and its first tick comes with the next frame.
    World->GetTimerManager().SetTimer(
        Handle, FTimerDelegate::CreateLambda([this, &Spawned]() { Spawned = World->SpawnActor<ATickingActor>(); }),
        FixedStep * 0.5f, false);
    TickFrames(1);
    ASSERT_NE(Spawned, nullptr);
    EXPECT_TRUE(Spawned->HasActorBegunPlay());
    EXPECT_EQ(Spawned->TickCount, 0);
    TickFrames(1);
    EXPECT_EQ(Spawned->TickCount, 1);
}

TEST_F(TickTest, DeactivatedComponentStopsTicking)
{
    FActorSpawnParameters Params;
    Params.Name = FName(TEXT("Subject"));
    ARecordingActor* Actor = World->SpawnActor<ARecordingActor>(Params);
    // The actor's own tick is turned off so that the log can hold nothing but the component's
    // entries.
    Actor->SetActorTickEnabled(false);
    Actor->Recorder->Activate();
    Actor->Recorder->Deactivate();
    WorldTestLog::Entries().clear();
    TickFrames(1);
    EXPECT_TRUE(WorldTestLog::Entries().empty());
    Actor->Recorder->Activate();
    TickFrames(1);
    EXPECT_THAT(WorldTestLog::Entries(), ElementsAre("Recorder:Tick"));
}
