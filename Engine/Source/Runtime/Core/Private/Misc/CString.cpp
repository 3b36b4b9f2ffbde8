/*
 * Implements C-style string functions for two character types on top of a few shared helpers.
 * Comparisons go through CompareCodes and most searches through FindFirst. Integers are read by
 * ParseInteger and then fitted to the result type; decimals are copied out by ExtractDecimal and
 * converted by std::from_chars. A null string counts as empty, except that searches in a null
 * String return null. Numbers too large for their type stop at its limit.
 */
#include "Misc/CString.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>
#include <type_traits>

namespace
{
template <typename CharType>
const CharType* NonNull(const CharType* String)
{
    // Static, so the pointer outlives the call; ParseInteger can even hand it out through End. It
    // must not be written to.
    static constexpr CharType Empty[1] = {0};
    return String ? String : Empty;
}

// Characters compare by their unsigned code unit value.
template <typename CharType>
int32 CodeOf(CharType Char)
{
    // As a signed char 0xE9 is -23 and would sort before 'a'; through the unsigned type it is 233.
    return static_cast<int32>(static_cast<std::make_unsigned_t<CharType>>(Char));
}

// Letters compare by their lower-case codes, so '_' (95) sorts before both 'A' and 'a' (97).
template <typename CharType>
int32 FoldedCodeOf(CharType Char)
{
    return CodeOf(TChar<CharType>::ToLower(Char));
}

// Compares at most Count characters by the values Code gives them, stopping after the terminator of String.
template <typename CharType>
int32 CompareCodes(const CharType* String, const CharType* Other, SIZE_T Count, int32 (*Code)(CharType))
{
    String = NonNull(String);
    Other = NonNull(Other);
    for (SIZE_T Index = 0; Index < Count; ++Index)
    {
        const int32 Difference = Code(String[Index]) - Code(Other[Index]);
        // Testing the end of String is enough: if Other ends first, its 0 differs from the code in
        // String and the loop stops. "ab" against "abc" returns 0 - 99 = -99.
        if (Difference != 0 || String[Index] == 0)
        {
            return Difference;
        }
    }
    return 0;
}

// The first position in String, its terminator included, that Matches accepts; null when there is none or
// String is null.
template <typename CharType, typename MatchType>
const CharType* FindFirst(const CharType* String, const MatchType& Matches)
{
    if (!String)
    {
        return nullptr;
    }
    for (const CharType* Cursor = String;; ++Cursor)
    {
        // Matching comes before the end test, so a search for character 0 finds the terminator,
        // and an empty Find matches even in an empty String.
        if (Matches(Cursor))
        {
            return Cursor;
        }
        if (*Cursor == 0)
        {
            return nullptr;
        }
    }
}

template <typename CharType>
const CharType* SkipWhitespace(const CharType* String)
{
    while (TChar<CharType>::IsWhitespace(*String))
    {
        ++String;
    }
    return String;
}

// The value of a digit in bases up to 36, or 36 for any other character.
template <typename CharType>
uint32 DigitValue(CharType Char)
{
    if (Char >= '0' && Char <= '9')
    {
        return static_cast<uint32>(Char - '0');
    }
    const CharType Lower = TChar<CharType>::ToLower(Char);
    if (Lower >= 'a' && Lower <= 'z')
    {
        // 'f' gives 15 and 'z' gives 35. Callers accept values below their base, so the 36
        // returned for other characters ends a number in any base.
        return static_cast<uint32>(Lower - 'a') + 10;
    }
    return 36;
}

// Sign and size are kept apart so that one parser serves signed and unsigned results. Once
// bOverflow is set, Magnitude is no longer the value of the text.
struct FParsedInteger
{
    uint64 Magnitude = 0;
    bool bNegative = false;
    bool bOverflow = false;
};

// Reads blanks, an optional sign, an optional hex prefix and then digits. End, when given,
// receives the first character not used, or the start of the text when there was no digit.
template <typename CharType>
FParsedInteger ParseInteger(const CharType* Start, CharType** End, int32 Base)
{
    FParsedInteger Result;
    const CharType* Cursor = SkipWhitespace(NonNull(Start));
    if (*Cursor == '+' || *Cursor == '-')
    {
        Result.bNegative = *Cursor == '-';
        ++Cursor;
    }

    // The prefix counts when a hex digit follows it; "0xg" reads as 0 and leaves End at the x. The
    // order of the tests keeps the reads from passing the terminator.
    const bool bHexPrefix = Cursor[0] == '0' && (Cursor[1] == 'x' || Cursor[1] == 'X') && DigitValue(Cursor[2]) < 16;
    if (Base == 0)
    {
        // With base 0, "0x1F" reads as 31, "017" as 15 and "17" as 17.
        Base = bHexPrefix ? 16 : (Cursor[0] == '0' ? 8 : 10);
    }
    if (Base == 16 && bHexPrefix)
    {
        Cursor += 2;
    }

    const CharType* FirstDigit = Cursor;
    // Any other base reads no digits, so it returns 0 with End at the start.
    if (Base >= 2 && Base <= 36)
    {
        const uint64 Limit = std::numeric_limits<uint64>::max();
        for (uint32 Digit = DigitValue(*Cursor); Digit < static_cast<uint32>(Base); Digit = DigitValue(*++Cursor))
        {
            // Testing Magnitude * Base + Digit directly could wrap, so the limit is divided
            // instead. In base 10, after 1844674407370955161 a digit 5 still fits and a 6 does
            // not.
            if (Result.Magnitude > (Limit - Digit) / static_cast<uint64>(Base))
            {
                // The loop runs on so that End passes the remaining digits. The flag stays set
                // even if a later digit passes the test.
                Result.bOverflow = true;
            }
            else
            {
                Result.Magnitude = Result.Magnitude * static_cast<uint64>(Base) + Digit;
            }
        }
    }

    // Without a digit the blanks and the sign are given back as well: for " -x" the result is a
    // plain 0 and End points at the first blank.
    if (Cursor == FirstDigit)
    {
        Result = FParsedInteger();
        Cursor = NonNull(Start);
    }
    if (End)
    {
        *End = const_cast<CharType*>(Cursor);
    }
    return Result;
}

template <typename IntType>
IntType ClampToSigned(const FParsedInteger& Parsed)
{
    using Limits = std::numeric_limits<IntType>;
    const uint64 MaxMagnitude = static_cast<uint64>(Limits::max());
    if (Parsed.bNegative)
    {
        // The negative side reaches one further: for int32, -2147483648 is in range but 2147483648
        // is not.
        if (Parsed.bOverflow || Parsed.Magnitude > MaxMagnitude + 1)
        {
            return Limits::min();
        }
        // Subtracting in uint64 is well defined for a magnitude of 2^63, which an int64 could not
        // hold before the sign is applied.
        return static_cast<IntType>(static_cast<int64>(0 - Parsed.Magnitude));
    }
    if (Parsed.bOverflow || Parsed.Magnitude > MaxMagnitude)
    {
        return Limits::max();
    }
    return static_cast<IntType>(Parsed.Magnitude);
}

// The decimal number at the start of String (after blanks), copied as narrow
// text in the form std::from_chars reads, with what is needed to tell an
// overflow from an underflow when the value is out of the double range.
struct FDecimalText
{
    std::string Text;
    bool bNegative = false;
    // Power of ten of the first non-zero digit, before the exponent; none if all digits are zero.
    int64 LeadingPower = 0;
    bool bAllZero = true;
    int64 Exponent = 0;
};

// Appends to Out, which must be freshly constructed. Returns false when the text has no digit
// where the number should start.
template <typename CharType>
bool ExtractDecimal(const CharType* String, FDecimalText& Out)
{
    const CharType* Cursor = SkipWhitespace(NonNull(String));
    if (*Cursor == '+' || *Cursor == '-')
    {
        Out.bNegative = *Cursor == '-';
        ++Cursor;
    }
    // std::from_chars accepts a leading minus but not a plus, so a plus is dropped.
    if (Out.bNegative)
    {
        Out.Text.push_back('-');
    }

    int64 DigitCount = 0;
    int64 IntegerDigits = 0;
    for (; TChar<CharType>::IsDigit(*Cursor); ++Cursor, ++IntegerDigits, ++DigitCount)
    {
        if (Out.bAllZero && *Cursor != '0')
        {
            Out.bAllZero = false;
            // Minus the number of digits before this one, which becomes a power of ten once the
            // count of integer digits is known.
            Out.LeadingPower = -DigitCount;
        }
        Out.Text.push_back(static_cast<char>(*Cursor));
    }
    // The dot is copied when a digit follows. In "5." or "5.e3" the branch below skips it, and an
    // exponent may still follow.
    if (*Cursor == '.' && TChar<CharType>::IsDigit(Cursor[1]))
    {
        Out.Text.push_back('.');
        for (++Cursor; TChar<CharType>::IsDigit(*Cursor); ++Cursor, ++DigitCount)
        {
            if (Out.bAllZero && *Cursor != '0')
            {
                Out.bAllZero = false;
                Out.LeadingPower = -DigitCount;
            }
            Out.Text.push_back(static_cast<char>(*Cursor));
        }
    }
    else if (*Cursor == '.')
    {
        ++Cursor;
    }
    if (DigitCount == 0)
    {
        return false;
    }
    // "1234.5" gives 0 + 4 - 1 = 3, and "0.05" gives -2 + 1 - 1 = -2.
    Out.LeadingPower += IntegerDigits - 1;

    if (*Cursor == 'e' || *Cursor == 'E')
    {
        const CharType* ExponentCursor = Cursor + 1;
        bool bNegativeExponent = false;
        if (*ExponentCursor == '+' || *ExponentCursor == '-')
        {
            bNegativeExponent = *ExponentCursor == '-';
            ++ExponentCursor;
        }
        // An 'e' without digits is not part of the number: "2em" reads as 2.
        if (TChar<CharType>::IsDigit(*ExponentCursor))
        {
            Out.Text.push_back('e');
            if (bNegativeExponent)
            {
                Out.Text.push_back('-');
            }
            // Stops a long run of digits from overflowing Exponent. The capped value serves the
            // range decision in ReadDouble, while Text receives the digits in full.
            constexpr int64 ExponentCap = 1000000000;
            for (; TChar<CharType>::IsDigit(*ExponentCursor); ++ExponentCursor)
            {
                Out.Text.push_back(static_cast<char>(*ExponentCursor));
                Out.Exponent = std::min<int64>(Out.Exponent * 10 + (*ExponentCursor - '0'), ExponentCap);
            }
            if (bNegativeExponent)
            {
                Out.Exponent = -Out.Exponent;
            }
        }
    }
    return true;
}

template <typename CharType>
double ReadDouble(const CharType* String)
{
    FDecimalText Decimal;
    // Words such as "inf" and "nan" have no digit in front and read as 0 here, before
    // std::from_chars could accept them.
    if (!ExtractDecimal(String, Decimal))
    {
        return 0.0;
    }
    double Value = 0.0;
    const char* First = Decimal.Text.data();
    const std::from_chars_result Result = std::from_chars(First, First + Decimal.Text.size(), Value);
    // std::from_chars leaves Value unchanged and does not say which way the number went out of
    // range, so its leading power of ten decides. 1e400 gives 0 + 400 and becomes the largest
    // double; 1e-400 gives -400 and becomes 0.
    if (Result.ec == std::errc::result_out_of_range)
    {
        const bool bOverflow = !Decimal.bAllZero && Decimal.LeadingPower + Decimal.Exponent >= 0;
        Value = bOverflow ? std::numeric_limits<double>::max() : 0.0;
        Value = Decimal.bNegative ? -Value : Value;
    }
    return Value;
}
}

template <typename CharType>
int32 TCString<CharType>::Strlen(const CharType* String)
{
    const CharType* End = NonNull(String);
    while (*End)
    {
        ++End;
    }
    // NonNull returns the same array both times, so the length of null is 0.
    return static_cast<int32>(End - NonNull(String));
}

template <typename CharType>
int32 TCString<CharType>::Strcmp(const CharType* String, const CharType* Other)
{
    // The largest SIZE_T serves as no limit, and the terminator ends the comparison.
    return Strncmp(String, Other, static_cast<SIZE_T>(-1));
}

template <typename CharType>
int32 TCString<CharType>::Stricmp(const CharType* String, const CharType* Other)
{
    return Strnicmp(String, Other, static_cast<SIZE_T>(-1));
}

template <typename CharType>
int32 TCString<CharType>::Strncmp(const CharType* String, const CharType* Other, SIZE_T Count)
{
    return CompareCodes(String, Other, Count, &CodeOf<CharType>);
}

template <typename CharType>
int32 TCString<CharType>::Strnicmp(const CharType* String, const CharType* Other, SIZE_T Count)
{
    return CompareCodes(String, Other, Count, &FoldedCodeOf<CharType>);
}

template <typename CharType>
const CharType* TCString<CharType>::Strstr(const CharType* String, const CharType* Find)
{
    // A null or empty Find has length 0, so it matches at once and String itself is returned. Near
    // the end of String the comparison stops at the terminator.
    const SIZE_T FindLength = static_cast<SIZE_T>(Strlen(Find));
    return FindFirst(String,
                     [Find, FindLength](const CharType* Cursor) { return Strncmp(Cursor, Find, FindLength) == 0; });
}

template <typename CharType>
const CharType* TCString<CharType>::Stristr(const CharType* String, const CharType* Find)
{
    const SIZE_T FindLength = static_cast<SIZE_T>(Strlen(Find));
    return FindFirst(String,
                     [Find, FindLength](const CharType* Cursor) { return Strnicmp(Cursor, Find, FindLength) == 0; });
}

template <typename CharType>
const CharType* TCString<CharType>::Strchr(const CharType* String, CharType Char)
{
    return FindFirst(String, [Char](const CharType* Cursor) { return *Cursor == Char; });
}

template <typename CharType>
const CharType* TCString<CharType>::Strrchr(const CharType* String, CharType Char)
{
    if (!String)
    {
        return nullptr;
    }
    const CharType* Last = nullptr;
    // Char is tested before the end, so Char 0 finds the terminator, as in Strchr.
    for (const CharType* Cursor = String;; ++Cursor)
    {
        if (*Cursor == Char)
        {
            Last = Cursor;
        }
        if (*Cursor == 0)
        {
            return Last;
        }
    }
}

template <typename CharType>
bool TCString<CharType>::IsNumeric(const CharType* String)
{
    const CharType* Cursor = NonNull(String);
    if (*Cursor == '+' || *Cursor == '-')
    {
        ++Cursor;
    }
    // A second dot falls through to the failing branch. "-1.5" and "5." pass; "1.2.3", "1e5", " 1"
    // and a lone "." do not.
    bool bHasDot = false;
    bool bHasDigit = false;
    for (; *Cursor; ++Cursor)
    {
        if (*Cursor == '.' && !bHasDot)
        {
            bHasDot = true;
        }
        else if (TChar<CharType>::IsDigit(*Cursor))
        {
            bHasDigit = true;
        }
        else
        {
            return false;
        }
    }
    return bHasDigit;
}

template <typename CharType>
int32 TCString<CharType>::Atoi(const CharType* String)
{
    // The fixed base gives the prefixes no meaning: "0x10" reads as 0 and "010" as 10.
    return Strtoi(String, nullptr, 10);
}

template <typename CharType>
int64 TCString<CharType>::Atoi64(const CharType* String)
{
    return Strtoi64(String, nullptr, 10);
}

template <typename CharType>
float TCString<CharType>::Atof(const CharType* String)
{
    const double Value = ReadDouble(String);
    constexpr double FloatMax = std::numeric_limits<float>::max();
    // Converting a double beyond the float range is undefined, so it is clamped first: -1e39 gives
    // the lowest float.
    if (std::fabs(Value) > FloatMax)
    {
        return static_cast<float>(std::copysign(FloatMax, Value));
    }
    return static_cast<float>(Value);
}

template <typename CharType>
double TCString<CharType>::Atod(const CharType* String)
{
    return ReadDouble(String);
}

template <typename CharType>
int32 TCString<CharType>::Strtoi(const CharType* Start, CharType** End, int32 Base)
{
    // Clamping follows the parse, so End passes all the digits even when the value is cut to the
    // limit.
    return ClampToSigned<int32>(ParseInteger(Start, End, Base));
}

template <typename CharType>
int64 TCString<CharType>::Strtoi64(const CharType* Start, CharType** End, int32 Base)
{
    return ClampToSigned<int64>(ParseInteger(Start, End, Base));
}

template <typename CharType>
uint64 TCString<CharType>::Strtoui64(const CharType* Start, CharType** End, int32 Base)
{
    const FParsedInteger Parsed = ParseInteger(Start, End, Base);
    if (Parsed.bOverflow)
    {
        return std::numeric_limits<uint64>::max();
    }
    // A minus sign wraps around as in strtoull: "-1" gives 18446744073709551615.
    return Parsed.bNegative ? 0 - Parsed.Magnitude : Parsed.Magnitude;
}

// The member templates are defined in this source, so a further character type needs its own
// instantiation here.
template struct TCString<TCHAR>;
template struct TCString<ANSICHAR>;
