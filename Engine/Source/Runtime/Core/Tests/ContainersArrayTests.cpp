/*
 * Checks how TArray grows, removes, searches, copies, sorts and guards its bounds. Most tests run
 * a short chain of calls on one array, so an expected value often depends on the calls before it.
 * Some removal and sort tests loop over tables and build a fresh array for each row. ToVector
 * turns a result into a std::vector, which is compared with a written list or with what std::sort
 * gives. The death tests expect the text "Assertion failed", so they need a build in which the
 * array's checks are active.
 */
#include "Containers/Array.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
std::vector<int32> ToVector(const TArray<int32>& Array)
{
    return std::vector<int32>(Array.GetData(), Array.GetData() + Array.Num());
}

// No member has an initialiser, so the zeros the test reads must come from how the array fills new
// slots.
struct FPlainData
{
    int32 Number;
    float Scale;
    void* Owner;
};
}

TEST(ArrayGrowth, NewEntriesAreNullOrZero)
{
    int32 Value = 7;
    TArray<int32*> Pointers;
    Pointers.Add(&Value);
    Pointers.SetNum(3);
    EXPECT_EQ(Pointers.Num(), 3);
    EXPECT_EQ(Pointers[0], &Value);
    EXPECT_EQ(Pointers[1], nullptr);
    EXPECT_EQ(Pointers[2], nullptr);

    // AddZeroed returns the index of the first new element: with 3 present that is 3, and the
    // count becomes 5.
    EXPECT_EQ(Pointers.AddZeroed(2), 3);
    EXPECT_EQ(Pointers.Num(), 5);
    EXPECT_EQ(Pointers[3], nullptr);
    EXPECT_EQ(Pointers[4], nullptr);

    // Growing to a slot and filling it in, as a per-team table does.
    Pointers.SetNum(Pointers.Num() + 1);
    Pointers[5] = &Value;
    EXPECT_EQ(Pointers.Last(), &Value);

    TArray<FPlainData> Records;
    Records.AddZeroed(2);
    Records.SetNumZeroed(4);
    for (const FPlainData& Record : Records)
    {
        EXPECT_EQ(Record.Number, 0);
        EXPECT_EQ(Record.Scale, 0.0f);
        EXPECT_EQ(Record.Owner, nullptr);
    }

    TArray<int32> Numbers{1, 2, 3};
    EXPECT_EQ(Numbers.AddDefaulted(2), 3);
    EXPECT_EQ(ToVector(Numbers), (std::vector<int32>{1, 2, 3, 0, 0}));
    Numbers.SetNum(2);
    EXPECT_EQ(ToVector(Numbers), (std::vector<int32>{1, 2}));
}

TEST(ArrayGrowth, EmptyAndResetHandleTheStorageDifferently)
{
    TArray<std::string> Names{"a", "b", "c"};
    const int32 Capacity = Names.Max();
    Names.Reset();
    EXPECT_TRUE(Names.IsEmpty());
    EXPECT_EQ(Names.Max(), Capacity);

    Names.Add("d");
    // Without an argument Empty also gives up the storage, while Reset above kept it for the next
    // Add.
    Names.Empty();
    EXPECT_EQ(Names.Num(), 0);
    EXPECT_EQ(Names.Max(), 0);

    Names.Empty(10);
    EXPECT_EQ(Names.Max(), 10);
}

TEST(ArrayGrowth, AddingAnElementOfTheArrayItselfSurvivesGrowth)
{
    // Long strings live on the heap, so reading a moved or freed source would show.
    const std::string Long(40, 'x');
    TArray<std::string> Names{Long};
    // Shrink trims the capacity to the element count, so the next call has to reallocate while its
    // argument still refers to the old block. The count goes 1, 2, 4, 5, 6, 7.
    Names.Shrink();
    Names.Add(Names[0]);
    Names.Shrink();
    Names.Append(Names);
    Names.Shrink();
    // The source lies in the part that shifts up by one, so it moves even apart from the
    // reallocation.
    Names.Insert(Names[1], 0);
    Names.Shrink();
    Names.Emplace(Names.Last());
    Names.Shrink();
    std::string& Added = Names.Add_GetRef(Names[0]);
    EXPECT_EQ(&Added, &Names.Last());
    EXPECT_EQ(Names, (TArray<std::string>{Long, Long, Long, Long, Long, Long, Long}));
}

TEST(ArrayGrowth, AddUniqueAndInsert)
{
    TArray<int32> Numbers{5, 6};
    EXPECT_EQ(Numbers.AddUnique(6), 1);
    EXPECT_EQ(Numbers.AddUnique(7), 2);
    EXPECT_EQ(Numbers.Insert(4, 0), 0);
    EXPECT_EQ(Numbers.Insert({1, 2}, 1), 1);
    // The array is its own source here: its 6 elements are read while it grows to 12.
    Numbers.Insert(Numbers, Numbers.Num());
    EXPECT_EQ(ToVector(Numbers), (std::vector<int32>{4, 1, 2, 5, 6, 7, 4, 1, 2, 5, 6, 7}));
}

struct FRemoveCase
{
    std::vector<int32> Input;
    int32 Item;
    int32 RemovedByRemove;
    std::vector<int32> AfterRemove;
    std::vector<int32> AfterRemoveSingle;
};

TEST(ArrayRemove, RemoveTakesEveryEqualEntryAndRemoveSingleTheFirst)
{
    const FRemoveCase Cases[] = {
        {{}, 1, 0, {}, {}},
        {{2, 3}, 1, 0, {2, 3}, {2, 3}},
        {{1}, 1, 1, {}, {}},
        {{1, 2, 1, 3, 1}, 1, 3, {2, 3}, {2, 1, 3, 1}},
        {{2, 1, 1}, 1, 2, {2}, {2, 1}},
        {{4, 4, 4}, 4, 3, {}, {4, 4}},
    };
    for (const FRemoveCase& Case : Cases)
    {
        const TArray<int32> Input(Case.Input.data(), static_cast<int32>(Case.Input.size()));

        TArray<int32> ByRemove = Input;
        EXPECT_EQ(ByRemove.Remove(Case.Item), Case.RemovedByRemove);
        EXPECT_EQ(ToVector(ByRemove), Case.AfterRemove);

        TArray<int32> BySingle = Input;
        EXPECT_EQ(BySingle.RemoveSingle(Case.Item), Case.RemovedByRemove > 0 ? 1 : 0);
        EXPECT_EQ(ToVector(BySingle), Case.AfterRemoveSingle);

        TArray<int32> BySwap = Input;
        EXPECT_EQ(BySwap.RemoveSwap(Case.Item), Case.RemovedByRemove);
        // RemoveSwap may fill gaps from the end, so the order is left open and just the count and
        // the absence of the item are checked.
        EXPECT_EQ(BySwap.Num(), static_cast<int32>(Case.AfterRemove.size()));
        EXPECT_FALSE(BySwap.Contains(Case.Item));
    }
}

TEST(ArrayRemove, RemoveOfAnElementOfTheArrayItselfStillRemovesEveryCopy)
{
    TArray<std::string> Names{std::string(30, 'a'), std::string(30, 'b'), std::string(30, 'a')};
    // The argument refers to slot 0, which is itself removed. If Remove compared against it after
    // moving the 'b' string into that slot, the last 'a' string would no longer match and would
    // stay.
    EXPECT_EQ(Names.Remove(Names[0]), 2);
    ASSERT_EQ(Names.Num(), 1);
    EXPECT_EQ(Names[0], std::string(30, 'b'));
}

struct FRemoveAtCase
{
    int32 Index;
    int32 Count;
    std::vector<int32> Expected;
};

TEST(ArrayRemove, RemoveAtTakesARangeAndKeepsTheOrder)
{
    // Count may be 0 even at index 5, one past the last element. The row {1, 2} takes out the
    // values 1 and 2 and leaves 0, 3, 4.
    const FRemoveAtCase Cases[] = {
        {0, 1, {1, 2, 3, 4}},
        {4, 1, {0, 1, 2, 3}},
        {1, 2, {0, 3, 4}},
        {0, 5, {}},
        {3, 0, {0, 1, 2, 3, 4}},
        {5, 0, {0, 1, 2, 3, 4}},
    };
    for (const FRemoveAtCase& Case : Cases)
    {
        TArray<int32> Numbers{0, 1, 2, 3, 4};
        Numbers.RemoveAt(Case.Index, Case.Count);
        EXPECT_EQ(ToVector(Numbers), Case.Expected) << "RemoveAt(" << Case.Index << ", " << Case.Count << ")";
    }
}

TEST(ArrayRemove, RemoveAllAndPop)
{
    TArray<int32> Numbers{1, 2, 3, 4, 5, 6};
    EXPECT_EQ(Numbers.RemoveAll([](int32 N) { return N % 2 == 0; }), 3);
    EXPECT_EQ(ToVector(Numbers), (std::vector<int32>{1, 3, 5}));
    // Pop takes 5 off and leaves {1, 3}; RemoveAtSwap(0) then moves the last element, 3, into slot
    // 0.
    EXPECT_EQ(Numbers.Pop(), 5);
    EXPECT_EQ(Numbers.Top(), 3);
    Numbers.RemoveAtSwap(0);
    EXPECT_EQ(ToVector(Numbers), (std::vector<int32>{3}));
}

TEST(ArrayRemove, IteratorRemoveCurrentVisitsEveryElement)
{
    TArray<int32> Numbers{2, 4, 5, 6, 7, 8};
    std::vector<int32> Visited;
    for (TArray<int32>::TIterator It = Numbers.CreateIterator(); It; ++It)
    {
        Visited.push_back(*It);
        if (*It % 2 == 0)
        {
            // Removal closes the gap, so the iterator has to step back for ++It to reach the
            // element that moved in. With 2 removed, 4 sits at index 0 and would otherwise be
            // skipped.
            It.RemoveCurrent();
        }
    }
    EXPECT_EQ(Visited, (std::vector<int32>{2, 4, 5, 6, 7, 8}));
    EXPECT_EQ(ToVector(Numbers), (std::vector<int32>{5, 7}));
}

TEST(ArraySearch, FindFamily)
{
    const TArray<int32> Numbers{3, 8, 3, 9};
    int32 Index = 42;
    EXPECT_EQ(Numbers.Find(3), 0);
    EXPECT_EQ(Numbers.FindLast(3), 2);
    EXPECT_EQ(Numbers.Find(5), INDEX_NONE);
    EXPECT_TRUE(Numbers.Find(9, Index));
    EXPECT_EQ(Index, 3);
    // A failed Find also writes its output: Index goes from 3 to INDEX_NONE.
    EXPECT_FALSE(Numbers.Find(5, Index));
    EXPECT_EQ(Index, INDEX_NONE);
    EXPECT_EQ(Numbers.IndexOfByKey(8), 1);
    EXPECT_EQ(Numbers.IndexOfByPredicate([](int32 N) { return N > 8; }), 3);
    EXPECT_TRUE(Numbers.ContainsByPredicate([](int32 N) { return N == 8; }));
    EXPECT_FALSE(Numbers.Contains(4));

    // 8 and 9 both match; the first wins, and the pointer leads into the array itself rather than
    // to a copy.
    const int32* Found = Numbers.FindByPredicate([](int32 N) { return N > 5; });
    ASSERT_NE(Found, nullptr);
    EXPECT_EQ(Found, &Numbers[1]);
    EXPECT_EQ(Numbers.FindByPredicate([](int32 N) { return N > 100; }), nullptr);

    EXPECT_EQ(ToVector(Numbers.FilterByPredicate([](int32 N) { return N == 3; })), (std::vector<int32>{3, 3}));
}

TEST(ArrayAccess, CopyMoveAndCompare)
{
    TArray<std::string> Original{"a", "b"};
    TArray<std::string> Copy = Original;
    Copy[0] = "z";
    EXPECT_EQ(Original[0], "a");
    EXPECT_NE(Copy, Original);

    TArray<std::string> Moved = MoveTemp(Copy);
    EXPECT_TRUE(Copy.IsEmpty());
    EXPECT_EQ(Moved, (TArray<std::string>{"z", "b"}));

    EXPECT_TRUE(Original.IsValidIndex(1));
    EXPECT_FALSE(Original.IsValidIndex(2));
    EXPECT_FALSE(Original.IsValidIndex(-1));
    EXPECT_EQ(Original.Last(1), "a");
}

TEST(ArrayDeathTest, BoundsAreChecked)
{
    // EXPECT_DEATH runs its statement in a child process, so Numbers still holds {1, 2} on the
    // lines that follow.
    TArray<int32> Numbers{1, 2};
    EXPECT_DEATH(Numbers[2] = 0, "Assertion failed");
    EXPECT_DEATH(Numbers[-1] = 0, "Assertion failed");
    // The start is valid, but 1 + 2 = 3 goes past the 2 elements.
    EXPECT_DEATH(Numbers.RemoveAt(1, 2), "Assertion failed");
    EXPECT_DEATH(TArray<int32>().Pop(), "Assertion failed");
    EXPECT_DEATH(TArray<int32>().Last(), "Assertion failed");
}

TEST(ArrayDeathTest, ChangingTheSizeInsideARangeForLoopStops)
{
    TArray<int32> Numbers{1, 2};
    // Add could move the storage that the loop is walking through, so the changed count must stop
    // the program.
    EXPECT_DEATH(
        for (int32 Number : Numbers) { Numbers.Add(Number); }, "Assertion failed");
}

namespace
{
struct FKeyedEntry
{
    int32 Key;
    int32 Tag;
};

struct FSortCase
{
    std::vector<int32> Keys;
};

// Tag records the input position: keys {2, 1} give {2, 0} and {1, 1}. After a stable sort equal
// keys must therefore show rising tags.
std::vector<FKeyedEntry> MakeEntries(const std::vector<int32>& Keys)
{
    std::vector<FKeyedEntry> Entries;
    for (int32 Index = 0; Index < static_cast<int32>(Keys.size()); ++Index)
    {
        Entries.push_back({Keys[Index], Index});
    }
    return Entries;
}

const FSortCase SortCases[] = {
    {{}},
    {{1}},
    {{2, 1}},
    {{1, 1, 1, 1}},
    {{3, 1, 2, 1, 3, 2, 1}},
    // Enough elements to leave the small-range path of the sorting algorithms.
    {{5, 3, 5, 1, 3, 5, 1, 2, 2, 4, 4, 1, 5, 3, 2, 4, 1, 5, 3, 2, 4, 1, 2, 3, 5, 4, 1, 2, 3, 4, 5, 1, 2, 3, 4}},
};
}

TEST(ArraySort, StableSortKeepsTheOrderOfEqualKeys)
{
    for (const FSortCase& Case : SortCases)
    {
        const std::vector<FKeyedEntry> Entries = MakeEntries(Case.Keys);
        TArray<FKeyedEntry> Array(Entries.data(), static_cast<int32>(Entries.size()));
        Array.StableSort([](const FKeyedEntry& A, const FKeyedEntry& B) { return A.Key < B.Key; });
        ASSERT_EQ(Array.Num(), static_cast<int32>(Entries.size()));
        for (int32 Index = 1; Index < Array.Num(); ++Index)
        {
            EXPECT_LE(Array[Index - 1].Key, Array[Index].Key);
            if (Array[Index - 1].Key == Array[Index].Key)
            {
                EXPECT_LT(Array[Index - 1].Tag, Array[Index].Tag) << "equal keys swapped at " << Index;
            }
        }
    }
}

TEST(ArraySort, SortOrdersTheElements)
{
    for (const FSortCase& Case : SortCases)
    {
        TArray<int32> Array(Case.Keys.data(), static_cast<int32>(Case.Keys.size()));
        std::vector<int32> Expected = Case.Keys;
        std::sort(Expected.begin(), Expected.end());
        Array.Sort();
        EXPECT_EQ(ToVector(Array), Expected);

        // Equal integers can't be told apart, so the descending result is exactly the ascending
        // one reversed.
        Array.Sort([](int32 A, int32 B) { return A > B; });
        std::reverse(Expected.begin(), Expected.end());
        EXPECT_EQ(ToVector(Array), Expected);
    }
}

TEST(ArraySort, PointerArraysAreSortedByTheirPointees)
{
    // The objects sit in memory in the opposite order of their values.
    FKeyedEntry Storage[4] = {{40, 0}, {30, 1}, {20, 2}, {10, 3}};
    TArray<FKeyedEntry*> Pointers{&Storage[1], &Storage[3], &Storage[0], &Storage[2]};

    // The predicate takes references, so the array dereferences each pointer before calling it.
    // Ordering by address would give Storage[0] to Storage[3], the reverse of what is expected.
    Pointers.Sort([](const FKeyedEntry& A, const FKeyedEntry& B) { return A.Key < B.Key; });
    EXPECT_EQ(Pointers, (TArray<FKeyedEntry*>{&Storage[3], &Storage[2], &Storage[1], &Storage[0]}));

    Pointers.StableSort([](const FKeyedEntry& A, const FKeyedEntry& B) { return A.Key > B.Key; });
    EXPECT_EQ(Pointers, (TArray<FKeyedEntry*>{&Storage[0], &Storage[1], &Storage[2], &Storage[3]}));

    int32 Values[3] = {3, 1, 2};
    TArray<int32*> ValuePointers{&Values[0], &Values[1], &Values[2]};
    // Without a predicate the pointed-to values decide as well; sorting by address would leave the
    // array as it was.
    ValuePointers.Sort();
    EXPECT_EQ(ValuePointers, (TArray<int32*>{&Values[1], &Values[2], &Values[0]}));
}
