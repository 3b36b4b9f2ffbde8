/*
 * Exercises single-cast delegates through types that the DECLARE_DELEGATE macros generate: which
 * target each kind of binding runs, when a delegate reads as bound, and how handles, copies and
 * argument passing behave. Two parameterised suites take their rows from tables, and the remaining
 * tests build their own delegates. The targets are small adders and scalers whose arithmetic shows
 * which function ran and with which argument. Objects behind weak bindings are marked gone,
 * deleted or released part way through a test, after which the delegate must answer as unbound
 * instead of reaching for the object.
 */
#include "Delegates/Delegate.h"

#include "DelegateTestObjects.h"
#include "Templates/SharedPointer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// Having a return value lets one check show both that the target ran and that the argument reached
// it.
DECLARE_DELEGATE_RetVal_OneParam(int32, FTestTransform, int32);

namespace
{
int32 AddOne(int32 Value)
{
    return Value + 1;
}

// A plain object: raw bindings call it.
class FOffsetAdder
{
public:
    explicit FOffsetAdder(int32 InOffset)
        : Offset(InOffset)
    {
    }

    int32 Add(int32 Value)
    {
        return Value + Offset;
    }

    // Counts the offset twice so that its result can't pass for that of Add: with offset 10, the
    // argument 5 gives 25 here and 15 there.
    int32 AddConst(int32 Value) const
    {
        return Value + 2 * Offset;
    }

private:
    int32 Offset;
};

// An object owned by shared pointers: SP bindings call it.
class FSharedAdder : public TSharedFromThis<FSharedAdder>
{
public:
    explicit FSharedAdder(int32 InOffset)
        : Offset(InOffset)
    {
    }

    int32 Add(int32 Value)
    {
        return Value + Offset;
    }

    // Drops the reference the caller gave, then reads a member: the binding must keep the object alive.
    int32 ReleaseAndAdd(int32 Value)
    {
        // Once the caller has let go of its own pointer, this is the last reference outside the
        // call itself. If the binding held none while calling, the object would be destroyed here,
        // inside its own method.
        ReferenceToRelease.Reset();
        return Value + Offset;
    }

    // While this points at its own object, the object keeps itself alive, so a test that sets it
    // has to run ReleaseAndAdd to break the cycle.
    TSharedPtr<FSharedAdder> ReferenceToRelease;

private:
    int32 Offset;
};

class UTestScaler : public UObject
{
public:
    int32 Scale(int32 Value) const
    {
        return Value * 3;
    }

    // Points at a counter owned by the test, so the count can still be read after the scaler is
    // deleted. It must be set before Count runs, which dereferences it unchecked.
    int32* CallCounter = nullptr;

    void Count()
    {
        ++*CallCounter;
    }
};

// Adds nothing of its own: it lets a binding pair an object of a derived class with a method
// pointer of the base class.
class UDerivedTestScaler : public UTestScaler
{
};

// Holds one target for each kind of binding that needs an object. Raw and weak bindings refer to
// these members by address, so this struct has to outlive the delegates made from it.
struct FBindingObjects
{
    FOffsetAdder Adder{10};
    TSharedRef<FSharedAdder> SharedAdder = MakeShared<FSharedAdder>(20);
    UTestScaler Scaler;
    UDerivedTestScaler DerivedScaler;
};

struct FBindingKindCase
{
    const char* Name;
    // A function rather than a finished delegate, because the table is built during static
    // initialisation, before any fixture has objects to bind to.
    std::function<FTestTransform(FBindingObjects&)> Make;
    // Gives the address that GetBoundObject should report, or null for the kinds that are tied to
    // no object.
    std::function<const void*(FBindingObjects&)> BoundObject;
    int32 ResultFor5;
};

// The last number in each row is the target's result for 5: AddOne gives 5 + 1 = 6, the raw adder
// 5 + 10 = 15, its const method 5 + 2 * 10 = 25, the shared adder 5 + 20 = 25, and the scaler 5 *
// 3 = 15.
const FBindingKindCase BindingKindCases[] = {
    {"Static", [](FBindingObjects&) { return FTestTransform::CreateStatic(&AddOne); },
        [](FBindingObjects&) -> const void* { return nullptr; }, 6},
    {"Lambda", [](FBindingObjects&) { return FTestTransform::CreateLambda([](int32 Value) { return Value - 5; }); },
        [](FBindingObjects&) -> const void* { return nullptr; }, 0},
    {"Raw", [](FBindingObjects& Objects) { return FTestTransform::CreateRaw(&Objects.Adder, &FOffsetAdder::Add); },
        [](FBindingObjects& Objects) -> const void* { return &Objects.Adder; }, 15},
    {"RawConstMethod",
        [](FBindingObjects& Objects)
        {
            // Going through a pointer to const checks that CreateRaw accepts a const object
            // together with a const method.
            const FOffsetAdder* ConstAdder = &Objects.Adder;
            return FTestTransform::CreateRaw(ConstAdder, &FOffsetAdder::AddConst);
        },
        [](FBindingObjects& Objects) -> const void* { return &Objects.Adder; }, 25},
    {"SharedReference",
        [](FBindingObjects& Objects) { return FTestTransform::CreateSP(Objects.SharedAdder, &FSharedAdder::Add); },
        [](FBindingObjects& Objects) -> const void* { return Objects.SharedAdder.Get(); }, 25},
    {"SharedPointer",
        [](FBindingObjects& Objects)
        { return FTestTransform::CreateSP(TSharedPtr<FSharedAdder>(Objects.SharedAdder), &FSharedAdder::Add); },
        [](FBindingObjects& Objects) -> const void* { return Objects.SharedAdder.Get(); }, 25},
    {"SharedFromThis",
        [](FBindingObjects& Objects)
        { return FTestTransform::CreateSP(Objects.SharedAdder.Get(), &FSharedAdder::Add); },
        [](FBindingObjects& Objects) -> const void* { return Objects.SharedAdder.Get(); }, 25},
    {"UObject",
        [](FBindingObjects& Objects) { return FTestTransform::CreateUObject(&Objects.Scaler, &UTestScaler::Scale); },
        [](FBindingObjects& Objects) -> const void* { return &Objects.Scaler; }, 15},
    {"UObjectBaseMethod",
        [](FBindingObjects& Objects)
        { return FTestTransform::CreateUObject(&Objects.DerivedScaler, &UTestScaler::Scale); },
        [](FBindingObjects& Objects) -> const void* { return &Objects.DerivedScaler; }, 15},
    {"WeakLambda",
        [](FBindingObjects& Objects)
        { return FTestTransform::CreateWeakLambda(&Objects.Scaler, [](int32 Value) { return -Value; }); },
        [](FBindingObjects& Objects) -> const void* { return &Objects.Scaler; }, -5},
};

// GoogleTest constructs a new fixture for each row, so no row sees objects that another has used.
class DelegateBindingKind : public testing::TestWithParam<FBindingKindCase>
{
protected:
    FBindingObjects Objects;
};

TEST_P(DelegateBindingKind, CreateAndBindRunTheTargetWithTheArguments)
{
    const FBindingKindCase& Case = GetParam();

    const FTestTransform Created = Case.Make(Objects);
    // Asserted rather than expected, since executing an unbound delegate stops the whole process
    // instead of failing one check.
    ASSERT_TRUE(Created.IsBound());
    EXPECT_EQ(Created.Execute(5), Case.ResultFor5);
    EXPECT_TRUE(Created.GetHandle().IsValid());

    const void* const Object = Case.BoundObject(Objects);
    EXPECT_EQ(Created.GetBoundObject(), Object);
    // The static and plain lambda rows have no object and skip this. For them the null check below
    // matters most: GetBoundObject answers null, yet IsBoundToObject(nullptr) must still be false.
    if (Object != nullptr)
    {
        EXPECT_TRUE(Created.IsBoundToObject(Object));
    }
    const FOffsetAdder Stranger(0);
    EXPECT_FALSE(Created.IsBoundToObject(&Stranger));
    EXPECT_FALSE(Created.IsBoundToObject(nullptr));
}

INSTANTIATE_TEST_SUITE_P(Delegate, DelegateBindingKind, testing::ValuesIn(BindingKindCases), FCaseName());

// Binds one delegate six times over without unbinding, so each Bind call must replace the target
// before it. For the argument 1 the targets give 2, 10, 11, 3, 21 and 101, all different, so a
// binding left over from the previous step would show.
TEST(Delegate, BindMembersMatchTheCreateFunctions)
{
    FBindingObjects Objects;
    FTestTransform Delegate;

    Delegate.BindStatic(&AddOne);
    EXPECT_EQ(Delegate.Execute(1), 2);
    Delegate.BindLambda([](int32 Value) { return Value * 10; });
    EXPECT_EQ(Delegate.Execute(1), 10);
    Delegate.BindRaw(&Objects.Adder, &FOffsetAdder::Add);
    EXPECT_EQ(Delegate.Execute(1), 11);
    Delegate.BindUObject(&Objects.Scaler, &UTestScaler::Scale);
    EXPECT_EQ(Delegate.Execute(1), 3);
    Delegate.BindSP(Objects.SharedAdder, &FSharedAdder::Add);
    EXPECT_EQ(Delegate.Execute(1), 21);
    Delegate.BindWeakLambda(&Objects.Scaler, [](int32 Value) { return Value + 100; });
    EXPECT_EQ(Delegate.Execute(1), 101);
}

TEST(Delegate, DefaultDelegateIsUnbound)
{
    DECLARE_DELEGATE(FTestSimple);
    const FTestSimple Delegate;

    EXPECT_FALSE(Delegate.IsBound());
    EXPECT_FALSE(Delegate.GetHandle().IsValid());
    // Unlike Execute, this reports the lack of a binding through its result and lets the program
    // go on.
    EXPECT_FALSE(Delegate.ExecuteIfBound());
    EXPECT_EQ(Delegate.GetBoundObject(), nullptr);
}

enum class EObjectFate
{
    // The memory stays valid and only the alive flag turns false.
    MarkedGone,
    // The memory is freed, so the binding has to find out without reading the object. The weak
    // pointer can do so because its flag is a separate allocation, which expires together with the
    // object.
    Deleted
};

struct FWeakBindingCase
{
    const char* Name;
    bool bWeakLambda;
    EObjectFate Fate;
};

class DelegateWeakBinding : public testing::TestWithParam<FWeakBindingCase>
{
};

TEST_P(DelegateWeakBinding, ReadsAsUnboundOnceTheObjectIsGone)
{
    DECLARE_DELEGATE(FTestSimple);
    const FWeakBindingCase& Case = GetParam();
    auto Object = std::make_unique<UTestScaler>();
    int32 NumCalls = 0;
    Object->CallCounter = &NumCalls;
    // Both forms raise the same counter, the method through CallCounter and the lambda through its
    // capture, so the checks below serve either.
    const FTestSimple Delegate = Case.bWeakLambda
        ? FTestSimple::CreateWeakLambda(Object.get(), [&NumCalls]() { ++NumCalls; })
        : FTestSimple::CreateUObject(Object.get(), &UTestScaler::Count);
    // Taken while the object exists, because the owner's get() answers null after the reset. It is
    // only compared, not followed.
    const void* const Address = Object.get();

    // Shows that the binding worked to begin with, so the refusals further down can be put down to
    // the object's fate.
    EXPECT_TRUE(Delegate.ExecuteIfBound());
    EXPECT_EQ(NumCalls, 1);

    if (Case.Fate == EObjectFate::MarkedGone)
    {
        Object->MarkAsGone();
    }
    else
    {
        Object.reset();
    }

    EXPECT_FALSE(Delegate.IsBound());
    EXPECT_FALSE(Delegate.IsBoundToObject(Address));
    EXPECT_FALSE(Delegate.ExecuteIfBound());
    EXPECT_EQ(NumCalls, 1);
}

// Crosses the two forms of weak binding with the two fates; false binds the Count method and true
// binds a lambda tied to the object.
const FWeakBindingCase WeakBindingCases[] = {
    {"MethodObjectMarkedGone", false, EObjectFate::MarkedGone},
    {"MethodObjectDeleted", false, EObjectFate::Deleted},
    {"LambdaObjectMarkedGone", true, EObjectFate::MarkedGone},
    {"LambdaObjectDeleted", true, EObjectFate::Deleted},
};

INSTANTIATE_TEST_SUITE_P(Delegate, DelegateWeakBinding, testing::ValuesIn(WeakBindingCases), FCaseName());

TEST(Delegate, UObjectBindingOfNullObjectIsUnbound)
{
    // The typed variable gives the template a class to work with although the pointer is null.
    UTestScaler* const NoObject = nullptr;
    const FTestTransform Delegate = FTestTransform::CreateUObject(NoObject, &UTestScaler::Scale);
    EXPECT_FALSE(Delegate.IsBound());
}

TEST(Delegate, SharedPointerBindingIsUnboundOnceTheLastReferenceGoes)
{
    TSharedPtr<FSharedAdder> Owner = MakeShared<FSharedAdder>(1);
    const void* const Address = Owner.Get();
    const FTestTransform Delegate = FTestTransform::CreateSP(Owner, &FSharedAdder::Add);
    // An empty shared pointer is accepted by CreateSP and yields an unbound delegate.
    EXPECT_FALSE(FTestTransform::CreateSP(TSharedPtr<FSharedAdder>(), &FSharedAdder::Add).IsBound());

    EXPECT_EQ(Delegate.Execute(1), 2);
    // Owner is the only shared reference. The delegate turning unbound shows that an SP binding
    // does not own its object between calls.
    Owner.Reset();
    EXPECT_FALSE(Delegate.IsBound());
    EXPECT_FALSE(Delegate.IsBoundToObject(Address));
}

TEST(Delegate, SharedPointerBindingKeepsTheObjectAliveDuringTheCall)
{
    FSharedAdder* Object = nullptr;
    FTestTransform Delegate;
    {
        // Its own allocation (not MakeShared's shared block), so that a use after destruction is a use after free.
        const TSharedPtr<FSharedAdder> Owner = MakeShareable(new FSharedAdder(2));
        Object = Owner.Get();
        Delegate.BindSP(Owner, &FSharedAdder::ReleaseAndAdd);
        // Makes the object its own sole owner once the scope ends. Without this line it would be
        // destroyed at the closing brace and the Execute below would find the delegate unbound.
        Object->ReferenceToRelease = Owner;
    }

    // The result is 1 + 2 = 3, where the 2 is read after the last outside reference was dropped.
    EXPECT_EQ(Delegate.Execute(1), 3);
    // The binding's hold ends with the call, so by now the object is destroyed.
    EXPECT_FALSE(Delegate.IsBound());
}

TEST(DelegateDeathTest, ExecuteOfUnboundDelegateStops)
{
    const FTestTransform Unbound;
    // EXPECT_DEATH runs the statement in a child process and matches the text against its error
    // output, so the test process itself survives.
    EXPECT_DEATH(Unbound.Execute(1), "Assertion failed");

    UTestScaler Scaler;
    const FTestTransform Gone = FTestTransform::CreateUObject(&Scaler, &UTestScaler::Scale);
    Scaler.MarkAsGone();
    // A binding that has lost its object must stop in the same way as one that was never made.
    EXPECT_DEATH(Gone.Execute(1), "Assertion failed");
}

TEST(Delegate, HandlesAreUniquePerBindingAndSharedByCopies)
{
    std::vector<FDelegateHandle> Handles;
    for (int32 Index = 0; Index < 8; ++Index)
    {
        // Binds the same function each time, so handles that differ must come from the act of
        // binding and not from the target.
        Handles.push_back(FTestTransform::CreateStatic(&AddOne).GetHandle());
    }
    for (SIZE_T First = 0; First < Handles.size(); ++First)
    {
        EXPECT_TRUE(Handles[First].IsValid());
        // Starting after First compares each pair once and skips comparing a handle with itself: 8
        // handles make 28 pairs.
        for (SIZE_T Second = First + 1; Second < Handles.size(); ++Second)
        {
            EXPECT_FALSE(Handles[First] == Handles[Second]);
        }
    }

    FTestTransform Original = FTestTransform::CreateStatic(&AddOne);
    const FTestTransform Copy = Original;
    EXPECT_EQ(Copy.GetHandle(), Original.GetHandle());

    const FDelegateHandle FirstHandle = Original.GetHandle();
    Original.Unbind();
    EXPECT_FALSE(Original.IsBound());
    EXPECT_FALSE(Original.GetHandle().IsValid());
    // Unbinding the original leaves the copy bound, although both carried the same handle.
    EXPECT_TRUE(Copy.IsBound());

    Original.BindStatic(&AddOne);
    // Binding the same function again produces a new handle, so one saved earlier does not match
    // the new binding.
    EXPECT_FALSE(Original.GetHandle() == FirstHandle);
}

TEST(Delegate, CallMayUnbindAndRebindTheRunningDelegate)
{
    // The lambda's captured state must survive its own delegate being unbound during the call.
    auto Witness = std::make_shared<std::string>("captured");
    FTestTransform Delegate;
    std::string SeenAfterUnbind;
    Delegate.BindLambda([&Delegate, &SeenAfterUnbind, Witness](int32 Value)
    {
        Delegate.Unbind();
        SeenAfterUnbind = *Witness;
        Delegate.BindStatic(&AddOne);
        return Value;
    });
    // Leaves the lambda's capture as the only owner of the string. If Unbind destroyed the lambda
    // during the call, the string would go with it and the read after it would touch freed memory.
    Witness.reset();

    // The running call still returns the lambda's own value, 4. The target bound during it takes
    // effect from the next call, which gives 4 + 1 = 5.
    EXPECT_EQ(Delegate.Execute(4), 4);
    EXPECT_EQ(SeenAfterUnbind, "captured");
    EXPECT_EQ(Delegate.Execute(4), 5);
}

TEST(Delegate, CopiesShareAMutableLambdasState)
{
    FTestTransform First = FTestTransform::CreateLambda([Total = 0](int32 Value) mutable { return Total += Value; });
    const FTestTransform Second = First;

    EXPECT_EQ(First.Execute(2), 2);
    // The second call continues from the total left by the first, 2 + 3 = 5. With separate state
    // in each copy it would be 3.
    EXPECT_EQ(Second.Execute(3), 5);
}

TEST(Delegate, DeclaredSignaturesPassEveryArgument)
{
    // These delegates return nothing, so the leading reference parameter carries the result out.
    // That also checks that a reference reaches the caller's variable and not a copy of it.
    DECLARE_DELEGATE_OneParam(FTestOne, int32&);
    DECLARE_DELEGATE_TwoParams(FTestTwo, int32&, int32);
    DECLARE_DELEGATE_ThreeParams(FTestThree, int32&, int32, int32);
    DECLARE_DELEGATE_FourParams(FTestFour, int32&, int32, int32, int32);
    DECLARE_DELEGATE_FiveParams(FTestFive, int32&, int32, int32, int32, int32);
    DECLARE_DELEGATE_SixParams(FTestSix, int32&, int32, int32, int32, int32, int32);
    DECLARE_DELEGATE_RetVal(int32, FTestRetZero);
    DECLARE_DELEGATE_RetVal_TwoParams(int32, FTestRetTwo, int32, int32);
    DECLARE_DELEGATE_RetVal_ThreeParams(int32, FTestRetThree, int32, int32, int32);
    DECLARE_DELEGATE_RetVal_FourParams(int32, FTestRetFour, int32, int32, int32, int32);
    DECLARE_DELEGATE_RetVal_FiveParams(int32, FTestRetFive, int32, int32, int32, int32, int32);
    DECLARE_DELEGATE_RetVal_SixParams(int32, FTestRetSix, int32, int32, int32, int32, int32, int32);

    // Each digit places one argument, so a dropped or swapped argument shows.
    int32 Out = 0;
    FTestOne::CreateLambda([](int32& Result) { Result = 7; }).Execute(Out);
    EXPECT_EQ(Out, 7);
    FTestTwo::CreateLambda([](int32& Result, int32 A) { Result = A; }).Execute(Out, 1);
    EXPECT_EQ(Out, 1);
    FTestThree::CreateLambda([](int32& Result, int32 A, int32 B) { Result = A * 10 + B; }).Execute(Out, 1, 2);
    EXPECT_EQ(Out, 12);
    FTestFour::CreateLambda([](int32& Result, int32 A, int32 B, int32 C) { Result = A * 100 + B * 10 + C; })
        .Execute(Out, 1, 2, 3);
    EXPECT_EQ(Out, 123);
    FTestFive::CreateLambda([](int32& Result, int32 A, int32 B, int32 C, int32 D)
        { Result = A * 1000 + B * 100 + C * 10 + D; }).Execute(Out, 1, 2, 3, 4);
    EXPECT_EQ(Out, 1234);
    FTestSix::CreateLambda([](int32& Result, int32 A, int32 B, int32 C, int32 D, int32 E)
        { Result = A * 10000 + B * 1000 + C * 100 + D * 10 + E; }).Execute(Out, 1, 2, 3, 4, 5);
    EXPECT_EQ(Out, 12345);

    EXPECT_EQ(FTestRetZero::CreateLambda([]() { return 9; }).Execute(), 9);
    EXPECT_EQ(FTestRetTwo::CreateLambda([](int32 A, int32 B) { return A * 10 + B; }).Execute(1, 2), 12);
    EXPECT_EQ(FTestRetThree::CreateLambda([](int32 A, int32 B, int32 C) { return A * 100 + B * 10 + C; })
        .Execute(1, 2, 3), 123);
    EXPECT_EQ(FTestRetFour::CreateLambda([](int32 A, int32 B, int32 C, int32 D)
        { return A * 1000 + B * 100 + C * 10 + D; }).Execute(1, 2, 3, 4), 1234);
    EXPECT_EQ(FTestRetFive::CreateLambda([](int32 A, int32 B, int32 C, int32 D, int32 E)
        { return A * 10000 + B * 1000 + C * 100 + D * 10 + E; }).Execute(1, 2, 3, 4, 5), 12345);
    EXPECT_EQ(FTestRetSix::CreateLambda([](int32 A, int32 B, int32 C, int32 D, int32 E, int32 F)
        { return A * 100000 + B * 10000 + C * 1000 + D * 100 + E * 10 + F; }).Execute(1, 2, 3, 4, 5, 6), 123456);
}

TEST(Delegate, RetValDelegateReturnsMovableResultsAndFillsOutParameters)
{
    DECLARE_DELEGATE_RetVal_TwoParams(std::unique_ptr<std::string>, FTestMake, const std::string&, bool&);
    // A unique_ptr can't be copied, so the result has to be moved all the way from the lambda to
    // the caller.
    const FTestMake Make = FTestMake::CreateLambda([](const std::string& Text, bool& bOutMade)
    {
        // Written on both paths, so the second call, with an empty text, turns the true left by
        // the first back into false.
        bOutMade = !Text.empty();
        return bOutMade ? std::make_unique<std::string>(Text + "!") : nullptr;
    });

    bool bMade = false;
    const std::unique_ptr<std::string> Result = Make.Execute("go", bMade);
    ASSERT_NE(Result, nullptr);
    EXPECT_EQ(*Result, "go!");
    EXPECT_TRUE(bMade);
    EXPECT_EQ(Make.Execute("", bMade), nullptr);
    EXPECT_FALSE(bMade);
}

TEST(DelegateHandle, DefaultIsNoneAndNewHandlesDiffer)
{
    FDelegateHandle None;
    const FDelegateHandle First(FDelegateHandle::GenerateNewHandle);
    FDelegateHandle Second(FDelegateHandle::GenerateNewHandle);

    EXPECT_FALSE(None.IsValid());
    EXPECT_TRUE(First.IsValid());
    EXPECT_TRUE(Second.IsValid());
    EXPECT_FALSE(First == Second);
    EXPECT_EQ(First, First);

    Second.Reset();
    EXPECT_FALSE(Second.IsValid());
    // A handle that was reset equals one that never had a value.
    EXPECT_EQ(Second, None);
}
}
