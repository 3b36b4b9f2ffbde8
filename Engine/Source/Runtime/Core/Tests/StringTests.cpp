/*
 * Checks the string type, its number and printf formatting, and the conversions between UTF-8 and
 * UTF-16 against exact expected text. Larger tests build a local table of cases and loop over it,
 * tagging a failure with the case index or its inputs. Results usually pass through U8 before they
 * are compared, because operator== on FString ignores ASCII case and would let a wrong case slip
 * by. Narrow expected strings therefore hold UTF-8 bytes, while Len counts UTF-16 units. The tests
 * share no mutable state, so they can run in any order.
 */
#include "Containers/String.h"
#include "Containers/StringConv.h"

#include "StringTestHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace
{
TEST(StringConstruction, MakesTextFromEachSource)
{
    EXPECT_EQ(U8(FString(TEXT("abc"))), "abc");
    EXPECT_EQ(U8(FString(static_cast<const TCHAR*>(nullptr))), "");
    // Narrow input is decoded as UTF-8 rather than widened byte by byte: the two bytes C3 84
    // become the single unit U+00C4, which is why Len is 1 on the next line.
    EXPECT_EQ(U8(FString("\xC3\x84rger")), "\xC3\x84rger");
    EXPECT_EQ(FString("\xC3\x84").Len(), 1);
    EXPECT_EQ(U8(FString(std::u16string(u"std"))), "std");
    // The count comes first and limits how much of the text is taken, here three of six
    // characters.
    EXPECT_EQ(U8(FString(3, TEXT("abcdef"))), "abc");

    const FString Empty;
    // An empty string must still give a readable, terminated buffer, so callers can pass *String
    // on without a check. This is an ASSERT because the next line reads through the pointer.
    ASSERT_NE(*Empty, nullptr);
    EXPECT_EQ((*Empty)[0], TEXT('\0'));
    EXPECT_TRUE(Empty.IsEmpty());
    EXPECT_EQ(Empty.Len(), 0);
}

TEST(StringEquality, OperatorsAndHashIgnoreCaseWhileEqualsDoesNot)
{
    struct FCase
    {
        const TCHAR* A;
        const TCHAR* B;
        bool bEqualIgnoringCase;
        bool bEqualWithCase;
    };
    // Two kinds of equality are kept apart here. The bracket case guards the folding range: '[' is
    // 0x5B and '{' is 0x7B, which differ by 0x20 just as 'A' and 'a' do, so folding by that bit
    // alone would make them equal. The pairs with U+00C4 show that a non-ASCII letter must match
    // exactly while the 'b' beside it still folds.
    const FCase Cases[] = {
        {TEXT("Hello"), TEXT("Hello"), true, true},
        {TEXT("Hello"), TEXT("hELLO"), true, false},
        {TEXT("MapBoundaries_C"), TEXT("mapboundaries_c"), true, false},
        {TEXT("abc"), TEXT("abcd"), false, false},
        {TEXT(""), TEXT(""), true, true},
        {TEXT("a"), TEXT(""), false, false},
        // Only ASCII letters fold.
        {TEXT("\u00C4b"), TEXT("\u00E4B"), false, false},
        {TEXT("\u00C4b"), TEXT("\u00C4B"), true, false},
        {TEXT("a_b"), TEXT("A_B"), true, false},
        {TEXT("[x]"), TEXT("{x}"), false, false},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(U8(Case.A) + " vs " + U8(Case.B));
        const FString A(Case.A);
        const FString B(Case.B);
        EXPECT_EQ(A == B, Case.bEqualIgnoringCase);
        EXPECT_EQ(A != B, !Case.bEqualIgnoringCase);
        // The raw-pointer overloads are checked on both sides of the operator, since each order
        // could resolve to a different function.
        EXPECT_EQ(A == Case.B, Case.bEqualIgnoringCase);
        EXPECT_EQ(Case.A == B, Case.bEqualIgnoringCase);
        // Equals and Compare are case-sensitive unless told otherwise, the opposite of the
        // operators above. Swapping one for the other changes behaviour for "Hello" and "hELLO".
        EXPECT_EQ(A.Equals(B), Case.bEqualWithCase);
        EXPECT_EQ(A.Equals(B, ESearchCase::IgnoreCase), Case.bEqualIgnoringCase);
        EXPECT_EQ(A.Compare(B) == 0, Case.bEqualWithCase);
        EXPECT_EQ(A.Compare(B, ESearchCase::IgnoreCase) == 0, Case.bEqualIgnoringCase);
        // Hashing has to agree with operator==, or a hashed container could miss a key that
        // differs in case. The reverse isn't checked, because unequal strings may share a hash.
        if (Case.bEqualIgnoringCase)
        {
            EXPECT_EQ(GetTypeHash(A), GetTypeHash(B));
        }
    }
}

TEST(StringEquality, OrderingIgnoresCase)
{
    // By code unit 'B' (0x42) sorts before 'a' (0x61), so a case-sensitive order would put
    // "Banana" first. The Compare call below, with its case-sensitive default, does exactly that.
    EXPECT_TRUE(FString(TEXT("apple")) < FString(TEXT("Banana")));
    EXPECT_FALSE(FString(TEXT("Banana")) < FString(TEXT("apple")));
    // Strings equal apart from case must not be less than one another, which keeps the ordering
    // consistent with operator==.
    EXPECT_FALSE(FString(TEXT("ABC")) < FString(TEXT("abc")));
    EXPECT_LT(FString(TEXT("Banana")).Compare(FString(TEXT("apple"))), 0);
    EXPECT_GT(FString(TEXT("abc")).Compare(FString(TEXT("ab"))), 0);
}

TEST(StringSubstrings, ClampCountsAndPositions)
{
    const FString Hello(TEXT("Hello"));
    struct FCase
    {
        FString Actual;
        const char* Expected;
    };
    // Out-of-range arguments are clamped instead of failing. Mid treats a negative start as part
    // of the range: Mid(-2, 4) covers positions -2 to 1, of which only 0 and 1 exist, giving "He"
    // and not "Hell". With a count of the largest int32, adding start and count would overflow, so
    // the count has to be limited to what remains. A negative count gives an empty result, while
    // chopping a negative amount leaves the text whole.
    const FCase Cases[] = {
        {Hello.Left(2), "He"},        {Hello.Left(-1), ""},         {Hello.Left(10), "Hello"},
        {Hello.Right(3), "llo"},      {Hello.Right(9), "Hello"},    {Hello.Right(-2), ""},
        {Hello.LeftChop(1), "Hell"},  {Hello.LeftChop(9), ""},      {Hello.LeftChop(-1), "Hello"},
        {Hello.RightChop(2), "llo"},  {Hello.RightChop(-1), "Hello"}, {Hello.RightChop(7), ""},
        {Hello.Mid(1, 3), "ell"},     {Hello.Mid(3), "lo"},         {Hello.Mid(-2, 4), "He"},
        {Hello.Mid(10, 2), ""},       {Hello.Mid(1, -3), ""},
        {Hello.Mid(2, std::numeric_limits<int32>::max()), "llo"},
    };
    for (int32 Index = 0; Index < static_cast<int32>(std::size(Cases)); ++Index)
    {
        EXPECT_EQ(U8(Cases[Index].Actual), Cases[Index].Expected) << "case " << Index;
    }
}

TEST(StringFind, SearchesBothWaysFromAStartPosition)
{
    struct FCase
    {
        const TCHAR* Text;
        const TCHAR* SubStr;
        ESearchCase::Type SearchCase;
        ESearchDir::Type SearchDir;
        int32 StartPosition;
        int32 Expected;
    };
    // INDEX_NONE as the start means the whole text in either direction. Searching backwards, the
    // start position is exclusive: in "a/b/c" the slashes are at 1 and 3, so starting at 3 finds 1
    // and starting at 1 finds nothing. Starts of -5 and 99 act like the nearest end of the text.
    // Matches may overlap, so "aa" in "aaa" is found at 0 forwards and at 1 backwards. An empty
    // search text matches at 0 forwards and at the length, 5, backwards.
    const FCase Cases[] = {
        {TEXT("a/b/c"), TEXT("/"), ESearchCase::IgnoreCase, ESearchDir::FromStart, INDEX_NONE, 1},
        {TEXT("a/b/c"), TEXT("/"), ESearchCase::IgnoreCase, ESearchDir::FromEnd, INDEX_NONE, 3},
        {TEXT("a/b/c"), TEXT("/"), ESearchCase::IgnoreCase, ESearchDir::FromStart, 2, 3},
        {TEXT("a/b/c"), TEXT("/"), ESearchCase::IgnoreCase, ESearchDir::FromStart, 4, INDEX_NONE},
        {TEXT("a/b/c"), TEXT("/"), ESearchCase::IgnoreCase, ESearchDir::FromEnd, 3, 1},
        {TEXT("a/b/c"), TEXT("/"), ESearchCase::IgnoreCase, ESearchDir::FromEnd, 1, INDEX_NONE},
        {TEXT("a/b/c"), TEXT("/"), ESearchCase::IgnoreCase, ESearchDir::FromStart, -5, 1},
        {TEXT("a/b/c"), TEXT("/"), ESearchCase::IgnoreCase, ESearchDir::FromEnd, 99, 3},
        {TEXT("Hello"), TEXT("LL"), ESearchCase::IgnoreCase, ESearchDir::FromStart, INDEX_NONE, 2},
        {TEXT("Hello"), TEXT("LL"), ESearchCase::CaseSensitive, ESearchDir::FromStart, INDEX_NONE, INDEX_NONE},
        {TEXT("Hello"), TEXT("Hello!"), ESearchCase::IgnoreCase, ESearchDir::FromStart, INDEX_NONE, INDEX_NONE},
        {TEXT("aaa"), TEXT("aa"), ESearchCase::IgnoreCase, ESearchDir::FromStart, INDEX_NONE, 0},
        {TEXT("aaa"), TEXT("aa"), ESearchCase::IgnoreCase, ESearchDir::FromEnd, INDEX_NONE, 1},
        {TEXT("Hello"), TEXT(""), ESearchCase::IgnoreCase, ESearchDir::FromStart, INDEX_NONE, 0},
        {TEXT("Hello"), TEXT(""), ESearchCase::IgnoreCase, ESearchDir::FromEnd, INDEX_NONE, 5},
        {TEXT(""), TEXT("x"), ESearchCase::IgnoreCase, ESearchDir::FromEnd, INDEX_NONE, INDEX_NONE},
        {TEXT("UEDPIE_0_Map"), TEXT("uedpie"), ESearchCase::IgnoreCase, ESearchDir::FromStart, INDEX_NONE, 0},
    };
    for (const FCase& Case : Cases)
    {
        EXPECT_EQ(FString(Case.Text).Find(Case.SubStr, Case.SearchCase, Case.SearchDir, Case.StartPosition),
                  Case.Expected)
            << "\"" << U8(Case.SubStr) << "\" in \"" << U8(Case.Text) << "\" from " << Case.StartPosition
            << (Case.SearchDir == ESearchDir::FromEnd ? " backwards" : "");
    }
}

TEST(StringFind, ContainsAndCharacterSearch)
{
    const FString ClassName(TEXT("BP_MapBoundaries_C"));
    EXPECT_TRUE(ClassName.Contains(TEXT("mapboundaries")));
    EXPECT_FALSE(ClassName.Contains(TEXT("mapboundaries"), ESearchCase::CaseSensitive));
    // The search direction affects which match is found first, not whether there is one, so
    // Contains gives the same answer either way.
    EXPECT_TRUE(ClassName.Contains(FString(TEXT("_c")), ESearchCase::IgnoreCase, ESearchDir::FromEnd));

    // The slashes are at 0, 5 and 10 and the dots at 16 and 20, so the first and last matches
    // can't be confused.
    const FString Path(TEXT("/Game/Maps/Level.One.json"));
    int32 Index = 0;
    EXPECT_TRUE(Path.FindChar(TEXT('/'), Index));
    EXPECT_EQ(Index, 0);
    EXPECT_TRUE(Path.FindLastChar(TEXT('/'), Index));
    EXPECT_EQ(Index, 10);
    EXPECT_TRUE(Path.FindLastChar(TEXT('.'), Index));
    EXPECT_EQ(Index, 20);
    // A failed search overwrites the output with INDEX_NONE; the 20 from the previous call must
    // not survive.
    EXPECT_FALSE(Path.FindChar(TEXT('#'), Index));
    EXPECT_EQ(Index, INDEX_NONE);
}

TEST(StringAffixes, StartsEndsAndRemoveDefaultToIgnoringCase)
{
    const FString Option(TEXT("=MyMap"));
    EXPECT_TRUE(Option.StartsWith(TEXT("=")));
    EXPECT_TRUE(FString(TEXT("UEDPIE_0_Map")).StartsWith(TEXT("uedpie_")));
    EXPECT_FALSE(FString(TEXT("UEDPIE_0_Map")).StartsWith(TEXT("uedpie_"), ESearchCase::CaseSensitive));
    EXPECT_TRUE(FString(TEXT("Level.JSON")).EndsWith(TEXT(".json")));
    EXPECT_FALSE(FString(TEXT("Level.JSON")).EndsWith(FString(TEXT(".json")), ESearchCase::CaseSensitive));
    EXPECT_FALSE(FString(TEXT("ab")).StartsWith(TEXT("abc")));
    // The suffix is longer than the text and ends with it. The lengths have to be compared first,
    // or the comparison would begin before the start of the buffer.
    EXPECT_FALSE(FString(TEXT("ab")).EndsWith(TEXT("xab")));
    EXPECT_TRUE(FString(TEXT("ab")).StartsWith(TEXT("")));

    FString Value(TEXT("==x"));
    // One call removes one occurrence, so "==x" keeps its second sign. Callers that want them all
    // gone have to loop on the returned bool.
    EXPECT_TRUE(Value.RemoveFromStart(TEXT("=")));
    EXPECT_EQ(U8(Value), "=x");
    FString Prefixed(TEXT("UEDPIE_0_Map"));
    EXPECT_TRUE(Prefixed.RemoveFromStart(TEXT("uedpie_0_")));
    EXPECT_EQ(U8(Prefixed), "Map");
    EXPECT_FALSE(Prefixed.RemoveFromStart(TEXT("x")));
    // An empty prefix counts as present for StartsWith but as nothing removed here. Returning
    // false also lets a loop that runs while something is removed come to an end.
    EXPECT_FALSE(Prefixed.RemoveFromStart(TEXT("")));
    EXPECT_EQ(U8(Prefixed), "Map");

    FString Wildcard(TEXT("1920x1080**"));
    EXPECT_TRUE(Wildcard.RemoveFromEnd(TEXT("*")));
    EXPECT_EQ(U8(Wildcard), "1920x1080*");
    EXPECT_FALSE(Wildcard.RemoveFromEnd(TEXT("X"), ESearchCase::CaseSensitive));
}

TEST(StringSplit, SplitsAtFirstOrLastOccurrence)
{
    struct FCase
    {
        const TCHAR* Text;
        const TCHAR* At;
        ESearchCase::Type SearchCase;
        ESearchDir::Type SearchDir;
        const char* Left;
        const char* Right;
    };
    // "ABxcdXef" has 'x' at 2 and 'X' at 5, so its three rows tell apart the first match, the last
    // match and the case-sensitive match. The separator itself is dropped, over its full length
    // for "::". A text that is nothing but the separator still splits successfully, into two empty
    // halves.
    const FCase Cases[] = {
        {TEXT("1920x1080"), TEXT("x"), ESearchCase::IgnoreCase, ESearchDir::FromStart, "1920", "1080"},
        {TEXT("ABxcdXef"), TEXT("x"), ESearchCase::IgnoreCase, ESearchDir::FromStart, "AB", "cdXef"},
        {TEXT("ABxcdXef"), TEXT("x"), ESearchCase::IgnoreCase, ESearchDir::FromEnd, "ABxcd", "ef"},
        {TEXT("ABxcdXef"), TEXT("X"), ESearchCase::CaseSensitive, ESearchDir::FromStart, "ABxcd", "ef"},
        {TEXT("/Game/Maps/Level"), TEXT("/"), ESearchCase::IgnoreCase, ESearchDir::FromEnd, "/Game/Maps", "Level"},
        {TEXT("key::value::more"), TEXT("::"), ESearchCase::IgnoreCase, ESearchDir::FromStart, "key", "value::more"},
        {TEXT("x"), TEXT("x"), ESearchCase::IgnoreCase, ESearchDir::FromStart, "", ""},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(U8(Case.Text) + " at " + U8(Case.At));
        FString Left;
        FString Right;
        ASSERT_TRUE(FString(Case.Text).Split(Case.At, &Left, &Right, Case.SearchCase, Case.SearchDir));
        EXPECT_EQ(U8(Left), Case.Left);
        EXPECT_EQ(U8(Right), Case.Right);
    }
}

TEST(StringSplit, MissingSeparatorLeavesOutputsAndOutputMayBeTheSource)
{
    // The outputs start with marker text so that a failed split can be seen to leave them alone.
    // Callers can rely on this to preset defaults.
    FString Left(TEXT("keep"));
    FString Right(TEXT("keep too"));
    EXPECT_FALSE(FString(TEXT("1920-1080")).Split(TEXT("x"), &Left, &Right));
    EXPECT_EQ(U8(Left), "keep");
    EXPECT_EQ(U8(Right), "keep too");

    FString Path(TEXT("Dir/File"));
    // Path is both the source and the left output. Both halves have to be taken before either is
    // stored: if "Dir" were written back first, "File" would be lost before the right half was
    // read.
    EXPECT_TRUE(Path.Split(TEXT("/"), &Path, &Right));
    EXPECT_EQ(U8(Path), "Dir");
    EXPECT_EQ(U8(Right), "File");

    FString Whole(TEXT("a=b"));
    // A null output means that half isn't wanted. The source doubles as the right output here, the
    // mirror of the case above.
    EXPECT_TRUE(Whole.Split(TEXT("="), nullptr, &Whole));
    EXPECT_EQ(U8(Whole), "b");
}

TEST(StringParseIntoArray, SplitsAtEveryDelimiter)
{
    struct FCase
    {
        const TCHAR* Text;
        const TCHAR* Delimiter;
        bool bCullEmpty;
        std::vector<std::string> Expected;
    };
    // Without culling, n delimiters give n + 1 pieces: "a|b||c|" has four and yields five,
    // including the empty one at the end, and an empty text yields one empty piece. Culling
    // removes the empty pieces, so the result may be an empty array. Matching is case-sensitive
    // here, unlike Find's usual use above, so "aXbxc" splits only at the lowercase 'x'. An empty
    // delimiter returns the text as one piece.
    const FCase Cases[] = {
        {TEXT("a|b||c|"), TEXT("|"), true, {"a", "b", "c"}},
        {TEXT("a|b||c|"), TEXT("|"), false, {"a", "b", "", "c", ""}},
        {TEXT("|"), TEXT("|"), false, {"", ""}},
        {TEXT("|"), TEXT("|"), true, {}},
        {TEXT(""), TEXT("|"), true, {}},
        {TEXT(""), TEXT("|"), false, {""}},
        {TEXT("one"), TEXT("|"), true, {"one"}},
        {TEXT("a::b:c::"), TEXT("::"), true, {"a", "b:c"}},
        {TEXT("aXbxc"), TEXT("x"), true, {"aXb", "c"}},
        {TEXT("a|b"), TEXT(""), true, {"a|b"}},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(U8(Case.Text) + " at " + U8(Case.Delimiter));
        TArray<FString> Pieces;
        // The array starts with an old element to prove that parsing replaces the contents. If
        // pieces were appended, Num would be one more than the returned count.
        Pieces.Add(FString(TEXT("stale")));
        const int32 Count = FString(Case.Text).ParseIntoArray(Pieces, Case.Delimiter, Case.bCullEmpty);
        // The sizes must agree before the loop indexes both lists, hence ASSERT here instead of
        // EXPECT.
        ASSERT_EQ(Count, static_cast<int32>(Case.Expected.size()));
        ASSERT_EQ(Pieces.Num(), Count);
        for (int32 Index = 0; Index < Count; ++Index)
        {
            EXPECT_EQ(U8(Pieces[Index]), Case.Expected[static_cast<SIZE_T>(Index)]) << "piece " << Index;
        }
    }
}

TEST(StringReplace, ReplacesEveryOccurrenceOnce)
{
    struct FCase
    {
        const TCHAR* Text;
        const TCHAR* From;
        const TCHAR* To;
        ESearchCase::Type SearchCase;
        const char* Expected;
        int32 Count;
    };
    // The scan moves on past each match and never looks at text it has just inserted. In "aaa" the
    // match at 0 uses up two characters and the lone 'a' left over gives "ba" with a count of 1.
    // Replacing 'a' by "aa" in "aba" gives "aabaa" with a count of 2; scanning the inserted text
    // again would never finish. An empty search text replaces nothing and counts 0.
    const FCase Cases[] = {
        {TEXT("a/b/c"), TEXT("/"), TEXT("\\"), ESearchCase::IgnoreCase, "a\\b\\c", 2},
        {TEXT("a\\b\\c"), TEXT("\\"), TEXT("/"), ESearchCase::IgnoreCase, "a/b/c", 2},
        {TEXT("aXbx"), TEXT("x"), TEXT("-"), ESearchCase::IgnoreCase, "a-b-", 2},
        {TEXT("aXbx"), TEXT("x"), TEXT("-"), ESearchCase::CaseSensitive, "aXb-", 1},
        {TEXT("aaa"), TEXT("aa"), TEXT("b"), ESearchCase::IgnoreCase, "ba", 1},
        {TEXT("aba"), TEXT("a"), TEXT("aa"), ESearchCase::IgnoreCase, "aabaa", 2},
        {TEXT("abc"), TEXT("b"), TEXT(""), ESearchCase::IgnoreCase, "ac", 1},
        {TEXT("abc"), TEXT(""), TEXT("x"), ESearchCase::IgnoreCase, "abc", 0},
        {TEXT("abc"), TEXT("z"), TEXT("x"), ESearchCase::IgnoreCase, "abc", 0},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(U8(Case.Text) + ": " + U8(Case.From) + " -> " + U8(Case.To));
        EXPECT_EQ(U8(FString(Case.Text).Replace(Case.From, Case.To, Case.SearchCase)), Case.Expected);
        // The in-place form runs on its own copy so that both forms start from the same text and
        // must agree. Only this form reports how many replacements it made.
        FString InPlace(Case.Text);
        EXPECT_EQ(InPlace.ReplaceInline(Case.From, Case.To, Case.SearchCase), Case.Count);
        EXPECT_EQ(U8(InPlace), Case.Expected);
    }

    // Texts taken from the string itself stay valid while it changes.
    FString SelfReplace(TEXT("xyx"));
    // Both arguments point into the buffer being rewritten. They have to be read, or copied,
    // before that buffer is changed or reallocated. The whole text matches and is replaced by
    // itself, so it comes back as it was.
    SelfReplace.ReplaceInline(*SelfReplace, *SelfReplace);
    EXPECT_EQ(U8(SelfReplace), "xyx");
}

TEST(StringCaseAndTrim, ChangeOnlyWhatTheyShould)
{
    // Case changes touch ASCII letters only, in line with the comparisons: U+00E4 stays lowercase
    // in ToUpper, and U+00C4 stays uppercase in ToLower.
    EXPECT_EQ(U8(FString(TEXT("Hello, World_1 \u00E4")).ToUpper()), "HELLO, WORLD_1 \xC3\xA4");
    EXPECT_EQ(U8(FString(TEXT("Hello, World_1 \u00C4")).ToLower()), "hello, world_1 \xC3\x84");

    EXPECT_EQ(U8(FString(TEXT(" \t a b \r\n")).TrimStart()), "a b \r\n");
    EXPECT_EQ(U8(FString(TEXT(" \t a b \r\n")).TrimEnd()), " \t a b");
    EXPECT_EQ(U8(FString(TEXT(" \t a b \r\n")).TrimStartAndEnd()), "a b");
    EXPECT_EQ(U8(FString(TEXT("   ")).TrimStartAndEnd()), "");
    // Trimming, unlike case folding, reaches beyond ASCII: the ideographic space U+3000 and the
    // no-break space U+00A0 both count as white space.
    EXPECT_EQ(U8(FString(TEXT("\u3000x\u00A0")).TrimStartAndEnd()), "x");

    FString Inline(TEXT("  mixed Case  "));
    Inline.TrimStartAndEndInline();
    Inline.ToLowerInline();
    EXPECT_EQ(U8(Inline), "mixed case");
}

TEST(StringBuilding, AppendsInsertsAndJoins)
{
    FString Text(TEXT("Score"));
    Text += TEXT(": ");
    Text.AppendInt(-12);
    Text.AppendChar(TEXT('!'));
    // Appending a terminator character adds nothing. If it were stored, the length would be 14 and
    // C-style readers would stop before "xy".
    Text.AppendChar(TEXT('\0'));
    // The count limits the appended text to "xy", so the total is 5 + 2 + 3 + 1 + 2 = 13.
    Text.Append(TEXT("xyz"), 2);
    EXPECT_EQ(U8(Text), "Score: -12!xy");
    EXPECT_EQ(Text.Len(), 13);

    EXPECT_EQ(U8(FString(TEXT("a")) + FString(TEXT("b")) + TEXT("c")), "abc");
    EXPECT_EQ(U8(TEXT("x") + FString(TEXT("y"))), "xy");
    // The path operator adds a slash only where one is needed: not after a left side that already
    // ends with one, and not after an empty left side, where it would turn a relative path into an
    // absolute one.
    EXPECT_EQ(U8(FString(TEXT("Dir")) / FString(TEXT("File"))), "Dir/File");
    EXPECT_EQ(U8(FString(TEXT("Dir/")) / FString(TEXT("File"))), "Dir/File");
    EXPECT_EQ(U8(FString() / FString(TEXT("File"))), "File");

    FString Edited(TEXT("ace"));
    // Each position refers to the text as it stands at that call: "ace" becomes "abce", then 'd'
    // goes in at 3 to give "abcde". RemoveAt(1, 3) then takes out "bcd".
    Edited.InsertAt(1, TEXT('b'));
    Edited.InsertAt(3, FString(TEXT("d")));
    EXPECT_EQ(U8(Edited), "abcde");
    Edited.RemoveAt(1, 3);
    EXPECT_EQ(U8(Edited), "ae");
    Edited[1] = TEXT('z');
    EXPECT_EQ(U8(Edited), "az");

    TArray<FString> Parts;
    EXPECT_EQ(U8(FString::Join(Parts, TEXT(", "))), "");
    Parts.Add(FString(TEXT("a")));
    EXPECT_EQ(U8(FString::Join(Parts, TEXT(", "))), "a");
    Parts.Add(FString(TEXT("b")));
    // An empty last element still gets its delimiter, so the joined text ends in ", ". Nothing is
    // skipped, and the number of elements can be read back from the result.
    Parts.Add(FString());
    EXPECT_EQ(U8(FString::Join(Parts, TEXT(", "))), "a, b, ");

    EXPECT_EQ(U8(FString::Chr(TEXT('Q'))), "Q");
    EXPECT_TRUE(FString::Chr(TEXT('\0')).IsEmpty());

    FString Walked;
    // The range is a temporary, which the range-based for loop keeps alive until it ends.
    for (const TCHAR Char : FString(TEXT("abc")))
    {
        Walked.AppendChar(FChar::ToUpper(Char));
    }
    EXPECT_EQ(U8(Walked), "ABC");
}

// Unlike the clamping functions, indexing and RemoveAt treat a bad range as a programming error
// and stop. GoogleTest runs suites named with the DeathTest suffix before the others.
TEST(StringBuildingDeathTest, IndexOutsideTheStringStops)
{
    FString Text(TEXT("abc"));
    // Index 3 is one past the last character, so writing there isn't allowed even though the
    // terminator follows the text. EXPECT_DEATH runs the statement in a child process, so Text is
    // still "abc" for the next check, where removing two characters from index 2 would reach past
    // the end.
    EXPECT_DEATH(Text[3] = TEXT('x'), "Assertion failed");
    EXPECT_DEATH(Text.RemoveAt(2, 2), "Assertion failed");
}

TEST(StringNumbers, FromIntWritesEveryInt32)
{
    struct FCase
    {
        int32 Value;
        const char* Expected;
    };
    // The smallest int32 is the hard case: its magnitude, 2147483648, doesn't fit in an int32, so
    // the digits can't be produced by simply negating the value.
    const FCase Cases[] = {
        {0, "0"},
        {7, "7"},
        {-7, "-7"},
        {1000000, "1000000"},
        {std::numeric_limits<int32>::max(), "2147483647"},
        {std::numeric_limits<int32>::min(), "-2147483648"},
    };
    for (const FCase& Case : Cases)
    {
        EXPECT_EQ(U8(FString::FromInt(Case.Value)), Case.Expected);
        EXPECT_EQ(U8(LexToString(Case.Value)), Case.Expected);
    }
}

TEST(StringNumbers, SanitizeFloatKeepsOneDigitAfterThePoint)
{
    struct FCase
    {
        double Value;
        const char* Expected;
    };
    // Values are written with at most six decimals, then trailing zeros go until one digit is left
    // after the point. 1234.5678f prints as 1234.567749 because the nearest float is widened to
    // double before it is formatted. A tiny negative value that rounds to zero keeps its sign as
    // "-0.0", yet an exact negative zero prints "0.0". NaN and the infinities also become "0.0",
    // so the output is a plain decimal number in every row.
    const FCase Cases[] = {
        {1.5f, "1.5"},
        {2.0f, "2.0"},
        {-0.25f, "-0.25"},
        {0.1f, "0.1"},
        {1234.5678f, "1234.567749"},
        {0.0000001f, "0.0"},
        {-0.0000001f, "-0.0"},
        {0.0, "0.0"},
        {-0.0, "0.0"},
        {100.0, "100.0"},
        {0.000001, "0.000001"},
        {-1234567.125, "-1234567.125"},
        {1e20, "100000000000000000000.0"},
        {std::numeric_limits<double>::quiet_NaN(), "0.0"},
        {-std::numeric_limits<double>::quiet_NaN(), "0.0"},
        {std::numeric_limits<double>::infinity(), "0.0"},
        {-std::numeric_limits<double>::infinity(), "0.0"},
    };
    for (const FCase& Case : Cases)
    {
        EXPECT_EQ(U8(FString::SanitizeFloat(Case.Value)), Case.Expected) << "value " << Case.Value;
    }
    EXPECT_EQ(U8(LexToString(0.5f)), "0.5");
    EXPECT_EQ(U8(LexToString(true)), "true");
    // The largest uint64 would come out as -1 if it passed through a signed type on the way.
    EXPECT_EQ(U8(LexToString(std::numeric_limits<uint64>::max())), "18446744073709551615");
}

TEST(StringNumbers, IsNumericFollowsTheCharacterRule)
{
    EXPECT_TRUE(FString(TEXT("-1.5")).IsNumeric());
    // Exponent notation isn't accepted, so text that a C parser reads as 1000 is still not numeric
    // here.
    EXPECT_FALSE(FString(TEXT("1e3")).IsNumeric());
    EXPECT_FALSE(FString().IsNumeric());
}

TEST(StringPrintf, FormatsLikeTheCLocale)
{
    struct FCase
    {
        // Holds the finished text: the formatting happens while the table is built, and the loop
        // below only compares.
        FString Actual;
        const char* Expected;
    };
    // Arguments carry their own type, so %d prints the unsigned 4000000000 in full instead of
    // wrapping it, while %x shows an int of -1 at its own width as ffffffff. %s takes wide text,
    // UTF-8 text and FString alike, and prints a null pointer as "(null)". A negative '*' width
    // means left-aligned: -4 with 7 gives "7   ". %c accepts a code point above U+FFFF, which
    // needs two UTF-16 units. 2.5 with %.0f gives "2" because ties round to even. Negative zero
    // keeps its sign here, unlike in SanitizeFloat.
    const FCase Cases[] = {
        {FString::Printf(TEXT("%3.3f"), 3.14159), "3.142"},
        {FString::Printf(TEXT("%7.3f|"), 1.5), "  1.500|"},
        {FString::Printf(TEXT("%f"), -0.0), "-0.000000"},
        {FString::Printf(TEXT("%3.3f"), -0.0), "-0.000"},
        {FString::Printf(TEXT("%f"), 1234.5678f), "1234.567749"},
        {FString::Printf(TEXT("X=%3.3f Y=%3.3f Z=%3.3f"), 100.0f, 0.0f, -250.5f), "X=100.000 Y=0.000 Z=-250.500"},
        {FString::Printf(TEXT("%.17g"), 0.1), "0.10000000000000001"},
        {FString::Printf(TEXT("%.17g"), 1.0), "1"},
        {FString::Printf(TEXT("%.17g"), -2147483648.0), "-2147483648"},
        {FString::Printf(TEXT("%ix%i"), 1920, 1080), "1920x1080"},
        {FString::Printf(TEXT("Hello %s!"), TEXT("Velquin")), "Hello Velquin!"},
        {FString::Printf(TEXT("%s"), "\xC3\x84 utf8"), "\xC3\x84 utf8"},
        {FString::Printf(TEXT("%s|%s"), FString(TEXT("fs")), static_cast<const TCHAR*>(nullptr)), "fs|(null)"},
        {FString::Printf(TEXT("[%5s][%-5s][%.2s]"), TEXT("ab"), TEXT("ab"), TEXT("abcdef")), "[   ab][ab   ][ab]"},
        {FString::Printf(TEXT("[%05d][%-5d][%+d][% d]"), 42, 42, 42, 42), "[00042][42   ][+42][ 42]"},
        {FString::Printf(TEXT("%d%%"), 100), "100%"},
        {FString::Printf(TEXT("%x %X %#x %o"), 255, 255, 255, 15), "ff FF 0xff 17"},
        {FString::Printf(TEXT("%x %u"), -1, -1), "ffffffff 4294967295"},
        {FString::Printf(TEXT("%u"), static_cast<uint8>(200)), "200"},
        {FString::Printf(TEXT("%d"), 4000000000u), "4000000000"},
        {FString::Printf(TEXT("%llu %lld"), std::numeric_limits<uint64>::max(), std::numeric_limits<int64>::min()),
         "18446744073709551615 -9223372036854775808"},
        {FString::Printf(TEXT("%hu %ld %zu %ls"), static_cast<uint16>(5), 6L, SIZE_T(7), TEXT("w")), "5 6 7 w"},
        {FString::Printf(TEXT("[%c][%3c]"), TEXT('A'), 'b'), "[A][  b]"},
        {FString::Printf(TEXT("%c"), U'\U0001F600'), "\xF0\x9F\x98\x80"},
        {FString::Printf(TEXT("[%*d][%*d][%.*f]"), 4, 7, -4, 7, 2, 1.2345), "[   7][7   ][1.23]"},
        {FString::Printf(TEXT("%e %E"), 1.5, 1.5), "1.500000e+00 1.500000E+00"},
        {FString::Printf(TEXT("%g %g %G"), 0.0001, 1e20, 1e-20), "0.0001 1e+20 1E-20"},
        {FString::Printf(TEXT("%.0f %#.0f"), 2.5, 2.0), "2 2."},
        {FString::Printf(TEXT("%d %d"), true, false), "1 0"},
        {FString::Printf(TEXT("no conversions")), "no conversions"},
        {FString::Printf(TEXT("")), ""},
    };
    for (int32 Index = 0; Index < static_cast<int32>(std::size(Cases)); ++Index)
    {
        EXPECT_EQ(U8(Cases[Index].Actual), Cases[Index].Expected) << "case " << Index;
    }
}

TEST(StringPrintf, InfinitiesAndNaNsPrintAsTheCLibraryDoes)
{
    // Printf reports non-finite values by name, where SanitizeFloat replaces them with "0.0".
    EXPECT_EQ(U8(FString::Printf(TEXT("%f %f"), std::numeric_limits<double>::infinity(),
                                 -std::numeric_limits<double>::infinity())),
              "inf -inf");
    EXPECT_EQ(U8(FString::Printf(TEXT("%.3f"), std::numeric_limits<double>::quiet_NaN())), "nan");
}

TEST(StringPrintf, MismatchedArgumentsPrintSensiblyAndEnsure)
{
    struct FCase
    {
        // A callable rather than a finished string, because the formatting has to run inside the
        // loop while stderr is being captured.
        std::function<FString()> Format;
        const char* Expected;
        bool bExpectEnsure;
    };
    // A conversion with no argument left stays in the output as written, so "%s and %s" with one
    // argument gives "a and %s". An argument of the wrong type is printed in a form that suits it,
    // and width still applies: "%5s" with 42 gives "   42". NaN under %d prints 0, since
    // converting it to an integer is undefined in C++. A surplus argument changes only the ensure,
    // not the text. The last two rows are legitimate uses: signedness may differ, and an int8 of
    // -1 prints as ff at its own width.
    const FCase Cases[] = {
        {[] { return FString::Printf(TEXT("[%d]")); }, "[%d]", true},
        {[] { return FString::Printf(TEXT("%s and %s"), TEXT("a")); }, "a and %s", true},
        {[] { return FString::Printf(TEXT("%d"), TEXT("text")); }, "text", true},
        {[] { return FString::Printf(TEXT("%5s|"), 42); }, "   42|", true},
        {[] { return FString::Printf(TEXT("%f"), 7); }, "7.000000", true},
        {[] { return FString::Printf(TEXT("%d"), 2.9); }, "2", true},
        {[] { return FString::Printf(TEXT("%d"), std::numeric_limits<double>::quiet_NaN()); }, "0", true},
        {[] { return FString::Printf(TEXT("%s"), 1.5); }, "1.5", true},
        {[] { return FString::Printf(TEXT("%c"), TEXT("str")); }, "str", true},
        {[] { return FString::Printf(TEXT("%q %n"), 1); }, "%q %n", true},
        {[] { return FString::Printf(TEXT("100%")); }, "100%", true},
        {[] { return FString::Printf(TEXT("%*d"), TEXT("w"), 5); }, "5", true},
        {[] { return FString::Printf(TEXT("%d"), 1, 2); }, "1", true},
        {[] { return FString::Printf(nullptr, 1); }, "", true},
        {[] { return FString::Printf(TEXT("%u %x"), -1, static_cast<int8>(-1)); }, "4294967295 ff", false},
        {[] { return FString::Printf(TEXT("%s"), nullptr); }, "(null)", false},
    };
    for (int32 Index = 0; Index < static_cast<int32>(std::size(Cases)); ++Index)
    {
        // stderr is captured to see whether the case raised an ensure.
        testing::internal::CaptureStderr();
        // The call must sit between starting and reading the capture. An ensure that reported only
        // once per process would fail the later rows.
        const FString Result = Cases[Index].Format();
        const std::string Errors = testing::internal::GetCapturedStderr();
        EXPECT_EQ(U8(Result), Cases[Index].Expected) << "case " << Index;
        EXPECT_EQ(Errors.find("Ensure condition failed") != std::string::npos, Cases[Index].bExpectEnsure)
            << "case " << Index;
    }
}

std::u16string Units(std::initializer_list<char16_t> CodeUnits)
{
    return std::u16string(CodeUnits);
}

// U+FFFD, the replacement character, as its three UTF-8 bytes.
const std::string Replacement = "\xEF\xBF\xBD";

TEST(StringConv, ValidTextRoundTrips)
{
    struct FCase
    {
        std::string Utf8;
        std::u16string Utf16;
    };
    // The rows sit at the edges of the encoding lengths: U+007F, U+07FF and U+0800, U+D7FF and
    // U+E000 on either side of the surrogates, U+10000 and U+10FFFF. The byte order mark U+FEFF is
    // kept as ordinary text. For U+1F600, subtracting 0x10000 leaves 0xF600; its upper ten bits,
    // 0x3D, give D83D and its lower ten, 0x200, give DE00.
    const FCase Cases[] = {
        {"", u""},
        {"abc", u"abc"},
        {"\x7F", Units({0x7F})},
        {"\xC3\x84", Units({0x00C4})},
        {"\xDF\xBF", Units({0x07FF})},
        {"\xE0\xA0\x80", Units({0x0800})},
        {"\xE2\x82\xAC", Units({0x20AC})},
        {"\xED\x9F\xBF", Units({0xD7FF})},
        {"\xEE\x80\x80", Units({0xE000})},
        {"\xEF\xBB\xBF", Units({0xFEFF})},
        {"\xF0\x90\x80\x80", Units({0xD800, 0xDC00})},
        {"\xF0\x9F\x98\x80", Units({0xD83D, 0xDE00})},
        {"\xF4\x8F\xBF\xBF", Units({0xDBFF, 0xDFFF})},
        {"a\xC3\x84\xF0\x9F\x98\x80z", Units({'a', 0x00C4, 0xD83D, 0xDE00, 'z'})},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Utf8);
        EXPECT_EQ(FStringConv::Utf8ToUtf16(Case.Utf8), Case.Utf16);
        EXPECT_EQ(FStringConv::Utf16ToUtf8(Case.Utf16), Case.Utf8);
        EXPECT_EQ(FStringConv::ToUtf8(FStringConv::FromUtf8(Case.Utf8)), Case.Utf8);
        // Len counts UTF-16 units, not characters, so a code point above U+FFFF counts as 2.
        EXPECT_EQ(FString(Case.Utf8.c_str()).Len(), static_cast<int32>(Case.Utf16.size()));
    }
}

TEST(StringConv, MalformedUtf8BecomesReplacementCharacters)
{
    constexpr char16_t R = 0xFFFD;
    struct FCase
    {
        std::string Utf8;
        std::u16string Utf16;
    };
    // A sequence that starts well but is cut short becomes one replacement, as E2 82 does. Where
    // the second byte can't follow the lead, each byte is replaced separately: overlong forms such
    // as E0 80 AF, the encoded surrogate ED A0 80, and F4 90 80 80, which lies above U+10FFFF.
    // Decoding resumes at the byte that broke the sequence, so the '(' after C3 and the euro sign
    // after E2 82 survive. The last literal is split in two because a 'b' right after \x98 would
    // be read as another hex digit.
    const FCase Cases[] = {
        {"\x80", Units({R})},
        {"a\xBFz", Units({'a', R, 'z'})},
        {"\xC3", Units({R})},
        {"\xC3(", Units({R, '('})},
        {"\xC0\xAF", Units({R, R})},
        {"\xC1\xBF", Units({R, R})},
        {"\xE0\x80\xAF", Units({R, R, R})},
        {"\xED\xA0\x80", Units({R, R, R})},
        {"\xF4\x90\x80\x80", Units({R, R, R, R})},
        {"\xF5\x80", Units({R, R})},
        {"\xFF\xFE", Units({R, R})},
        {"\xE2\x82", Units({R})},
        {"\xE2\x82\xE2\x82\xAC", Units({R, 0x20AC})},
        {"\xF0\x9F\x98", Units({R})},
        {"a\xF0\x9F\x98" "b", Units({'a', R, 'b'})},
    };
    for (const FCase& Case : Cases)
    {
        EXPECT_EQ(FStringConv::Utf8ToUtf16(Case.Utf8), Case.Utf16) << testing::PrintToString(Case.Utf8);
    }
    EXPECT_EQ(U8(FString("x\xFFy")), "x" + Replacement + "y");
}

TEST(StringConv, UnpairedSurrogatesBecomeReplacementCharacters)
{
    struct FCase
    {
        std::u16string Utf16;
        std::string Utf8;
    };
    // A high surrogate is consumed together with the next unit only if that unit is a low
    // surrogate. In D83D D83D DE00 the first unit is replaced alone and the second still pairs up
    // into U+1F600. The same two halves in reverse order give two replacements.
    const FCase Cases[] = {
        {Units({0xD800}), Replacement},
        {Units({0xDC00}), Replacement},
        {Units({'a', 0xD83D}), "a" + Replacement},
        {Units({0xD83D, 'x'}), Replacement + "x"},
        {Units({0xDE00, 0xD83D}), Replacement + Replacement},
        {Units({0xD83D, 0xD83D, 0xDE00}), Replacement + "\xF0\x9F\x98\x80"},
    };
    for (const FCase& Case : Cases)
    {
        EXPECT_EQ(FStringConv::Utf16ToUtf8(Case.Utf16), Case.Utf8);
    }

    std::u16string Appended;
    FStringConv::AppendUtf16(Appended, 0x1F600);
    // A code point that is itself a surrogate, or lies above U+10FFFF, is appended as U+FFFD, so
    // this function can't introduce an unpaired surrogate.
    FStringConv::AppendUtf16(Appended, 0xDC00);
    FStringConv::AppendUtf16(Appended, 0x110000);
    EXPECT_EQ(Appended, Units({0xD83D, 0xDE00, 0xFFFD, 0xFFFD}));
}

TEST(StringConv, MacrosConvertWithinOneExpression)
{
    EXPECT_EQ(std::string(TCHAR_TO_UTF8(TEXT("\u00C4rger"))), "\xC3\x84rger");
    // The temporary FString lives until the end of the full expression, so the pointer is used up
    // in time. Two ASCII bytes plus three for U+20AC make 5.
    EXPECT_EQ(std::strlen(TCHAR_TO_UTF8(*FString(TEXT("ab\u20AC")))), 5u);
    // A null pointer converts to an empty string in both directions, so the result can go straight
    // to functions that need a terminated text.
    EXPECT_STREQ(TCHAR_TO_UTF8(static_cast<const TCHAR*>(nullptr)), "");
    EXPECT_EQ(FString(UTF8_TO_TCHAR("\xE2\x82\xAC")).Len(), 1);
    EXPECT_EQ(FCString::Strlen(UTF8_TO_TCHAR(static_cast<const ANSICHAR*>(nullptr))), 0);

    // The named converter objects are the form used when a result is needed beyond one statement.
    // Length counts units of the target encoding: four UTF-8 bytes here, two UTF-16 units below.
    const FTCHARToUTF8 Narrow(TEXT("\U0001F600"));
    EXPECT_EQ(Narrow.Length(), 4);
    // The explicit length of 4 stops the conversion before the '!'.
    const FUTF8ToTCHAR Wide("\xF0\x9F\x98\x80!", 4);
    EXPECT_EQ(Wide.Length(), 2);
}
}

