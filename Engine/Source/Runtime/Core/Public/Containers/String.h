#pragma once

// FString: a growable string of TCHAR (UTF-16 code units).
//
// operator==, operator!=, operator< and GetTypeHash ignore letter case (ASCII
// folding, see FChar), so TSet<FString> and TMap<FString, ...> keys ignore
// case too; Equals and Compare are case-sensitive unless asked otherwise.
// Searching defaults to ignoring case. AppendChar and Chr drop a '\0'
// character (a terminator is not text).
// Indices and lengths count code units. An empty search text is found at the
// search's start position.

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Misc/CString.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace ESearchCase
{
enum Type
{
    CaseSensitive,
    IgnoreCase,
};
}

namespace ESearchDir
{
enum Type
{
    FromStart,
    FromEnd,
};
}

class FString;

// One argument of FString::Printf, captured with its type so that the
// formatter can check it against the conversion that consumes it.
class FPrintfArg
{
public:
    enum class EKind : uint8
    {
        Signed,
        Unsigned,
        Float,
        String,
        Utf8String,
        Pointer,
    };

    template <typename T>
        requires std::is_integral_v<T>
    FPrintfArg(T Value)
        : Kind(std::is_signed_v<T> && !std::is_same_v<T, char> ? EKind::Signed : EKind::Unsigned)
        , Bits(static_cast<uint8>(sizeof(T) * 8))
    {
        if constexpr (std::is_same_v<T, char>)
        {
            UnsignedValue = static_cast<unsigned char>(Value);
        }
        else if constexpr (std::is_signed_v<T>)
        {
            SignedValue = Value;
        }
        else
        {
            UnsignedValue = Value;
        }
    }

    template <typename T>
        requires std::is_enum_v<T>
    FPrintfArg(T Value)
        : FPrintfArg(static_cast<std::underlying_type_t<T>>(Value))
    {
    }

    FPrintfArg(double Value)
        : Kind(EKind::Float)
        , FloatValue(Value)
    {
    }

    FPrintfArg(const TCHAR* Value)
        : Kind(EKind::String)
        , StringValue(Value)
    {
    }

    FPrintfArg(const ANSICHAR* Value)
        : Kind(EKind::Utf8String)
        , Utf8Value(Value)
    {
    }

    FPrintfArg(const FString& Value);

    FPrintfArg(const void* Value)
        : Kind(EKind::Pointer)
        , PointerValue(Value)
    {
    }

    FPrintfArg(std::nullptr_t)
        : FPrintfArg(static_cast<const void*>(nullptr))
    {
    }

    EKind Kind;
    // Width in bits of an integer argument, for %u and %x of negative values.
    uint8 Bits = 64;
    union
    {
        int64 SignedValue;
        uint64 UnsignedValue;
        double FloatValue;
        const TCHAR* StringValue;
        const ANSICHAR* Utf8Value;
        const void* PointerValue;
    };
};

class FString
{
public:
    using ElementType = TCHAR;

    FString() = default;
    FString(const TCHAR* Text);
    // Reads UTF-8; malformed bytes become U+FFFD.
    FString(const ANSICHAR* Utf8Text);
    FString(int32 Count, const TCHAR* Text);
    FString(std::u16string Text);
    explicit FString(std::u16string_view Text);

    // Never null: the empty string gives "".
    const TCHAR* operator*() const { return Data.c_str(); }

    int32 Len() const { return static_cast<int32>(Data.size()); }
    bool IsEmpty() const { return Data.empty(); }
    bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < Len(); }

    // Empty keeps room for Slack characters, Reset keeps the current capacity (at least NewReservedSize).
    void Empty(int32 Slack = 0);
    void Reset(int32 NewReservedSize = 0);
    void Reserve(int32 CharacterCount);

    TCHAR& operator[](int32 Index);
    const TCHAR& operator[](int32 Index) const;

    TCHAR* begin() { return Data.data(); }
    TCHAR* end() { return Data.data() + Data.size(); }
    const TCHAR* begin() const { return Data.data(); }
    const TCHAR* end() const { return Data.data() + Data.size(); }

    FString& operator+=(const FString& Other) { return Append(Other); }
    FString& operator+=(const TCHAR* Other) { return Append(Other, FCString::Strlen(Other)); }
    FString& operator+=(TCHAR Char) { return AppendChar(Char); }

    // Joins two path parts with one '/' unless the left part is empty or already ends with a slash.
    FString& operator/=(const FString& Other);

    FString& Append(const FString& Other);
    FString& Append(const TCHAR* Text, int32 Count);
    FString& AppendChar(TCHAR Char);
    FString& AppendInt(int32 Value);

    void InsertAt(int32 Index, TCHAR Char);
    void InsertAt(int32 Index, const FString& Text);
    void RemoveAt(int32 Index, int32 Count = 1);

    // Substrings; counts and positions are clamped to the string.
    FString Left(int32 Count) const;
    FString LeftChop(int32 Count) const;
    FString Right(int32 Count) const;
    FString RightChop(int32 Count) const;
    FString Mid(int32 Start, int32 Count = INT32_MAX) const;

    // FromStart finds the first match at or after StartPosition; FromEnd the
    // last match that ends at or before StartPosition. INDEX_NONE as start
    // position means the start (FromStart) or the end (FromEnd).
    int32 Find(const TCHAR* SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase,
               ESearchDir::Type SearchDir = ESearchDir::FromStart, int32 StartPosition = INDEX_NONE) const;
    int32 Find(const FString& SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase,
               ESearchDir::Type SearchDir = ESearchDir::FromStart, int32 StartPosition = INDEX_NONE) const;
    bool Contains(const TCHAR* SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase,
                  ESearchDir::Type SearchDir = ESearchDir::FromStart) const;
    bool Contains(const FString& SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase,
                  ESearchDir::Type SearchDir = ESearchDir::FromStart) const;
    bool FindChar(TCHAR Char, int32& OutIndex) const;
    bool FindLastChar(TCHAR Char, int32& OutIndex) const;

    bool StartsWith(const TCHAR* Prefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
    bool StartsWith(const FString& Prefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
    bool EndsWith(const TCHAR* Suffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
    bool EndsWith(const FString& Suffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
    // Remove the prefix or suffix once when present; answer whether it was.
    bool RemoveFromStart(const FString& Prefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase);
    bool RemoveFromEnd(const FString& Suffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase);

    // Splits at the first (FromEnd: last) occurrence of InS. Either output may
    // be null or be this string. When InS is not found, answers false and
    // leaves the outputs untouched.
    bool Split(const FString& InS, FString* LeftS, FString* RightS,
               ESearchCase::Type SearchCase = ESearchCase::IgnoreCase,
               ESearchDir::Type SearchDir = ESearchDir::FromStart) const;

    // Replaces OutArray with the pieces between the delimiters (the whole
    // string when the delimiter is empty); answers their number.
    int32 ParseIntoArray(TArray<FString>& OutArray, const TCHAR* Delimiter, bool bCullEmpty = true) const;

    // Every non-overlapping occurrence, from the start; an empty From changes nothing.
    FString Replace(const TCHAR* From, const TCHAR* To, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
    int32 ReplaceInline(const TCHAR* From, const TCHAR* To, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase);

    FString ToUpper() const;
    FString ToLower() const;
    void ToUpperInline();
    void ToLowerInline();

    FString TrimStart() const;
    FString TrimEnd() const;
    FString TrimStartAndEnd() const;
    void TrimStartInline();
    void TrimEndInline();
    void TrimStartAndEndInline();

    bool IsNumeric() const { return FCString::IsNumeric(**this); }

    bool Equals(const FString& Other, ESearchCase::Type SearchCase = ESearchCase::CaseSensitive) const;
    int32 Compare(const FString& Other, ESearchCase::Type SearchCase = ESearchCase::CaseSensitive) const;

    static FString FromInt(int32 Value);
    // "%f", then trailing zeros dropped while one digit stays after the point;
    // zero (either sign), a NaN and an infinity give "0.0".
    static FString SanitizeFloat(double Value);
    static FString Chr(TCHAR Char);
    static FString Join(const TArray<FString>& Parts, const TCHAR* Separator);

    // printf-style formatting, checked against the arguments' types:
    // %d %i %u %o %x %X %c %s %f %F %e %E %g %G %a %A %p %%, with the flags
    // - + space 0 #, a width and a precision (either may be '*'); the length
    // modifiers hh h l ll j z t L are accepted and ignored. %s takes TCHAR text,
    // UTF-8 text or an FString. Numbers are written in the C locale (the
    // program never changes the locale). A missing argument leaves the
    // conversion as written; an argument of the wrong kind is written in its
    // own form; both, and unused arguments, raise an ensure.
    template <typename... ArgTypes>
    static FString Printf(const TCHAR* Format, const ArgTypes&... Args)
    {
        return PrintfImpl(Format, {FPrintfArg(Args)...});
    }

    friend bool operator==(const FString& A, const FString& B) { return A.Equals(B, ESearchCase::IgnoreCase); }
    friend bool operator==(const FString& A, const TCHAR* B) { return FCString::Stricmp(*A, B) == 0; }
    friend bool operator==(const TCHAR* A, const FString& B) { return FCString::Stricmp(A, *B) == 0; }
    friend bool operator!=(const FString& A, const FString& B) { return !(A == B); }
    friend bool operator!=(const FString& A, const TCHAR* B) { return !(A == B); }
    friend bool operator!=(const TCHAR* A, const FString& B) { return !(A == B); }
    friend bool operator<(const FString& A, const FString& B) { return A.Compare(B, ESearchCase::IgnoreCase) < 0; }

    friend FString operator+(const FString& A, const FString& B);
    friend FString operator+(FString&& A, const FString& B);
    friend FString operator+(const FString& A, const TCHAR* B);
    friend FString operator+(FString&& A, const TCHAR* B);
    friend FString operator+(const TCHAR* A, const FString& B);
    friend FString operator/(const FString& A, const FString& B);

private:
    static FString PrintfImpl(const TCHAR* Format, std::initializer_list<FPrintfArg> Args);

    std::u16string Data;
};

inline FPrintfArg::FPrintfArg(const FString& Value)
    : FPrintfArg(*Value)
{
}

// Consistent with operator==: strings differing only in ASCII letter case hash alike.
uint32 GetTypeHash(const FString& String);

// Text forms for generic code: integers in decimal, floats as SanitizeFloat,
// bools as "true"/"false".
FString LexToString(int32 Value);
FString LexToString(int64 Value);
FString LexToString(uint32 Value);
FString LexToString(uint64 Value);
FString LexToString(float Value);
FString LexToString(double Value);
FString LexToString(bool Value);
FString LexToString(const TCHAR* Value);
FString LexToString(const FString& Value);
