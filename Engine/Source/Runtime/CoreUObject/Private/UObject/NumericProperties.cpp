/*
 * Writes and reads the text of numeric, byte and enumeration properties. Plain numbers go straight
 * to NumberText, while byte and enumeration properties share two helpers that prefer enumerator
 * names and fall back to numbers. The string functions of UNumericProperty are built on the export
 * and import functions, so they use the same text. Import answers the position after the value, or
 * null on failure.
 */
#include "NumberText.h"
#include "UObject/UnrealType.h"

UEnum* UNumericProperty::GetIntPropertyEnum() const
{
    return nullptr;
}

FString UNumericProperty::GetNumericPropertyValueToString(const void* Data) const
{
    FString Text;
    ExportTextItem(Text, Data, nullptr, nullptr, PPF_None);
    return Text;
}

bool UNumericProperty::SetNumericPropertyValueFromString(void* Data, const TCHAR* Value) const
{
    // Only null counts as failure, so text left over after the value is not reported.
    return ImportText(Value, Data, PPF_None, nullptr) != nullptr;
}

template <typename T>
void TProperty_Numeric<T>::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void*, UObject*, int32,
                                          UObject*) const
{
    const T Value = *static_cast<const T*>(PropertyValue);
    if constexpr (std::is_floating_point_v<T>)
    {
        ValueStr += NumberText::FormatFloat(Value);
    }
    else if constexpr (std::is_signed_v<T>)
    {
        // Widening to 64 bits lets one format serve every signed width.
        ValueStr += FString::Printf(TEXT("%lld"), static_cast<int64>(Value));
    }
    else
    {
        ValueStr += FString::Printf(TEXT("%llu"), static_cast<uint64>(Value));
    }
}

template <typename T>
const TCHAR* TProperty_Numeric<T>::ImportText_Internal(const TCHAR* Buffer, void* Data, int32, UObject*) const
{
    if constexpr (std::is_floating_point_v<T>)
    {
        return NumberText::ParseFloat(Buffer, *static_cast<T*>(Data));
    }
    else
    {
        // Numbers outside the type's range are clamped, not refused: "300" stored in an int8 gives
        // 127.
        return NumberText::ParseInteger(Buffer, *static_cast<T*>(Data));
    }
}

// The member bodies are defined in this source file only, so each numeric type used by other files
// must be instantiated here for the program to link.
template class TProperty_Numeric<int8>;
template class TProperty_Numeric<int16>;
template class TProperty_Numeric<int32>;
template class TProperty_Numeric<int64>;
template class TProperty_Numeric<uint8>;
template class TProperty_Numeric<uint16>;
template class TProperty_Numeric<uint32>;
template class TProperty_Numeric<uint64>;
template class TProperty_Numeric<float>;
template class TProperty_Numeric<double>;

// ---- Enumerations ----

namespace
{
void ExportEnumValue(FString& ValueStr, const UEnum* Enum, int64 Value)
{
    const FString Name = Enum != nullptr ? Enum->GetNameStringByValue(Value) : FString();
    // Without an enum, or for a value that has no enumerator, the number is written, and
    // ImportEnumValue can read it back.
    ValueStr += Name.IsEmpty() ? FString::Printf(TEXT("%lld"), Value) : Name;
}

// An enumerator's name, or a number.
const TCHAR* ImportEnumValue(const TCHAR* Buffer, const UEnum* Enum, int64& OutValue)
{
    const TCHAR* Cursor = PropertyText::SkipWhitespace(Buffer);
    // Without an enum, a name falls through to ParseInteger, which finds no digit and answers
    // null.
    if (Enum != nullptr && (FChar::IsAlpha(*Cursor) || *Cursor == TEXT('_')))
    {
        FString Name;
        Cursor = PropertyText::ReadIdentifier(Cursor, Name);
        const int32 Index = Enum->GetIndexByName(FName(Name));
        // An unknown name is a failure and leaves OutValue unchanged.
        if (Index == INDEX_NONE)
        {
            return nullptr;
        }
        OutValue = Enum->GetValueByIndex(Index);
        return Cursor;
    }
    // The number is not compared with the enumerators here; each caller applies its own test.
    return NumberText::ParseInteger(Cursor, OutValue);
}
}

void UByteProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void*, UObject*, int32,
                                   UObject*) const
{
    ExportEnumValue(ValueStr, Enum, *static_cast<const uint8*>(PropertyValue));
}

const TCHAR* UByteProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, int32, UObject*) const
{
    int64 Value = 0;
    const TCHAR* End = ImportEnumValue(Buffer, Enum, Value);
    // Reading into an int64 first lets "300" be refused, where parsing directly into a uint8 would
    // clamp it to 255. Any number from 0 to 255 is accepted, even if the enum has no such value,
    // and Data is written only on success.
    if (End == nullptr || Value < 0 || Value > 255)
    {
        return nullptr;
    }
    *static_cast<uint8*>(Data) = static_cast<uint8>(Value);
    return End;
}

// Must be called before values are exported or imported, as both go through the underlying
// property, which knows the width of the stored value.
void UEnumProperty::SetEnumAndUnderlyingProperty(UEnum* InEnum, UNumericProperty* InUnderlyingProp)
{
    Enum = InEnum;
    UnderlyingProp = InUnderlyingProp;
}

void UEnumProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void*, UObject*, int32,
                                   UObject*) const
{
    ExportEnumValue(ValueStr, Enum, UnderlyingProp->GetSignedIntPropertyValue(PropertyValue));
}

const TCHAR* UEnumProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, int32, UObject*) const
{
    int64 Value = 0;
    const TCHAR* End = ImportEnumValue(Buffer, Enum, Value);
    // Stricter than the byte property: a number must also be a valid value of the enum, so "7"
    // fails if the enum does not accept 7, and Data stays as it was.
    if (End == nullptr || !Enum->IsValidEnumValue(Value))
    {
        return nullptr;
    }
    UnderlyingProp->SetIntPropertyValue(Data, Value);
    return End;
}
