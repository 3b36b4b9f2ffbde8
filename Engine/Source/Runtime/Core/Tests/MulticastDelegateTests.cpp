/*
 * Checks adding, removing and broadcasting on multicast delegates. Listeners append their name and
 * the received value to a shared log, so one comparison shows who was called, in which order and
 * with what. The plain tests set up bindings and then broadcast through a fixture helper that
 * empties the log first. The parameterised suite at the end has its first listener alter the event
 * in the middle of a broadcast, then compares the log of that broadcast and of the next one with a
 * table.
 */
#include "Delegates/MulticastDelegate.h"

#include "DelegateTestObjects.h"
#include "Templates/SharedPointer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

DECLARE_MULTICAST_DELEGATE_OneParam(FTestEvent, int32);

namespace
{
using FCallLog = std::vector<std::string>;

// Logs "<name><value>" for every call it receives.
class UTestListener : public UObject
{
public:
    UTestListener(std::string InName, FCallLog& InLog)
        : Name(std::move(InName))
        , Log(InLog)
    {
    }

    void OnEvent(int32 Value)
    {
        Log.push_back(Name + std::to_string(Value));
    }

    void OnOtherEvent(int32 Value)
    {
        Log.push_back(Name + "-other" + std::to_string(Value));
    }

private:
    std::string Name;
    // Held by reference, so the log has to outlive the listener.
    FCallLog& Log;
};

// Does not derive from UObject, so it stands for plain classes that are bound through a shared
// pointer.
class FSharedListener
{
public:
    explicit FSharedListener(FCallLog& InLog)
        : Log(InLog)
    {
    }

    void OnEvent(int32 Value)
    {
        Log.push_back("shared" + std::to_string(Value));
    }

private:
    FCallLog& Log;
};

// A free function has no object to carry a log, so LogStatic reaches it through this pointer. It
// must be set before LogStatic is called, as there is no null check.
FCallLog* StaticLog = nullptr;

void LogStatic(int32 Value)
{
    StaticLog->push_back("static" + std::to_string(Value));
}

class MulticastDelegateTest : public testing::Test
{
protected:
    // The order of these members matters. The log comes first because the listeners keep a
    // reference to it, and the event comes last so that it is destroyed before the objects bound
    // to it.
    FCallLog Log;
    UTestListener A{"A", Log};
    UTestListener B{"B", Log};
    UTestListener C{"C", Log};
    FTestEvent Event;

    // Clearing first means the returned copy holds the calls of this one broadcast, without those
    // of earlier ones.
    FCallLog BroadcastAndTakeLog(int32 Value)
    {
        Log.clear();
        Event.Broadcast(Value);
        return Log;
    }
};

TEST_F(MulticastDelegateTest, BroadcastCallsEveryKindOfBindingInTheOrderAdded)
{
    StaticLog = &Log;
    Event.AddUObject(&A, &UTestListener::OnEvent);
    Event.AddStatic(&LogStatic);
    Event.AddLambda([this](int32 Value) { Log.push_back("lambda" + std::to_string(Value)); });
    Event.AddRaw(&B, &UTestListener::OnEvent);
    // The lambda uses the fixture, but its binding is tied to the life of C.
    Event.AddWeakLambda(&C, [this](int32 Value) { Log.push_back("weak" + std::to_string(Value)); });
    Event.Add(FTestEvent::FDelegate::CreateUObject(&C, &UTestListener::OnEvent));
    // The local reference keeps the listener alive until after the broadcast below.
    const TSharedRef<FSharedListener> Shared = MakeShared<FSharedListener>(Log);
    Event.AddSP(Shared, &FSharedListener::OnEvent);

    EXPECT_TRUE(Event.IsBound());
    EXPECT_EQ(BroadcastAndTakeLog(7), (FCallLog{"A7", "static7", "lambda7", "B7", "weak7", "C7", "shared7"}));
    // The log dies with the fixture, so the global pointer must not keep its address.
    StaticLog = nullptr;
}

TEST_F(MulticastDelegateTest, BroadcastWithoutBindingsDoesNothing)
{
    EXPECT_FALSE(Event.IsBound());
    EXPECT_TRUE(BroadcastAndTakeLog(1).empty());
}

TEST_F(MulticastDelegateTest, RemoveByHandleRemovesThatBindingOnly)
{
    const FDelegateHandle HandleA = Event.AddUObject(&A, &UTestListener::OnEvent);
    const FDelegateHandle HandleB = Event.AddUObject(&B, &UTestListener::OnEvent);
    const FDelegateHandle HandleC = Event.AddUObject(&C, &UTestListener::OnEvent);
    EXPECT_TRUE(HandleA.IsValid() && HandleB.IsValid() && HandleC.IsValid());
    EXPECT_FALSE(HandleA == HandleB || HandleB == HandleC || HandleA == HandleC);

    EXPECT_TRUE(Event.Remove(HandleB));
    // A handle is spent once its binding is removed, so a second removal reports false.
    EXPECT_FALSE(Event.Remove(HandleB));
    EXPECT_FALSE(Event.Remove(FDelegateHandle()));
    // A freshly generated handle belongs to no binding, so it removes nothing, just like the
    // default one above.
    EXPECT_FALSE(Event.Remove(FDelegateHandle(FDelegateHandle::GenerateNewHandle)));
    // The remaining listeners keep their relative order after the middle one is taken out.
    EXPECT_EQ(BroadcastAndTakeLog(1), (FCallLog{"A1", "C1"}));

    EXPECT_TRUE(Event.Remove(HandleA));
    EXPECT_TRUE(Event.Remove(HandleC));
    EXPECT_FALSE(Event.IsBound());
    EXPECT_TRUE(BroadcastAndTakeLog(2).empty());
}

TEST_F(MulticastDelegateTest, AddingAnUnboundDelegateAddsNothing)
{
    // An unbound delegate is refused, which the caller can tell from the invalid handle.
    EXPECT_FALSE(Event.Add(FTestEvent::FDelegate()).IsValid());
    EXPECT_FALSE(Event.IsBound());
}

TEST_F(MulticastDelegateTest, OneDelegateAddedTwiceRunsTwiceAndIsRemovedByItsHandle)
{
    const FTestEvent::FDelegate Delegate = FTestEvent::FDelegate::CreateUObject(&A, &UTestListener::OnEvent);
    const FDelegateHandle First = Event.Add(Delegate);
    const FDelegateHandle Second = Event.Add(Delegate);
    // The handle comes from the delegate, not from the act of adding, so both adds return the same
    // one.
    EXPECT_EQ(First, Delegate.GetHandle());
    EXPECT_EQ(Second, First);
    EXPECT_EQ(BroadcastAndTakeLog(1), (FCallLog{"A1", "A1"}));

    // One call drops both entries, since they share the handle; the event is empty afterwards.
    EXPECT_TRUE(Event.Remove(First));
    EXPECT_FALSE(Event.IsBound());
}

TEST_F(MulticastDelegateTest, RemoveAllRemovesEveryBindingOfThatObjectOnly)
{
    Event.AddUObject(&A, &UTestListener::OnEvent);
    Event.AddUObject(&B, &UTestListener::OnEvent);
    // A now has bindings of three kinds: object, raw and weak lambda. RemoveAll matches on the
    // object whatever the kind, hence the count of 3 below.
    Event.AddRaw(&A, &UTestListener::OnOtherEvent);
    Event.AddWeakLambda(&A, [this](int32) { Log.push_back("weak"); });

    EXPECT_TRUE(Event.IsBoundToObject(&A));
    EXPECT_EQ(Event.RemoveAll(&A), 3);
    EXPECT_EQ(Event.RemoveAll(&A), 0);
    // Null matches no binding, so the one for B survives.
    EXPECT_EQ(Event.RemoveAll(nullptr), 0);
    EXPECT_FALSE(Event.IsBoundToObject(&A));
    EXPECT_TRUE(Event.IsBoundToObject(&B));
    EXPECT_EQ(BroadcastAndTakeLog(1), (FCallLog{"B1"}));
}

TEST_F(MulticastDelegateTest, ListenersWhoseObjectIsGoneAreSkipped)
{
    // Two ways of being gone are covered: this listener is really destroyed, while B and C still
    // exist but are marked as gone.
    auto Deleted = std::make_unique<UTestListener>("D", Log);
    Event.AddUObject(&A, &UTestListener::OnEvent);
    Event.AddUObject(&B, &UTestListener::OnEvent);
    Event.AddUObject(Deleted.get(), &UTestListener::OnEvent);
    Event.AddWeakLambda(&C, [this](int32) { Log.push_back("weak"); });

    B.MarkAsGone();
    Deleted.reset();
    C.MarkAsGone();

    EXPECT_EQ(BroadcastAndTakeLog(1), (FCallLog{"A1"}));
    // Stale bindings do not count as bound, so this holds because of A alone. Once A is marked as
    // well, IsBound turns false although nothing was ever removed.
    EXPECT_TRUE(Event.IsBound());
    EXPECT_FALSE(Event.IsBoundToObject(&B));

    A.MarkAsGone();
    EXPECT_FALSE(Event.IsBound());
    EXPECT_TRUE(BroadcastAndTakeLog(2).empty());
}

TEST_F(MulticastDelegateTest, ArgumentsReachEveryListenerUnchanged)
{
    // One parameter is taken by value and one by reference, to show that a listener cannot spoil
    // the arguments for those after it.
    DECLARE_MULTICAST_DELEGATE_TwoParams(FTestTextEvent, std::string, const std::string&);
    FTestTextEvent TextEvent;
    FCallLog Seen;
    // The first listener takes its copy by value and moves from it; the next must still get the text.
    TextEvent.AddLambda([&Seen](std::string ByValue, const std::string& ByReference)
    {
        Seen.push_back(std::move(ByValue) + "/" + ByReference);
    });
    TextEvent.AddLambda([&Seen](std::string ByValue, const std::string& ByReference)
    {
        Seen.push_back(ByValue + "/" + ByReference);
    });

    TextEvent.Broadcast("value", "reference");
    EXPECT_EQ(Seen, (FCallLog{"value/reference", "value/reference"}));
}

TEST_F(MulticastDelegateTest, DeclaredSignaturesPassEveryArgument)
{
    DECLARE_MULTICAST_DELEGATE(FTestNone);
    DECLARE_MULTICAST_DELEGATE_ThreeParams(FTestThree, int32, int32, int32);
    DECLARE_MULTICAST_DELEGATE_FourParams(FTestFour, int32, int32, int32, int32);
    DECLARE_MULTICAST_DELEGATE_FiveParams(FTestFive, int32, int32, int32, int32, int32);
    DECLARE_MULTICAST_DELEGATE_SixParams(FTestSix, int32, int32, int32, int32, int32, int32);

    int32 Result = 0;
    FTestNone None;
    None.AddLambda([&Result]() { Result = 1; });
    None.Broadcast();
    EXPECT_EQ(Result, 1);

    FTestThree Three;
    // Each argument gets its own decimal place, so 1, 2, 3 gives 1 * 100 + 2 * 10 + 3 = 123. A
    // swapped, lost or repeated argument would change the number. The larger signatures below use
    // the same scheme.
    Three.AddLambda([&Result](int32 A1, int32 A2, int32 A3) { Result = A1 * 100 + A2 * 10 + A3; });
    Three.Broadcast(1, 2, 3);
    EXPECT_EQ(Result, 123);

    FTestFour Four;
    Four.AddLambda([&Result](int32 A1, int32 A2, int32 A3, int32 A4) { Result = A1 * 1000 + A2 * 100 + A3 * 10 + A4; });
    Four.Broadcast(1, 2, 3, 4);
    EXPECT_EQ(Result, 1234);

    FTestFive Five;
    Five.AddLambda([&Result](int32 A1, int32 A2, int32 A3, int32 A4, int32 A5)
        { Result = A1 * 10000 + A2 * 1000 + A3 * 100 + A4 * 10 + A5; });
    Five.Broadcast(1, 2, 3, 4, 5);
    EXPECT_EQ(Result, 12345);

    FTestSix Six;
    Six.AddLambda([&Result](int32 A1, int32 A2, int32 A3, int32 A4, int32 A5, int32 A6)
        { Result = A1 * 100000 + A2 * 10000 + A3 * 1000 + A4 * 100 + A5 * 10 + A6; });
    Six.Broadcast(1, 2, 3, 4, 5, 6);
    EXPECT_EQ(Result, 123456);
}

// What the first listener does to the delegate during the first broadcast.
enum class EChange
{
    Nothing,
    RemoveLaterListener,
    RemoveRunningListener,
    RemoveAllOfLaterObject,
    MarkLaterObjectGone,
    AddListener,
    Clear,
    RemoveAndReAddLaterListener,
    NestedBroadcast,
    RemoveLaterListenerThenNestedBroadcast,
};

// One row of the table: the change to make, and the logs expected from the broadcast in which it
// happens and from the following one.
struct FChangeCase
{
    const char* Name;
    EChange Change;
    FCallLog FirstBroadcast;  // Broadcast(1); a nested broadcast passes 2
    FCallLog SecondBroadcast; // Broadcast(3)
};

// The fixture itself plays the first listener, in place of the inherited A, because it needs
// access to the event and the handles.
class MulticastDelegateChangeDuringBroadcast
    : public MulticastDelegateTest
    , public testing::WithParamInterface<FChangeCase>
{
protected:
    UTestListener D{"D", Log};
    FDelegateHandle HandleA;
    FDelegateHandle HandleB;
    // Limits the change to one time. The first listener runs again in nested and later broadcasts,
    // and without this flag the NestedBroadcast case would recurse without end.
    bool bChanged = false;

    void SetUp() override
    {
        // The fixture must be added first, so that B and C are still waiting to be called when it
        // makes its change.
        HandleA = Event.AddRaw(this, &MulticastDelegateChangeDuringBroadcast::OnFirstListener);
        HandleB = Event.AddUObject(&B, &UTestListener::OnEvent);
        Event.AddUObject(&C, &UTestListener::OnEvent);
    }

    void OnFirstListener(int32 Value)
    {
        // Logged before the change, so "A1" precedes whatever a nested broadcast writes.
        Log.push_back("A" + std::to_string(Value));
        if (!bChanged)
        {
            // Set before Apply, since a nested broadcast comes back into this function before
            // Apply returns.
            bChanged = true;
            Apply(GetParam().Change);
        }
    }

    void Apply(EChange Change)
    {
        switch (Change)
        {
        case EChange::Nothing:
            break;
        case EChange::RemoveLaterListener:
            Event.Remove(HandleB);
            break;
        case EChange::RemoveRunningListener:
            // Removes the binding whose function is executing at this moment; B and C must still
            // get their call.
            Event.Remove(HandleA);
            break;
        case EChange::RemoveAllOfLaterObject:
            Event.RemoveAll(&B);
            break;
        case EChange::MarkLaterObjectGone:
            // The event is not touched here: the binding stays, but its object no longer counts as
            // alive.
            B.MarkAsGone();
            break;
        case EChange::AddListener:
            Event.AddUObject(&D, &UTestListener::OnEvent);
            break;
        case EChange::Clear:
            Event.Clear();
            break;
        case EChange::RemoveAndReAddLaterListener:
            Event.Remove(HandleB);
            // The new binding goes to the end of the list and waits for the next broadcast. So the
            // running one logs A1, C1, and the next logs A3, C3, B3.
            Event.AddUObject(&B, &UTestListener::OnEvent);
            break;
        case EChange::NestedBroadcast:
            // The inner broadcast runs to its end before the outer one goes on to B, which gives
            // A1, A2, B2, C2, B1, C1.
            Event.Broadcast(2);
            break;
        case EChange::RemoveLaterListenerThenNestedBroadcast:
            Event.Remove(HandleB);
            // The removal of B must hold in both the inner and the outer broadcast, although the
            // outer one began while B was still bound.
            Event.Broadcast(2);
            break;
        }
    }
};

TEST_P(MulticastDelegateChangeDuringBroadcast, LaterBroadcastsSeeTheChange)
{
    // The change happens inside this first broadcast; the next line shows the state it left
    // behind.
    EXPECT_EQ(BroadcastAndTakeLog(1), GetParam().FirstBroadcast);
    EXPECT_EQ(BroadcastAndTakeLog(3), GetParam().SecondBroadcast);
}

// The rows follow two rules. A listener that is removed or gone is not called any more, even by
// the broadcast already under way. A listener added during a broadcast is first called by the next
// one. Clear therefore ends the first broadcast after A1 and leaves nothing for the second.
const FChangeCase ChangeCases[] = {
    {"Nothing", EChange::Nothing, {"A1", "B1", "C1"}, {"A3", "B3", "C3"}},
    {"RemoveLaterListener", EChange::RemoveLaterListener, {"A1", "C1"}, {"A3", "C3"}},
    {"RemoveRunningListener", EChange::RemoveRunningListener, {"A1", "B1", "C1"}, {"B3", "C3"}},
    {"RemoveAllOfLaterObject", EChange::RemoveAllOfLaterObject, {"A1", "C1"}, {"A3", "C3"}},
    {"MarkLaterObjectGone", EChange::MarkLaterObjectGone, {"A1", "C1"}, {"A3", "C3"}},
    {"AddListener", EChange::AddListener, {"A1", "B1", "C1"}, {"A3", "B3", "C3", "D3"}},
    {"Clear", EChange::Clear, {"A1"}, {}},
    {"RemoveAndReAddLaterListener", EChange::RemoveAndReAddLaterListener, {"A1", "C1"}, {"A3", "C3", "B3"}},
    {"NestedBroadcast", EChange::NestedBroadcast, {"A1", "A2", "B2", "C2", "B1", "C1"}, {"A3", "B3", "C3"}},
    {"RemoveLaterListenerThenNestedBroadcast", EChange::RemoveLaterListenerThenNestedBroadcast,
        {"A1", "A2", "C2", "C1"}, {"A3", "C3"}},
};

INSTANTIATE_TEST_SUITE_P(MulticastDelegate, MulticastDelegateChangeDuringBroadcast, testing::ValuesIn(ChangeCases),
    FCaseName());
}
