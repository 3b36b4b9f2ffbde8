/*
 * Runs tables of text through the number, compare, search and classification functions of
 * FCString, FCStringAnsi and FChar. The number tests cover where reading stops, what text without
 * a number gives and how out-of-range values clamp to the nearest limit of the result type. The
 * compare and character tests show that case folding touches ASCII letters only, while blanks
 * include some Unicode spaces. Failure messages turn the text into UTF-8 with U8. The tests share
 * only constants and small helpers, so they can run in any order.
 */
#include "Misc/CString.h"

#include "StringTestHelpers.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

namespace
{
constexpr float FloatMax = std::numeric_limits<float>::max();
constexpr double DoubleMax = std::numeric_limits<double>::max();

// Reading skips blanks, takes at most one sign and then digits up to the first other character.
// The sign must touch the digits, so "- 5" and "+-3" give 0, and "0x1A" gives 0 because reading
// stops at the x.
TEST(CStringAtoi, ReadsBlanksSignAndLeadingDigits)
{
    struct FCase
    {
        const TCHAR* Text;
        int32 Expected;
    };
    // The no-break space U+00A0 and the ideographic space U+3000 count as blanks here. Values
    // beyond int32 clamp: 99999999999 merely cut to 32 bits would give 1215752191 instead of the
    // maximum. The 26-digit rows do not even fit in 64 bits, so the digits cannot simply be summed
    // up in an int64 and clamped at the end.
    const FCase Cases[] = {
        {TEXT("42"), 42},
        {TEXT("007"), 7},
        {TEXT("  -7"), -7},
        {TEXT(" \t\n\v\f\r+15"), 15},
        {TEXT("\u00A0\u30009"), 9},
        {TEXT("12abc"), 12},
        {TEXT("3.99"), 3},
        {TEXT("1 2"), 1},
        {TEXT("abc"), 0},
        {TEXT(""), 0},
        {TEXT("-"), 0},
        {TEXT("+-3"), 0},
        {TEXT("- 5"), 0},
        {TEXT("0x1A"), 0},
        {TEXT("2147483647"), std::numeric_limits<int32>::max()},
        {TEXT("2147483648"), std::numeric_limits<int32>::max()},
        {TEXT("99999999999"), std::numeric_limits<int32>::max()},
        {TEXT("99999999999999999999999999"), std::numeric_limits<int32>::max()},
        {TEXT("-2147483648"), std::numeric_limits<int32>::min()},
        {TEXT("-2147483649"), std::numeric_limits<int32>::min()},
        {TEXT("-99999999999999999999999999"), std::numeric_limits<int32>::min()},
    };
    for (const FCase& Case : Cases)
    {
        EXPECT_EQ(FCString::Atoi(Case.Text), Case.Expected) << "text \"" << U8(Case.Text) << "\"";
    }
    // Null reads like empty text.
    EXPECT_EQ(FCString::Atoi(nullptr), 0);
    EXPECT_EQ(FCStringAnsi::Atoi(" -12x"), -12);
}

TEST(CStringAtoi, Atoi64ClampsToItsOwnRange)
{
    EXPECT_EQ(FCString::Atoi64(TEXT("-9223372036854775808")), std::numeric_limits<int64>::min());
    EXPECT_EQ(FCString::Atoi64(TEXT("-9223372036854775809")), std::numeric_limits<int64>::min());
    EXPECT_EQ(FCString::Atoi64(TEXT("9223372036854775807")), std::numeric_limits<int64>::max());
    // This is 2^64, which would wrap to 0 in an unsigned 64-bit sum.
    EXPECT_EQ(FCString::Atoi64(TEXT("18446744073709551616")), std::numeric_limits<int64>::max());
    // Beyond int32 but well inside int64, so it must come back unclamped, unlike with Atoi.
    EXPECT_EQ(FCString::Atoi64(TEXT("99999999999")), 99999999999LL);
}

// Floats compare by their bits, so that -0 and +0 differ.
void ExpectSameFloat(float Actual, float Expected, const TCHAR* Text)
{
    EXPECT_EQ(std::bit_cast<uint32>(Actual), std::bit_cast<uint32>(Expected))
        << "text \"" << U8(Text) << "\": got " << Actual << ", expected " << Expected;
}

// The number needs at least one digit before or after the point, so "." and ".e5" give 0. An
// exponent counts only if a digit follows it: "1e+" reads as 1, while "2e-1x" reads as 0.2 and
// stops at the x. A comma is no decimal point.
TEST(CStringAtof, ReadsTheLongestDecimalPrefix)
{
    struct FCase
    {
        const TCHAR* Text;
        float Expected;
    };
    // From 2^24 = 16777216 on, floats lie 2 apart. 16777217 is halfway between 16777216 and
    // 16777218 and goes to the one with the even mantissa, 16777216; 16777219 goes up to 16777220
    // by the same rule.
    const FCase Cases[] = {
        {TEXT("1.5"), 1.5f},
        {TEXT("1e3"), 1000.0f},
        {TEXT("1E3"), 1000.0f},
        {TEXT("1e+3"), 1000.0f},
        {TEXT("2e-1x"), 0.2f},
        {TEXT("1,5"), 1.0f},
        {TEXT("  -2.25"), -2.25f},
        {TEXT("+.5"), 0.5f},
        {TEXT("5."), 5.0f},
        {TEXT("5.e2"), 500.0f},
        {TEXT("1e"), 1.0f},
        {TEXT("1e+"), 1.0f},
        {TEXT("7e-x"), 7.0f},
        {TEXT("0.1"), 0.1f},
        {TEXT("3.14abc"), 3.14f},
        {TEXT("."), 0.0f},
        {TEXT(".e5"), 0.0f},
        {TEXT(""), 0.0f},
        {TEXT("abc"), 0.0f},
        {TEXT("- 1"), 0.0f},
        // No hex, infinities or NaNs: they read as their leading number, or 0.
        {TEXT("inf"), 0.0f},
        {TEXT("-inf"), 0.0f},
        {TEXT("infinity"), 0.0f},
        {TEXT("nan"), 0.0f},
        {TEXT("NAN(1)"), 0.0f},
        {TEXT("0x10"), 0.0f},
        {TEXT("0x1p3"), 0.0f},
        {TEXT("1inf"), 1.0f},
        // Rounded correctly, to nearest (ties to even).
        {TEXT("16777217"), 16777216.0f},
        {TEXT("16777219"), 16777220.0f},
        {TEXT("1234.5678"), 1234.5678f},
        // The sign of zero is kept.
        {TEXT("-0"), -0.0f},
        {TEXT("-0.0e5"), -0.0f},
        {TEXT("-1e-50"), -0.0f},
        {TEXT("1e-50"), 0.0f},
        // Beyond the float range: the largest float of that sign.
        {TEXT("3.4028235e38"), FloatMax},
        {TEXT("3.5e38"), FloatMax},
        {TEXT("1e39"), FloatMax},
        {TEXT("-1e39"), -FloatMax},
        {TEXT("1e400"), FloatMax},
        {TEXT("-1e400"), -FloatMax},
        {TEXT("1e99999999999999999999"), FloatMax},
    };
    for (const FCase& Case : Cases)
    {
        ExpectSameFloat(FCString::Atof(Case.Text), Case.Expected, Case.Text);
    }
    // Null gives +0; the text "(null)" only labels a failure.
    ExpectSameFloat(FCString::Atof(nullptr), 0.0f, TEXT("(null)"));
}

// Every text goes through both widths, since some overflow only one: the long row of nines is too
// large for a float but fits a double. The exponent 2147483648 is one more than an int32 holds,
// and the tiny fraction with e-300 drops below the smallest double only when both parts are
// combined.
TEST(CStringAtof, NoTextGivesAnInfinityOrANaN)
{
    const TCHAR* Texts[] = {
        TEXT("inf"), TEXT("-INF"), TEXT("nan"), TEXT("-nan"), TEXT("1e400"), TEXT("-1e400"),
        TEXT("1e-400"), TEXT("9999999999999999999999999999999999999999999999999"),
        TEXT("0.000000000000000000000000000000000000000000000000001e-300"), TEXT("1e2147483648"),
    };
    for (const TCHAR* Text : Texts)
    {
        EXPECT_TRUE(std::isfinite(FCString::Atof(Text))) << U8(Text);
        EXPECT_TRUE(std::isfinite(FCString::Atod(Text))) << U8(Text);
    }
}

TEST(CStringAtod, KeepsDoublePrecisionAndSaturatesAtTheDoubleRange)
{
    // A detour through float would give about 0.100000001 and fail.
    EXPECT_EQ(FCString::Atod(TEXT("0.1")), 0.1);
    EXPECT_EQ(FCString::Atod(TEXT("1e300")), 1e300);
    // The smallest denormal double must not be flushed to 0.
    EXPECT_EQ(FCString::Atod(TEXT("4.9e-324")), std::numeric_limits<double>::denorm_min());
    EXPECT_EQ(FCString::Atod(TEXT("1e400")), DoubleMax);
    EXPECT_EQ(FCString::Atod(TEXT("-1e400")), -DoubleMax);
    // -0.0 == 0.0 holds, so only the sign bit can show that the underflowed value kept its minus.
    EXPECT_TRUE(std::signbit(FCString::Atod(TEXT("-1e-400"))));
    EXPECT_EQ(FCStringAnsi::Atod("2.5e-3"), 2.5e-3);
}

// Base 0 takes the base from the prefix: "0x" means 16 and a leading 0 means 8, so "019" reads as
// 1 and stops before the 9. A "0x" without a hex digit after it is just the number 0, ending
// before the x.
TEST(CStringStrtoi, ReadsInTheGivenBaseAndReportsTheEnd)
{
    struct FCase
    {
        const TCHAR* Text;
        int32 Base;
        int64 Expected;
        // Counted from the start of the text, blanks and sign included: "  -42z" ends at 5. If no
        // number is read, or the base is outside 2 to 36 (other than 0), it is 0, even where
        // blanks were skipped.
        int32 EndOffset;
    };
    const FCase Cases[] = {
        {TEXT("ff"), 16, 255, 2},
        {TEXT("0x1f!"), 16, 31, 4},
        {TEXT("0X1F"), 0, 31, 4},
        {TEXT("017"), 0, 15, 3},
        {TEXT("019"), 0, 1, 2},
        {TEXT("  -42z"), 10, -42, 5},
        {TEXT("z"), 36, 35, 1},
        {TEXT("1012"), 2, 5, 3},
        {TEXT("0x"), 16, 0, 1},
        {TEXT("0xg"), 0, 0, 1},
        {TEXT("abc"), 10, 0, 0},
        {TEXT("  "), 10, 0, 0},
        {TEXT("12"), 1, 0, 0},
        {TEXT("12"), 37, 0, 0},
        {TEXT("80000000"), 16, std::numeric_limits<int32>::max(), 8},
        {TEXT("-80000001"), 16, std::numeric_limits<int32>::min(), 9},
    };
    for (const FCase& Case : Cases)
    {
        // Null at first, so that a call which leaves End alone cannot pass the offset check with
        // the end of the previous case.
        TCHAR* End = nullptr;
        EXPECT_EQ(FCString::Strtoi(Case.Text, &End, Case.Base), Case.Expected)
            << "text \"" << U8(Case.Text) << "\" base " << Case.Base;
        EXPECT_EQ(End - Case.Text, Case.EndOffset) << "text \"" << U8(Case.Text) << "\" base " << Case.Base;
    }
}

// A null end pointer is allowed when the caller does not need the end.
TEST(CStringStrtoi, WideResultsClampAtTheirOwnRange)
{
    EXPECT_EQ(FCString::Strtoi64(TEXT("7fffffffffffffff"), nullptr, 16), std::numeric_limits<int64>::max());
    EXPECT_EQ(FCString::Strtoi64(TEXT("-8000000000000000"), nullptr, 16), std::numeric_limits<int64>::min());
    // Strtoi clamps the same digits to the int32 maximum.
    EXPECT_EQ(FCString::Strtoi64(TEXT("80000000"), nullptr, 16), 0x80000000LL);
    EXPECT_EQ(FCString::Strtoui64(TEXT("18446744073709551615"), nullptr, 10), std::numeric_limits<uint64>::max());
    EXPECT_EQ(FCString::Strtoui64(TEXT("18446744073709551616"), nullptr, 10), std::numeric_limits<uint64>::max());
    // The minus negates in unsigned arithmetic, so -1 wraps to the largest uint64. The row above
    // reaches the same value by clamping.
    EXPECT_EQ(FCString::Strtoui64(TEXT("-1"), nullptr, 10), std::numeric_limits<uint64>::max());
}

// Reduces a compare result to -1, 0 or 1, as (5 > 0) - (5 < 0) = 1, so the table holds whatever
// magnitude the functions return.
int32 Sign(int32 Value)
{
    return (Value > 0) - (Value < 0);
}

TEST(CStringCompare, OrdersWithAndWithoutCase)
{
    struct FCase
    {
        const TCHAR* A;
        const TCHAR* B;
        int32 CaseSensitive;
        int32 IgnoringCase;
    };
    // The row with "_" fixes the direction of folding: "_" (0x5F) lies between "A" (0x41) and "a"
    // (0x61), so it sorts first only if letters are folded to lower case. The two umlauts stay
    // different even when case is ignored, as they are not ASCII.
    const FCase Cases[] = {
        {TEXT("abc"), TEXT("abc"), 0, 0},
        {TEXT("abc"), TEXT("ABC"), 1, 0},
        {TEXT("abc"), TEXT("abd"), -1, -1},
        {TEXT("ab"), TEXT("abc"), -1, -1},
        {TEXT("abc"), TEXT("ab"), 1, 1},
        {TEXT(""), TEXT(""), 0, 0},
        {TEXT("_"), TEXT("a"), -1, -1},
        {TEXT("\u00E4"), TEXT("\u00C4"), 1, 1},
        {TEXT("\u00E4"), TEXT("a"), 1, 1},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(U8(Case.A) + " vs " + U8(Case.B));
        EXPECT_EQ(Sign(FCString::Strcmp(Case.A, Case.B)), Case.CaseSensitive);
        EXPECT_EQ(Sign(FCString::Stricmp(Case.A, Case.B)), Case.IgnoringCase);
    }
    EXPECT_EQ(FCString::Strcmp(nullptr, TEXT("")), 0);
    EXPECT_EQ(FCString::Strncmp(TEXT("abcX"), TEXT("abcY"), 3), 0);
    EXPECT_LT(FCString::Strncmp(TEXT("abcX"), TEXT("abcY"), 4), 0);
    EXPECT_EQ(FCString::Strnicmp(TEXT("ABCx"), TEXT("abcy"), 3), 0);
    // Both texts end before the count of 10, so comparing has to stop at the terminator.
    EXPECT_EQ(FCString::Strnicmp(TEXT("ab"), TEXT("ab"), 10), 0);
}

// Offsets in the text: "To" at 5, the slashes at 4 and 7, the dots at 12 and 16, "txt" at 17.
TEST(CStringSearch, FindsFirstAndLastOccurrences)
{
    const TCHAR* Text = TEXT("Path/To/File.Ext.txt");
    EXPECT_EQ(FCString::Strstr(Text, TEXT("To")), Text + 5);
    EXPECT_EQ(FCString::Strstr(Text, TEXT("to")), nullptr);
    EXPECT_EQ(FCString::Stristr(Text, TEXT("to")), Text + 5);
    EXPECT_EQ(FCString::Stristr(Text, TEXT("TXT")), Text + 17);
    // The text ends after three matching characters, so the search must not read past its
    // terminator.
    EXPECT_EQ(FCString::Stristr(Text, TEXT("txtx")), nullptr);
    // An empty search text matches at the start.
    EXPECT_EQ(FCString::Strstr(Text, TEXT("")), Text);
    EXPECT_EQ(FCString::Strchr(Text, TEXT('/')), Text + 4);
    EXPECT_EQ(FCString::Strrchr(Text, TEXT('/')), Text + 7);
    EXPECT_EQ(FCString::Strrchr(Text, TEXT('.')), Text + 16);
    EXPECT_EQ(FCString::Strchr(Text, TEXT('#')), nullptr);
    EXPECT_EQ(FCString::Strstr(nullptr, TEXT("a")), nullptr);
    EXPECT_EQ(FCString::Strlen(Text), 20);
    EXPECT_EQ(FCString::Strlen(nullptr), 0);
}

// Stricter than Atof: the whole text must be one optional sign and digits with at most one point.
// Blanks, exponents and hex are refused, though Atof reads a number from "1e3" or " 1".
TEST(CStringIsNumeric, AcceptsSignedDecimalsOnly)
{
    struct FCase
    {
        const TCHAR* Text;
        bool bExpected;
    };
    const FCase Cases[] = {
        {TEXT("0"), true},      {TEXT("-12"), true},   {TEXT("+3.5"), true}, {TEXT(".5"), true},
        {TEXT("5."), true},     {TEXT(""), false},     {TEXT("-"), false},   {TEXT("."), false},
        {TEXT("1.2.3"), false}, {TEXT("1e3"), false},  {TEXT(" 1"), false},  {TEXT("1 "), false},
        {TEXT("0x1"), false},   {TEXT("--1"), false},
    };
    for (const FCase& Case : Cases)
    {
        EXPECT_EQ(FCString::IsNumeric(Case.Text), Case.bExpected) << "text \"" << U8(Case.Text) << "\"";
    }
}

TEST(CStringChar, FoldsAndClassifiesAsciiOnly)
{
    EXPECT_EQ(FChar::ToUpper(TEXT('a')), TEXT('A'));
    EXPECT_EQ(FChar::ToLower(TEXT('Z')), TEXT('z'));
    EXPECT_EQ(FChar::ToUpper(TEXT('\u00E4')), TEXT('\u00E4'));
    EXPECT_EQ(FChar::ToLower(TEXT('\u00C4')), TEXT('\u00C4'));
    EXPECT_EQ(FChar::ToUpper(TEXT('_')), TEXT('_'));
    EXPECT_TRUE(FChar::IsAlpha(TEXT('q')));
    EXPECT_FALSE(FChar::IsAlpha(TEXT('\u00E4')));
    EXPECT_TRUE(FChar::IsAlnum(TEXT('7')));
    // U+0663 is a digit in Unicode, but not an ASCII one.
    EXPECT_FALSE(FChar::IsDigit(TEXT('\u0663')));
    EXPECT_TRUE(FChar::IsUpper(TEXT('Q')));
    EXPECT_FALSE(FChar::IsLower(TEXT('Q')));

    EXPECT_TRUE(FChar::IsWhitespace(TEXT('\t')));
    EXPECT_TRUE(FChar::IsWhitespace(TEXT('\u3000')));
    EXPECT_FALSE(FChar::IsWhitespace(TEXT('\u200B')));
    // The terminator is no blank, so a loop that skips blanks stops at the end of the text.
    EXPECT_FALSE(FChar::IsWhitespace(TEXT('\0')));
    // In UTF-8 text a byte above 127 is part of a character, never a blank.
    EXPECT_FALSE(FCharAnsi::IsWhitespace(static_cast<ANSICHAR>(0xA0)));
    EXPECT_FALSE(FCharAnsi::IsWhitespace(static_cast<ANSICHAR>(0x85)));
}
}
