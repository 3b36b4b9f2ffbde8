#pragma once

// Holds a JSON text for FJsonSerializer::Deserialize, and the reason when it could not be read.
//
// What the reader accepts: standard JSON (white space is space, tab, line feed and carriage
// return), and also raw control characters inside strings, which the writer leaves unescaped.
// - Escapes: \" \\ \/ \b \f \n \r \t and \uXXXX; a \u pair of surrogates makes one character,
//   a \u surrogate without its partner becomes U+FFFD; any other escape is an error. A NUL
//   character (raw or \u0000) is dropped from the string, as FString holds no terminators.
// - Numbers follow the JSON grammar (no "+", no leading zeros, no ".5", no hex, no NaN or
//   Infinity) and are read as double, rounded correctly; beyond the double range they saturate to
//   the largest double of their sign, so no number reads as an infinity.
// - A member named twice (names compare ignoring case) keeps its first place and takes the
//   later name and value.
// - The text must be one value with nothing but white space after it; objects and arrays may
//   nest JsonLimits::MaxDepth deep. Anything else, including a text cut off anywhere, fails.

#include "CoreTypes.h"
#include "Containers/String.h"
#include "Templates/SharedPointer.h"

#include <type_traits>

template <typename CharType = TCHAR>
class TJsonReader
{
    static_assert(std::is_same_v<CharType, TCHAR>, "JSON is read from TCHAR text");

public:
    explicit TJsonReader(const FString& InText)
        : Text(InText)
    {
    }

    const FString& GetText() const { return Text; }

    // Empty until a read failed; then what was wrong, mostly with where ("line 1, column 5: ...").
    const FString& GetErrorMessage() const { return ErrorMessage; }

private:
    friend class FJsonSerializer;

    FString Text;
    FString ErrorMessage;
};

template <typename CharType = TCHAR>
class TJsonReaderFactory
{
public:
    static TSharedRef<TJsonReader<CharType>> Create(const FString& JsonString)
    {
        return MakeShared<TJsonReader<CharType>>(JsonString);
    }
};
