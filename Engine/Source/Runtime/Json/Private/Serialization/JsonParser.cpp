/*
 * Parses JSON text by recursive descent straight into a tree of FJsonValue objects. ParseValue
 * looks at one character to choose the method for the value, and ParseObject and ParseArray call
 * it back for what they contain. The methods share one cursor and move it past what they read. The
 * first failure records a message through Fail and comes back as null or false, which callers hand
 * up without adding another, so the reported position is where parsing stopped.
 */
#include "Serialization/JsonParser.h"

#include "Dom/JsonObject.h"
#include "Serialization/JsonNumberText.h"
#include "Serialization/JsonTypes.h"

namespace
{
constexpr TCHAR ReplacementCharacter = 0xFFFD;

bool IsHighSurrogate(uint32 CodeUnit)
{
    return CodeUnit >= 0xD800 && CodeUnit <= 0xDBFF;
}

bool IsLowSurrogate(uint32 CodeUnit)
{
    return CodeUnit >= 0xDC00 && CodeUnit <= 0xDFFF;
}

int32 HexDigitValue(TCHAR Char)
{
    if (Char >= '0' && Char <= '9')
    {
        return Char - '0';
    }
    if (Char >= 'a' && Char <= 'f')
    {
        return Char - 'a' + 10;
    }
    if (Char >= 'A' && Char <= 'F')
    {
        return Char - 'A' + 10;
    }
    return -1;
}

// The character that a backslash and Letter stand for, or 0 when that is no escape (\u aside).
TCHAR SimpleEscapeChar(TCHAR Letter)
{
    switch (Letter)
    {
    case '"':
    case '\\':
    case '/':
        return Letter;
    case 'b': return '\b';
    case 'f': return '\f';
    case 'n': return '\n';
    case 'r': return '\r';
    case 't': return '\t';
    // 0 is free to mean failure because no simple escape yields a NUL.
    default: return 0;
    }
}

// Reads four hexadecimal digits at Cursor, moving past them; false (Cursor unspecified) otherwise.
bool ReadHex4(const TCHAR*& Cursor, const TCHAR* End, uint32& OutCodeUnit)
{
    uint32 CodeUnit = 0;
    for (int32 Index = 0; Index < 4; ++Index, ++Cursor)
    {
        // The end test comes first so that a cut-off escape never reads past the text.
        const int32 Digit = Cursor == End ? -1 : HexDigitValue(*Cursor);
        if (Digit < 0)
        {
            return false;
        }
        CodeUnit = CodeUnit * 16 + static_cast<uint32>(Digit);
    }
    OutCodeUnit = CodeUnit;
    return true;
}
}

// Text, Cursor and End all refer to the caller's string, which must stay alive and unchanged while
// the parser is used.
FJsonParser::FJsonParser(const FString& InText)
    : Text(InText)
    , Cursor(InText.begin())
    , End(InText.end())
{
}

TSharedPtr<FJsonValue> FJsonParser::Parse()
{
    // Depth counts the open objects and arrays, so the top-level value starts at 0.
    TSharedPtr<FJsonValue> Value = ParseValue(0);
    if (!Value)
    {
        return nullptr;
    }
    SkipWhitespace();
    // ParseValue stops after one value; without this check "1 2" or "01" would be accepted as its
    // first number.
    if (!AtEnd())
    {
        return Fail(TEXT("text after the value"));
    }
    return Value;
}

TSharedPtr<FJsonValue> FJsonParser::ParseValue(int32 Depth)
{
    SkipWhitespace();
    if (AtEnd())
    {
        return Fail(TEXT("the text ends where a value should be"));
    }
    switch (*Cursor)
    {
    case '{':
        return ParseObject(Depth + 1);
    case '[':
        return ParseArray(Depth + 1);
    case '"':
    {
        FString String;
        return ParseString(String) ? TSharedPtr<FJsonValue>(MakeShared<FJsonValueString>(String)) : nullptr;
    }
    case 't':
        return ParseWord(TEXT("true"), MakeShared<FJsonValueBoolean>(true));
    case 'f':
        return ParseWord(TEXT("false"), MakeShared<FJsonValueBoolean>(false));
    case 'n':
        return ParseWord(TEXT("null"), MakeShared<FJsonValueNull>());
    default:
        // Anything else is tried as a number, so a stray character such as ] or + is reported as
        // "a value expected".
        return ParseNumber();
    }
}

TSharedPtr<FJsonValue> FJsonParser::ParseObject(int32 Depth)
{
    // Checked before going deeper because each level uses call stack; a container at exactly
    // MaxDepth still passes.
    if (Depth > JsonLimits::MaxDepth)
    {
        return Fail(TEXT("objects and arrays nest too deep"));
    }
    ++Cursor;
    const TSharedRef<FJsonObject> Object = MakeShared<FJsonObject>();
    SkipWhitespace();
    if (Accept('}'))
    {
        return MakeShared<FJsonValueObject>(Object);
    }
    do
    {
        SkipWhitespace();
        // Runs after each comma too, so a trailing comma as in {"a":1,} fails here.
        if (AtEnd() || *Cursor != '"')
        {
            return Fail(TEXT("a member name in double quotes expected"));
        }
        FString Name;
        if (!ParseString(Name))
        {
            return nullptr;
        }
        SkipWhitespace();
        if (!Accept(':'))
        {
            return Fail(TEXT("':' expected after the member name"));
        }
        TSharedPtr<FJsonValue> Value = ParseValue(Depth);
        if (!Value)
        {
            return nullptr;
        }
        // A repeated name replaces the earlier value, so {"a":1,"a":2} keeps 2.
        Object->SetField(Name, Value);
        SkipWhitespace();
    } while (Accept(','));
    if (!Accept('}'))
    {
        return Fail(TEXT("',' or '}' expected"));
    }
    return MakeShared<FJsonValueObject>(Object);
}

TSharedPtr<FJsonValue> FJsonParser::ParseArray(int32 Depth)
{
    if (Depth > JsonLimits::MaxDepth)
    {
        return Fail(TEXT("objects and arrays nest too deep"));
    }
    ++Cursor;
    TArray<TSharedPtr<FJsonValue>> Elements;
    SkipWhitespace();
    // The empty array is handled apart because the loop below requires an element, which is also
    // why [1,] fails.
    if (Accept(']'))
    {
        return MakeShared<FJsonValueArray>(MoveTemp(Elements));
    }
    do
    {
        TSharedPtr<FJsonValue> Element = ParseValue(Depth);
        if (!Element)
        {
            return nullptr;
        }
        Elements.Add(MoveTemp(Element));
        SkipWhitespace();
    } while (Accept(','));
    if (!Accept(']'))
    {
        return Fail(TEXT("',' or ']' expected"));
    }
    return MakeShared<FJsonValueArray>(MoveTemp(Elements));
}

TSharedPtr<FJsonValue> FJsonParser::ParseWord(const TCHAR* Word, const TSharedPtr<FJsonValue>& Value)
{
    for (const TCHAR* Letter = Word; *Letter != 0; ++Letter)
    {
        // Accept moves only past matching letters, so for the text "trux" the error is at column
        // 4.
        if (!Accept(*Letter))
        {
            return Fail(TEXT("unknown word"));
        }
    }
    return Value;
}

TSharedPtr<FJsonValue> FJsonParser::ParseNumber()
{
    const TCHAR* NumberEnd = JsonNumberText::Scan(Cursor, End);
    if (!NumberEnd)
    {
        return Fail(TEXT("a value expected"));
    }
    // Converts from the old cursor, so it must come before the cursor moves to NumberEnd.
    const double Number = JsonNumberText::ToDouble(Cursor, NumberEnd);
    Cursor = NumberEnd;
    return MakeShared<FJsonValueNumber>(Number);
}

bool FJsonParser::ParseString(FString& OutString)
{
    ++Cursor;
    while (!AtEnd())
    {
        const TCHAR Char = *Cursor++;
        if (Char == '"')
        {
            return true;
        }
        if (Char == '\\')
        {
            if (!ParseEscape(OutString))
            {
                return false;
            }
        }
        else
        {
            // Control characters are taken as they stand; AppendChar drops a NUL.
            OutString.AppendChar(Char);
        }
    }
    Fail(TEXT("the text ends inside a string"));
    return false;
}

bool FJsonParser::ParseEscape(FString& OutString)
{
    if (AtEnd())
    {
        Fail(TEXT("the text ends inside a string"));
        return false;
    }
    const TCHAR Letter = *Cursor++;
    if (Letter != 'u')
    {
        const TCHAR Char = SimpleEscapeChar(Letter);
        if (Char == 0)
        {
            // Steps back so that the error points at the unknown letter and not past it.
            --Cursor;
            Fail(TEXT("unknown escape"));
            return false;
        }
        OutString.AppendChar(Char);
        return true;
    }

    uint32 CodeUnit = 0;
    if (!ReadHex4(Cursor, End, CodeUnit))
    {
        Fail(TEXT("four hexadecimal digits expected after \\u"));
        return false;
    }
    if (IsHighSurrogate(CodeUnit))
    {
        // Take the low half only when a \u escape of one follows at once; otherwise the high
        // half stands alone and whatever follows is read on its own.
        const TCHAR* LowHalf = Cursor;
        uint32 LowUnit = 0;
        if (Accept('\\') && Accept('u') && ReadHex4(Cursor, End, LowUnit) && IsLowSurrogate(LowUnit))
        {
            OutString.AppendChar(static_cast<TCHAR>(CodeUnit));
            OutString.AppendChar(static_cast<TCHAR>(LowUnit));
            return true;
        }
        Cursor = LowHalf;
        OutString.AppendChar(ReplacementCharacter);
        return true;
    }
    // A low half that gets here has no high half before it, so it can't form a character.
    OutString.AppendChar(IsLowSurrogate(CodeUnit) ? ReplacementCharacter : static_cast<TCHAR>(CodeUnit));
    return true;
}

void FJsonParser::SkipWhitespace()
{
    while (!AtEnd() && (*Cursor == ' ' || *Cursor == '\t' || *Cursor == '\n' || *Cursor == '\r'))
    {
        ++Cursor;
    }
}

bool FJsonParser::Accept(TCHAR Char)
{
    if (!AtEnd() && *Cursor == Char)
    {
        ++Cursor;
        return true;
    }
    return false;
}

std::nullptr_t FJsonParser::Fail(const TCHAR* Message)
{
    int32 Line = 1;
    int32 Column = 1;
    for (const TCHAR* Char = Text.begin(); Char != Cursor; ++Char)
    {
        if (*Char == '\n')
        {
            ++Line;
            Column = 1;
        }
        else
        {
            ++Column;
        }
    }
    ErrorMessage = FString::Printf(TEXT("line %d, column %d: %s"), Line, Column, Message);
    return nullptr;
}
