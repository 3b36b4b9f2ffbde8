/*
 * Pins down what DuplicateObject copies and what it leaves shared with the source. Each test
 * builds a source object, duplicates it under a chosen outer and compares the two. A reference to
 * an object inside the source is redirected to that object's duplicate, while a reference to an
 * object outside keeps pointing at the original. The source's own references must come through
 * unchanged.
 */
#include "ObjectTestFixture.h"

#include "UObject/Class.h"

namespace
{
using DuplicateObjectTest = FObjectTest;

TEST_F(DuplicateObjectTest, CopiesTheValuesAndLeavesTheSource)
{
    UTestObject* Source = NewObject<UTestObject>();
    UTestObject* Other = NewObject<UTestObject>();
    Source->Count = 6;
    Source->bSecondBit = false;
    Source->Title = TEXT("Copied");
    // Other does not lie inside Source, so the copy has to hold this same pointer and not a
    // duplicate.
    Source->Target = Other;
    Source->Items = {Other, nullptr};
    Source->Scores.Add(TEXT("A"), 3);
    // Nonzero on purpose: the 0 expected in the copy then shows that the value was left out, not
    // copied.
    Source->TransientValue = 9;

    UTestObject* Outer = NewObject<UTestObject>();
    UTestObject* Copy = DuplicateObject(Source, Outer, TEXT("Copy"));
    ASSERT_NE(Copy, nullptr);
    EXPECT_EQ(Copy->GetOuter(), Outer);
    EXPECT_EQ(U8(Copy->GetName()), "Copy");
    EXPECT_EQ(Copy->GetClass(), Source->GetClass());
    EXPECT_EQ(Copy->Count, 6);
    EXPECT_FALSE(Copy->bSecondBit);
    EXPECT_EQ(U8(Copy->Title), "Copied");
    EXPECT_EQ(Copy->Target, Other);
    EXPECT_EQ(Copy->Items.Num(), 2);
    EXPECT_EQ(Copy->Scores.FindRef(TEXT("A")), 3);
    EXPECT_EQ(Copy->TransientValue, 0);
    EXPECT_EQ(Source->Count, 6);
    EXPECT_EQ(Source->Target, Other);
    // A null source answers null. The template argument is spelled out because nullptr gives the
    // compiler no type to deduce.
    EXPECT_EQ(DuplicateObject<UTestObject>(nullptr, Outer), nullptr);
}

TEST_F(DuplicateObjectTest, SubobjectsAreDuplicatedAndReferencesToThemRedirected)
{
    UTestOwner* Source = NewObject<UTestOwner>();
    Source->Level = 2;
    Source->Session = 5;
    Source->Component->Power = 10;
    Source->Extra = NewObject<UTestComponent>(Source, TEXT("Extra"));
    Source->Extra->Power = 20;
    // A back reference from an inner object to its outer. In the copy it must lead to Copy, or the
    // duplicated component would still point at Source.
    Source->Extra->Owner = Source;
    UTestComponent* Outside = NewObject<UTestComponent>();
    // The opposite case: Outside is not an inner of Source, so the duplicated component keeps
    // pointing at it.
    Source->Component->Owner = Outside;

    UTestOwner* Copy = DuplicateObject(Source, GetTransientPackage());
    ASSERT_NE(Copy, nullptr);
    EXPECT_EQ(Copy->Level, 2);
    EXPECT_EQ(Copy->Session, 0);

    ASSERT_NE(Copy->Component, nullptr);
    EXPECT_NE(Copy->Component, Source->Component);
    EXPECT_EQ(Copy->Component->GetOuter(), Copy);
    EXPECT_EQ(Copy->Component->Power, 10);
    EXPECT_EQ(Copy->Component->Owner, Outside);
    EXPECT_EQ(Copy->GetDefaultSubobjectByName(TEXT("Component")), Copy->Component);

    ASSERT_NE(Copy->Extra, nullptr);
    EXPECT_NE(Copy->Extra, Source->Extra);
    EXPECT_EQ(Copy->Extra->GetOuter(), Copy);
    EXPECT_EQ(Copy->Extra->Power, 20);
    EXPECT_EQ(Copy->Extra->Owner, Copy);
    EXPECT_EQ(Source->Extra->Owner, Source);

    TArray<UObject*> Inner;
    GetObjectsWithOuter(Copy, Inner);
    // Component and Extra account for two of the three inner objects; the third is not set up
    // here. Giving UTestOwner another default subobject would change this number.
    EXPECT_EQ(Inner.Num(), 3);
}

TEST_F(DuplicateObjectTest, DuplicatingUnderATakenNameRenamesTheOldObject)
{
    UTestHolder* Outer = NewObject<UTestHolder>();
    UTestObject* Old = NewObject<UTestObject>(Outer, TEXT("MapSummary"));
    UTestObject* Source = NewObject<UTestObject>();
    Source->Count = 1;
    // Old already holds this name in the same outer. The copy takes the name over, and Old stays
    // valid under a different one.
    UTestObject* Copy = DuplicateObject(Source, Outer, TEXT("MapSummary"));
    EXPECT_EQ(FindObject<UTestObject>(Outer, TEXT("MapSummary")), Copy);
    EXPECT_TRUE(IsValid(Old));
    EXPECT_NE(U8(Old->GetName()), "MapSummary");
}

TEST_F(DuplicateObjectTest, ReferencesInsideContainersAndStructsAreRedirected)
{
    UTestHolder* Source = NewObject<UTestHolder>();
    UTestTracked* Inner = NewObject<UTestTracked>(Source, TEXT("Inner"));
    UTestTracked* Outside = NewObject<UTestTracked>();
    Source->List = {Inner, Outside};
    Source->ByObject.Add(Inner, 1);
    Source->ByObject.Add(Outside, 2);
    Source->Set.Add(Inner);
    Source->Point.Target = Inner;

    UTestHolder* Copy = DuplicateObject(Source, GetTransientPackage());
    UTestTracked* CopiedInner = FindObject<UTestTracked>(Copy, TEXT("Inner"));
    ASSERT_NE(CopiedInner, nullptr);
    EXPECT_EQ(Copy->List[0], CopiedInner);
    EXPECT_EQ(Copy->List[1], Outside);
    // The keys are object pointers, so redirecting Inner changes a key and not just a value. The
    // entry must be found under CopiedInner and no longer under Inner.
    EXPECT_EQ(Copy->ByObject.FindRef(CopiedInner), 1);
    EXPECT_EQ(Copy->ByObject.FindRef(Outside), 2);
    EXPECT_FALSE(Copy->ByObject.Contains(Inner));
    EXPECT_TRUE(Copy->Set.Contains(CopiedInner));
    EXPECT_EQ(Copy->Point.Target, CopiedInner);
    EXPECT_EQ(Source->List[0], Inner);
}
}
