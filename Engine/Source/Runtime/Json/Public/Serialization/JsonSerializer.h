#pragma once

// Turns JSON text into values and values into JSON text.

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/String.h"
#include "Dom/JsonObject.h"
#include "Dom/JsonValue.h"
#include "Serialization/JsonReader.h"
#include "Serialization/JsonTypes.h"
#include "Serialization/JsonWriter.h"
#include "Templates/SharedPointer.h"

class FJsonSerializer
{
public:
    // Reads the reader's whole text as one value of any kind. On failure OutValue is left as it
    // was and the reader's GetErrorMessage says why.
    static bool Deserialize(const TSharedRef<TJsonReader<TCHAR>>& Reader, TSharedPtr<FJsonValue>& OutValue);

    // The same, for a text whose top level must be an object (an array, a string, ... fails).
    static bool Deserialize(const TSharedRef<TJsonReader<TCHAR>>& Reader, TSharedPtr<FJsonObject>& OutObject);

    // Writes the object (members in their order) as the writer's one top-level value and closes
    // the writer. False when the writer reports a misuse, when the document nests deeper than
    // JsonLimits::MaxDepth (a cycle does too) or holds a value of no kind; a null value pointer is
    // written as null.
    template <typename CharType, typename PrintPolicy>
    static bool Serialize(const TSharedRef<FJsonObject>& Object,
                          const TSharedRef<TJsonWriter<CharType, PrintPolicy>>& Writer)
    {
        const bool bWritten = WriteObject(*Object, *Writer, 1);
        return Writer->Close() && bWritten;
    }

    // The same for a top-level value of any kind.
    template <typename CharType, typename PrintPolicy>
    static bool Serialize(const TSharedRef<FJsonValue>& Value,
                          const TSharedRef<TJsonWriter<CharType, PrintPolicy>>& Writer)
    {
        const bool bWritten = WriteValue(Value.Get(), *Writer, 0);
        return Writer->Close() && bWritten;
    }

private:
    // Depth counts the objects and arrays that are open once this one is.
    template <typename WriterType>
    static bool WriteObject(const FJsonObject& Object, WriterType& Writer, int32 Depth)
    {
        if (Depth > JsonLimits::MaxDepth)
        {
            return false;
        }
        Writer.WriteObjectStart();
        for (const auto& Member : Object.Values)
        {
            Writer.WriteIdentifierPrefix(Member.Key);
            if (!WriteValue(Member.Value.Get(), Writer, Depth))
            {
                return false;
            }
        }
        Writer.WriteObjectEnd();
        return true;
    }

    template <typename WriterType>
    static bool WriteArray(const TArray<TSharedPtr<FJsonValue>>& Elements, WriterType& Writer, int32 Depth)
    {
        if (Depth > JsonLimits::MaxDepth)
        {
            return false;
        }
        Writer.WriteArrayStart();
        for (const TSharedPtr<FJsonValue>& Element : Elements)
        {
            if (!WriteValue(Element.Get(), Writer, Depth))
            {
                return false;
            }
        }
        Writer.WriteArrayEnd();
        return true;
    }

    // Depth is that of the scope holding the value.
    template <typename WriterType>
    static bool WriteValue(const FJsonValue* Value, WriterType& Writer, int32 Depth)
    {
        if (!Value)
        {
            Writer.WriteNull();
            return true;
        }
        switch (Value->Type)
        {
        case EJson::Null:
            Writer.WriteNull();
            return true;
        case EJson::String:
            Writer.WriteValue(Value->AsString());
            return true;
        case EJson::Number:
            Writer.WriteValue(Value->AsNumber());
            return true;
        case EJson::Boolean:
            Writer.WriteValue(Value->AsBool());
            return true;
        case EJson::Array:
            return WriteArray(Value->AsArray(), Writer, Depth + 1);
        case EJson::Object:
            return WriteObject(*Value->AsObject(), Writer, Depth + 1);
        case EJson::None:
            break;
        }
        return false;
    }
};
