#pragma once

// Shared by the JSON suites: exact (case-sensitive) text comparison through UTF-8, readable
// output of FString, and one-call reading and writing.

#include "Containers/StringConv.h"
#include "Json.h"

#include <ostream>
#include <string>

inline std::string U8(const FString& String)
{
    return FStringConv::ToUtf8(String);
}

inline void PrintTo(const FString& String, std::ostream* Stream)
{
    *Stream << '"' << U8(String) << '"';
}

inline TSharedPtr<FJsonValue> ReadJsonValue(const FString& Text)
{
    TSharedPtr<FJsonValue> Value;
    FJsonSerializer::Deserialize(TJsonReaderFactory<TCHAR>::Create(Text), Value);
    return Value;
}

inline TSharedPtr<FJsonObject> ReadJsonObject(const FString& Text)
{
    TSharedPtr<FJsonObject> Object;
    FJsonSerializer::Deserialize(TJsonReaderFactory<TCHAR>::Create(Text), Object);
    return Object;
}

// The condensed text of the object; "<failed>" when the serializer reports a failure.
inline std::string WriteCondensed(const TSharedRef<FJsonObject>& Object)
{
    FString Text;
    const bool bWritten = FJsonSerializer::Serialize(
        Object, TJsonWriterFactory<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>::Create(&Text));
    return bWritten ? U8(Text) : std::string("<failed>");
}
