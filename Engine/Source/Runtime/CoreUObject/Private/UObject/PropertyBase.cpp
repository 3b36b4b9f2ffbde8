/*
 * Implements what the property kinds share: finding a value in its container, then building,
 * destroying, copying, comparing or importing it. AddressFn turns a container into the address of
 * element 0, and the Ops table does the work on one element; SetValueAccess supplies both, so it
 * has to run before a value is touched. The _InContainer functions resolve the address and hand
 * over to the functions that take a value pointer.
 */
#include "Misc/AssertionMacros.h"
#include "TemporaryValue.h"
#include "UObject/UnrealType.h"

FString UProperty::GetNameCPP() const
{
    return HasAnyPropertyFlags(CPF_Deprecated) ? GetName() + TEXT("_DEPRECATED") : GetName();
}

UStruct* UProperty::GetOwnerStruct() const
{
    return static_cast<UStruct*>(GetTypedOuter(UStruct::StaticClass()));
}

UClass* UProperty::GetOwnerClass() const
{
    return static_cast<UClass*>(GetTypedOuter(UClass::StaticClass()));
}

// Elements lie ElementSize bytes apart from the address AddressFn gives: with ArrayDim 4 and
// ElementSize 8, index 3 is 24 bytes in and index 4 fails the check.
void* UProperty::ContainerVoidPtrToValuePtr(void* Container, int32 ArrayIndex) const
{
    checkf(AddressFn != nullptr, "a one-bit bool field has no address: use the _InContainer functions");
    check(ArrayIndex >= 0 && ArrayIndex < ArrayDim);
    return static_cast<uint8*>(AddressFn(Container)) + ArrayIndex * ElementSize;
}

// Dest has to be raw storage for ArrayDim elements, ArrayDim * ElementSize bytes, not for one
// element only.
void UProperty::InitializeValue(void* Dest) const
{
    for (int32 Index = 0; Index < ArrayDim; ++Index)
    {
        Ops->Construct(static_cast<uint8*>(Dest) + Index * ElementSize);
    }
}

void UProperty::DestroyValue(void* Dest) const
{
    for (int32 Index = 0; Index < ArrayDim; ++Index)
    {
        Ops->Destruct(static_cast<uint8*>(Dest) + Index * ElementSize);
    }
}

void UProperty::CopySingleValue(void* Dest, const void* Src) const
{
    Ops->Copy(Dest, Src);
}

void UProperty::CopyCompleteValue(void* Dest, const void* Src) const
{
    for (int32 Index = 0; Index < ArrayDim; ++Index)
    {
        Ops->Copy(static_cast<uint8*>(Dest) + Index * ElementSize, static_cast<const uint8*>(Src) + Index * ElementSize);
    }
}

bool UProperty::Identical(const void* A, const void* B, uint32) const
{
    // A kind whose ops have no Identical must override this function, as UTextProperty does.
    checkf(Ops->Identical != nullptr, "this property kind compares its values itself");
    if (B == nullptr)
    {
        const FTemporaryValue Default(this);
        return Ops->Identical(A, Default.Get());
    }
    return Ops->Identical(A, B);
}

const TCHAR* UProperty::ImportText(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject) const
{
    // Stopping a null Buffer here lets the ImportText_Internal overrides read the text without
    // testing for it.
    return Buffer != nullptr ? ImportText_Internal(Buffer, Data, PortFlags, OwnerObject) : nullptr;
}

void UProperty::CollectReferences(void*, FReferenceCollector&, const UObject*) const
{
}

// A kind that can hold objects overrides this together with CollectReferences, as UStructProperty
// does.
bool UProperty::ContainsObjectReference() const
{
    return false;
}

void UProperty::CopyCompleteValue_InContainer(void* Dest, const void* Src) const
{
    CopyCompleteValue(ContainerPtrToValuePtr(Dest), ContainerPtrToValuePtr(Src));
}

bool UProperty::Identical_InContainer(const void* A, const void* B, int32 ArrayIndex, uint32 PortFlags) const
{
    // A null B has to stay null, because Identical takes it as a request to compare with the
    // default value; resolving it as a container would hide that.
    return Identical(ContainerPtrToValuePtr(A, ArrayIndex), B != nullptr ? ContainerPtrToValuePtr(B, ArrayIndex) : nullptr,
                     PortFlags);
}

void UProperty::ExportText_InContainer(int32 Index, FString& ValueStr, const void* Container,
                                       const void* DefaultContainer, UObject* Parent, int32 PortFlags) const
{
    ExportTextItem(ValueStr, ContainerPtrToValuePtr(Container, Index),
                   DefaultContainer != nullptr ? ContainerPtrToValuePtr(DefaultContainer, Index) : nullptr, Parent,
                   PortFlags);
}

const TCHAR* UProperty::ImportText_InContainer(const TCHAR* Buffer, void* Container, int32 ArrayIndex,
                                               int32 PortFlags, UObject* OwnerObject) const
{
    return ImportText(Buffer, ContainerPtrToValuePtr(Container, ArrayIndex), PortFlags, OwnerObject);
}

void UProperty::CollectReferences_InContainer(void* Container, FReferenceCollector& Collector,
                                              const UObject* Referencer) const
{
    // CollectReferences handles a single value, so a fixed array needs one call for each element.
    for (int32 Index = 0; Index < ArrayDim; ++Index)
    {
        CollectReferences(ContainerPtrToValuePtr(Container, Index), Collector, Referencer);
    }
}

// InOps must not be null, as its Size becomes the stride between elements. A null InAddressFn is
// allowed and marks a value without an address, such as a one-bit bool.
void UProperty::SetValueAccess(FAddressFn InAddressFn, const FValueOps* InOps, int32 InArrayDim)
{
    AddressFn = InAddressFn;
    Ops = InOps;
    ArrayDim = InArrayDim;
    ElementSize = InOps->Size;
}
