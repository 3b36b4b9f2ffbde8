/*
 * Exercises dynamic delegates, whose bindings pair a UObject with a function name, in their
 * multicast and single-cast forms. Listener objects append a line to a shared log for each call,
 * and the tests compare the whole log, so a missing, extra or misplaced call shows.
 * BroadcastAndTakeLog empties the log first, which confines each comparison to one broadcast. A
 * second fixture builds on the first and lets a listener change the event from inside a running
 * broadcast, then checks that broadcast and the next. Objects that are marked gone or deleted must
 * be passed over, although their entries stay until they are removed.
 */
#include "Delegates/DynamicDelegate.h"
#include "Delegates/DynamicMulticastDelegate.h"

#include "DelegateTestObjects.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FTestPinged);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FTestCargoEvent, UObject*, Source, int32, Amount);
DECLARE_DYNAMIC_DELEGATE_OneParam(FTestValueDelegate, int32, Value);
DECLARE_DYNAMIC_DELEGATE_RetVal_TwoParams(int32, FTestCombineDelegate, int32, Left, int32, Right);

namespace
{
using FCallLog = std::vector<std::string>;

// Logs "<name>.<function><amount>" for every call it receives.
class UCargoListener : public UObject
{
public:
    // Keeps a reference to the log, which must therefore outlive the listener.
    UCargoListener(std::string InName, FCallLog& InLog)
        : Name(std::move(InName))
        , Log(InLog)
    {
    }

    void OnCargo(UObject* Source, int32 Amount)
    {
        LastSource = Source;
        Log.push_back(Name + ".OnCargo" + std::to_string(Amount));
    }

    // Has the same signature as OnCargo, so one object can hold two different bindings on the same
    // event.
    void OnOtherCargo(UObject*, int32 Amount)
    {
        Log.push_back(Name + ".OnOtherCargo" + std::to_string(Amount));
    }

    void OnPinged()
    {
        Log.push_back(Name + ".OnPinged");
    }

    void OnValue(int32 Value)
    {
        Log.push_back(Name + ".OnValue" + std::to_string(Value));
    }

    // Gives each argument its own digit: 4 and 2 make 42, and swapped they would make 24.
    int32 Combine(int32 Left, int32 Right)
    {
        return Left * 10 + Right;
    }

    // Records the pointer argument, which the log text leaves out.
    UObject* LastSource = nullptr;

private:
    std::string Name;
    FCallLog& Log;
};

class DynamicDelegateTest : public testing::Test
{
protected:
    // Declared ahead of the listeners that refer to it, so it is constructed before them and
    // destroyed after them.
    FCallLog Log;
    UCargoListener A{"A", Log};
    UCargoListener B{"B", Log};
    UCargoListener C{"C", Log};
    FTestCargoEvent Event;

    // Passes A as the source whether or not A is bound. The log is returned by value, so a later
    // broadcast does not alter a result already taken.
    FCallLog BroadcastAndTakeLog(int32 Amount)
    {
        Log.clear();
        Event.Broadcast(&A, Amount);
        return Log;
    }
};

TEST_F(DynamicDelegateTest, BroadcastCallsBindingsInBindingOrderWithTheArguments)
{
    // B is bound before A, so an order taken from the fixture's members or their names would not
    // match the expected log.
    Event.AddDynamic(&B, &UCargoListener::OnCargo);
    Event.AddDynamic(&A, &UCargoListener::OnCargo);
    Event.AddDynamic(&C, &UCargoListener::OnOtherCargo);

    EXPECT_TRUE(Event.IsBound());
    EXPECT_EQ(BroadcastAndTakeLog(5), (FCallLog{"B.OnCargo5", "A.OnCargo5", "C.OnOtherCargo5"}));
    EXPECT_EQ(B.LastSource, &A);
}

TEST_F(DynamicDelegateTest, BroadcastWithoutBindingsDoesNothing)
{
    FTestPinged Pinged;
    EXPECT_FALSE(Pinged.IsBound());
    Pinged.Broadcast();
    EXPECT_TRUE(BroadcastAndTakeLog(1).empty());
}

TEST_F(DynamicDelegateTest, BindingTheSameObjectAndFunctionAgainKeepsOneBindingInItsPlace)
{
    Event.AddDynamic(&A, &UCargoListener::OnCargo);
    Event.AddDynamic(&B, &UCargoListener::OnCargo);
    // A repeats a binding that already exists. The entry stays in front of B instead of moving to
    // the end, as the log below shows.
    Event.AddDynamic(&A, &UCargoListener::OnCargo);
    Event.AddUniqueDynamic(&A, &UCargoListener::OnCargo);
    Event.AddDynamic(&A, &UCargoListener::OnOtherCargo);

    // Five additions leave three entries, because two of them repeat A with OnCargo. A with
    // OnOtherCargo is a binding of its own.
    EXPECT_EQ(Event.Num(), 3);
    EXPECT_EQ(BroadcastAndTakeLog(1), (FCallLog{"A.OnCargo1", "B.OnCargo1", "A.OnOtherCargo1"}));
}

TEST_F(DynamicDelegateTest, RemoveDynamicRemovesOnlyThatObjectAndFunction)
{
    Event.AddDynamic(&A, &UCargoListener::OnCargo);
    Event.AddDynamic(&A, &UCargoListener::OnOtherCargo);
    Event.AddDynamic(&B, &UCargoListener::OnCargo);
    EXPECT_TRUE(Event.IsAlreadyBound(&A, &UCargoListener::OnCargo));

    Event.RemoveDynamic(&A, &UCargoListener::OnCargo);
    // C was never bound, so this has to leave the other bindings as they are.
    Event.RemoveDynamic(&C, &UCargoListener::OnCargo);

    EXPECT_FALSE(Event.IsAlreadyBound(&A, &UCargoListener::OnCargo));
    EXPECT_TRUE(Event.IsAlreadyBound(&A, &UCargoListener::OnOtherCargo));
    EXPECT_TRUE(Event.IsAlreadyBound(&B, &UCargoListener::OnCargo));
    EXPECT_EQ(BroadcastAndTakeLog(1), (FCallLog{"A.OnOtherCargo1", "B.OnCargo1"}));

    // Takes out what A still has, whatever the function; here that is OnOtherCargo.
    Event.RemoveAll(&A);
    EXPECT_EQ(BroadcastAndTakeLog(2), (FCallLog{"B.OnCargo2"}));
    Event.Clear();
    EXPECT_FALSE(Event.IsBound());
    EXPECT_TRUE(BroadcastAndTakeLog(3).empty());
}

TEST_F(DynamicDelegateTest, ListenersWhoseObjectIsGoneAreSkippedUntilTheCollectorDropsThem)
{
    auto Deleted = std::make_unique<UCargoListener>("D", Log);
    Event.AddDynamic(&A, &UCargoListener::OnCargo);
    Event.AddDynamic(Deleted.get(), &UCargoListener::OnCargo);
    Event.AddDynamic(&B, &UCargoListener::OnCargo);

    // A is only flagged while the other listener is really freed, so both ways of losing an object
    // are covered in one broadcast.
    A.MarkAsGone();
    Deleted.reset();

    EXPECT_EQ(BroadcastAndTakeLog(1), (FCallLog{"B.OnCargo1"}));
    EXPECT_TRUE(Event.IsBound());
    EXPECT_FALSE(Event.IsAlreadyBound(&A, &UCargoListener::OnCargo));
    EXPECT_EQ(Event.GetAllObjects(), (std::vector<UObject*>{&B}));
    // Num counts entries, including the two whose objects are gone, while GetAllObjects lists only
    // the live one.
    EXPECT_EQ(Event.Num(), 3);

    Event.RemoveStaleBindings();
    // Two of the three entries were stale, which leaves B.
    EXPECT_EQ(Event.Num(), 1);

    B.MarkAsGone();
    // B's entry has not been removed, but IsBound asks for a live object and not merely for an
    // entry.
    EXPECT_FALSE(Event.IsBound());
    EXPECT_TRUE(BroadcastAndTakeLog(2).empty());
}

TEST_F(DynamicDelegateTest, GoneObjectDoesNotHideANewObjectAtTheSameAddress)
{
    // An optional constructs its value inside its own storage, so the second listener is certain
    // to get the address of the first. Two heap allocations could not promise that.
    std::optional<UCargoListener> Slot;
    Slot.emplace("Old", Log);
    Event.AddDynamic(&*Slot, &UCargoListener::OnCargo);
    Slot.reset();
    Slot.emplace("New", Log);

    // The entry left by the old listener holds this same address, so comparing addresses alone
    // would wrongly find a match.
    EXPECT_FALSE(Event.IsAlreadyBound(&*Slot, &UCargoListener::OnCargo));
    // Must add a real binding and not be turned away as a duplicate of the stale one.
    Event.AddDynamic(&*Slot, &UCargoListener::OnCargo);

    EXPECT_TRUE(Event.IsAlreadyBound(&*Slot, &UCargoListener::OnCargo));
    EXPECT_EQ(BroadcastAndTakeLog(1), (FCallLog{"New.OnCargo1"}));
}

TEST_F(DynamicDelegateTest, NullOrGoneObjectIsNotBound)
{
    // The cast supplies the listener class, which a bare nullptr would not.
    Event.AddDynamic(static_cast<UCargoListener*>(nullptr), &UCargoListener::OnCargo);
    C.MarkAsGone();
    Event.AddDynamic(&C, &UCargoListener::OnCargo);

    EXPECT_FALSE(Event.IsBound());
    // Such objects are refused when they are added. That differs from an object that goes after
    // binding, whose entry keeps counting until it is removed.
    EXPECT_EQ(Event.Num(), 0);
}

TEST_F(DynamicDelegateTest, BindingsAreKnownByObjectAndFunctionName)
{
    Event.AddDynamic(&A, &UCargoListener::OnCargo);
    Event.AddDynamic(&B, &UCargoListener::OnOtherCargo);

    std::vector<std::pair<UObject*, std::u16string>> Seen;
    // Copies each name into a string of its own, so Seen does not depend on how long the viewed
    // text lasts.
    Event.ForEachBinding([&Seen](UObject* Object, std::u16string_view FunctionName)
        { Seen.emplace_back(Object, std::u16string(FunctionName)); });
    EXPECT_EQ(Seen, (std::vector<std::pair<UObject*, std::u16string>>{{&A, u"OnCargo"}, {&B, u"OnOtherCargo"}}));

    // Function names compare ignoring case, as names do.
    EXPECT_TRUE(Event.Contains(&A, u"oncargo"));
    // A is bound, but to another function; both halves of the pair have to match.
    EXPECT_FALSE(Event.Contains(&A, u"OnOtherCargo"));
    Event.Remove(&B, u"ONOTHERCARGO");
    EXPECT_EQ(Event.GetAllObjects(), (std::vector<UObject*>{&A}));
}

TEST(DynamicDelegate, FunctionNameTextIsStrippedToTheBareName)
{
    struct FCase
    {
        std::u16string_view Text;
        std::u16string_view Expected;
    };
    // Covers one qualifier, nested qualifiers, spaces around the separators, and no qualifier at
    // all. In each form the text left over is the name after the last separator, without the
    // ampersand.
    const FCase Cases[] = {
        {u"&AFoo::OnBar", u"OnBar"},
        {u"&ThisClass::OnBar", u"OnBar"},
        {u"& AFoo :: OnBar", u"OnBar"},
        {u"&Outer::AFoo::OnBar", u"OnBar"},
        {u"OnBar", u"OnBar"},
        {u"&OnBar", u"OnBar"},
    };
    for (const FCase& Case : Cases)
    {
        EXPECT_EQ(DelegatePrivate::StripFunctionNameText(Case.Text), Case.Expected);
    }
}

// What the first listener does to the event during the first broadcast.
enum class EDynamicChange
{
    Nothing,
    RemoveLaterListener,
    RemoveRunningListener,
    BindRunningListenerAgain,
    AddListener,
    MarkLaterObjectGone,
    Clear,
};

struct FDynamicChangeCase
{
    const char* Name;
    EDynamicChange Change;
    // The log of the broadcast during which the change is made.
    FCallLog FirstBroadcast;  // Broadcast(1)
    // The log of the next broadcast, with the change already in place.
    FCallLog SecondBroadcast; // Broadcast(2)
};

class UChangingListener : public UObject
{
public:
    // Must be set before a broadcast reaches this object, because calling an empty std::function
    // throws.
    std::function<void(int32)> OnCall;

    void OnCargo(UObject*, int32 Amount)
    {
        OnCall(Amount);
    }
};

// Adds the parameter through WithParamInterface because DynamicDelegateTest already derives from
// testing::Test; TestWithParam would bring in that base a second time.
class DynamicDelegateChangeDuringBroadcast
    : public DynamicDelegateTest
    , public testing::WithParamInterface<FDynamicChangeCase>
{
protected:
    UChangingListener First;
    UCargoListener D{"D", Log};
    // Limits the change to one broadcast, so the second one shows its lasting effect without
    // applying it again.
    bool bChanged = false;

    void SetUp() override
    {
        First.OnCall = [this](int32 Amount)
        {
            Log.push_back("First" + std::to_string(Amount));
            if (!bChanged)
            {
                bChanged = true;
                Apply(GetParam().Change);
            }
        };
        // Bound ahead of B and C, so the change happens while both are still waiting for their
        // turn.
        Event.AddDynamic(&First, &UChangingListener::OnCargo);
        Event.AddDynamic(&B, &UCargoListener::OnCargo);
        Event.AddDynamic(&C, &UCargoListener::OnCargo);
    }

    void Apply(EDynamicChange Change)
    {
        switch (Change)
        {
        case EDynamicChange::Nothing:
            break;
        case EDynamicChange::RemoveLaterListener:
            // B has not been called yet, so it must already be missing from the broadcast in
            // progress.
            Event.RemoveDynamic(&B, &UCargoListener::OnCargo);
            break;
        case EDynamicChange::RemoveRunningListener:
            // Removes the entry whose call is still running. B and C must both still get their
            // turn, with neither skipped because the entries moved up.
            Event.RemoveDynamic(&First, &UChangingListener::OnCargo);
            break;
        case EDynamicChange::BindRunningListenerAgain:
            // The pair is bound already, so neither broadcast may call it twice.
            Event.AddDynamic(&First, &UChangingListener::OnCargo);
            break;
        case EDynamicChange::AddListener:
            // The new listener waits for the next broadcast: D is missing from the first log and
            // comes last in the second.
            Event.AddDynamic(&D, &UCargoListener::OnCargo);
            break;
        case EDynamicChange::MarkLaterObjectGone:
            // The entry stays on the event, but its object is checked again before its turn, so B
            // is skipped at once.
            B.MarkAsGone();
            break;
        case EDynamicChange::Clear:
            // Ends the running broadcast after the current listener, so the first log holds only
            // First1 and the second is empty.
            Event.Clear();
            break;
        }
    }
};

TEST_P(DynamicDelegateChangeDuringBroadcast, LaterBroadcastsSeeTheChange)
{
    // The order matters: the first call triggers the change and the second depends on it having
    // happened.
    EXPECT_EQ(BroadcastAndTakeLog(1), GetParam().FirstBroadcast);
    EXPECT_EQ(BroadcastAndTakeLog(2), GetParam().SecondBroadcast);
}

// Removals and lost objects take effect within the running broadcast, whereas an added listener is
// heard only from the next one.
const FDynamicChangeCase DynamicChangeCases[] = {
    {"Nothing", EDynamicChange::Nothing, {"First1", "B.OnCargo1", "C.OnCargo1"},
        {"First2", "B.OnCargo2", "C.OnCargo2"}},
    {"RemoveLaterListener", EDynamicChange::RemoveLaterListener, {"First1", "C.OnCargo1"}, {"First2", "C.OnCargo2"}},
    {"RemoveRunningListener", EDynamicChange::RemoveRunningListener, {"First1", "B.OnCargo1", "C.OnCargo1"},
        {"B.OnCargo2", "C.OnCargo2"}},
    {"BindRunningListenerAgain", EDynamicChange::BindRunningListenerAgain, {"First1", "B.OnCargo1", "C.OnCargo1"},
        {"First2", "B.OnCargo2", "C.OnCargo2"}},
    {"AddListener", EDynamicChange::AddListener, {"First1", "B.OnCargo1", "C.OnCargo1"},
        {"First2", "B.OnCargo2", "C.OnCargo2", "D.OnCargo2"}},
    {"MarkLaterObjectGone", EDynamicChange::MarkLaterObjectGone, {"First1", "C.OnCargo1"}, {"First2", "C.OnCargo2"}},
    {"Clear", EDynamicChange::Clear, {"First1"}, {}},
};

INSTANTIATE_TEST_SUITE_P(DynamicDelegate, DynamicDelegateChangeDuringBroadcast, testing::ValuesIn(DynamicChangeCases),
    FCaseName());

TEST_F(DynamicDelegateTest, DeclaredMulticastSignaturesPassEveryArgument)
{
    DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FTestOne, int32, First);
    DECLARE_DYNAMIC_MULTICAST_DELEGATE_ThreeParams(FTestThree, int32, First, int32, Second, int32, Third);
    DECLARE_DYNAMIC_MULTICAST_DELEGATE_FourParams(FTestFour, int32, First, int32, Second, int32, Third, int32,
        Fourth);
    DECLARE_DYNAMIC_MULTICAST_DELEGATE_FiveParams(FTestFive, int32, First, int32, Second, int32, Third, int32,
        Fourth, int32, Fifth);
    // The last parameter is a bool, so arguments of different types are passed side by side.
    DECLARE_DYNAMIC_MULTICAST_DELEGATE_SixParams(FTestSix, int32, First, int32, Second, int32, Third, int32,
        Fourth, int32, Fifth, bool, bSixth);

    struct URecorder : public UObject
    {
        // Each handler replaces the whole content, so a broadcast that failed to arrive would
        // leave the shorter list of the step before and fail the comparison.
        std::vector<int32> Got;

        void OnOne(int32 A1)
        {
            Got = {A1};
        }

        void OnThree(int32 A1, int32 A2, int32 A3)
        {
            Got = {A1, A2, A3};
        }

        void OnFour(int32 A1, int32 A2, int32 A3, int32 A4)
        {
            Got = {A1, A2, A3, A4};
        }

        void OnFive(int32 A1, int32 A2, int32 A3, int32 A4, int32 A5)
        {
            Got = {A1, A2, A3, A4, A5};
        }

        void OnSix(int32 A1, int32 A2, int32 A3, int32 A4, int32 A5, bool bA6)
        {
            // Stores the bool as 1 or 0 so that it fits among the integers.
            Got = {A1, A2, A3, A4, A5, bA6 ? 1 : 0};
        }
    };
    URecorder Recorder;

    FTestOne One;
    One.AddDynamic(&Recorder, &URecorder::OnOne);
    One.Broadcast(1);
    EXPECT_EQ(Recorder.Got, (std::vector<int32>{1}));

    FTestThree Three;
    Three.AddDynamic(&Recorder, &URecorder::OnThree);
    Three.Broadcast(1, 2, 3);
    EXPECT_EQ(Recorder.Got, (std::vector<int32>{1, 2, 3}));

    FTestFour Four;
    Four.AddDynamic(&Recorder, &URecorder::OnFour);
    Four.Broadcast(1, 2, 3, 4);
    EXPECT_EQ(Recorder.Got, (std::vector<int32>{1, 2, 3, 4}));

    FTestFive Five;
    Five.AddDynamic(&Recorder, &URecorder::OnFive);
    Five.Broadcast(1, 2, 3, 4, 5);
    EXPECT_EQ(Recorder.Got, (std::vector<int32>{1, 2, 3, 4, 5}));

    FTestSix Six;
    Six.AddDynamic(&Recorder, &URecorder::OnSix);
    Six.Broadcast(1, 2, 3, 4, 5, true);
    EXPECT_EQ(Recorder.Got, (std::vector<int32>{1, 2, 3, 4, 5, 1}));

    FTestPinged Pinged;
    Pinged.AddDynamic(&A, &UCargoListener::OnPinged);
    Log.clear();
    Pinged.Broadcast();
    EXPECT_EQ(Log, (FCallLog{"A.OnPinged"}));
}

TEST_F(DynamicDelegateTest, SingleCastRunsItsBindingWhileTheObjectLives)
{
    FTestValueDelegate Delegate;
    EXPECT_FALSE(Delegate.IsBound());
    // Also shows that calling without a binding is harmless here and is reported by the result.
    EXPECT_FALSE(Delegate.ExecuteIfBound(1));

    Delegate.BindDynamic(&A, &UCargoListener::OnValue);
    EXPECT_TRUE(Delegate.IsBound());
    EXPECT_TRUE(Delegate.IsBoundToObject(&A));
    EXPECT_FALSE(Delegate.IsBoundToObject(&B));
    EXPECT_EQ(Delegate.GetUObject(), &A);
    EXPECT_EQ(Delegate.GetFunctionName(), u"OnValue");
    Delegate.Execute(2);
    EXPECT_TRUE(Delegate.ExecuteIfBound(3));
    EXPECT_EQ(Log, (FCallLog{"A.OnValue2", "A.OnValue3"}));

    // Replaces the binding to A rather than adding to it, so A going away on the next line no
    // longer matters.
    Delegate.BindDynamic(&B, &UCargoListener::OnValue);
    A.MarkAsGone();
    EXPECT_TRUE(Delegate.ExecuteIfBound(4));
    B.MarkAsGone();
    EXPECT_FALSE(Delegate.IsBound());
    // The object is looked up through a weak reference, so it reads as null once B is gone.
    EXPECT_EQ(Delegate.GetUObject(), nullptr);
    EXPECT_FALSE(Delegate.ExecuteIfBound(5));
    EXPECT_EQ(Log, (FCallLog{"A.OnValue2", "A.OnValue3", "B.OnValue4"}));
}

TEST_F(DynamicDelegateTest, SingleCastUnbindAndClearLeaveItUnbound)
{
    FTestValueDelegate Delegate;
    Delegate.BindDynamic(&A, &UCargoListener::OnValue);
    Delegate.Unbind();
    EXPECT_FALSE(Delegate.IsBound());
    // Unbinding drops the function name as well as the object.
    EXPECT_TRUE(Delegate.GetFunctionName().empty());

    Delegate.BindDynamic(&A, &UCargoListener::OnValue);
    Delegate.Clear();
    EXPECT_FALSE(Delegate.ExecuteIfBound(1));
    EXPECT_TRUE(Log.empty());
}

TEST_F(DynamicDelegateTest, RetValSingleCastReturnsTheResult)
{
    FTestCombineDelegate Combine;
    Combine.BindDynamic(&A, &UCargoListener::Combine);
    EXPECT_EQ(Combine.Execute(4, 2), 42);
}

TEST(DynamicDelegateDeathTest, ExecuteOfUnboundSingleCastStops)
{
    const FTestCombineDelegate Unbound;
    // The delegate has a result to return and no target to produce it, so Execute stops instead of
    // making one up.
    EXPECT_DEATH(Unbound.Execute(1, 2), "Assertion failed");
}
}
