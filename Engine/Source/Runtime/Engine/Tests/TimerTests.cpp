// The timer manager: one-shot and looping timers, first delays, order, clearing and setting in callbacks,
// pausing, and timers of a world (with its pause in WorldTests).

#include "TimerManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using ::testing::ElementsAre;

namespace
{
class TimerTest : public ::testing::Test
{
protected:
    // The count is captured by reference, so the caller's integer must outlive the last Tick that
    // can fire the timer.
    FTimerDelegate Counter(int32& Count)
    {
        return FTimerDelegate::CreateLambda([&Count]() { ++Count; });
    }
    FTimerDelegate Logger(const char* Name)
    {
        // Log belongs to the fixture, so entries from several timers land in one list in the order
        // they ran.
        return FTimerDelegate::CreateLambda([this, Name]() { Log.push_back(Name); });
    }

    // Time moves only through explicit Tick calls, with no world involved, so each test decides
    // exactly which timers are due.
    FTimerManager Timers;
    std::vector<std::string> Log;
};
}

TEST_F(TimerTest, OneShotRunsOnceWhenDueAndIsGone)
{
    int32 Calls = 0;
    FTimerHandle Handle;
    Timers.SetTimer(Handle, Counter(Calls), 1.0f, false);
    EXPECT_TRUE(Timers.IsTimerActive(Handle));
    Timers.Tick(0.5f);
    EXPECT_EQ(Calls, 0);
    EXPECT_NEAR(Timers.GetTimerRemaining(Handle), 0.5f, 1e-6f);
    Timers.Tick(0.5f);
    EXPECT_EQ(Calls, 1);
    // A finished one-shot is removed, not just idle: its handle no longer finds a timer, and a
    // further 5 seconds add no call.
    EXPECT_FALSE(Timers.TimerExists(Handle));
    Timers.Tick(5.0f);
    EXPECT_EQ(Calls, 1);
}

TEST_F(TimerTest, LoopRunsOncePerPeriodEvenWhenATickCoversSeveral)
{
    int32 Calls = 0;
    FTimerHandle Handle;
    Timers.SetTimer(Handle, Counter(Calls), 0.25f, true);
    // One tick of 1.0 covers the due times 0.25, 0.5, 0.75 and 1.0, so the callback runs four
    // times, not once.
    Timers.Tick(1.0f);
    EXPECT_EQ(Calls, 4);
    Timers.Tick(0.25f);
    EXPECT_EQ(Calls, 5);
    EXPECT_TRUE(Timers.IsTimerActive(Handle));
}

TEST_F(TimerTest, FirstDelayThenRate)
{
    int32 Calls = 0;
    FTimerHandle Handle;
    // The last argument sets the first due time to 0.125, after which the rate of 1.0 applies and
    // the next run is due at 1.125. At 0.625 the count is therefore still 1, and at 1.125 it
    // becomes 2.
    Timers.SetTimer(Handle, Counter(Calls), 1.0f, true, 0.125f);
    Timers.Tick(0.125f);
    EXPECT_EQ(Calls, 1);
    Timers.Tick(0.5f);
    EXPECT_EQ(Calls, 1);
    Timers.Tick(0.5f);
    EXPECT_EQ(Calls, 2);
}

TEST_F(TimerTest, DueTimersRunByDueTimeThenBySetOrder)
{
    FTimerHandle Late, EarlyFirst, EarlySecond;
    // The timer due last is set first, so running in plain set order would fail. Set order decides
    // only between the two that share the due time 0.25.
    Timers.SetTimer(Late, Logger("late"), 0.5f, false);
    Timers.SetTimer(EarlyFirst, Logger("early-1"), 0.25f, false);
    Timers.SetTimer(EarlySecond, Logger("early-2"), 0.25f, false);
    Timers.Tick(1.0f);
    EXPECT_THAT(Log, ElementsAre("early-1", "early-2", "late"));
}

TEST_F(TimerTest, LoopClearedInItsOwnCallbackStopsAtOnce)
{
    int32 Calls = 0;
    FTimerHandle Handle;
    Timers.SetTimer(Handle, FTimerDelegate::CreateLambda([this, &Calls, &Handle]() {
        ++Calls;
        // A tick of 1.0 would cover about ten periods of 0.1. Clearing from inside the callback
        // must drop the rest of those runs and reset the handle as well.
        Timers.ClearTimer(Handle);
    }), 0.1f, true);
    Timers.Tick(1.0f);
    EXPECT_EQ(Calls, 1);
    EXPECT_FALSE(Handle.IsValid());
    Timers.Tick(1.0f);
    EXPECT_EQ(Calls, 1);
}

TEST_F(TimerTest, TimerSetAgainInItsOwnCallbackKeepsTheNewSetting)
{
    int32 Calls = 0;
    FTimerHandle Handle;
    FTimerDelegate Again = FTimerDelegate::CreateLambda([this, &Calls, &Handle]() {
        ++Calls;
        // Setting the same handle replaces the loop while its callback is running. The old loop
        // would have been due at 0.5 and 1.0, yet only one call is counted; the one-shot that
        // replaced it then adds 100, giving 101.
        Timers.SetTimer(Handle, FTimerDelegate::CreateLambda([&Calls]() { Calls += 100; }), 2.0f, false);
    });
    Timers.SetTimer(Handle, Again, 0.5f, true);
    Timers.Tick(1.0f);
    EXPECT_EQ(Calls, 1);
    Timers.Tick(2.0f);
    EXPECT_EQ(Calls, 101);
}

TEST_F(TimerTest, TimerSetDuringATickWaitsForTheNextOne)
{
    int32 Calls = 0;
    FTimerHandle Outer;
    Timers.SetTimer(Outer, FTimerDelegate::CreateLambda([this, &Calls]() {
        Timers.SetTimerForNextTick(FTimerDelegate::CreateLambda([&Calls]() { ++Calls; }));
    }), 0.1f, false);
    Timers.Tick(0.1f);
    EXPECT_EQ(Calls, 0);
    // A tick of zero length is enough: a next-tick timer waits for another Tick call, not for time
    // to pass.
    Timers.Tick(0.0f);
    EXPECT_EQ(Calls, 1);
}

TEST_F(TimerTest, PausedTimerKeepsWhatWasLeft)
{
    int32 Calls = 0;
    FTimerHandle Handle;
    Timers.SetTimer(Handle, Counter(Calls), 1.0f, false);
    Timers.Tick(0.75f);
    Timers.PauseTimer(Handle);
    EXPECT_TRUE(Timers.IsTimerPaused(Handle));
    EXPECT_FALSE(Timers.IsTimerActive(Handle));
    // The 10 seconds spent paused do not count. Of the 1.0 delay 0.75 had elapsed, so 0.25 is
    // still left, and after unpausing exactly that much makes the timer due.
    Timers.Tick(10.0f);
    EXPECT_EQ(Calls, 0);
    EXPECT_NEAR(Timers.GetTimerRemaining(Handle), 0.25f, 1e-6f);
    Timers.UnPauseTimer(Handle);
    Timers.Tick(0.25f);
    EXPECT_EQ(Calls, 1);
}

TEST_F(TimerTest, ClearingAndInvalidRates)
{
    int32 Calls = 0;
    FTimerHandle Handle;
    Timers.SetTimer(Handle, Counter(Calls), 0.5f, true);
    // A rate of zero sets no timer but still clears the one the handle held, so the loop of 0.5
    // set just above never fires. Asking for the rate through the invalid handle gives -1.
    Timers.SetTimer(Handle, Counter(Calls), 0.0f, true);
    EXPECT_FALSE(Handle.IsValid());
    Timers.Tick(1.0f);
    EXPECT_EQ(Calls, 0);
    EXPECT_EQ(Timers.GetTimerRate(Handle), -1.0f);

    FTimerHandle Unbound;
    // A delegate with nothing bound gets no timer either, so the handle stays invalid.
    Timers.SetTimer(Unbound, FTimerDelegate(), 0.5f, false);
    EXPECT_FALSE(Unbound.IsValid());
}

TEST_F(TimerTest, ClearAllTimersForObjectRemovesOnlyItsTimers)
{
    struct FTarget
    {
        int32 Calls = 0;
        void Fire() { ++Calls; }
    };
    FTarget A, B;
    FTimerHandle HandleA, HandleB;
    // CreateRaw binds a plain pointer and keeps nothing alive, so both targets must exist for as
    // long as their timers can fire. That pointer is also what ClearAllTimersForObject matches on.
    Timers.SetTimer(HandleA, FTimerDelegate::CreateRaw(&A, &FTarget::Fire), 0.5f, true);
    Timers.SetTimer(HandleB, FTimerDelegate::CreateRaw(&B, &FTarget::Fire), 0.5f, true);
    Timers.ClearAllTimersForObject(&A);
    Timers.Tick(1.0f);
    EXPECT_EQ(A.Calls, 0);
    // B's loop is untouched and runs at 0.5 and at 1.0.
    EXPECT_EQ(B.Calls, 2);
    EXPECT_FALSE(Timers.TimerExists(HandleA));
}
