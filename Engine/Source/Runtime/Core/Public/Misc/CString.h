#pragma once

// Operations on zero-terminated character strings, for TCHAR (FCString) and
// narrow UTF-8 text (FCStringAnsi).
//
// A null pointer reads as the empty string everywhere. Letter case is folded
// as FChar does (ASCII only). The number readers are our own and never depend
// on the C locale:
// - Atoi/Atoi64: leading white space, an optional sign, then decimal digits
//   up to the first other character; 0 when there are none; a value beyond
//   the result's range is clamped to its smallest or largest value.
// - Atof/Atod: leading white space, then the longest decimal number
//   [sign] digits [. digits] [e|E [sign] digits] ("." is the only separator;
//   either run of digits around it may be empty, not both); 0 when there is
//   none. Hex, "inf" and "nan" are not numbers. The text is rounded
//   correctly to double (and Atof then to float, to nearest); a value beyond
//   the range saturates to the largest finite value of that sign, one too
//   small for it gives zero of that sign. No text gives an infinity or a NaN.
// - Strtoi/Strtoi64/Strtoui64: like Atoi in the given base (2..36; 0 reads a
//   "0x" prefix as 16 and a leading 0 as 8; 16 accepts the "0x" prefix),
//   clamped to the result's range; *End, when given, is set after the last
//   character read (to Start when nothing was read). A minus sign negates the
//   unsigned result as the C library does.

#include "CoreTypes.h"
#include "Misc/Char.h"

template <typename CharType>
struct TCString
{
    static int32 Strlen(const CharType* String);

    // Comparisons answer <0, 0 or >0 as String sorts before, with or after Other.
    static int32 Strcmp(const CharType* String, const CharType* Other);
    static int32 Stricmp(const CharType* String, const CharType* Other);
    static int32 Strncmp(const CharType* String, const CharType* Other, SIZE_T Count);
    static int32 Strnicmp(const CharType* String, const CharType* Other, SIZE_T Count);

    // Searches answer the first (Strrchr: last) occurrence, or null.
    static const CharType* Strstr(const CharType* String, const CharType* Find);
    static const CharType* Stristr(const CharType* String, const CharType* Find);
    static const CharType* Strchr(const CharType* String, CharType Char);
    static const CharType* Strrchr(const CharType* String, CharType Char);

    // An optional sign, then decimal digits with at most one "." among them;
    // at least one digit. No blanks, no exponent.
    static bool IsNumeric(const CharType* String);

    static int32 Atoi(const CharType* String);
    static int64 Atoi64(const CharType* String);
    static float Atof(const CharType* String);
    static double Atod(const CharType* String);

    static int32 Strtoi(const CharType* Start, CharType** End, int32 Base);
    static int64 Strtoi64(const CharType* Start, CharType** End, int32 Base);
    static uint64 Strtoui64(const CharType* Start, CharType** End, int32 Base);
};

using FCString = TCString<TCHAR>;
using FCStringAnsi = TCString<ANSICHAR>;

extern template struct TCString<TCHAR>;
extern template struct TCString<ANSICHAR>;
