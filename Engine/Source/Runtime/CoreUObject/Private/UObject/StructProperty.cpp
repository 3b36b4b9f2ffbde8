/*
 * Forwards comparison, text and reference work to the UScriptStruct in Struct, adding only a
 * default value to compare with when there is no second one.
 */
#include "TemporaryValue.h"
#include "UObject/UnrealType.h"

bool UStructProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
    if (B == nullptr)
    {
        // Lives until the comparison has returned, so Struct never sees a destroyed value.
        const FTemporaryValue Default(this);
        return Struct->CompareScriptStruct(A, Default.Get(), PortFlags);
    }
    return Struct->CompareScriptStruct(A, B, PortFlags);
}

void UStructProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void*, UObject* Parent,
                                     int32 PortFlags, UObject*) const
{
    Struct->ExportText(ValueStr, PropertyValue, Parent, PortFlags);
}

const TCHAR* UStructProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags,
                                                  UObject* OwnerObject) const
{
    return Struct->ImportText(Buffer, Data, OwnerObject, PortFlags);
}

void UStructProperty::CollectReferences(void* Value, FReferenceCollector& Collector, const UObject* Referencer) const
{
    Struct->CollectReferences(Value, Collector, Referencer);
}

bool UStructProperty::ContainsObjectReference() const
{
    // The answer belongs to the struct type, so no value is needed to ask for it.
    return Struct->ContainsObjectReference();
}
