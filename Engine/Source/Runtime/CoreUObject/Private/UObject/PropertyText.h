#pragma once

// Reading and writing the text forms of property values: blanks, quoted strings and the tokens of a list
// ("(a,b)", "(Name=Value)").

#include "CoreTypes.h"
#include "Containers/String.h"

namespace PropertyText
{
const TCHAR* SkipWhitespace(const TCHAR* Buffer);
// Buffer at '"': reads up to the closing quote (\" and \\ are escapes); null when it is missing.
const TCHAR* ReadQuotedString(const TCHAR* Buffer, FString& OutValue);
void AppendQuotedString(FString& Out, const FString& Value);
// Text up to a ',' or ')' outside parentheses and quotes (blanks at the ends dropped), or the whole rest when
// not delimited.
const TCHAR* ReadUnquotedValue(const TCHAR* Buffer, FString& OutValue, bool bDelimited);
// A name: letters, digits, '_' and "::".
const TCHAR* ReadIdentifier(const TCHAR* Buffer, FString& OutValue);
// The text between the first and the last apostrophe when there are two ("Class'/Script/M.C'"), else the text.
FString StripObjectClass(const FString& Text);
// Reads "(item,item,...)", calling ReadItem at each item; ReadItem answers the text after the item or null.
template <typename TReadItem>
const TCHAR* ImportList(const TCHAR* Buffer, TReadItem&& ReadItem)
{
    Buffer = SkipWhitespace(Buffer);
    if (*Buffer != TEXT('('))
    {
        return nullptr;
    }
    Buffer = SkipWhitespace(Buffer + 1);
    while (*Buffer != TEXT(')'))
    {
        Buffer = ReadItem(Buffer);
        if (Buffer == nullptr)
        {
            return nullptr;
        }
        Buffer = SkipWhitespace(Buffer);
        if (*Buffer == TEXT(','))
        {
            Buffer = SkipWhitespace(Buffer + 1);
        }
        else if (*Buffer != TEXT(')'))
        {
            return nullptr;
        }
    }
    return Buffer + 1;
}
}
