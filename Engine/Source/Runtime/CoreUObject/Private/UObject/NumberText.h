/*
 * Converts between numbers and the text of numeric properties. The parsers skip leading
 * whitespace, take the longest number they can and report where it ended, so a caller can go on
 * reading from there. FormatFloat checks its candidates with ParseFloat, so a change to the
 * accepted syntax must suit both.
 */
#pragma once

// Numbers in property text: integers in decimal with a sign, clamped to the type's range; floats as the
// shortest decimal text that reads back to the same value.

#include "CoreTypes.h"
#include "Containers/String.h"
#include "Misc/CString.h"
#include "Misc/Char.h"
#include "PropertyText.h"

#include <cmath>
#include <limits>
#include <type_traits>

namespace NumberText
{
// Answers the text after the number, or null when there is none (Out unchanged).
template <typename T>
const TCHAR* ParseInteger(const TCHAR* Buffer, T& Out)
{
    const TCHAR* Cursor = PropertyText::SkipWhitespace(Buffer);
    bool bNegative = false;
    if (*Cursor == TEXT('+') || *Cursor == TEXT('-'))
    {
        bNegative = *Cursor == TEXT('-');
        ++Cursor;
    }
    // A sign must be followed directly by a digit; "-" or "- 5" is no number.
    if (!FChar::IsDigit(*Cursor))
    {
        return nullptr;
    }
    constexpr uint64 Limit = std::numeric_limits<uint64>::max();
    uint64 Magnitude = 0;
    for (; FChar::IsDigit(*Cursor); ++Cursor)
    {
        const uint64 Digit = static_cast<uint64>(*Cursor - TEXT('0'));
        // Sticks at the limit instead of wrapping, and tests before multiplying. With Magnitude
        // 1844674407370955161, a digit 5 still fits exactly, but for a digit 6 the bound is
        // 1844674407370955160, so the result becomes Limit and stays there for further digits.
        Magnitude = Magnitude > (Limit - Digit) / 10 ? Limit : Magnitude * 10 + Digit;
    }
    if constexpr (std::is_signed_v<T>)
    {
        constexpr uint64 MaxPositive = static_cast<uint64>(std::numeric_limits<T>::max());
        if (bNegative)
        {
            // The minimum lies one further from zero than the maximum. For int8, "-128" has
            // magnitude 128, above 127, and takes the min() branch, which is the right value;
            // "-300" is clamped to the same. The negation therefore only sees magnitudes that fit.
            Out = Magnitude > MaxPositive ? std::numeric_limits<T>::min()
                                          : static_cast<T>(-static_cast<int64>(Magnitude));
        }
        else
        {
            Out = Magnitude > MaxPositive ? std::numeric_limits<T>::max() : static_cast<T>(Magnitude);
        }
    }
    else
    {
        constexpr uint64 MaxValue = static_cast<uint64>(std::numeric_limits<T>::max());
        // A negative number is clamped to 0 for an unsigned type, so "-5" reads as 0.
        Out = bNegative ? T(0) : (Magnitude > MaxValue ? std::numeric_limits<T>::max() : static_cast<T>(Magnitude));
    }
    return Cursor;
}

template <typename T>
const TCHAR* ParseFloat(const TCHAR* Buffer, T& Out)
{
    const TCHAR* Start = PropertyText::SkipWhitespace(Buffer);
    const TCHAR* Cursor = Start;
    if (*Cursor == TEXT('+') || *Cursor == TEXT('-'))
    {
        ++Cursor;
    }
    int32 NumDigits = 0;
    for (; FChar::IsDigit(*Cursor); ++Cursor)
    {
        ++NumDigits;
    }
    if (*Cursor == TEXT('.'))
    {
        for (++Cursor; FChar::IsDigit(*Cursor); ++Cursor)
        {
            ++NumDigits;
        }
    }
    // Digits on either side of the point are enough: "5." and ".5" are numbers, a lone "." or "-"
    // is not.
    if (NumDigits == 0)
    {
        return nullptr;
    }
    if (*Cursor == TEXT('e') || *Cursor == TEXT('E'))
    {
        // The exponent is taken only if it has a digit. In "2em" the number is 2 and the returned
        // text starts at the "e".
        const TCHAR* Exponent = Cursor + 1;
        if (*Exponent == TEXT('+') || *Exponent == TEXT('-'))
        {
            ++Exponent;
        }
        if (FChar::IsDigit(*Exponent))
        {
            for (Cursor = Exponent; FChar::IsDigit(*Cursor); ++Cursor)
            {
            }
        }
    }
    // Only the scanned characters are converted, so the library function cannot accept more than
    // this scanner did, such as the rest of "0x10".
    const FString Number(static_cast<int32>(Cursor - Start), Start);
    if constexpr (std::is_same_v<T, float>)
    {
        Out = FCString::Atof(*Number);
    }
    else
    {
        Out = FCString::Atod(*Number);
    }
    return Cursor;
}

// The fewest significant digits that read back to the value; written without an exponent unless the value is
// huge or tiny. Non-numbers give "0.0" (no text ever holds a non-number).
template <typename T>
FString FormatFloat(T Value)
{
    if (!std::isfinite(Value))
    {
        return FString(TEXT("0.0"));
    }
    // max_digits10 digits are enough to tell any two values of T apart, so the loop finds a match
    // for every finite value. For 0.1f the first try, "0.1", already reads back.
    constexpr int32 MaxDigits = std::numeric_limits<T>::max_digits10;
    int32 Precision = 1;
    FString Text;
    for (; Precision <= MaxDigits; ++Precision)
    {
        Text = FString::Printf(TEXT("%.*g"), Precision, static_cast<double>(Value));
        T ReadBack{};
        ParseFloat(*Text, ReadBack);
        if (ReadBack == Value)
        {
            break;
        }
    }
    // %g turns to an exponent as soon as the precision is too small for the whole part. 100 comes
    // out as "1e+02" with Precision 1; Exponent is 2, Decimals is 0, and the text becomes "100".
    // For 0.00002, Exponent is -5 and Decimals 5, giving "0.00002".
    const double Magnitude = std::fabs(static_cast<double>(Value));
    if (Text.Contains(TEXT("e")) && Magnitude >= 1e-9 && Magnitude < 1e16)
    {
        const int32 Exponent = static_cast<int32>(std::floor(std::log10(Magnitude)));
        const int32 Decimals = Precision - 1 - Exponent > 0 ? Precision - 1 - Exponent : 0;
        Text = FString::Printf(TEXT("%.*f"), Decimals, static_cast<double>(Value));
    }
    // Whole values still look like floats: "100" becomes "100.0".
    if (!Text.Contains(TEXT(".")) && !Text.Contains(TEXT("e")))
    {
        Text += TEXT(".0");
    }
    return Text;
}
}
