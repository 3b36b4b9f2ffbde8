/*
 * Converts name, string and text properties to and from text through the shared helpers
 * ExportString and ImportStringValue. PPF_Delimited picks the form in both directions: inside a
 * list a value is written quoted and escaped, and alone it is written bare and read to the end.
 * Each kind adds only the step between its own value and FString, and text also brings its own
 * comparison.
 */
#include "PropertyText.h"
#include "UObject/UnrealType.h"

namespace
{
void ExportString(FString& ValueStr, const FString& Value, int32 PortFlags)
{
    if ((PortFlags & PPF_Delimited) != 0)
    {
        // Without the quotes a value such as a,b would be cut at its comma when the list is read
        // back.
        PropertyText::AppendQuotedString(ValueStr, Value);
    }
    else
    {
        ValueStr += Value;
    }
}

// In a list: a quoted string, or the text up to the next ',' or ')'. Alone: the whole text.
const TCHAR* ImportString(const TCHAR* Buffer, FString& OutValue, int32 PortFlags)
{
    const bool bDelimited = (PortFlags & PPF_Delimited) != 0;
    if (bDelimited)
    {
        // Blanks are skipped only to look for a quote. Unquoted text is read from Buffer itself,
        // since ReadUnquotedValue trims both ends anyway.
        const TCHAR* Start = PropertyText::SkipWhitespace(Buffer);
        if (*Start == TEXT('"'))
        {
            return PropertyText::ReadQuotedString(Start, OutValue);
        }
    }
    return PropertyText::ReadUnquotedValue(Buffer, OutValue, bDelimited);
}

// Reads a string as ImportString does and hands it to StoreValue; answers the text after it, or null.
template <typename TStoreValue>
const TCHAR* ImportStringValue(const TCHAR* Buffer, int32 PortFlags, TStoreValue&& StoreValue)
{
    FString Text;
    const TCHAR* End = ImportString(Buffer, Text, PortFlags);
    // A quoted string that is never closed gives null, and the property then keeps its old value.
    if (End != nullptr)
    {
        StoreValue(Text);
    }
    return End;
}
}

void UNameProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void*, UObject*,
                                   int32 PortFlags, UObject*) const
{
    ExportString(ValueStr, GetPropertyValue(PropertyValue).ToString(), PortFlags);
}

const TCHAR* UNameProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject*) const
{
    return ImportStringValue(Buffer, PortFlags, [&](const FString& Text) { SetPropertyValue(Data, FName(Text)); });
}

void UStrProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void*, UObject*,
                                  int32 PortFlags, UObject*) const
{
    ExportString(ValueStr, GetPropertyValue(PropertyValue), PortFlags);
}

const TCHAR* UStrProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject*) const
{
    return ImportStringValue(Buffer, PortFlags, [&](const FString& Text) { SetPropertyValue(Data, Text); });
}

bool UTextProperty::Identical(const void* A, const void* B, uint32) const
{
    const FText& Left = GetPropertyValue(A);
    // A null B means the default, which for text is the empty one, so no temporary value is
    // needed.
    return B != nullptr ? Left.EqualTo(GetPropertyValue(B)) : Left.IsEmpty();
}

void UTextProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void*, UObject*,
                                   int32 PortFlags, UObject*) const
{
    ExportString(ValueStr, GetPropertyValue(PropertyValue).ToString(), PortFlags);
}

const TCHAR* UTextProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject*) const
{
    // The imported string carries no localization key, so the value becomes culture-invariant
    // text.
    return ImportStringValue(Buffer, PortFlags,
                             [&](const FString& Text) { SetPropertyValue(Data, FText::AsCultureInvariant(Text)); });
}
