/*
 * Writes the name and text pairs of a map file into an object's reflected properties. Apply looks
 * each name up on the object's class and passes the text to ImportValue, which parses into a
 * temporary value and stores it only once the whole text has been read. A pair that fails is
 * logged and skipped, so the pairs after it still take effect.
 */
#include "PropertyOverrides.h"

#include "Content/MapLoader.h"
#include "Misc/Char.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

#include <new>

namespace
{
bool IsRestBlank(const TCHAR* Rest)
{
    while (*Rest != TEXT('\0') && FChar::IsWhitespace(*Rest))
    {
        ++Rest;
    }
    return *Rest == TEXT('\0');
}

// Storage for the property's values, built and destroyed with the holder.
class FPropertyValueBuffer
{
public:
    explicit FPropertyValueBuffer(const UProperty& InProperty)
        : Property(InProperty)
        , Alignment(static_cast<SIZE_T>(InProperty.GetValueOps()->Alignment))
        , Storage(::operator new(static_cast<SIZE_T>(InProperty.GetSize()), std::align_val_t(Alignment)))
    {
        Property.InitializeValue(Storage);
    }
    ~FPropertyValueBuffer()
    {
        // The value is destroyed before its memory is freed, and the delete passes the same
        // alignment as the allocation did.
        Property.DestroyValue(Storage);
        ::operator delete(Storage, std::align_val_t(Alignment));
    }
    FPropertyValueBuffer(const FPropertyValueBuffer&) = delete;
    FPropertyValueBuffer& operator=(const FPropertyValueBuffer&) = delete;

    void* Get() const { return Storage; }

private:
    const UProperty& Property;
    // Must stay declared before Storage: members are initialised in declaration order, and the
    // allocation of Storage reads Alignment.
    SIZE_T Alignment;
    void* Storage;
};
}

bool FPropertyOverrides::ImportValue(UObject& Object, const UProperty& Property, const FString& Text)
{
    const FString Trimmed = Text.TrimStartAndEnd();
    if (Property.IsA<UBoolProperty>())
    {
        // One-bit fields have no address to read into: parse first, then set.
        bool bValue = false;
        const TCHAR* Rest = UBoolProperty::ParseBool(*Trimmed, bValue);
        if (Rest == nullptr || !IsRestBlank(Rest))
        {
            return false;
        }
        static_cast<const UBoolProperty&>(Property).SetPropertyValue_InContainer(&Object, bValue);
        return true;
    }
    if (!Property.HasValueAddress() || Property.GetValueOps() == nullptr)
    {
        return false;
    }
    // Read into a copy first, so that a text that is malformed half-way changes nothing.
    void* Value = Property.ContainerPtrToValuePtr<void>(&Object);
    FPropertyValueBuffer Copy(Property);
    // Starting from the current value lets any part that ImportText does not write keep what the
    // object already has.
    Property.CopySingleValue(Copy.Get(), Value);
    const TCHAR* Rest = Property.ImportText(*Trimmed, Copy.Get(), PPF_None, &Object);
    // ImportText answers where it stopped reading; anything but whitespace from there on rejects
    // the text.
    if (Rest == nullptr || !IsRestBlank(Rest))
    {
        return false;
    }
    Property.CopySingleValue(Value, Copy.Get());
    return true;
}

int32 FPropertyOverrides::Apply(UObject& Object, const TArray<FMapPropertyValue>& Values, const FString& Where)
{
    int32 NumSet = 0;
    for (const FMapPropertyValue& Value : Values)
    {
        const UProperty* Property = Object.GetClass()->FindPropertyByName(FName(Value.Name));
        if (Property == nullptr)
        {
            UE_LOG(LogMapLoader, Warning, TEXT("%s: class %s has no property \"%s\"; skipped"), *Where,
                   *Object.GetClass()->GetName(), *Value.Name);
            continue;
        }
        // A name listed twice is set twice: the later text wins, and both count towards NumSet.
        if (!ImportValue(Object, *Property, Value.Text))
        {
            UE_LOG(LogMapLoader, Warning, TEXT("%s: property \"%s\" cannot read \"%s\"; skipped"), *Where,
                   *Value.Name, *Value.Text);
            continue;
        }
        ++NumSet;
    }
    return NumSet;
}
