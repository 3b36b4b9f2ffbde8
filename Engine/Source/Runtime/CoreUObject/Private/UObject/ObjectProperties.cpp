/*
 * Converts object-valued properties to and from text and gives typed access to the stored
 * reference. The base class does the text work through virtual get, set and AllowObject steps, so
 * raw and weak pointers share one import and export path. Class properties narrow what is accepted
 * by overriding AllowObject. The classes that a property refers to are looked up from a type key
 * on first use and then cached.
 */
#include "Misc/AssertionMacros.h"
#include "PropertyText.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"
#include "UObjectInternal.h"

UClass* UObjectPropertyBase::GetPropertyClass() const
{
    // The key is resolved on first request, not when the property is made, and the result is kept.
    // A key that matches no class is fatal.
    if (PropertyClass == nullptr && PropertyClassKey != nullptr)
    {
        PropertyClass = UECodeGen::FindClassByTypeKey(PropertyClassKey);
        if (PropertyClass == nullptr)
        {
            UE_LOG(LogUObject, Fatal, TEXT("Property %s: it refers to a type that is not a reflected class"),
                   *GetPathName());
        }
    }
    return PropertyClass;
}

void UObjectPropertyBase::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void*, UObject*, int32,
                                         UObject*) const
{
    const UObject* Object = GetObjectPropertyValue(PropertyValue);
    // Appends to ValueStr, for example Foo'/Game/A.B' for an object of class Foo, or None for
    // null. The import below reads both forms.
    ValueStr += Object != nullptr ? Object->GetClass()->GetName() + TEXT("'") + Object->GetPathName() + TEXT("'")
                                  : FString(TEXT("None"));
}

const TCHAR* UObjectPropertyBase::ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags,
                                                      UObject*) const
{
    FString Text;
    const TCHAR* End = PropertyText::ReadUnquotedValue(Buffer, Text, (PortFlags & PPF_Delimited) != 0);
    // Empty text and None are valid input that clears the reference, so they return the end
    // position and not null.
    if (Text.IsEmpty() || Text == TEXT("None"))
    {
        SetObjectPropertyValue(Data, nullptr);
        return End;
    }
    const FString Path = PropertyText::StripObjectClass(Text);
    UObject* Object = StaticFindObject(GetPropertyClass(), nullptr, *Path);
    if (Object == nullptr)
    {
        // The load keeps quiet because failure is reported through the null return; LoadConfig,
        // for one, logs its own warning then.
        Object = StaticLoadObject(GetPropertyClass(), nullptr, *Path, nullptr, LOAD_NoWarn);
    }
    // On failure Data has not been written, so the property keeps its earlier value.
    if (Object == nullptr || !AllowObject(Object))
    {
        return nullptr;
    }
    SetObjectPropertyValue(Data, Object);
    return End;
}

bool UObjectPropertyBase::AllowObject(UObject* Object) const
{
    return Object->IsA(GetPropertyClass());
}

UObject* UObjectProperty::GetObjectPropertyValue(const void* PropertyValueAddress) const
{
    return *static_cast<UObject* const*>(PropertyValueAddress);
}

void UObjectProperty::SetObjectPropertyValue(void* PropertyValueAddress, UObject* Value) const
{
    *static_cast<UObject**>(PropertyValueAddress) = Value;
}

void UObjectProperty::CollectReferences(void* Value, FReferenceCollector& Collector, const UObject* Referencer) const
{
    Collector.HandleObjectReference(*static_cast<UObject**>(Value), Referencer);
}

UClass* UClassProperty::GetMetaClass() const
{
    if (MetaClass == nullptr && MetaClassKey != nullptr)
    {
        MetaClass = UECodeGen::FindClassByTypeKey(MetaClassKey);
        if (MetaClass == nullptr)
        {
            UE_LOG(LogUObject, Fatal, TEXT("Property %s: its class type is not a reflected class"), *GetPathName());
        }
    }
    return MetaClass;
}

bool UClassProperty::AllowObject(UObject* Object) const
{
    // The first test must come first, since it makes the cast to UClass valid. The second compares
    // the class held as the value, not the class of the object.
    return Object->IsA(UClass::StaticClass()) && static_cast<UClass*>(Object)->IsChildOf(GetMetaClass());
}

UObject* UWeakObjectProperty::GetObjectPropertyValue(const void* PropertyValueAddress) const
{
    // A weak pointer gives null once its object is gone, so such a reference exports as None.
    return GetPropertyValue(PropertyValueAddress).Get();
}

void UWeakObjectProperty::SetObjectPropertyValue(void* PropertyValueAddress, UObject* Value) const
{
    SetPropertyValue(PropertyValueAddress, FWeakObjectPtr(Value));
}
