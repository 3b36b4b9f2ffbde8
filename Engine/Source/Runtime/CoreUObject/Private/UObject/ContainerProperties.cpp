#include "PropertyText.h"
#include "Templates/UniquePtr.h"
#include "TemporaryValue.h"
#include "UObject/UnrealType.h"

namespace
{
// Compares two containers: a null B stands for an empty container, containers of different sizes differ, and
// others are identical when SameElements(Num) says so.
template <typename TOps, typename TSameElements>
bool IdenticalContainers(const TOps* Ops, const void* A, const void* B, TSameElements&& SameElements)
{
    const int32 Num = Ops->Num(A);
    if (B == nullptr)
    {
        return Num == 0;
    }
    return Num == Ops->Num(B) && SameElements(Num);
}

// Writes "(a,b,c)", calling ExportItem at each of the Num items.
template <typename TExportItem>
void ExportList(FString& ValueStr, int32 Num, TExportItem&& ExportItem)
{
    ValueStr += TEXT("(");
    for (int32 Index = 0; Index < Num; ++Index)
    {
        if (Index > 0)
        {
            ValueStr += TEXT(",");
        }
        ExportItem(Index);
    }
    ValueStr += TEXT(")");
}

// Visits a key (or set element) through a copy: when the collector changes the copy, the caller must move the
// entry. Answers whether it changed.
bool CollectKeyReferences(const UProperty* KeyProp, const void* Key, FTemporaryValue& Copy,
                          FReferenceCollector& Collector, const UObject* Referencer)
{
    KeyProp->CopySingleValue(Copy.Get(), Key);
    KeyProp->CollectReferences(Copy.Get(), Collector, Referencer);
    return !KeyProp->Identical(Copy.Get(), Key);
}
}

// ---- Arrays ----

bool UArrayProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
    return IdenticalContainers(ArrayOps, A, B, [&](int32 Num) {
        for (int32 Index = 0; Index < Num; ++Index)
        {
            if (!Inner->Identical(ArrayOps->GetElement(const_cast<void*>(A), Index),
                                  ArrayOps->GetElement(const_cast<void*>(B), Index), PortFlags))
            {
                return false;
            }
        }
        return true;
    });
}

void UArrayProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void*, UObject* Parent,
                                    int32 PortFlags, UObject*) const
{
    ExportList(ValueStr, ArrayOps->Num(PropertyValue), [&](int32 Index) {
        Inner->ExportTextItem(ValueStr, ArrayOps->GetElement(const_cast<void*>(PropertyValue), Index), nullptr, Parent,
                              PortFlags | PPF_Delimited);
    });
}

const TCHAR* UArrayProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags,
                                                 UObject* OwnerObject) const
{
    ArrayOps->Resize(Data, 0);
    return PropertyText::ImportList(Buffer, [&](const TCHAR* Item) {
        const int32 Index = ArrayOps->Num(Data);
        ArrayOps->Resize(Data, Index + 1);
        return Inner->ImportText(Item, ArrayOps->GetElement(Data, Index), PortFlags | PPF_Delimited, OwnerObject);
    });
}

void UArrayProperty::CollectReferences(void* Value, FReferenceCollector& Collector, const UObject* Referencer) const
{
    const int32 Num = ArrayOps->Num(Value);
    for (int32 Index = 0; Index < Num; ++Index)
    {
        Inner->CollectReferences(ArrayOps->GetElement(Value, Index), Collector, Referencer);
    }
}

bool UArrayProperty::ContainsObjectReference() const
{
    return Inner->ContainsObjectReference();
}

// ---- Maps ----

bool UMapProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
    return IdenticalContainers(MapOps, A, B, [&](int32) {
        TArray<FScriptMapPair> Pairs;
        MapOps->GetPairs(const_cast<void*>(A), Pairs);
        for (const FScriptMapPair& Pair : Pairs)
        {
            const void* Other = MapOps->Find(B, Pair.Key);
            if (Other == nullptr || !ValueProp->Identical(Pair.Value, Other, PortFlags))
            {
                return false;
            }
        }
        return true;
    });
}

void UMapProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void*, UObject* Parent,
                                  int32 PortFlags, UObject*) const
{
    TArray<FScriptMapPair> Pairs;
    MapOps->GetPairs(const_cast<void*>(PropertyValue), Pairs);
    ExportList(ValueStr, Pairs.Num(), [&](int32 Index) {
        ValueStr += TEXT("(");
        KeyProp->ExportTextItem(ValueStr, Pairs[Index].Key, nullptr, Parent, PortFlags | PPF_Delimited);
        ValueStr += TEXT(",");
        ValueProp->ExportTextItem(ValueStr, Pairs[Index].Value, nullptr, Parent, PortFlags | PPF_Delimited);
        ValueStr += TEXT(")");
    });
}

const TCHAR* UMapProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags,
                                               UObject* OwnerObject) const
{
    MapOps->Empty(Data);
    const int32 ItemFlags = PortFlags | PPF_Delimited;
    return PropertyText::ImportList(Buffer, [&](const TCHAR* Item) -> const TCHAR* {
        if (*Item != TEXT('('))
        {
            return nullptr;
        }
        const FTemporaryValue Key(KeyProp);
        const TCHAR* Cursor = KeyProp->ImportText(PropertyText::SkipWhitespace(Item + 1), Key.Get(), ItemFlags, OwnerObject);
        Cursor = Cursor != nullptr ? PropertyText::SkipWhitespace(Cursor) : nullptr;
        if (Cursor == nullptr || *Cursor != TEXT(','))
        {
            return nullptr;
        }
        void* Value = MapOps->FindOrAdd(Data, Key.Get());
        Cursor = ValueProp->ImportText(PropertyText::SkipWhitespace(Cursor + 1), Value, ItemFlags, OwnerObject);
        Cursor = Cursor != nullptr ? PropertyText::SkipWhitespace(Cursor) : nullptr;
        return Cursor != nullptr && *Cursor == TEXT(')') ? Cursor + 1 : nullptr;
    });
}

void UMapProperty::CollectReferences(void* Value, FReferenceCollector& Collector, const UObject* Referencer) const
{
    TArray<FScriptMapPair> Pairs;
    MapOps->GetPairs(Value, Pairs);
    if (ValueProp->ContainsObjectReference())
    {
        for (const FScriptMapPair& Pair : Pairs)
        {
            ValueProp->CollectReferences(Pair.Value, Collector, Referencer);
        }
    }
    if (!KeyProp->ContainsObjectReference())
    {
        return;
    }
    // Entries whose keys change are moved after the walk (the walk's pointers stay valid until then).
    struct FMovedEntry
    {
        explicit FMovedEntry(const UMapProperty& Map)
            : OldKey(Map.KeyProp)
            , NewKey(Map.KeyProp)
            , Value(Map.ValueProp)
        {
        }
        FTemporaryValue OldKey;
        FTemporaryValue NewKey;
        FTemporaryValue Value;
    };
    TArray<TUniquePtr<FMovedEntry>> Moved;
    for (const FScriptMapPair& Pair : Pairs)
    {
        TUniquePtr<FMovedEntry> Entry = MakeUnique<FMovedEntry>(*this);
        if (CollectKeyReferences(KeyProp, Pair.Key, Entry->NewKey, Collector, Referencer))
        {
            KeyProp->CopySingleValue(Entry->OldKey.Get(), Pair.Key);
            ValueProp->CopySingleValue(Entry->Value.Get(), Pair.Value);
            Moved.Add(MoveTemp(Entry));
        }
    }
    for (const TUniquePtr<FMovedEntry>& Entry : Moved)
    {
        MapOps->Remove(Value, Entry->OldKey.Get());
        if (Collector.GetChangedKeyPolicy() == FReferenceCollector::EChangedKeyPolicy::ReinsertEntry)
        {
            ValueProp->CopySingleValue(MapOps->FindOrAdd(Value, Entry->NewKey.Get()), Entry->Value.Get());
        }
    }
}

bool UMapProperty::ContainsObjectReference() const
{
    return KeyProp->ContainsObjectReference() || ValueProp->ContainsObjectReference();
}

// ---- Sets ----

bool USetProperty::Identical(const void* A, const void* B, uint32) const
{
    return IdenticalContainers(SetOps, A, B, [&](int32) {
        TArray<const void*> Elements;
        SetOps->GetElements(A, Elements);
        for (const void* Element : Elements)
        {
            if (!SetOps->Contains(B, Element))
            {
                return false;
            }
        }
        return true;
    });
}

void USetProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void*, UObject* Parent,
                                  int32 PortFlags, UObject*) const
{
    TArray<const void*> Elements;
    SetOps->GetElements(PropertyValue, Elements);
    ExportList(ValueStr, Elements.Num(), [&](int32 Index) {
        ElementProp->ExportTextItem(ValueStr, Elements[Index], nullptr, Parent, PortFlags | PPF_Delimited);
    });
}

const TCHAR* USetProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags,
                                               UObject* OwnerObject) const
{
    SetOps->Empty(Data);
    return PropertyText::ImportList(Buffer, [&](const TCHAR* Item) {
        const FTemporaryValue Element(ElementProp);
        const TCHAR* End = ElementProp->ImportText(Item, Element.Get(), PortFlags | PPF_Delimited, OwnerObject);
        if (End != nullptr)
        {
            SetOps->Add(Data, Element.Get());
        }
        return End;
    });
}

void USetProperty::CollectReferences(void* Value, FReferenceCollector& Collector, const UObject* Referencer) const
{
    if (!ElementProp->ContainsObjectReference())
    {
        return;
    }
    TArray<const void*> Elements;
    SetOps->GetElements(Value, Elements);
    // Changed elements are moved after the walk (the walk's pointers stay valid until then).
    TArray<TUniquePtr<FTemporaryValue>> OldElements;
    TArray<TUniquePtr<FTemporaryValue>> NewElements;
    for (const void* Element : Elements)
    {
        TUniquePtr<FTemporaryValue> Copy = MakeUnique<FTemporaryValue>(ElementProp);
        if (CollectKeyReferences(ElementProp, Element, *Copy, Collector, Referencer))
        {
            TUniquePtr<FTemporaryValue> Old = MakeUnique<FTemporaryValue>(ElementProp);
            ElementProp->CopySingleValue(Old->Get(), Element);
            OldElements.Add(MoveTemp(Old));
            NewElements.Add(MoveTemp(Copy));
        }
    }
    for (int32 Index = 0; Index < OldElements.Num(); ++Index)
    {
        SetOps->Remove(Value, OldElements[Index]->Get());
        if (Collector.GetChangedKeyPolicy() == FReferenceCollector::EChangedKeyPolicy::ReinsertEntry)
        {
            SetOps->Add(Value, NewElements[Index]->Get());
        }
    }
}

bool USetProperty::ContainsObjectReference() const
{
    return ElementProp->ContainsObjectReference();
}
