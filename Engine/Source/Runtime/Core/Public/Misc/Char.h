#pragma once

// Character classification and case folding.
//
// Case folding and the letter and digit classes cover ASCII only: 'a'..'z'
// and 'A'..'Z' fold into each other, every other character is left as it is.
// That keeps comparisons of names and strings independent of any locale.
// White space is the Unicode White_Space set for TCHAR text and the six
// ASCII blanks for narrow (UTF-8) text, whose bytes above 127 are never blanks.

#include "CoreTypes.h"

#include <type_traits>

template <typename CharType>
struct TChar
{
    static constexpr bool IsWhitespace(CharType Char)
    {
        const uint32 Code = static_cast<uint32>(static_cast<std::make_unsigned_t<CharType>>(Char));
        if (Code == ' ' || (Code >= '\t' && Code <= '\r'))
        {
            return true;
        }
        if constexpr (sizeof(CharType) == 1)
        {
            return false;
        }
        else
        {
            return Code == 0x0085 || Code == 0x00A0 || Code == 0x1680 || (Code >= 0x2000 && Code <= 0x200A)
                || Code == 0x2028 || Code == 0x2029 || Code == 0x202F || Code == 0x205F || Code == 0x3000;
        }
    }

    static constexpr bool IsDigit(CharType Char) { return Char >= '0' && Char <= '9'; }
    static constexpr bool IsUpper(CharType Char) { return Char >= 'A' && Char <= 'Z'; }
    static constexpr bool IsLower(CharType Char) { return Char >= 'a' && Char <= 'z'; }
    static constexpr bool IsAlpha(CharType Char) { return IsUpper(Char) || IsLower(Char); }
    static constexpr bool IsAlnum(CharType Char) { return IsAlpha(Char) || IsDigit(Char); }

    static constexpr CharType ToUpper(CharType Char)
    {
        return IsLower(Char) ? static_cast<CharType>(Char - 'a' + 'A') : Char;
    }

    static constexpr CharType ToLower(CharType Char)
    {
        return IsUpper(Char) ? static_cast<CharType>(Char - 'A' + 'a') : Char;
    }
};

using FChar = TChar<TCHAR>;
using FCharAnsi = TChar<ANSICHAR>;
