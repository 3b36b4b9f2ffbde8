/*
 * Reads switches, keyed values, tokens, commands and lines from null-terminated text. The keyed
 * lookups share FindValueStart, so they accept the same matches and leave the output alone when
 * there is none. Token, Command and Line work on a cursor instead and move it past what they
 * consume, so repeated calls walk through the text.
 */
#include "Misc/Parse.h"

#include "Misc/CString.h"
#include "Misc/Char.h"

namespace
{
const TCHAR* SkipWhitespace(const TCHAR* Text)
{
    while (*Text != 0 && FChar::IsWhitespace(*Text))
    {
        ++Text;
    }
    return Text;
}

// The end of the blank-separated token at Text; blanks inside double quotes do not end it.
const TCHAR* EndOfToken(const TCHAR* Text)
{
    // Quotes may open in the middle of a token, so -Name="a b" is one token. An unclosed quote
    // makes the token run to the end of the text.
    bool bInQuotes = false;
    for (; *Text != 0; ++Text)
    {
        if (*Text == TEXT('"'))
        {
            bInQuotes = !bInQuotes;
        }
        else if (!bInQuotes && FChar::IsWhitespace(*Text))
        {
            break;
        }
    }
    return Text;
}

// The character right after the first acceptable occurrence of Match, or null.
const TCHAR* FindValueStart(const TCHAR* Stream, const TCHAR* Match)
{
    const int32 MatchLength = FCString::Strlen(Match);
    if (Stream == nullptr || MatchLength == 0)
    {
        return nullptr;
    }
    for (const TCHAR* Found = FCString::Stristr(Stream, Match); Found != nullptr;
         Found = FCString::Stristr(Found + 1, Match))
    {
        // A match must not continue a longer word: looking for "Map=" in "MiniMap=1 Map=2" skips
        // the first hit, which follows an "i", and returns the text at "2". Testing for the
        // stream's start first keeps Found[-1] inside the text.
        if (Found == Stream || !FChar::IsAlnum(Found[-1]))
        {
            return Found + MatchLength;
        }
    }
    return nullptr;
}

// Stores Convert(the text right after Match) in Value; false, leaving Value, when Match is not found.
template <typename ValueType, typename ConvertType>
bool ReadValueAfter(const TCHAR* Stream, const TCHAR* Match, ValueType& Value, const ConvertType& Convert)
{
    const TCHAR* Start = FindValueStart(Stream, Match);
    if (Start == nullptr)
    {
        return false;
    }
    // Convert receives the whole rest of the stream, so it must stop at the end of the value by
    // itself.
    Value = Convert(Start);
    return true;
}

// Reads the value as FParse::Value reads a string and stores Convert(that string) in Value; false, leaving Value,
// when Match is not found.
template <typename ValueType, typename ConvertType>
bool ReadStringValue(const TCHAR* Stream, const TCHAR* Match, ValueType& Value, const ConvertType& Convert)
{
    FString Text;
    if (!FParse::Value(Stream, Match, Text))
    {
        return false;
    }
    Value = Convert(Text);
    return true;
}
}

// Accepts only a whole token made of a dash and Param, ignoring case. For "log", the token "-log"
// has length 4 = 3 + 1 and matches, while "-logfile" and "-log=1" are too long.
bool FParse::Param(const TCHAR* Stream, const TCHAR* Param)
{
    if (Stream == nullptr || Param == nullptr)
    {
        return false;
    }
    const int32 ParamLength = FCString::Strlen(Param);
    for (const TCHAR* Token = SkipWhitespace(Stream); *Token != 0; Token = SkipWhitespace(EndOfToken(Token)))
    {
        const TCHAR* const End = EndOfToken(Token);
        if (*Token == TEXT('-') && End - Token == ParamLength + 1
            && FCString::Strnicmp(Token + 1, Param, ParamLength) == 0)
        {
            return true;
        }
    }
    return false;
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, FString& Value, bool bShouldStopOnSeparator)
{
    const TCHAR* Start = FindValueStart(Stream, Match);
    if (Start == nullptr)
    {
        return false;
    }
    const TCHAR* End = Start;
    // A quoted value keeps its blanks and separators and loses its quotes; without a closing quote
    // it runs to the end of the text.
    if (*Start == TEXT('"'))
    {
        ++Start;
        End = Start;
        while (*End != 0 && *End != TEXT('"'))
        {
            ++End;
        }
    }
    else
    {
        // In "(X=1,Y=2)" the value after "X=" is "1" when separators stop it, and "1,Y=2)" when
        // they do not.
        while (*End != 0 && !FChar::IsWhitespace(*End)
               && !(bShouldStopOnSeparator && (*End == TEXT(',') || *End == TEXT(')'))))
        {
            ++End;
        }
    }
    // A key with nothing after it still counts as found and gives an empty string.
    Value = FString(static_cast<int32>(End - Start), Start);
    return true;
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, int32& Value)
{
    return ReadValueAfter(Stream, Match, Value, &FCString::Atoi);
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, float& Value)
{
    return ReadValueAfter(Stream, Match, Value, &FCString::Atof);
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, double& Value)
{
    return ReadValueAfter(Stream, Match, Value, &FCString::Atod);
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, FName& Name)
{
    return ReadStringValue(Stream, Match, Name, [](const FString& Text) { return FName(Text); });
}

// The return value tells whether Match was found, not the setting: "X=off" returns true and puts
// false in OnOff.
bool FParse::Bool(const TCHAR* Stream, const TCHAR* Match, bool& OnOff)
{
    return ReadStringValue(Stream, Match, OnOff, [](const FString& Text) { return ToBool(*Text); });
}

bool FParse::ToBool(const TCHAR* Text)
{
    const FString Trimmed = FString(Text).TrimStartAndEnd();
    if (Trimmed == TEXT("true") || Trimmed == TEXT("yes") || Trimmed == TEXT("on"))
    {
        return true;
    }
    if (Trimmed == TEXT("false") || Trimmed == TEXT("no") || Trimmed == TEXT("off"))
    {
        return false;
    }
    // Other texts count by their number, so "2" is true and "0" is false.
    return FCString::Atoi(*Trimmed) != 0;
}

// Quotes matter only at the start of a token here, unlike in EndOfToken: a"b c" yields a"b first.
// An empty pair of quotes is a token too, giving true and an empty Arg.
bool FParse::Token(const TCHAR*& Str, FString& Arg, bool bUseEscape)
{
    const TCHAR* At = SkipWhitespace(Str);
    if (*At == 0)
    {
        Str = At;
        return false;
    }
    FString Result;
    if (*At == TEXT('"'))
    {
        for (++At; *At != 0 && *At != TEXT('"'); ++At)
        {
            // Skipping the backslash here keeps the loop condition from taking an escaped quote
            // for the closing one. Before other characters the backslash stays in the result.
            if (bUseEscape && *At == TEXT('\\') && (At[1] == TEXT('"') || At[1] == TEXT('\\')))
            {
                ++At;
            }
            Result += *At;
        }
        // With no closing quote, At rests on the terminator and must not move past it.
        if (*At == TEXT('"'))
        {
            ++At;
        }
    }
    else
    {
        const TCHAR* const Start = At;
        while (*At != 0 && !FChar::IsWhitespace(*At))
        {
            ++At;
        }
        Result = FString(static_cast<int32>(At - Start), Start);
    }
    Str = At;
    Arg = Result;
    return true;
}

// On failure the cursor stays where it was, leading blanks included, so the caller can try another
// command on the same text.
bool FParse::Command(const TCHAR** Stream, const TCHAR* Match)
{
    const TCHAR* Start = SkipWhitespace(*Stream);
    const int32 MatchLength = FCString::Strlen(Match);
    if (MatchLength == 0 || FCString::Strnicmp(Start, Match, MatchLength) != 0)
    {
        return false;
    }
    // The prefix matched in full, so this reads at most the terminator. It rejects "statfps" and
    // "stat_x" for "stat" but accepts "stat fps", leaving the cursor at "fps".
    const TCHAR Next = Start[MatchLength];
    if (FChar::IsAlnum(Next) || Next == TEXT('_'))
    {
        return false;
    }
    *Stream = SkipWhitespace(Start + MatchLength);
    return true;
}

bool FParse::Line(const TCHAR** Stream, FString& Result)
{
    const TCHAR* Start = *Stream;
    if (*Start == 0)
    {
        return false;
    }
    const TCHAR* End = Start;
    while (*End != 0 && *End != TEXT('\n'))
    {
        ++End;
    }
    // "a\r\n\r\nb" yields "a", an empty line and "b". End > Start prevents a look at the character
    // before the line.
    const TCHAR* LineEnd = End > Start && End[-1] == TEXT('\r') ? End - 1 : End;
    Result = FString(static_cast<int32>(LineEnd - Start), Start);
    *Stream = *End == TEXT('\n') ? End + 1 : End;
    return true;
}
