/*
 * Checks the core ticker by adding delegates to it, advancing it by hand-picked frame times and
 * comparing what the delegates recorded. The ticker is shared by the whole process, so the base
 * fixture empties it before and after each test. Call order is checked through a log of names that
 * logging tickers append to, elapsed times through floats kept by lambdas or by a listener object.
 * Two parameterized fixtures build on that base: one runs a table of delays against frame times,
 * the other changes the ticker from inside its own tick and compares the logs of that tick and the
 * next.
 */
#include "Containers/Ticker.h"

#include "DelegateTestObjects.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{
using FCallLog = std::vector<std::string>;

// Tick returns true every time, so a ticker bound to this object ends only through removal or the
// loss of the object.
class UTickListener : public UObject
{
public:
    std::vector<float> Received;

    bool Tick(float DeltaTime)
    {
        Received.push_back(DeltaTime);
        return true;
    }
};

class TickerTest : public testing::Test
{
protected:
    FTicker& Ticker = FTicker::GetCoreTicker();
    FCallLog Log;

    void SetUp() override
    {
        // The instance outlives a test, so a ticker left in it by earlier code would fire here and
        // spoil the logs.
        Ticker.Reset();
    }

    void TearDown() override
    {
        // Lambdas still in the ticker point at this fixture and at locals of the finished test, so
        // they must go before anything ticks again.
        Ticker.Reset();
    }

    // A ticker that logs its name and keeps ticking.
    FDelegateHandle AddLogging(const std::string& Name)
    {
        return Ticker.AddTicker(FTickerDelegate::CreateLambda([this, Name](float)
        {
            Log.push_back(Name);
            return true;
        }));
    }

    FCallLog TickAndTakeLog(float DeltaTime)
    {
        // Clearing first makes the result cover just this one tick.
        Log.clear();
        Ticker.Tick(DeltaTime);
        return Log;
    }
};

TEST_F(TickerTest, CoreTickerIsOneInstance)
{
    EXPECT_EQ(&FTicker::GetCoreTicker(), &FTicker::GetCoreTicker());
}

TEST_F(TickerTest, ZeroDelayFiresEveryTickWithTheFrameTimeInTheOrderAdded)
{
    UTickListener Listener;
    AddLogging("first");
    Ticker.AddTicker(FTickerDelegate::CreateUObject(&Listener, &UTickListener::Tick), 0.0f);
    AddLogging("third");

    // The listener runs between the two but writes to Received, so the log holds two names.
    EXPECT_EQ(TickAndTakeLog(0.5f), (FCallLog{"first", "third"}));
    Ticker.Tick(0.25f);
    Ticker.Tick(0.125f);
    EXPECT_EQ(Listener.Received, (std::vector<float>{0.5f, 0.25f, 0.125f}));
}

TEST_F(TickerTest, FalseReturnRemovesTheTickerAndReleasesItsBinding)
{
    auto Capture = std::make_shared<int32>(0);
    const std::weak_ptr<int32> Watch = Capture;
    int32 NumCalls = 0;
    // The move leaves the binding as the sole owner of the int, so Watch expires once no copy of
    // the binding is left.
    Ticker.AddTicker(FTickerDelegate::CreateLambda([&NumCalls, Capture = std::move(Capture)](float)
    {
        // Calls 1 and 2 return true and call 3 returns false; frames 4 and 5 must not get here,
        // which leaves NumCalls at 3.
        return ++NumCalls < 3;
    }));

    for (int32 Frame = 0; Frame < 5; ++Frame)
    {
        Ticker.Tick(0.1f);
    }
    EXPECT_EQ(NumCalls, 3);
    EXPECT_TRUE(Watch.expired());
}

TEST_F(TickerTest, RemoveTickerStopsOnlyThatTicker)
{
    AddLogging("A");
    const FDelegateHandle HandleB = AddLogging("B");
    AddLogging("C");

    Ticker.RemoveTicker(HandleB);
    EXPECT_EQ(TickAndTakeLog(0.1f), (FCallLog{"A", "C"}));

    // Removing again, a none handle or one the ticker never gave does nothing.
    Ticker.RemoveTicker(HandleB);
    Ticker.RemoveTicker(FDelegateHandle());
    Ticker.RemoveTicker(FDelegateHandle(FDelegateHandle::GenerateNewHandle));
    EXPECT_EQ(TickAndTakeLog(0.1f), (FCallLog{"A", "C"}));
}

TEST_F(TickerTest, EachAddGivesItsOwnHandleEvenForTheSameDelegate)
{
    const FTickerDelegate Delegate = FTickerDelegate::CreateLambda([this](float)
    {
        Log.push_back("tick");
        return true;
    });
    const FDelegateHandle First = Ticker.AddTicker(Delegate);
    const FDelegateHandle Second = Ticker.AddTicker(Delegate);
    EXPECT_TRUE(First.IsValid());
    EXPECT_FALSE(First == Second);

    // Both entries hold the same delegate, so removal has to go by handle: one "tick" remains, not
    // two or none.
    Ticker.RemoveTicker(First);
    EXPECT_EQ(TickAndTakeLog(0.1f), (FCallLog{"tick"}));
}

TEST_F(TickerTest, UnboundDelegateAddsNothing)
{
    EXPECT_FALSE(Ticker.AddTicker(FTickerDelegate()).IsValid());
}

TEST_F(TickerTest, TickerWhoseObjectIsGoneIsRemoved)
{
    UTickListener Listener;
    // Lives on the heap so that the test can destroy it while its ticker is still registered.
    auto Deleted = std::make_unique<UTickListener>();
    auto Capture = std::make_shared<int32>(0);
    const std::weak_ptr<int32> Watch = Capture;
    Ticker.AddTicker(FTickerDelegate::CreateUObject(&Listener, &UTickListener::Tick));
    Ticker.AddTicker(FTickerDelegate::CreateUObject(Deleted.get(), &UTickListener::Tick));
    Ticker.AddTicker(FTickerDelegate::CreateWeakLambda(&Listener, [Capture = std::move(Capture)](float)
    {
        return true;
    }));
    Ticker.Tick(0.5f);

    // An object can go in two ways: marked as gone while its memory stays, or destroyed outright.
    // The weak lambda hangs on Listener as well, so its ticker goes too and frees Capture.
    Listener.MarkAsGone();
    Deleted.reset();
    Ticker.Tick(0.25f);

    EXPECT_EQ(Listener.Received, (std::vector<float>{0.5f}));
    EXPECT_TRUE(Watch.expired());
}

TEST_F(TickerTest, ResetRemovesEveryTicker)
{
    AddLogging("A");
    AddLogging("B");
    Ticker.Reset();
    EXPECT_TRUE(TickAndTakeLog(0.1f).empty());
}

struct FDelayCase
{
    const char* Name;
    float Delay;
    float DeltaTime;
    // The number of entries also sets how many ticks the test runs.
    std::vector<float> ReceivedPerTick; // 0 where the ticker does not fire
};

class TickerDelay : public TickerTest, public testing::WithParamInterface<FDelayCase>
{
};

TEST_P(TickerDelay, FiresOnceTheDelayHasPassedWithTheTimeSinceItLastFired)
{
    const FDelayCase& Case = GetParam();
    float Received = 0.0f;
    Ticker.AddTicker(FTickerDelegate::CreateLambda([&Received](float Elapsed)
    {
        Received = Elapsed;
        return true;
    }), Case.Delay);

    std::vector<float> ReceivedPerTick;
    for (SIZE_T Tick = 0; Tick < Case.ReceivedPerTick.size(); ++Tick)
    {
        // Zero can stand for "not called" because every frame time in the table is positive.
        Received = 0.0f;
        Ticker.Tick(Case.DeltaTime);
        ReceivedPerTick.push_back(Received);
    }
    EXPECT_EQ(ReceivedPerTick, Case.ReceivedPerTick);
}

// In DelayBetweenFrames the first tick reaches 0.5, short of 0.75; the second reaches 1.0 and
// fires with that whole time. The overshoot of 0.25 is not carried over, or the third tick would
// fire as well. A delay shorter than the frame still gives one call per tick. All times are binary
// fractions, so their sums are exact and can be compared without a tolerance.
const FDelayCase DelayCases[] = {
    {"ZeroDelayEveryTick", 0.0f, 0.5f, {0.5f, 0.5f, 0.5f}},
    {"NegativeDelayEveryTick", -1.0f, 0.5f, {0.5f, 0.5f}},
    {"DelayOfTwoFrames", 0.5f, 0.25f, {0.0f, 0.5f, 0.0f, 0.5f, 0.0f}},
    {"DelayBetweenFrames", 0.75f, 0.5f, {0.0f, 1.0f, 0.0f, 1.0f}},
    {"DelayOfFourFrames", 1.0f, 0.25f, {0.0f, 0.0f, 0.0f, 1.0f, 0.0f}},
    {"DelayShorterThanAFrame", 0.25f, 1.0f, {1.0f, 1.0f}},
};

INSTANTIATE_TEST_SUITE_P(Ticker, TickerDelay, testing::ValuesIn(DelayCases), FCaseName());

TEST_F(TickerTest, TickerAddedDuringTickCountsItsDelayFromThen)
{
    float Received = 0.0f;
    Ticker.AddTicker(FTickerDelegate::CreateLambda([this, &Received](float)
    {
        Ticker.AddTicker(FTickerDelegate::CreateLambda([&Received](float Elapsed)
        {
            Received = Elapsed;
            return false;
        }), 0.5f);
        return false;
    }));

    // This tick adds the inner ticker, and its 0.25 does not count towards the delay. The second
    // tick brings the inner ticker to 0.25 and the third to 0.5, where it fires.
    Ticker.Tick(0.25f);
    Ticker.Tick(0.25f);
    EXPECT_EQ(Received, 0.0f);
    Ticker.Tick(0.25f);
    EXPECT_EQ(Received, 0.5f);
}

// What the first ticker does during the first tick.
enum class ETickChange
{
    RemoveLaterTicker,
    RemoveItselfAndKeepTicking,
    RemoveItselfAndReturnFalse,
    AddTicker,
    Reset,
    NestedTick,
};

struct FTickChangeCase
{
    const char* Name;
    ETickChange Change;
    FCallLog FirstTick;
    FCallLog SecondTick;
};

class TickerChangeDuringTick : public TickerTest, public testing::WithParamInterface<FTickChangeCase>
{
protected:
    FDelegateHandle HandleA;
    FDelegateHandle HandleB;
    bool bChanged = false;

    void SetUp() override
    {
        // The base empties the ticker, so it has to run before the three tickers are added.
        TickerTest::SetUp();
        HandleA = Ticker.AddTicker(FTickerDelegate::CreateLambda([this](float) { return OnFirstTicker(); }));
        HandleB = AddLogging("B");
        AddLogging("C");
    }

    bool OnFirstTicker()
    {
        Log.push_back("A");
        if (bChanged)
        {
            return true;
        }
        // Set before the change is made: the nested tick calls this method again, and without the
        // flag it would nest without end.
        bChanged = true;
        switch (GetParam().Change)
        {
        case ETickChange::RemoveLaterTicker:
            Ticker.RemoveTicker(HandleB);
            break;
        case ETickChange::RemoveItselfAndKeepTicking:
            Ticker.RemoveTicker(HandleA);
            break;
        case ETickChange::RemoveItselfAndReturnFalse:
            Ticker.RemoveTicker(HandleA);
            return false;
        case ETickChange::AddTicker:
            AddLogging("D");
            break;
        case ETickChange::Reset:
            Ticker.Reset();
            break;
        case ETickChange::NestedTick:
            Ticker.RemoveTicker(HandleB);
            Ticker.Tick(0.1f);
            break;
        }
        return true;
    }
};

TEST_P(TickerChangeDuringTick, NextTickSeesTheChange)
{
    EXPECT_EQ(TickAndTakeLog(0.1f), GetParam().FirstTick);
    EXPECT_EQ(TickAndTakeLog(0.1f), GetParam().SecondTick);
}

// A ticker removed during a tick is skipped in that same tick, while one added waits for the next.
// Returning true does not bring back a ticker that removed itself or was reset. In the nested case
// the outer tick logs A, the inner one logs A and C, then the outer goes on with C, giving A, A,
// C, C.
const FTickChangeCase TickChangeCases[] = {
    {"RemoveLaterTicker", ETickChange::RemoveLaterTicker, {"A", "C"}, {"A", "C"}},
    {"RemoveItselfAndKeepTicking", ETickChange::RemoveItselfAndKeepTicking, {"A", "B", "C"}, {"B", "C"}},
    {"RemoveItselfAndReturnFalse", ETickChange::RemoveItselfAndReturnFalse, {"A", "B", "C"}, {"B", "C"}},
    {"AddTicker", ETickChange::AddTicker, {"A", "B", "C"}, {"A", "B", "C", "D"}},
    {"Reset", ETickChange::Reset, {"A"}, {}},
    {"RemoveLaterTickerThenNestedTick", ETickChange::NestedTick, {"A", "A", "C", "C"}, {"A", "C"}},
};

INSTANTIATE_TEST_SUITE_P(Ticker, TickerChangeDuringTick, testing::ValuesIn(TickChangeCases), FCaseName());
}
