#pragma once

// Reads one JSON value from a whole text, by the rules documented in Serialization/JsonReader.h.

#include "CoreTypes.h"
#include "Containers/String.h"
#include "Dom/JsonValue.h"
#include "Templates/SharedPointer.h"

class FJsonParser
{
public:
    explicit FJsonParser(const FString& InText);

    // The value the text holds, or null with GetErrorMessage saying why.
    TSharedPtr<FJsonValue> Parse();

    const FString& GetErrorMessage() const { return ErrorMessage; }

private:
    TSharedPtr<FJsonValue> ParseValue(int32 Depth);
    TSharedPtr<FJsonValue> ParseObject(int32 Depth);
    TSharedPtr<FJsonValue> ParseArray(int32 Depth);
    TSharedPtr<FJsonValue> ParseWord(const TCHAR* Word, const TSharedPtr<FJsonValue>& Value);
    TSharedPtr<FJsonValue> ParseNumber();
    bool ParseString(FString& OutString);
    bool ParseEscape(FString& OutString);

    void SkipWhitespace();
    bool AtEnd() const { return Cursor == End; }
    // Consumes Char when it comes next.
    bool Accept(TCHAR Char);
    // Records the error at the cursor; answers null, for the callers' convenience.
    std::nullptr_t Fail(const TCHAR* Message);

    const FString& Text;
    const TCHAR* Cursor;
    const TCHAR* End;
    FString ErrorMessage;
};
