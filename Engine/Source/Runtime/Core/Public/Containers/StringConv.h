#pragma once

// Conversion between UTF-8 and UTF-16 text.
//
// Malformed input never fails: each maximal ill-formed UTF-8 sequence (bad
// lead byte, missing continuation byte, overlong form, encoded surrogate or
// a value above U+10FFFF) and each unpaired UTF-16 surrogate becomes one
// U+FFFD replacement character.
//
// TCHAR_TO_UTF8(Text) and UTF8_TO_TCHAR(Text) convert a zero-terminated text
// for use within one expression (the converted text lives in a temporary
// until the end of the full expression), e.g. std::fopen(TCHAR_TO_UTF8(*Path), "rb").

#include "CoreTypes.h"
#include "Containers/String.h"

#include <string>
#include <string_view>

struct FStringConv
{
    static std::u16string Utf8ToUtf16(std::string_view Utf8);
    static std::string Utf16ToUtf8(std::u16string_view Utf16);
    // Appends one code point (a surrogate or a value above U+10FFFF as U+FFFD).
    static void AppendUtf16(std::u16string& Out, char32_t CodePoint);

    static FString FromUtf8(std::string_view Utf8) { return FString(Utf8ToUtf16(Utf8)); }
    static std::string ToUtf8(const FString& String)
    {
        return Utf16ToUtf8(std::u16string_view(*String, static_cast<SIZE_T>(String.Len())));
    }
};

// Holds the UTF-8 form of a TCHAR text; a null text converts to "".
class FTCHARToUTF8
{
public:
    explicit FTCHARToUTF8(const TCHAR* Text)
        : FTCHARToUTF8(Text, FCString::Strlen(Text))
    {
    }

    FTCHARToUTF8(const TCHAR* Text, int32 Length)
    {
        if (Text && Length > 0)
        {
            Converted = FStringConv::Utf16ToUtf8(std::u16string_view(Text, static_cast<SIZE_T>(Length)));
        }
    }

    const ANSICHAR* Get() const { return Converted.c_str(); }
    // In bytes, without the terminator.
    int32 Length() const { return static_cast<int32>(Converted.size()); }

private:
    std::string Converted;
};

// Holds the TCHAR form of a UTF-8 text; a null text converts to "".
class FUTF8ToTCHAR
{
public:
    explicit FUTF8ToTCHAR(const ANSICHAR* Text)
        : FUTF8ToTCHAR(Text, FCStringAnsi::Strlen(Text))
    {
    }

    FUTF8ToTCHAR(const ANSICHAR* Text, int32 Length)
    {
        if (Text && Length > 0)
        {
            Converted = FStringConv::Utf8ToUtf16(std::string_view(Text, static_cast<SIZE_T>(Length)));
        }
    }

    const TCHAR* Get() const { return Converted.c_str(); }
    // In code units, without the terminator.
    int32 Length() const { return static_cast<int32>(Converted.size()); }

private:
    std::u16string Converted;
};

#define TCHAR_TO_UTF8(Text) FTCHARToUTF8(Text).Get()
#define UTF8_TO_TCHAR(Text) FUTF8ToTCHAR(Text).Get()
