#include "Misc/AssertionMacros.h"
#include "Misc/CString.h"
#include "PropertyText.h"
#include "UObject/UnrealType.h"

void UBoolProperty::SetBitfieldAccess(UECodeGen::FBoolGetter InGetter, UECodeGen::FBoolSetter InSetter)
{
    BitGetter = InGetter;
    BitSetter = InSetter;
}

bool UBoolProperty::GetPropertyValue(const void* A) const
{
    check(IsNativeBool());
    return *static_cast<const bool*>(A);
}

void UBoolProperty::SetPropertyValue(void* A, bool Value) const
{
    check(IsNativeBool());
    *static_cast<bool*>(A) = Value;
}

bool UBoolProperty::GetPropertyValue_InContainer(const void* A, int32 ArrayIndex) const
{
    return IsNativeBool() ? *ContainerPtrToValuePtr<bool>(A, ArrayIndex) : BitGetter(A);
}

void UBoolProperty::SetPropertyValue_InContainer(void* A, bool Value, int32 ArrayIndex) const
{
    if (IsNativeBool())
    {
        *ContainerPtrToValuePtr<bool>(A, ArrayIndex) = Value;
    }
    else
    {
        BitSetter(A, Value);
    }
}

bool UBoolProperty::Identical(const void* A, const void* B, uint32) const
{
    return GetPropertyValue(A) == (B != nullptr && GetPropertyValue(B));
}

void UBoolProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void*, UObject*, int32,
                                   UObject*) const
{
    ValueStr += GetPropertyValue(PropertyValue) ? TEXT("True") : TEXT("False");
}

const TCHAR* UBoolProperty::ParseBool(const TCHAR* Buffer, bool& OutValue)
{
    FString Word;
    const TCHAR* End = PropertyText::ReadIdentifier(PropertyText::SkipWhitespace(Buffer), Word);
    static const TCHAR* const TrueWords[] = {TEXT("true"), TEXT("yes"), TEXT("on"), TEXT("1")};
    static const TCHAR* const FalseWords[] = {TEXT("false"), TEXT("no"), TEXT("off"), TEXT("0")};
    for (const TCHAR* TrueWord : TrueWords)
    {
        if (FCString::Stricmp(*Word, TrueWord) == 0)
        {
            OutValue = true;
            return End;
        }
    }
    for (const TCHAR* FalseWord : FalseWords)
    {
        if (FCString::Stricmp(*Word, FalseWord) == 0)
        {
            OutValue = false;
            return End;
        }
    }
    return nullptr;
}

const TCHAR* UBoolProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, int32, UObject*) const
{
    bool Value = false;
    const TCHAR* End = ParseBool(Buffer, Value);
    if (End != nullptr)
    {
        SetPropertyValue(Data, Value);
    }
    return End;
}

void UBoolProperty::CopyCompleteValue_InContainer(void* Dest, const void* Src) const
{
    if (IsNativeBool())
    {
        Super::CopyCompleteValue_InContainer(Dest, Src);
        return;
    }
    BitSetter(Dest, BitGetter(Src));
}

bool UBoolProperty::Identical_InContainer(const void* A, const void* B, int32 ArrayIndex, uint32 PortFlags) const
{
    if (IsNativeBool())
    {
        return Super::Identical_InContainer(A, B, ArrayIndex, PortFlags);
    }
    return BitGetter(A) == (B != nullptr && BitGetter(B));
}

void UBoolProperty::ExportText_InContainer(int32 Index, FString& ValueStr, const void* Container,
                                           const void* DefaultContainer, UObject* Parent, int32 PortFlags) const
{
    if (IsNativeBool())
    {
        Super::ExportText_InContainer(Index, ValueStr, Container, DefaultContainer, Parent, PortFlags);
        return;
    }
    ValueStr += BitGetter(Container) ? TEXT("True") : TEXT("False");
}

const TCHAR* UBoolProperty::ImportText_InContainer(const TCHAR* Buffer, void* Container, int32 ArrayIndex,
                                                   int32 PortFlags, UObject* OwnerObject) const
{
    if (IsNativeBool())
    {
        return Super::ImportText_InContainer(Buffer, Container, ArrayIndex, PortFlags, OwnerObject);
    }
    bool Value = false;
    const TCHAR* End = Buffer != nullptr ? ParseBool(Buffer, Value) : nullptr;
    if (End != nullptr)
    {
        BitSetter(Container, Value);
    }
    return End;
}
