/*
 * Checks when shared, weak and unique pointers destroy their object, how casts and self-references
 * join an existing owner, and how null is refused. The objects raise a counter on construction and
 * lower it on destruction, so a test reads the counter after dropping owners to see what is still
 * alive. The counter is a local of the test, declared ahead of the pointers so that it outlives
 * them.
 */
#include "Containers/Map.h"
#include "Containers/Set.h"
#include "Templates/SharedPointer.h"
#include "Templates/UniquePtr.h"

#include <gtest/gtest.h>

namespace
{
// Counts its live instances, so tests can see when an object is destroyed.
class FTracked : public TSharedFromThis<FTracked>
{
public:
    // InLiveCount is kept by reference and written again by the destructor, so it must outlive the
    // object.
    explicit FTracked(int32& InLiveCount, int32 InValue = 0)
        : LiveCount(InLiveCount)
        , Value(InValue)
    {
        ++LiveCount;
    }

    // Virtual because a TUniquePtr<FTracked> below owns and deletes an FDerivedTracked.
    virtual ~FTracked() { --LiveCount; }

    int32& LiveCount;
    int32 Value;
};

class FDerivedTracked : public FTracked
{
public:
    using FTracked::FTracked;

    // Returns the derived type without a cast by the caller. The object must already have a shared
    // owner.
    TSharedRef<FDerivedTracked> GetSelf() { return SharedThis(this); }
};
}

TEST(SharedPointerLifetime, TheObjectLivesWhileAnyStrongReferenceDoes)
{
    int32 Live = 0;
    TWeakPtr<FTracked> Weak;
    {
        TSharedRef<FTracked> Ref = MakeShared<FTracked>(Live, 5);
        TSharedPtr<FTracked> Ptr = Ref;
        Weak = Ptr;
        EXPECT_EQ(Live, 1);
        // Ref and Ptr count; the weak pointer does not.
        EXPECT_EQ(Ref.GetSharedReferenceCount(), 2);
        // The pinned pointer is a temporary that is gone at the end of this statement, so it does
        // not disturb the IsUnique check below.
        EXPECT_EQ(Weak.Pin()->Value, 5);

        Ptr.Reset();
        EXPECT_FALSE(Ptr.IsValid());
        EXPECT_TRUE(Weak.IsValid());
        EXPECT_TRUE(Ref.IsUnique());
    }
    EXPECT_EQ(Live, 0);
    EXPECT_FALSE(Weak.IsValid());
    EXPECT_FALSE(Weak.Pin().IsValid());
    EXPECT_EQ(Weak.Pin(), nullptr);
}

TEST(SharedPointerLifetime, PinnedPointerKeepsTheObjectAlive)
{
    int32 Live = 0;
    TSharedPtr<FTracked> Owner = MakeShareable(new FTracked(Live));
    const TWeakPtr<FTracked> Weak = Owner;
    TSharedPtr<FTracked> Pinned = Weak.Pin();
    // Drops the original owner, leaving Pinned as the sole strong reference.
    Owner = nullptr;
    EXPECT_EQ(Live, 1);
    EXPECT_TRUE(Weak.IsValid());
    Pinned.Reset();
    EXPECT_EQ(Live, 0);
    EXPECT_FALSE(Weak.IsValid());
}

TEST(SharedPointerLifetime, MakeShareableFeedsBothKindsAndCustomDeleters)
{
    int32 Live = 0;
    int32 Deletions = 0;
    {
        TSharedRef<FTracked> Ref = MakeShareable(new FTracked(Live));
        TSharedPtr<FTracked> Ptr = MakeShareable(new FTracked(Live), [&Deletions](FTracked* Object)
        {
            ++Deletions;
            // A custom deleter replaces the default one, so it has to delete the object itself or
            // Live would stay at 1.
            delete Object;
        });
        TSharedPtr<FTracked> Explicit(new FTracked(Live));
        EXPECT_EQ(Live, 3);
    }
    EXPECT_EQ(Live, 0);
    EXPECT_EQ(Deletions, 1);
}

TEST(SharedPointerFromThis, AsSharedJoinsTheExistingOwnership)
{
    int32 Live = 0;
    TSharedRef<FDerivedTracked> Owner = MakeShared<FDerivedTracked>(Live, 3);
    TSharedRef<FTracked> Self = Owner->AsShared();
    EXPECT_EQ(Self, Owner);
    // Two owners on one count. A second, separate count would destroy the object twice.
    EXPECT_EQ(Owner.GetSharedReferenceCount(), 2);

    const TSharedRef<FDerivedTracked> Derived = Owner->GetSelf();
    EXPECT_EQ(Derived->Value, 3);

    const FTracked& ConstObject = *Owner;
    const TSharedRef<const FTracked> ConstSelf = ConstObject.AsShared();
    EXPECT_EQ(ConstSelf.Get(), Owner.Get());

    const TWeakPtr<FTracked> Weak = Owner->AsWeak();
    EXPECT_TRUE(Owner->DoesSharedInstanceExist());
    EXPECT_TRUE(Weak.HasSameObject(Owner.Get()));

    // Lives on the stack, so no shared pointer has ever owned it.
    FTracked Unowned(Live);
    EXPECT_FALSE(Unowned.DoesSharedInstanceExist());
}

TEST(SharedPointerCasts, ConversionsAndCastsShareOneCount)
{
    int32 Live = 0;
    TSharedPtr<FTracked> Base = MakeShared<FDerivedTracked>(Live, 9);
    TSharedPtr<FDerivedTracked> Derived = StaticCastSharedPtr<FDerivedTracked>(Base);
    EXPECT_EQ(Derived->Value, 9);
    EXPECT_EQ(Base, Derived);

    const TSharedRef<FTracked> Ref = Base.ToSharedRef();
    const TSharedRef<FDerivedTracked> DerivedRef = StaticCastSharedRef<FDerivedTracked>(Ref);
    TSharedPtr<const FTracked> ConstPtr = Derived;
    EXPECT_EQ(ConstCastSharedPtr<FTracked>(ConstPtr), Base);
    // Base, Derived, Ref, DerivedRef and ConstPtr make five; the temporary from the const cast is
    // already gone.
    EXPECT_EQ(Base.GetSharedReferenceCount(), 5);

    Base.Reset();
    Derived.Reset();
    ConstPtr.Reset();
    EXPECT_EQ(Live, 1);
    // Ref and DerivedRef remain after the three resets.
    EXPECT_EQ(Ref.GetSharedReferenceCount(), 2);
}

TEST(SharedPointerCompare, PointersCompareAndHashByObject)
{
    int32 Live = 0;
    const TSharedRef<FTracked> First = MakeShared<FTracked>(Live, 1);
    const TSharedRef<FTracked> Second = MakeShared<FTracked>(Live, 2);
    const TSharedPtr<FTracked> FirstPtr = First;
    const TSharedPtr<FTracked> Null;

    EXPECT_TRUE(FirstPtr == First);
    EXPECT_TRUE(First == FirstPtr);
    EXPECT_TRUE(First != Second);
    EXPECT_TRUE(Null == nullptr);
    EXPECT_TRUE(FirstPtr != nullptr);
    EXPECT_FALSE(Null.IsValid());
    EXPECT_FALSE(static_cast<bool>(Null));

    TSet<TSharedPtr<FTracked>> Set;
    Set.Add(FirstPtr);
    Set.Add(First);
    Set.Add(Second);
    // FirstPtr and First point to the same object and so share one entry.
    EXPECT_EQ(Set.Num(), 2);

    TMap<TSharedRef<FTracked>, int32> Map;
    Map.Add(Second, 2);
    EXPECT_EQ(Map.FindRef(Second), 2);
    EXPECT_FALSE(Map.Contains(First));
}

TEST(SharedPointerDeathTest, NullIsRefusedWhereAnObjectIsNeeded)
{
    const TSharedPtr<FTracked> Null;
    // The death checks run their statement in a child process, so the failed assertion does not
    // end this test.
    EXPECT_DEATH(Null.ToSharedRef(), "Assertion failed");
    EXPECT_DEATH((void)Null->Value, "Assertion failed");
    EXPECT_DEATH((void)TSharedRef<FTracked>(MakeShareable<FTracked>(nullptr)), "Assertion failed");

    int32 Live = 0;
    FTracked Unowned(Live);
    EXPECT_DEATH(Unowned.AsShared(), "Assertion failed");
}

TEST(SharedPointerUnique, OwnershipMovesAndEndsWithThePointer)
{
    int32 Live = 0;
    {
        TUniquePtr<FTracked> Base = MakeUnique<FDerivedTracked>(Live, 4);
        TUniquePtr<FTracked> Moved = MoveTemp(Base);
        EXPECT_FALSE(Base.IsValid());
        EXPECT_EQ(Base, nullptr);
        EXPECT_EQ(Moved->Value, 4);

        // Release gives up ownership without destroying, so Raw must be handed to an owner again,
        // as the Reset below does.
        FTracked* Raw = Moved.Release();
        EXPECT_FALSE(Moved.IsValid());
        EXPECT_EQ(Live, 1);
        Moved.Reset(Raw);

        TArray<TUniquePtr<FTracked>> Owners;
        Owners.Add(MoveTemp(Moved));
        Owners.Emplace(new FTracked(Live));
        // Destroys the derived object through its base pointer; the second one lives until Owners
        // leaves the scope.
        Owners.RemoveAt(0);
        EXPECT_EQ(Live, 1);
    }
    EXPECT_EQ(Live, 0);
}
