/*
 * Checks that localizable text keeps its namespace, key, source string and culture-invariant flag
 * through creation, copying, formatting and joining. Identity cases go through one shared checker,
 * while comparison and formatting use local tables and look at the display string. The expected
 * display string equals the source string, so the tests rely on no translation being active.
 */
#include "Internationalization/Text.h"

#include "StringTestHelpers.h"

#include <gtest/gtest.h>

#include <limits>

// LOCTEXT takes its namespace from this macro, and the identity table expects this exact text. It
// is undefined again at the end so it can't leak into code compiled after it.
#define LOCTEXT_NAMESPACE "TextTests"

namespace
{
struct FExpectedText
{
    FText Text;
    const char* Namespace;
    const char* Key;
    const char* Source;
    bool bCultureInvariant;
};

// Index only labels failures. It lets several tests share these checks while still showing which
// row went wrong.
void ExpectText(const FExpectedText& Expected, int32 Index)
{
    SCOPED_TRACE(Index);
    EXPECT_EQ(U8(FTextInspector::GetNamespace(Expected.Text)), Expected.Namespace);
    EXPECT_EQ(U8(FTextInspector::GetKey(Expected.Text)), Expected.Key);
    EXPECT_EQ(U8(FTextInspector::GetSourceString(Expected.Text)), Expected.Source);
    EXPECT_EQ(U8(Expected.Text.ToString()), Expected.Source);
    // Emptiness is derived from the expected source: a first character of '\0' means an empty
    // text.
    EXPECT_EQ(Expected.Text.IsEmpty(), *Expected.Source == '\0');
    EXPECT_EQ(Expected.Text.IsCultureInvariant(), Expected.bCultureInvariant);
}

TEST(TextIdentity, EachKindOfTextCarriesItsNamespaceKeyAndSource)
{
    // An empty namespace doesn't make a text invariant: the NSLOCTEXT rows with "" still have a
    // key and stay localizable. AsCultureInvariant on a localized text sets the flag but keeps
    // "Ns" and "K". Texts made from strings, names and numbers have neither namespace nor key.
    const FExpectedText Cases[] = {
        {NSLOCTEXT("", "Unnamed", "Unnamed"), "", "Unnamed", "Unnamed", false},
        {NSLOCTEXT("", "<Not bound>", "<Not bound>"), "", "<Not bound>", "<Not bound>", false},
        {NSLOCTEXT("", "You lost by cheating", "You lost by cheating"), "", "You lost by cheating",
         "You lost by cheating", false},
        {NSLOCTEXT("Menu", "TitleKey", "Velquin \u00C4"), "Menu", "TitleKey", "Velquin \xC3\x84", false},
        {LOCTEXT("Key", "Source"), "TextTests", "Key", "Source", false},
        {INVTEXT("Invariant"), "", "", "Invariant", true},
        {FText::FromString(FString(TEXT("From string"))), "", "", "From string", true},
        {FText::AsCultureInvariant(FString(TEXT("Plain"))), "", "", "Plain", true},
        {FText::AsCultureInvariant(NSLOCTEXT("Ns", "K", "Localized")), "Ns", "K", "Localized", true},
        {FText::FromName(FName(TEXT("MapSummary"))), "", "", "MapSummary", true},
        {FText::FromName(NAME_None), "", "", "None", true},
        {FText::GetEmpty(), "", "", "", true},
        {FText(), "", "", "", true},
        {FText::AsNumber(-12), "", "", "-12", true},
        {FText::AsNumber(std::numeric_limits<int64>::min()), "", "", "-9223372036854775808", true},
    };
    for (int32 Index = 0; Index < static_cast<int32>(std::size(Cases)); ++Index)
    {
        ExpectText(Cases[Index], Index);
    }
}

TEST(TextIdentity, CopiesKeepEverything)
{
    const FText Original = NSLOCTEXT("Hud", "Cargo", "Cargo");
    const FText Copied(Original);
    // The target starts out invariant and without a key, so the assignment has to replace the flag
    // and the identity as well as the words.
    FText Assigned = FText::FromString(FString(TEXT("other")));
    Assigned = Original;
    ExpectText({Copied, "Hud", "Cargo", "Cargo", false}, 0);
    ExpectText({Assigned, "Hud", "Cargo", "Cargo", false}, 1);
}

TEST(TextComparison, ComparesDisplayStrings)
{
    struct FCase
    {
        FText A;
        FText B;
        bool bEqual;
        bool bEqualIgnoringCase;
    };
    // Only the visible words count: texts with different namespaces and keys are equal if both
    // read "Same".
    const FCase Cases[] = {
        {INVTEXT("Same"), FText::FromString(FString(TEXT("Same"))), true, true},
        {INVTEXT("Same"), INVTEXT("SAME"), false, true},
        {NSLOCTEXT("A", "K1", "Same"), NSLOCTEXT("B", "K2", "Same"), true, true},
        {INVTEXT("One"), INVTEXT("Two"), false, false},
        {FText(), FText::GetEmpty(), true, true},
    };
    for (int32 Index = 0; Index < static_cast<int32>(std::size(Cases)); ++Index)
    {
        EXPECT_EQ(Cases[Index].A.EqualTo(Cases[Index].B), Cases[Index].bEqual) << "case " << Index;
        EXPECT_EQ(Cases[Index].A.EqualToCaseIgnored(Cases[Index].B), Cases[Index].bEqualIgnoringCase)
            << "case " << Index;
    }
}

TEST(TextFormat, ReplacesOrderedPlaceholders)
{
    struct FCase
    {
        FText Actual;
        const char* Expected;
    };
    // A placeholder that can't be filled stays as written, whether its index has no argument, is
    // negative, is too large for an integer, or is a name. A backtick escapes a brace, so "`{0`}"
    // prints "{0}", and a doubled backtick prints one.
    const FCase Cases[] = {
        {FText::Format(INVTEXT("{0} of {1}"), INVTEXT("Three"), 5), "Three of 5"},
        {FText::Format(INVTEXT("{1}{0}{1}"), INVTEXT("a"), INVTEXT("b")), "bab"},
        {FText::Format(INVTEXT("{0} and {2}"), INVTEXT("x")), "x and {2}"},
        {FText::Format(INVTEXT("`{0`} is {0}, `` stays"), INVTEXT("x")), "{0} is x, ` stays"},
        {FText::Format(INVTEXT("{name} {0"), INVTEXT("x")), "{name} {0"},
        {FText::Format(INVTEXT("{}{-1}{99999999999999999999}"), INVTEXT("x")), "{}{-1}{99999999999999999999}"},
        {FText::Format(INVTEXT("Score: {0}"), -42), "Score: -42"},
        {FText::Format(INVTEXT("no placeholders")), "no placeholders"},
    };
    for (int32 Index = 0; Index < static_cast<int32>(std::size(Cases)); ++Index)
    {
        EXPECT_EQ(U8(Cases[Index].Actual.ToString()), Cases[Index].Expected) << "case " << Index;
    }
}

TEST(TextFormat, ResultIsCultureInvariantOnlyWhenEveryPartIs)
{
    // One localizable part, be it the pattern or an argument, makes the result localizable.
    EXPECT_TRUE(FText::Format(INVTEXT("{0}"), INVTEXT("a")).IsCultureInvariant());
    EXPECT_FALSE(FText::Format(NSLOCTEXT("Hud", "Fmt", "{0}"), INVTEXT("a")).IsCultureInvariant());
    EXPECT_FALSE(FText::Format(INVTEXT("{0}"), NSLOCTEXT("Hud", "Arg", "a")).IsCultureInvariant());
    const FText Formatted = FText::Format(NSLOCTEXT("Hud", "Fmt", "{0}!"), INVTEXT("a"));
    // A formatted text is a new text and doesn't inherit the identity of its pattern.
    EXPECT_TRUE(FTextInspector::GetNamespace(Formatted).IsEmpty());
    EXPECT_TRUE(FTextInspector::GetKey(Formatted).IsEmpty());
}

TEST(TextJoin, PutsTheDelimiterBetweenTexts)
{
    TArray<FText> Texts;
    EXPECT_TRUE(FText::Join(INVTEXT(", "), Texts).IsEmpty());
    Texts.Add(INVTEXT("Left"));
    EXPECT_EQ(U8(FText::Join(INVTEXT(", "), Texts).ToString()), "Left");
    Texts.Add(NSLOCTEXT("Keys", "Right", "Right"));
    // An empty text still takes its place, so the result ends with a delimiter. The localized
    // "Right" alone makes the joined text not invariant.
    Texts.Add(FText());
    const FText Joined = FText::Join(INVTEXT(", "), Texts);
    EXPECT_EQ(U8(Joined.ToString()), "Left, Right, ");
    EXPECT_FALSE(Joined.IsCultureInvariant());
}
}

#undef LOCTEXT_NAMESPACE
