/*
 * Scans and writes the text of property values. The readers take a pointer into null-terminated
 * text and answer the position after what they used, so calls can be chained along one buffer.
 * AppendQuotedString escapes the same two characters that ReadQuotedString unescapes, which lets a
 * string survive the round trip.
 */
#include "PropertyText.h"

#include "Misc/Char.h"
#include "UObject/TextNesting.h"

namespace PropertyText
{
const TCHAR* SkipWhitespace(const TCHAR* Buffer)
{
    while (*Buffer == TEXT(' ') || *Buffer == TEXT('\t') || *Buffer == TEXT('\r') || *Buffer == TEXT('\n'))
    {
        ++Buffer;
    }
    return Buffer;
}

const TCHAR* ReadQuotedString(const TCHAR* Buffer, FString& OutValue)
{
    if (*Buffer != TEXT('"'))
    {
        return nullptr;
    }
    OutValue.Reset();
    for (++Buffer; *Buffer != TEXT('\0'); ++Buffer)
    {
        if (*Buffer == TEXT('"'))
        {
            return Buffer + 1;
        }
        // A backslash is dropped only before a quote or another backslash; in \n both characters
        // are kept.
        if (*Buffer == TEXT('\\') && (Buffer[1] == TEXT('"') || Buffer[1] == TEXT('\\')))
        {
            ++Buffer;
        }
        OutValue.AppendChar(*Buffer);
    }
    return nullptr;
}

void AppendQuotedString(FString& Out, const FString& Value)
{
    Out.AppendChar(TEXT('"'));
    for (TCHAR Char : Value)
    {
        if (Char == TEXT('"') || Char == TEXT('\\'))
        {
            Out.AppendChar(TEXT('\\'));
        }
        Out.AppendChar(Char);
    }
    Out.AppendChar(TEXT('"'));
}

const TCHAR* ReadUnquotedValue(const TCHAR* Buffer, FString& OutValue, bool bDelimited)
{
    OutValue.Reset();
    FTextNesting Nesting;
    for (; *Buffer != TEXT('\0'); ++Buffer)
    {
        const TCHAR Char = *Buffer;
        // Tested before Step, so the ')' that closes the enclosing list is left for the caller.
        // From "(1,2),x" this reads "(1,2)": the first comma is nested, the second stops the scan.
        if (bDelimited && Nesting.IsTopLevel() && (Char == TEXT(',') || Char == TEXT(')')))
        {
            break;
        }
        Nesting.Step(Char);
        OutValue.AppendChar(Char);
    }
    OutValue.TrimStartAndEndInline();
    return Buffer;
}

const TCHAR* ReadIdentifier(const TCHAR* Buffer, FString& OutValue)
{
    OutValue.Reset();
    while (FChar::IsAlnum(*Buffer) || *Buffer == TEXT('_') || (Buffer[0] == TEXT(':') && Buffer[1] == TEXT(':')))
    {
        // The first colon of a pair is added here and the second below, so "A::B" is read whole
        // while "A:B" stops after "A".
        if (*Buffer == TEXT(':'))
        {
            OutValue.AppendChar(*Buffer++);
        }
        OutValue.AppendChar(*Buffer++);
    }
    return Buffer;
}

FString StripObjectClass(const FString& Text)
{
    int32 First = INDEX_NONE;
    int32 Last = INDEX_NONE;
    // With a single apostrophe both searches find the same index, and Last > First rejects it.
    if (Text.FindChar(TEXT('\''), First) && Text.FindLastChar(TEXT('\''), Last) && Last > First)
    {
        return Text.Mid(First + 1, Last - First - 1);
    }
    return Text;
}
}
