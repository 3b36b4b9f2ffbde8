/*
 * Establishes what CollectGarbage keeps, what it frees and what becomes of references to freed
 * objects. The tests build small object graphs, run a collection and read the outcome from the
 * static counters of UTestTracked or from weak pointers, since a raw pointer to a freed object
 * must not be followed. The exact counts need those counters to stand at zero when a test begins.
 * Objects survive through a root, a reflected reference, an outer link, keep flags or an FGCObject
 * holder.
 */
#include "ObjectTestFixture.h"

#include "UObject/Class.h"
#include "UObject/GCObject.h"
#include "UObject/Package.h"

namespace
{
// Supplies the two building blocks of the graphs: a rooted holder from which reachability starts,
// and tracked objects whose destruction is counted.
class GCTest : public FObjectTest
{
protected:
    // A holder that lives (rooted) for the test.
    UTestHolder* MakeRootedHolder()
    {
        UTestHolder* Holder = NewObject<UTestHolder>();
        Holder->AddToRoot();
        return Holder;
    }

    // Neither rooted nor referenced yet, so the result lives past the next collection only if the
    // test stores or roots it first.
    UTestTracked* MakeTracked() { return NewObject<UTestTracked>(); }
};

using GCReachabilityTest = GCTest;
using GCPendingKillTest = GCTest;

TEST_F(GCReachabilityTest, FreesUnreachableObjectsWithBothDestroySteps)
{
    TWeakObjectPtr<UTestTracked> Weak(MakeTracked());
    UTestTracked* Rooted = MakeTracked();
    Rooted->AddToRoot();

    CollectGarbage();

    // Passing true lets Get answer objects that are merely marked as pending kill too, so null
    // here means the object is really gone.
    EXPECT_EQ(Weak.Get(true), nullptr);
    EXPECT_EQ(UTestTracked::BeginDestroyCalls, 1);
    EXPECT_EQ(UTestTracked::FinishDestroyCalls, 1);
    EXPECT_EQ(UTestTracked::Deleted, 1);
    EXPECT_TRUE(IsValid(Rooted));
    EXPECT_FALSE(IsGarbageCollecting());

    Rooted->RemoveFromRoot();
    CollectGarbage();
    // The counter adds up over both collections: one object from the first, and Rooted from this
    // one.
    EXPECT_EQ(UTestTracked::Deleted, 2);
}

TEST_F(GCReachabilityTest, ReflectedReferencesOfEveryContainerKeepObjectsAlive)
{
    UTestHolder* Holder = MakeRootedHolder();
    Holder->Single = MakeTracked();
    Holder->List.Add(MakeTracked());
    Holder->ByName.Add(TEXT("A"), MakeTracked());
    Holder->ByObject.Add(MakeTracked(), 1);
    Holder->Set.Add(MakeTracked());
    Holder->Point.Target = MakeTracked();
    Holder->Points.AddDefaulted();
    Holder->Points[0].Target = MakeTracked();
    // One step further from the root: this object survives only if marking goes on through Single
    // instead of stopping at the holder's own members.
    Holder->Single->Next = MakeTracked();

    CollectGarbage();

    EXPECT_EQ(UTestTracked::Deleted, 0);
    EXPECT_TRUE(IsValid(Holder->Single->Next));
}

TEST_F(GCReachabilityTest, WeakPointersDelegatesAndUnreflectedPointersDoNotKeepObjectsAlive)
{
    UTestHolder* Holder = MakeRootedHolder();
    UTestTracked* WeaklyHeld = MakeTracked();
    Holder->Weak = WeaklyHeld;
    // The collector does not see this member, so it neither keeps the object alive nor clears the
    // pointer. Hidden must not be read after the collection.
    Holder->Hidden = MakeTracked();
    UTestHolder* Listener = NewObject<UTestHolder>();
    // A dynamic delegate refers to its listener weakly, so the binding does not save Listener, and
    // the delegate counts as unbound once it is freed.
    Holder->OnChanged.AddDynamic(Listener, &UTestHolder::OnChangedHandler);
    TWeakObjectPtr<UTestHolder> WeakListener(Listener);

    CollectGarbage();

    EXPECT_EQ(UTestTracked::Deleted, 2);
    EXPECT_EQ(Holder->Weak.Get(), nullptr);
    EXPECT_EQ(WeakListener.Get(), nullptr);
    EXPECT_FALSE(Holder->OnChanged.IsBound());
}

TEST_F(GCReachabilityTest, OutersDefaultSubobjectsClassDefaultsAndRegistrationSurvive)
{
    UTestOwner* Owner = NewObject<UTestOwner>();
    Owner->AddToRoot();
    TWeakObjectPtr<UTestComponent> Component(Owner->Component);
    // Clearing the member removes the reflected reference, leaving the component to survive as a
    // default subobject of its rooted owner.
    Owner->Component = nullptr;
    // The new holder is referenced by nothing but Inner's outer link, so its survival shows that
    // an object keeps its outer alive.
    UTestTracked* Inner = NewObject<UTestTracked>(NewObject<UTestHolder>(), TEXT("Inner"));
    Inner->AddToRoot();
    TWeakObjectPtr<UObject> InnersOuter(Inner->GetOuter());
    TWeakObjectPtr<UObject> Defaults(UTestObject::StaticClass()->GetDefaultObject());

    CollectGarbage();

    EXPECT_TRUE(Component.IsValid());
    EXPECT_TRUE(InnersOuter.IsValid());
    EXPECT_TRUE(Defaults.IsValid());
    EXPECT_NE(FindPackage(nullptr, TEXT("/Script/CoreUObjectTests")), nullptr);
    EXPECT_NE(UTestObject::StaticClass()->FindPropertyByName(TEXT("Count")), nullptr);
    EXPECT_NE(GetTransientPackage(), nullptr);
}

TEST_F(GCReachabilityTest, KeepFlagsAndGCObjectHoldersAreRoots)
{
    TWeakObjectPtr<UTestTracked> Standalone(NewObject<UTestTracked>(GetTransientPackage(), NAME_None, RF_Standalone));
    struct FHolder : FGCObject
    {
        UTestTracked* Held = nullptr;
        // Held belongs to a plain struct without reflection, so the collector learns of it only
        // through this override.
        void AddReferencedObjects(FReferenceCollector& Collector) override { Collector.AddReferencedObject(Held); }
    };
    FHolder Holder;
    Holder.Held = MakeTracked();

    // RF_Standalone protects an object only while it is passed as a keep flag. The second
    // collection omits it and frees the object, while Held survives both.
    CollectGarbage(RF_Standalone);
    EXPECT_TRUE(Standalone.IsValid());
    EXPECT_TRUE(IsValid(Holder.Held));

    CollectGarbage();
    EXPECT_FALSE(Standalone.IsValid());
    EXPECT_TRUE(IsValid(Holder.Held));
}

TEST_F(GCPendingKillTest, ReferencesToKilledObjectsAreClearedAndTheObjectsFreed)
{
    UTestHolder* Holder = MakeRootedHolder();
    UTestTracked* Killed = MakeTracked();
    UTestTracked* Alive = MakeTracked();
    Holder->Single = Killed;
    Holder->List = {Killed, Alive};
    Holder->ByName.Add(TEXT("Killed"), Killed);
    Holder->ByName.Add(TEXT("Alive"), Alive);
    Holder->ByObject.Add(Killed, 1);
    Holder->ByObject.Add(Alive, 2);
    Holder->Set.Add(Killed);
    Holder->Set.Add(Alive);
    Holder->Point.Target = Killed;
    Alive->Next = Killed;
    // Killed is still referenced from a rooted holder. The mark overrides that: the references are
    // cleared and the object is freed.
    Killed->MarkPendingKill();

    CollectGarbage();

    EXPECT_EQ(UTestTracked::Deleted, 1);
    EXPECT_EQ(Holder->Single, nullptr);
    // Containers differ in what they keep. The array holds its two slots with the first one null,
    // and ByName keeps the key with a null value, but ByObject and Set lose the entry keyed by the
    // killed object and shrink from 2 to 1.
    ASSERT_EQ(Holder->List.Num(), 2);
    EXPECT_EQ(Holder->List[0], nullptr);
    EXPECT_EQ(Holder->List[1], Alive);
    EXPECT_EQ(Holder->ByName.FindRef(TEXT("Killed")), nullptr);
    EXPECT_TRUE(Holder->ByName.Contains(TEXT("Killed")));
    EXPECT_EQ(Holder->ByName.FindRef(TEXT("Alive")), Alive);
    EXPECT_EQ(Holder->ByObject.Num(), 1);
    EXPECT_EQ(Holder->ByObject.FindRef(Alive), 2);
    EXPECT_EQ(Holder->Set.Num(), 1);
    EXPECT_TRUE(Holder->Set.Contains(Alive));
    EXPECT_EQ(Holder->Point.Target, nullptr);
    EXPECT_EQ(Alive->Next, nullptr);
}

TEST_F(GCPendingKillTest, AKilledOuterStaysWhileAnInnerObjectIsReachable)
{
    UTestHolder* Outer = NewObject<UTestHolder>();
    UTestTracked* Inner = NewObject<UTestTracked>(Outer);
    Inner->AddToRoot();
    Outer->MarkPendingKill();
    CollectGarbage();
    // The outer link is not cleared like a member reference: the rooted Inner keeps its outer in
    // memory although that outer was marked.
    EXPECT_EQ(Inner->GetOuter(), Outer);
    EXPECT_TRUE(Outer->IsValidLowLevel());
}
}
