/*
 * Pins down how objects are named, kept alive, given default subobjects and cast, by making real
 * objects with NewObject and reading their state back. The four aliases all stand for the same
 * fixture, so they only group the tests by name in the output. No test frees what it makes: the
 * fixture's TearDown resets the object system, so the raw pointers here are good only within their
 * own test. Refusals are seen as null results and log messages, while broken preconditions stop
 * the process and are tested as deaths.
 */
#include "ObjectTestFixture.h"

#include "Templates/Casts.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UObjectIterator.h"

namespace
{
using ObjectLifetimeTest = FObjectTest;
using ObjectNamingTest = FObjectTest;
using ObjectSubobjectTest = FObjectTest;
using ObjectCastTest = FObjectTest;

TEST_F(ObjectNamingTest, GeneratedNamesAreUniqueInTheOuterAndStartWithTheClassName)
{
    UTestObject* First = NewObject<UTestObject>();
    UTestObject* Second = NewObject<UTestObject>();
    EXPECT_NE(First->GetFName(), Second->GetFName());
    // The generated prefix is the registered class name, which drops the C++ prefix U.
    EXPECT_TRUE(First->GetName().StartsWith(TEXT("TestObject_"), ESearchCase::CaseSensitive));
    // With no outer given, the object lands in the transient package.
    EXPECT_EQ(First->GetOuter(), GetTransientPackage());
}

TEST_F(ObjectNamingTest, PathNamesUseADotBelowThePackageAndAColonBelowAnAsset)
{
    // Each object is the outer of the next, so the expected paths grow by one separator and one
    // name per step.
    UPackage* Package = CreatePackage(TEXT("/Game/Maps/Arena"));
    UTestObject* Asset = NewObject<UTestObject>(Package, TEXT("Arena"));
    UTestObject* Inner = NewObject<UTestObject>(Asset, TEXT("Level"));
    UTestObject* Deeper = NewObject<UTestObject>(Inner, TEXT("Actor"));

    EXPECT_EQ(U8(Package->GetPathName()), "/Game/Maps/Arena");
    EXPECT_EQ(U8(Asset->GetPathName()), "/Game/Maps/Arena.Arena");
    // The colon appears once, between the object directly inside the package and its first inner
    // object; the level below that goes back to a dot.
    EXPECT_EQ(U8(Inner->GetPathName()), "/Game/Maps/Arena.Arena:Level");
    EXPECT_EQ(U8(Deeper->GetPathName()), "/Game/Maps/Arena.Arena:Level.Actor");
    // Given a stop outer, the path starts just below it, so both the package part and the colon
    // are gone.
    EXPECT_EQ(U8(Deeper->GetPathName(Asset)), "Level.Actor");
    EXPECT_EQ(U8(Asset->GetFullName()), "TestObject /Game/Maps/Arena.Arena");
    EXPECT_EQ(Deeper->GetOutermost(), Package);
    EXPECT_EQ(Deeper->GetTypedOuter<UPackage>(), Package);
    EXPECT_TRUE(Deeper->IsIn(Asset));
    EXPECT_FALSE(Asset->IsIn(Deeper));
}

TEST_F(ObjectNamingTest, ANameClashRenamesTheOldObjectAndTheNewOneTakesTheName)
{
    UTestObject* Outer = NewObject<UTestObject>();
    UTestObject* Old = NewObject<UTestObject>(Outer, TEXT("Summary"));
    Old->Count = 5;
    // The new object has another class than the old one, so this also shows that a clash is
    // settled by outer and name, whatever the classes.
    UTestChildObject* New = NewObject<UTestChildObject>(Outer, TEXT("Summary"));

    EXPECT_EQ(FindObject<UObject>(Outer, TEXT("Summary")), New);
    EXPECT_EQ(U8(New->GetName()), "Summary");
    EXPECT_NE(U8(Old->GetName()), "Summary");
    // The old object is moved aside, not destroyed or rebuilt in place: it keeps its outer and its
    // Count of 5, and can be found under its new name.
    EXPECT_TRUE(IsValid(Old));
    EXPECT_EQ(Old->GetOuter(), Outer);
    EXPECT_EQ(Old->Count, 5);
    EXPECT_EQ(FindObject<UObject>(Outer, *Old->GetName()), Old);
}

TEST_F(ObjectNamingTest, RenameRefusesANameTakenInTheTargetOuter)
{
    UTestObject* Outer = NewObject<UTestObject>();
    UTestObject* A = NewObject<UTestObject>(Outer, TEXT("A"));
    UTestObject* B = NewObject<UTestObject>(Outer, TEXT("B"));
    // A refused rename returns false and must leave the object under its old name. Without an
    // outer argument the object stays where it is.
    EXPECT_FALSE(B->Rename(TEXT("A")));
    EXPECT_EQ(U8(B->GetName()), "B");
    EXPECT_TRUE(B->Rename(TEXT("C")));
    EXPECT_EQ(FindObject<UTestObject>(Outer, TEXT("C")), B);
    EXPECT_EQ(FindObject<UTestObject>(Outer, TEXT("B")), nullptr);
    UTestObject* OtherOuter = NewObject<UTestObject>();
    // Names need to be unique only within one outer, so the same name may be kept while moving to
    // another.
    EXPECT_TRUE(A->Rename(TEXT("A"), OtherOuter));
    EXPECT_EQ(A->GetOuter(), OtherOuter);
}

TEST_F(ObjectLifetimeTest, RefusesAbstractClassesNullClassesAndForeignOuters)
{
    // The capture must exist before the refused calls, since it receives only what is logged while
    // it is registered.
    FLogCapture Log(TEXT("LogUObject"));
    EXPECT_EQ(NewObject<UTestAbstract>(), nullptr);
    EXPECT_EQ(NewObject<UObject>(GetTransientPackage(), nullptr), nullptr);
    EXPECT_EQ(NewObject<UTestWithin>(GetTransientPackage()), nullptr);
    EXPECT_EQ(NewObject<UTestWithinChild>(GetTransientPackage()), nullptr) << "the parent's Within holds";
    // Four refusals, four messages. Another logged refusal above this line changes the count.
    EXPECT_EQ(Log.Messages.size(), 4u);
    UTestObject* Owner = NewObject<UTestObject>();
    // The same two classes are accepted once the outer is a UTestObject instead of a package.
    EXPECT_NE(NewObject<UTestWithin>(Owner), nullptr);
    EXPECT_NE(NewObject<UTestWithinChild>(Owner), nullptr);
}

TEST_F(ObjectLifetimeTest, PendingKillAnswersInvalidAtOnceWhileTheMemoryStays)
{
    UTestObject* Object = NewObject<UTestObject>();
    TWeakObjectPtr<UTestObject> Weak(Object);
    EXPECT_TRUE(IsValid(Object));
    EXPECT_TRUE(Weak.IsValid());
    Object->MarkPendingKill();
    EXPECT_FALSE(IsValid(Object));
    EXPECT_TRUE(Object->IsPendingKill());
    EXPECT_EQ(Weak.Get(), nullptr);
    // Passing true lets the weak pointer answer objects that are pending kill, which proves the
    // memory is still there.
    EXPECT_EQ(Weak.Get(true), Object);
    EXPECT_TRUE(Weak.IsStale());
    EXPECT_FALSE(IsValid(nullptr));
}

TEST_F(ObjectLifetimeTest, WeakPointersCompareAndHashByObject)
{
    UTestObject* A = NewObject<UTestObject>();
    UTestObject* B = NewObject<UTestObject>();
    TWeakObjectPtr<UTestObject> WeakA(A);
    TWeakObjectPtr<UObject> AlsoA(A);
    TWeakObjectPtr<UTestObject> WeakB(B);
    // Weak pointers of different static types compare equal when they refer to the same object.
    EXPECT_TRUE(WeakA == AlsoA);
    EXPECT_FALSE(WeakA == WeakB);
    EXPECT_TRUE(WeakA == A);
    EXPECT_EQ(GetTypeHash(WeakA), GetTypeHash(TWeakObjectPtr<UTestObject>(A)));
    TWeakObjectPtr<UTestObject> Empty;
    EXPECT_FALSE(Empty.IsValid());
    // Stale means that an object was once referred to and is gone, so a pointer that was never set
    // is invalid but not stale.
    EXPECT_FALSE(Empty.IsStale());
    EXPECT_TRUE(Empty == nullptr);
}

TEST_F(ObjectLifetimeTest, ObjectIteratorWalksLiveInstancesOfTheClassAndItsSubclasses)
{
    UTestObject* Base = NewObject<UTestObject>();
    UTestChildObject* Child = NewObject<UTestChildObject>();
    UTestObject* Killed = NewObject<UTestObject>();
    Killed->MarkPendingKill();
    NewObject<UTestUnrelated>();

    std::vector<UTestObject*> Seen;
    for (TObjectIterator<UTestObject> It; It; ++It)
    {
        Seen.push_back(*It);
    }
    // The vectors compare in order, so the walk must give objects in creation order. The killed
    // object, the unrelated one and the class default objects are all left out.
    EXPECT_EQ(Seen, (std::vector<UTestObject*>{Base, Child}));

    int32 ExactCount = 0;
    // The second argument leaves subclasses out, so Child is skipped, Killed is still skipped, and
    // only Base is counted.
    for (TObjectIterator<UTestObject> It(RF_ClassDefaultObject, false); It; ++It)
    {
        ++ExactCount;
    }
    EXPECT_EQ(ExactCount, 1);
}

TEST_F(ObjectLifetimeTest, ResetForTestingFreesInstancesAndKeepsTheClasses)
{
    UClass* Class = UTestObject::StaticClass();
    // Weak pointers are needed here because raw ones would dangle after the reset.
    TWeakObjectPtr<UTestObject> Weak(NewObject<UTestObject>());
    TWeakObjectPtr<UObject> Defaults(Class->GetDefaultObject());
    UPackage* Package = CreatePackage(TEXT("/Game/Temp/Made"));
    TWeakObjectPtr<UPackage> WeakPackage(Package);

    UObjectTesting::ResetForTesting();

    // Passing true would accept an object that is merely pending kill, so false here means it is
    // really gone.
    EXPECT_FALSE(Weak.IsValid(true));
    EXPECT_FALSE(Defaults.IsValid(true));
    EXPECT_FALSE(WeakPackage.IsValid(true));
    EXPECT_EQ(UTestObject::StaticClass(), Class);
    EXPECT_EQ(FindObject<UClass>(ANY_PACKAGE, TEXT("TestObject")), Class);
    // Asking for the default object after the reset builds it anew.
    EXPECT_NE(Class->GetDefaultObject(), nullptr);
}

TEST_F(ObjectSubobjectTest, DefaultSubobjectsAreMadeByTheConstructorAndFoundByName)
{
    UTestOwner* Owner = NewObject<UTestOwner>();
    ASSERT_NE(Owner->Component, nullptr);
    EXPECT_EQ(Owner->Component->GetOuter(), Owner);
    EXPECT_EQ(Owner->Component->Owner, Owner);
    EXPECT_TRUE(Owner->Component->HasAnyFlags(RF_DefaultSubObject));
    EXPECT_EQ(Owner->GetDefaultSubobjectByName(TEXT("Component")), Owner->Component);
    EXPECT_EQ(Owner->GetDefaultSubobjectByName(TEXT("Missing")), nullptr);

    const UTestOwner* Defaults = GetDefault<UTestOwner>();
    ASSERT_NE(Defaults->Component, nullptr);
    // The class default object has a component of its own, marked as a template; instances never
    // share it.
    EXPECT_NE(Defaults->Component, Owner->Component);
    EXPECT_TRUE(Defaults->Component->IsTemplate());
    EXPECT_FALSE(Owner->Component->IsTemplate());
}

TEST_F(ObjectSubobjectTest, ADerivedConstructorChoosesTheClassOfTheBaseSubobjectsAndLeavesOptionalOnesOut)
{
    UTestOwner* Plain = NewObject<UTestOwner>();
    ASSERT_NE(Plain->Optional, nullptr);
    EXPECT_EQ(Plain->Component->GetClass(), UTestComponent::StaticClass());

    UTestSpecialOwner* Owner = NewObject<UTestSpecialOwner>();
    ASSERT_NE(Owner->Component, nullptr);
    EXPECT_EQ(Owner->Component->GetClass(), UTestSpecialComponent::StaticClass());
    // A subobject left out by the derived constructor shows both as a null member and as a failed
    // lookup by name.
    EXPECT_EQ(Owner->Optional, nullptr);
    EXPECT_EQ(Owner->GetDefaultSubobjectByName(TEXT("Optional")), nullptr);
}

TEST_F(ObjectSubobjectTest, CreateDefaultSubobjectOutsideTheConstructorStops)
{
    UTestOwner* Owner = NewObject<UTestOwner>();
    // The death check runs the call in a child process, so the stop does not end the test run.
    EXPECT_DEATH(Owner->CreateDefaultSubobject<UTestComponent>(TEXT("Late")), "");
}

TEST_F(ObjectCastTest, CastAnswersTheObjectOnlyForItsClassAndSuperClasses)
{
    UTestChildObject* Child = NewObject<UTestChildObject>();
    // Held as UObject so that the casts below must decide from the runtime class.
    UObject* AsObject = Child;
    EXPECT_EQ(Cast<UTestObject>(AsObject), Child);
    EXPECT_EQ(Cast<UTestChildObject>(AsObject), Child);
    EXPECT_EQ(Cast<UTestUnrelated>(AsObject), nullptr);
    EXPECT_EQ(Cast<UTestObject>(static_cast<UObject*>(nullptr)), nullptr);
    // ExactCast refuses even a super class: the object is a UTestChildObject, not exactly a
    // UTestObject.
    EXPECT_EQ(ExactCast<UTestObject>(AsObject), nullptr);
    EXPECT_EQ(ExactCast<UTestChildObject>(AsObject), Child);
    EXPECT_EQ(CastChecked<UTestObject>(AsObject), Child);
    // Null passes a checked cast only because NullAllowed is given.
    EXPECT_EQ(CastChecked<UTestObject>(static_cast<UObject*>(nullptr), ECastCheckedType::NullAllowed), nullptr);
    const UObject* Const = Child;
    EXPECT_EQ(Cast<const UTestObject>(Const), Child);
    EXPECT_TRUE(Child->IsA<UTestObject>());
    EXPECT_FALSE(Child->IsA<UTestUnrelated>());
}

TEST_F(ObjectCastTest, CastCheckedStopsOnAMismatch)
{
    UObject* Unrelated = NewObject<UTestUnrelated>();
    EXPECT_DEATH(CastChecked<UTestObject>(Unrelated), "");
}
}
