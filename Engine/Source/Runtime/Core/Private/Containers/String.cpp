/*
 * Implements FString as UTF-16 text held in a std::u16string, Data, with its operators, hash and
 * LexToString conversions. Find, StartsWith, EndsWith and Equals compare through MatchesAt, and
 * Contains, Split, ParseIntoArray and ReplaceInline work on what Find returns. Left, Right and the
 * chops cut through Mid, which clamps its range, while indexing, InsertAt and RemoveAt check
 * theirs instead. Trim, case and replace functions come as an Inline form that edits in place and
 * a form that runs it on a copy. Lengths and positions count code units, not characters.
 */
#include "Containers/String.h"

#include "Containers/StringConv.h"
#include "Misc/Char.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace
{
bool CharsEqual(TCHAR A, TCHAR B, ESearchCase::Type SearchCase)
{
    return SearchCase == ESearchCase::CaseSensitive ? A == B : FChar::ToLower(A) == FChar::ToLower(B);
}

// Whether Text[Index, Index + SubLength) equals SubStr.
bool MatchesAt(const std::u16string& Text, int32 Index, const TCHAR* SubStr, int32 SubLength,
               ESearchCase::Type SearchCase)
{
    // There is no bounds check on Text here: callers must make sure Index + SubLength stays within
    // it. A SubLength of 0 matches at once.
    for (int32 Offset = 0; Offset < SubLength; ++Offset)
    {
        if (!CharsEqual(Text[static_cast<SIZE_T>(Index + Offset)], SubStr[Offset], SearchCase))
        {
            return false;
        }
    }
    return true;
}

FString FromAscii(const char* Begin, const char* End)
{
    FString Result;
    Result.Reserve(static_cast<int32>(End - Begin));
    for (const char* Cursor = Begin; Cursor != End; ++Cursor)
    {
        Result.AppendChar(static_cast<TCHAR>(*Cursor));
    }
    return Result;
}

template <typename IntType>
FString IntegerToString(IntType Value)
{
    // The longest 64-bit results, such as -9223372036854775808, take 20 characters, so to_chars
    // cannot run out of room. It writes no terminator, which is why Result.ptr serves as the end.
    char Buffer[24];
    const std::to_chars_result Result = std::to_chars(Buffer, Buffer + sizeof(Buffer), Value);
    return FromAscii(Buffer, Result.ptr);
}
}

FString::FString(const TCHAR* Text)
    : Data(Text ? Text : u"")
{
}

FString::FString(const ANSICHAR* Utf8Text)
    : Data(FStringConv::Utf8ToUtf16(Utf8Text ? Utf8Text : ""))
{
}

FString::FString(int32 Count, const TCHAR* Text)
{
    if (Text && Count > 0)
    {
        Data.assign(Text, static_cast<SIZE_T>(Count));
    }
}

FString::FString(std::u16string Text)
    : Data(MoveTemp(Text))
{
}

FString::FString(std::u16string_view Text)
    : Data(Text)
{
}

void FString::Empty(int32 Slack)
{
    Data.clear();
    Data.shrink_to_fit();
    Reserve(Slack);
}

void FString::Reset(int32 NewReservedSize)
{
    Data.clear();
    Reserve(NewReservedSize);
}

void FString::Reserve(int32 CharacterCount)
{
    // A negative count would become a huge SIZE_T in the cast and make reserve throw, so it counts
    // as 0.
    Data.reserve(static_cast<SIZE_T>(std::max(CharacterCount, 0)));
}

TCHAR& FString::operator[](int32 Index)
{
    check(IsValidIndex(Index));
    return Data[static_cast<SIZE_T>(Index)];
}

const TCHAR& FString::operator[](int32 Index) const
{
    check(IsValidIndex(Index));
    return Data[static_cast<SIZE_T>(Index)];
}

// Adds one '/' unless the left side is empty or already ends in a slash of either kind: "a" and
// "a/" both join with "b" as "a/b". A slash at the start of Other is kept.
FString& FString::operator/=(const FString& Other)
{
    if (!IsEmpty() && Data.back() != '/' && Data.back() != '\\')
    {
        Data.push_back('/');
    }
    return Append(Other);
}

FString& FString::Append(const FString& Other)
{
    Data.append(Other.Data);
    return *this;
}

FString& FString::Append(const TCHAR* Text, int32 Count)
{
    if (Text && Count > 0)
    {
        Data.append(Text, static_cast<SIZE_T>(Count));
    }
    return *this;
}

FString& FString::AppendChar(TCHAR Char)
{
    // A zero unit is dropped, since it would end the text early for readers that go by the
    // terminator.
    if (Char != 0)
    {
        Data.push_back(Char);
    }
    return *this;
}

FString& FString::AppendInt(int32 Value)
{
    return Append(FromInt(Value));
}

void FString::InsertAt(int32 Index, TCHAR Char)
{
    InsertAt(Index, Chr(Char));
}

void FString::InsertAt(int32 Index, const FString& Text)
{
    check(Index >= 0 && Index <= Len());
    Data.insert(static_cast<SIZE_T>(Index), Text.Data);
}

void FString::RemoveAt(int32 Index, int32 Count)
{
    // Comparing with Len() - Count avoids the overflow that Index + Count could have; Count is
    // known to be non-negative by the time it is subtracted.
    check(Index >= 0 && Count >= 0 && Index <= Len() - Count);
    Data.erase(static_cast<SIZE_T>(Index), static_cast<SIZE_T>(Count));
}

FString FString::Left(int32 Count) const
{
    return Mid(0, Count);
}

FString FString::LeftChop(int32 Count) const
{
    return Mid(0, Len() - std::max(Count, 0));
}

FString FString::Right(int32 Count) const
{
    return Mid(Len() - std::clamp(Count, 0, Len()));
}

FString FString::RightChop(int32 Count) const
{
    return Mid(Count);
}

FString FString::Mid(int32 Start, int32 Count) const
{
    // Works in 64 bits so that a large Count cannot overflow the sum. A negative Start uses up
    // part of Count: Mid(-2, 5) on "abcdef" has End 3 and First 0 and returns "abc".
    const int64 End = std::clamp<int64>(static_cast<int64>(Start) + std::max(Count, 0), 0, Len());
    // Bounding First by End keeps the length non-negative and the position within Data; substr
    // throws on a position past the end.
    const int64 First = std::clamp<int64>(Start, 0, End);
    return FString(Data.substr(static_cast<SIZE_T>(First), static_cast<SIZE_T>(End - First)));
}

// Returns the index of the first or last match, or INDEX_NONE. Going forward, StartPosition is the
// lowest index a match may have; going backward, it is the end that a match may not reach past.
int32 FString::Find(const TCHAR* SubStr, ESearchCase::Type SearchCase, ESearchDir::Type SearchDir,
                    int32 StartPosition) const
{
    const int32 SubLength = FCString::Strlen(SubStr);
    const int32 Length = Len();
    if (SearchDir == ESearchDir::FromStart)
    {
        for (int32 Index = std::max(StartPosition, 0); Index <= Length - SubLength; ++Index)
        {
            if (MatchesAt(Data, Index, SubStr, SubLength, SearchCase))
            {
                return Index;
            }
        }
        return INDEX_NONE;
    }

    // INDEX_NONE or a position past the end searches the whole text. For "abc" in "abcabc", a
    // SearchEnd of 6 starts at index 3 and finds it there; a SearchEnd of 5 starts at 2 and finds
    // 0.
    const int32 SearchEnd = (StartPosition == INDEX_NONE || StartPosition > Length) ? Length : StartPosition;
    for (int32 Index = SearchEnd - SubLength; Index >= 0; --Index)
    {
        if (MatchesAt(Data, Index, SubStr, SubLength, SearchCase))
        {
            return Index;
        }
    }
    return INDEX_NONE;
}

int32 FString::Find(const FString& SubStr, ESearchCase::Type SearchCase, ESearchDir::Type SearchDir,
                    int32 StartPosition) const
{
    return Find(*SubStr, SearchCase, SearchDir, StartPosition);
}

bool FString::Contains(const TCHAR* SubStr, ESearchCase::Type SearchCase, ESearchDir::Type SearchDir) const
{
    return Find(SubStr, SearchCase, SearchDir) != INDEX_NONE;
}

bool FString::Contains(const FString& SubStr, ESearchCase::Type SearchCase, ESearchDir::Type SearchDir) const
{
    return Contains(*SubStr, SearchCase, SearchDir);
}

bool FString::FindChar(TCHAR Char, int32& OutIndex) const
{
    const SIZE_T Position = Data.find(Char);
    OutIndex = Position == std::u16string::npos ? INDEX_NONE : static_cast<int32>(Position);
    return OutIndex != INDEX_NONE;
}

bool FString::FindLastChar(TCHAR Char, int32& OutIndex) const
{
    const SIZE_T Position = Data.rfind(Char);
    OutIndex = Position == std::u16string::npos ? INDEX_NONE : static_cast<int32>(Position);
    return OutIndex != INDEX_NONE;
}

bool FString::StartsWith(const TCHAR* Prefix, ESearchCase::Type SearchCase) const
{
    const int32 PrefixLength = FCString::Strlen(Prefix);
    // The length test must come first, because MatchesAt would read past the end for a longer
    // prefix. An empty prefix matches.
    return PrefixLength <= Len() && MatchesAt(Data, 0, Prefix, PrefixLength, SearchCase);
}

bool FString::StartsWith(const FString& Prefix, ESearchCase::Type SearchCase) const
{
    return StartsWith(*Prefix, SearchCase);
}

bool FString::EndsWith(const TCHAR* Suffix, ESearchCase::Type SearchCase) const
{
    const int32 SuffixLength = FCString::Strlen(Suffix);
    return SuffixLength <= Len() && MatchesAt(Data, Len() - SuffixLength, Suffix, SuffixLength, SearchCase);
}

bool FString::EndsWith(const FString& Suffix, ESearchCase::Type SearchCase) const
{
    return EndsWith(*Suffix, SearchCase);
}

bool FString::RemoveFromStart(const FString& Prefix, ESearchCase::Type SearchCase)
{
    // StartsWith accepts an empty prefix; it is refused here so that true means characters were
    // removed.
    if (Prefix.IsEmpty() || !StartsWith(Prefix, SearchCase))
    {
        return false;
    }
    Data.erase(0, Prefix.Data.size());
    return true;
}

bool FString::RemoveFromEnd(const FString& Suffix, ESearchCase::Type SearchCase)
{
    if (Suffix.IsEmpty() || !EndsWith(Suffix, SearchCase))
    {
        return false;
    }
    Data.resize(Data.size() - Suffix.Data.size());
    return true;
}

bool FString::Split(const FString& InS, FString* LeftS, FString* RightS, ESearchCase::Type SearchCase,
                    ESearchDir::Type SearchDir) const
{
    const int32 Index = Find(InS, SearchCase, SearchDir);
    if (Index == INDEX_NONE)
    {
        return false;
    }
    // Both parts are built before either output is written, so LeftS or RightS may point to this
    // string or to InS. For "key=a=b" split at index 3 they are "key" and "a=b".
    FString LeftPart = Left(Index);
    FString RightPart = Mid(Index + InS.Len());
    if (LeftS)
    {
        *LeftS = MoveTemp(LeftPart);
    }
    if (RightS)
    {
        *RightS = MoveTemp(RightPart);
    }
    return true;
}

// Cuts at each case-sensitive match of Delimiter and returns the number of pieces. "a,,b" gives
// "a", "" and "b", or just "a" and "b" with bCullEmpty; a delimiter at the end adds a last empty
// piece unless culled.
int32 FString::ParseIntoArray(TArray<FString>& OutArray, const TCHAR* Delimiter, bool bCullEmpty) const
{
    OutArray.Reset();
    const int32 DelimiterLength = FCString::Strlen(Delimiter);
    int32 PieceStart = 0;
    while (true)
    {
        // An empty delimiter would match at every position without moving PieceStart, so the whole
        // string is taken as one piece.
        const int32 PieceEnd = DelimiterLength == 0
            ? INDEX_NONE
            : Find(Delimiter, ESearchCase::CaseSensitive, ESearchDir::FromStart, PieceStart);
        FString Piece = Mid(PieceStart, (PieceEnd == INDEX_NONE ? Len() : PieceEnd) - PieceStart);
        if (!bCullEmpty || !Piece.IsEmpty())
        {
            OutArray.Add(MoveTemp(Piece));
        }
        if (PieceEnd == INDEX_NONE)
        {
            return OutArray.Num();
        }
        PieceStart = PieceEnd + DelimiterLength;
    }
}

FString FString::Replace(const TCHAR* From, const TCHAR* To, ESearchCase::Type SearchCase) const
{
    FString Result(*this);
    Result.ReplaceInline(From, To, SearchCase);
    return Result;
}

int32 FString::ReplaceInline(const TCHAR* From, const TCHAR* To, ESearchCase::Type SearchCase)
{
    const int32 FromLength = FCString::Strlen(From);
    // An empty From would be found at the same Position forever.
    if (FromLength == 0)
    {
        return 0;
    }
    // From and To may point into this string: read them all before changing it.
    const std::u16string Replacement(To ? To : u"");
    // Building the result apart from Data means replaced text is not searched again: "a" to "aa"
    // turns "aaa" into "aaaaaa", count 3. Data must stay unchanged until the swap, since each Find
    // reads it.
    std::u16string Result;
    int32 Count = 0;
    int32 Position = 0;
    for (int32 Index = Find(From, SearchCase, ESearchDir::FromStart, 0); Index != INDEX_NONE;
         Index = Find(From, SearchCase, ESearchDir::FromStart, Position))
    {
        Result.append(Data, static_cast<SIZE_T>(Position), static_cast<SIZE_T>(Index - Position));
        Result.append(Replacement);
        // Matches do not overlap: replacing "aa" in "aaa" with "b" gives "ba".
        Position = Index + FromLength;
        ++Count;
    }
    if (Count > 0)
    {
        Result.append(Data, static_cast<SIZE_T>(Position));
        Data.swap(Result);
    }
    return Count;
}

FString FString::ToUpper() const
{
    FString Result(*this);
    Result.ToUpperInline();
    return Result;
}

FString FString::ToLower() const
{
    FString Result(*this);
    Result.ToLowerInline();
    return Result;
}

void FString::ToUpperInline()
{
    std::transform(Data.begin(), Data.end(), Data.begin(), FChar::ToUpper);
}

void FString::ToLowerInline()
{
    std::transform(Data.begin(), Data.end(), Data.begin(), FChar::ToLower);
}

FString FString::TrimStart() const
{
    FString Result(*this);
    Result.TrimStartInline();
    return Result;
}

FString FString::TrimEnd() const
{
    FString Result(*this);
    Result.TrimEndInline();
    return Result;
}

FString FString::TrimStartAndEnd() const
{
    FString Result(*this);
    Result.TrimStartAndEndInline();
    return Result;
}

void FString::TrimStartInline()
{
    const auto FirstKept = std::find_if_not(Data.begin(), Data.end(), FChar::IsWhitespace);
    Data.erase(Data.begin(), FirstKept);
}

void FString::TrimEndInline()
{
    const auto LastKept = std::find_if_not(Data.rbegin(), Data.rend(), FChar::IsWhitespace);
    // base() is the position just after the last kept character: when two spaces follow "ab" it is
    // 2, and units 2 and 3 go. For all whitespace it is begin(), and everything goes.
    Data.erase(LastKept.base(), Data.end());
}

void FString::TrimStartAndEndInline()
{
    TrimEndInline();
    TrimStartInline();
}

bool FString::Equals(const FString& Other, ESearchCase::Type SearchCase) const
{
    return Len() == Other.Len() && MatchesAt(Data, 0, Other.Data.c_str(), Other.Len(), SearchCase);
}

// Orders by the first differing code unit, then by length, so "ab" comes before "abc". Characters
// stored as surrogate pairs therefore sort before U+E000 to U+FFFF.
int32 FString::Compare(const FString& Other, ESearchCase::Type SearchCase) const
{
    const SIZE_T CommonLength = std::min(Data.size(), Other.Data.size());
    for (SIZE_T Index = 0; Index < CommonLength; ++Index)
    {
        TCHAR A = Data[Index];
        TCHAR B = Other.Data[Index];
        if (SearchCase == ESearchCase::IgnoreCase)
        {
            A = FChar::ToLower(A);
            B = FChar::ToLower(B);
        }
        if (A != B)
        {
            return A < B ? -1 : 1;
        }
    }
    return Data.size() == Other.Data.size() ? 0 : (Data.size() < Other.Data.size() ? -1 : 1);
}

FString FString::FromInt(int32 Value)
{
    return IntegerToString(Value);
}

FString FString::SanitizeFloat(double Value)
{
    if (!std::isfinite(Value) || Value == 0.0)
    {
        return FString(TEXT("0.0"));
    }
    // "%f" of the largest double has 309 digits before the point.
    char Buffer[400];
    const int Length = std::snprintf(Buffer, sizeof(Buffer), "%f", Value);
    const char* End = Buffer + Length;
    // Drops trailing zeros but leaves one digit after the point: "1.500000" becomes "1.5" and
    // "2.000000" becomes "2.0". A value that rounds to zero in six decimals, such as 0.0000001,
    // ends as "0.0".
    while (End[-1] == '0' && End[-2] != '.')
    {
        --End;
    }
    return FromAscii(Buffer, End);
}

FString FString::Chr(TCHAR Char)
{
    FString Result;
    Result.AppendChar(Char);
    return Result;
}

FString FString::Join(const TArray<FString>& Parts, const TCHAR* Separator)
{
    FString Result;
    for (int32 Index = 0; Index < Parts.Num(); ++Index)
    {
        if (Index > 0)
        {
            Result += Separator;
        }
        Result += Parts[Index];
    }
    return Result;
}

FString operator+(const FString& A, const FString& B)
{
    FString Result;
    Result.Reserve(A.Len() + B.Len());
    Result += A;
    Result += B;
    return Result;
}

FString operator+(FString&& A, const FString& B)
{
    A += B;
    return MoveTemp(A);
}

FString operator+(const FString& A, const TCHAR* B)
{
    return FString(A) += B;
}

FString operator+(FString&& A, const TCHAR* B)
{
    A += B;
    return MoveTemp(A);
}

FString operator+(const TCHAR* A, const FString& B)
{
    return FString(A) += B;
}

FString operator/(const FString& A, const FString& B)
{
    return FString(A) /= B;
}

uint32 GetTypeHash(const FString& String)
{
    // FNV-1a over the case-folded code units.
    uint32 Hash = 2166136261u;
    // Strings that are equal under IgnoreCase must get the same hash, hence the folding. Each step
    // mixes in a whole 16-bit unit, not a byte, and relies on uint32 wrapping.
    for (const TCHAR Char : String)
    {
        Hash = (Hash ^ static_cast<uint32>(FChar::ToLower(Char))) * 16777619u;
    }
    return Hash;
}

FString LexToString(int32 Value)
{
    return FString::FromInt(Value);
}

FString LexToString(int64 Value)
{
    return IntegerToString(Value);
}

FString LexToString(uint32 Value)
{
    return IntegerToString(Value);
}

FString LexToString(uint64 Value)
{
    return IntegerToString(Value);
}

FString LexToString(float Value)
{
    return FString::SanitizeFloat(Value);
}

FString LexToString(double Value)
{
    return FString::SanitizeFloat(Value);
}

FString LexToString(bool Value)
{
    return FString(Value ? TEXT("true") : TEXT("false"));
}

FString LexToString(const TCHAR* Value)
{
    return FString(Value);
}

FString LexToString(const FString& Value)
{
    return Value;
}
