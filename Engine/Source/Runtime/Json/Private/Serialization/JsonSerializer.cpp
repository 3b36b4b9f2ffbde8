/*
 * Runs a parser over the reader's text and hands the result to the caller, leaving the output
 * untouched on failure. The object form builds on the value form and also rejects any other
 * top-level kind.
 */
#include "Serialization/JsonSerializer.h"

#include "Serialization/JsonParser.h"

bool FJsonSerializer::Deserialize(const TSharedRef<TJsonReader<TCHAR>>& Reader, TSharedPtr<FJsonValue>& OutValue)
{
    FJsonParser Parser(Reader->Text);
    TSharedPtr<FJsonValue> Value = Parser.Parse();
    // Copied on success too, so a message from an earlier call is cleared.
    Reader->ErrorMessage = Parser.GetErrorMessage();
    if (!Value)
    {
        return false;
    }
    OutValue = MoveTemp(Value);
    return true;
}

bool FJsonSerializer::Deserialize(const TSharedRef<TJsonReader<TCHAR>>& Reader, TSharedPtr<FJsonObject>& OutObject)
{
    TSharedPtr<FJsonValue> Value;
    if (!Deserialize(Reader, Value))
    {
        return false;
    }
    const TSharedPtr<FJsonObject>* Object = nullptr;
    if (!Value->TryGetObject(Object))
    {
        Reader->ErrorMessage = FString(TEXT("the top level is not an object"));
        return false;
    }
    // Object points into Value, so the shared pointer is copied out before Value goes out of
    // scope.
    OutObject = *Object;
    return true;
}
