/*
 * Checks that names compare without regard to ASCII letter case while each value keeps the
 * spelling it was made with. Tables of texts are turned into names and put through equality,
 * hashing, ordering and conversion back to text. Further tests cover the none name, names made
 * before main, whose results come from NameTestsStaticInit.cpp, and names made by several threads
 * at once.
 */
#include "Misc/Name.h"

#include "NameTestsStaticInit.h"
#include "StringTestHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

namespace
{
TEST(NameEquality, IgnoresCaseOverTheWholeText)
{
    struct FCase
    {
        const TCHAR* A;
        const TCHAR* B;
        bool bEqual;
    };
    // Empty text and "None" in any case are the same name. A numeric ending is ordinary text, so
    // "Coll_2" differs from "Coll_02", and "Coll_0" from "Coll".
    const FCase Cases[] = {
        {TEXT("Hello"), TEXT("Hello"), true},
        {TEXT("Hello"), TEXT("hello"), true},
        {TEXT("Hello"), TEXT("HELLO"), true},
        {TEXT("Hello"), TEXT("Hell"), false},
        {TEXT("ToggleLandingGear"), TEXT("togglelandinggear"), true},
        {TEXT("None"), TEXT(""), true},
        {TEXT("none"), TEXT("NONE"), true},
        {TEXT(""), TEXT("None"), true},
        {TEXT("None"), TEXT("Nonee"), false},
        {TEXT("Coll_2"), TEXT("coll_2"), true},
        {TEXT("Coll_2"), TEXT("Coll_02"), false},
        {TEXT("Coll_2"), TEXT("Coll"), false},
        {TEXT("Coll_0"), TEXT("Coll"), false},
        {TEXT("with space"), TEXT("WITH SPACE"), true},
        {TEXT("a b"), TEXT("ab"), false},
        // Letters outside ASCII are compared exactly.
        {TEXT("\u00C4"), TEXT("\u00C4"), true},
        {TEXT("\u00C4"), TEXT("\u00E4"), false},
        {TEXT("\U0001F600x"), TEXT("\U0001F600X"), true},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(U8(Case.A) + " vs " + U8(Case.B));
        const FName A(Case.A);
        const FName B(Case.B);
        EXPECT_EQ(A == B, Case.bEqual);
        EXPECT_EQ(A != B, !Case.bEqual);
        EXPECT_EQ(A == Case.B, Case.bEqual);
        EXPECT_EQ(A != Case.B, !Case.bEqual);
        EXPECT_EQ(A.Compare(B) == 0, Case.bEqual);
        // Names are equal exactly when neither sorts before the other, so two different names must
        // be ordered in at least one direction.
        EXPECT_EQ(!A.FastLess(B) && !B.FastLess(A), Case.bEqual);
        if (Case.bEqual)
        {
            // Equal names must hash alike, or a hash table would miss one spelling of a stored
            // key. Different names may collide, so their hashes are not compared.
            EXPECT_EQ(GetTypeHash(A), GetTypeHash(B));
            EXPECT_EQ(A.GetComparisonIndex(), B.GetComparisonIndex());
        }
    }
}

TEST(NameNone, EveryEmptySpellingIsTheNoneName)
{
    // The null pointer is cast to pick the wide-character form, since names can be made from
    // narrow text too.
    const FName Names[] = {
        FName(),
        FName(NAME_None),
        NAME_None,
        FName(TEXT("")),
        FName(static_cast<const TCHAR*>(nullptr)),
        FName(TEXT("None")),
        FName(TEXT("none")),
        FName(TEXT("NONE")),
        FName(""),
        FName("None"),
        FName(FString()),
    };
    for (int32 Index = 0; Index < static_cast<int32>(std::size(Names)); ++Index)
    {
        SCOPED_TRACE(Index);
        EXPECT_TRUE(Names[Index].IsNone());
        EXPECT_TRUE(Names[Index] == NAME_None);
        EXPECT_TRUE(Names[Index] == TEXT(""));
        EXPECT_TRUE(Names[Index] == TEXT("none"));
        // The none name has one fixed spelling, even when made from "NONE" or empty text. Other
        // names keep their own case.
        EXPECT_EQ(U8(Names[Index].ToString()), "None");
        EXPECT_EQ(GetTypeHash(Names[Index]), GetTypeHash(FName()));
    }
    EXPECT_FALSE(FName(TEXT("Nothing")).IsNone());
    EXPECT_FALSE(FName(TEXT("Nothing")) == TEXT(""));
    EXPECT_FALSE(FName(TEXT("Nothing")) == NAME_None);
    EXPECT_TRUE(FName(TEXT("Nothing")) != NAME_None);
}

TEST(NameSpelling, EachValueKeepsTheTextItWasMadeWith)
{
    const FName First(TEXT("PlayerStart"));
    const FName Second(TEXT("playerSTART"));
    EXPECT_EQ(First, Second);
    EXPECT_EQ(U8(First.ToString()), "PlayerStart");
    EXPECT_EQ(U8(Second.ToString()), "playerSTART");

    // A copy carries the spelling of its source, not that of the first equal name.
    const FName Copy = Second;
    EXPECT_EQ(U8(Copy.ToString()), "playerSTART");
}

TEST(NameSpelling, TextRoundTripsExactly)
{
    const TCHAR* Texts[] = {
        TEXT("Coll_2"), TEXT("x_123"), TEXT("with space"), TEXT("MapSummary"),
        TEXT("\u00C4rger \U0001F600"), TEXT("TeamColor"), TEXT("/Script/Velquin.VQDoorTemplate"),
    };
    for (const TCHAR* Text : Texts)
    {
        const FName Name(Text);
        EXPECT_EQ(U8(Name.ToString()), U8(Text));
        // No number is split off: the plain form of "Coll_2" is still "Coll_2".
        EXPECT_EQ(U8(Name.GetPlainNameString()), U8(Text));
        EXPECT_EQ(U8(FName(Name.ToString()).ToString()), U8(Text));
        EXPECT_TRUE(Name.IsValid());
    }
}

TEST(NameConstruction, EveryTextSourceMakesTheSameName)
{
    const FName FromWide(TEXT("\u00C4rger"));
    // The bytes C3 84 are the UTF-8 form of U+00C4, so narrow text is read as UTF-8. The third
    // name differs in its ASCII letters alone and is therefore equal.
    const FName FromUtf8("\xC3\x84rger");
    const FName FromString(FString(TEXT("\u00C4RGER")));
    EXPECT_EQ(FromWide, FromUtf8);
    EXPECT_EQ(FromWide, FromString);
    EXPECT_EQ(U8(FromUtf8.ToString()), "\xC3\x84rger");

    // Starts with old text to show that ToString replaces the content, while AppendString adds to
    // it.
    FString Out(TEXT("stale"));
    FromWide.ToString(Out);
    EXPECT_EQ(U8(Out), "\xC3\x84rger");
    FromWide.AppendString(Out);
    EXPECT_EQ(U8(Out), "\xC3\x84rger\xC3\x84rger");
}

TEST(NameOrder, LexicalOrderIgnoresCase)
{
    std::vector<FName> Names = {
        FName(TEXT("charlie")), FName(TEXT("Alpha")), FName(TEXT("bravo")), FName(TEXT("ALPHA2"))};
    std::sort(Names.begin(), Names.end(), [](const FName& A, const FName& B) { return A.LexicalLess(B); });
    std::vector<std::string> Sorted;
    for (const FName& Name : Names)
    {
        Sorted.push_back(U8(Name.ToString()));
    }
    // "Alpha" is a prefix of "ALPHA2" once case is ignored, so the shorter one comes first.
    EXPECT_EQ(Sorted, (std::vector<std::string>{"Alpha", "ALPHA2", "bravo", "charlie"}));
    EXPECT_EQ(FName(TEXT("abc")).Compare(FName(TEXT("ABC"))), 0);
    EXPECT_LT(FName(TEXT("abc")).Compare(FName(TEXT("abd"))), 0);
    EXPECT_GT(FName(TEXT("b")).Compare(FName(TEXT("A"))), 0);
}

TEST(NameStaticInit, NamesWorkBeforeMain)
{
    EXPECT_TRUE(StaticInitNamesCompared());
    EXPECT_TRUE(StaticInitNoneWasEmpty());
    EXPECT_EQ(U8(GetStaticInitNameText()), "StaticInitLeft");
    EXPECT_EQ(GetStaticInitName(), FName(TEXT("staticINITleft")));
    EXPECT_EQ(U8(GetStaticInitName().ToString()), "StaticInitLeft");
}

TEST(NameThreads, ConcurrentCreationAgrees)
{
    constexpr int32 ThreadCount = 4;
    constexpr int32 NamesPerThread = 500;
    // Sized before the threads start. Each thread appends to its own inner vector, so the
    // container needs no lock and the names are what is under contention.
    std::vector<std::vector<FName>> Made(ThreadCount);
    std::vector<std::thread> Threads;
    for (int32 ThreadIndex = 0; ThreadIndex < ThreadCount; ++ThreadIndex)
    {
        Threads.emplace_back([&Made, ThreadIndex] {
            for (int32 Index = 0; Index < NamesPerThread; ++Index)
            {
                // Every thread makes the same names, in its own letter case.
                FString Text = FString::Printf(TEXT("ThreadName_%d"), Index);
                // Threads 0 and 2 use lower case, 1 and 3 upper case, so both spellings of a name
                // can be created at the same time.
                Made[static_cast<SIZE_T>(ThreadIndex)].push_back(
                    FName(ThreadIndex % 2 ? Text.ToUpper() : Text.ToLower()));
            }
        });
    }
    for (std::thread& Thread : Threads)
    {
        // All threads must have finished before their vectors are read below.
        Thread.join();
    }
    for (int32 Index = 0; Index < NamesPerThread; ++Index)
    {
        const FName Expected(*FString::Printf(TEXT("threadname_%d"), Index));
        for (int32 ThreadIndex = 0; ThreadIndex < ThreadCount; ++ThreadIndex)
        {
            ASSERT_EQ(Made[static_cast<SIZE_T>(ThreadIndex)][static_cast<SIZE_T>(Index)], Expected);
        }
    }
}
}
