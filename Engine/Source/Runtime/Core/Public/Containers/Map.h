#pragma once

// TMap: a hashed map from unique keys to values that iterates in insertion order.
// Keys are hashed with GetTypeHash and compared with operator==. Adding an
// existing key replaces that entry's key and value in its place; removing an
// entry leaves the others in their order.

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/ContainersFwd.h"
#include "Containers/Set.h"
#include "Templates/Tuple.h"
#include "Templates/TypeHash.h"
#include "Templates/UnrealTemplate.h"

#include <initializer_list>

// The key of a map entry is its pair's Key.
template <typename InKeyType, typename ValueType>
struct TDefaultMapKeyFuncs
{
    using KeyType = InKeyType;
    using ElementType = TPair<KeyType, ValueType>;

    static const KeyType& GetSetKey(const ElementType& Element) { return Element.Key; }
    static bool Matches(const KeyType& A, const KeyType& B) { return A == B; }
    static uint32 GetKeyHash(const KeyType& Key) { return GetTypeHash(Key); }
};

template <typename InKeyType, typename InValueType>
class TMap
{
public:
    using KeyType = InKeyType;
    using ValueType = InValueType;
    using ElementType = TPair<KeyType, ValueType>;

private:
    using ElementSetType = TSet<ElementType, TDefaultMapKeyFuncs<KeyType, ValueType>>;

public:
    // Explicit iterators add Key() and Value() to the pair access of the set's iterators.
    class TIterator : public ElementSetType::TIterator
    {
    public:
        explicit TIterator(TMap& Map)
            : ElementSetType::TIterator(Map.Pairs)
        {
        }

        const KeyType& Key() const { return (**this).Key; }
        ValueType& Value() const { return (**this).Value; }
    };

    class TConstIterator : public ElementSetType::TConstIterator
    {
    public:
        explicit TConstIterator(const TMap& Map)
            : ElementSetType::TConstIterator(Map.Pairs)
        {
        }

        const KeyType& Key() const { return (**this).Key; }
        const ValueType& Value() const { return (**this).Value; }
    };

    // Names that the standard library and the test framework look for.
    using value_type = ElementType;
    using iterator = typename ElementSetType::TIterator;
    using const_iterator = typename ElementSetType::TConstIterator;

    TMap() = default;

    TMap(std::initializer_list<ElementType> InitList)
    {
        for (const ElementType& Pair : InitList)
        {
            Add(Pair.Key, Pair.Value);
        }
    }

    // Size and storage

    int32 Num() const { return Pairs.Num(); }
    bool IsEmpty() const { return Pairs.IsEmpty(); }
    void Empty(int32 ExpectedNumElements = 0) { Pairs.Empty(ExpectedNumElements); }
    void Reset() { Pairs.Reset(); }
    void Reserve(int32 Number) { Pairs.Reserve(Number); }

    // Adding. Each returns the value now stored under the key.

    ValueType& Add(const KeyType& Key, const ValueType& Value) { return Emplace(Key, Value); }
    ValueType& Add(const KeyType& Key, ValueType&& Value) { return Emplace(Key, MoveTemp(Value)); }
    ValueType& Add(KeyType&& Key, const ValueType& Value) { return Emplace(MoveTemp(Key), Value); }
    ValueType& Add(KeyType&& Key, ValueType&& Value) { return Emplace(MoveTemp(Key), MoveTemp(Value)); }

    // Adds the key with a value-initialised value.
    ValueType& Add(const KeyType& Key) { return Emplace(Key); }
    ValueType& Add(KeyType&& Key) { return Emplace(MoveTemp(Key)); }

    template <typename InitKeyType, typename InitValueType>
    ValueType& Emplace(InitKeyType&& Key, InitValueType&& Value)
    {
        const FSetElementId Id = Pairs.Emplace(Forward<InitKeyType>(Key), Forward<InitValueType>(Value));
        return Pairs[Id].Value;
    }

    template <typename InitKeyType>
    ValueType& Emplace(InitKeyType&& Key)
    {
        const FSetElementId Id = Pairs.Emplace(Forward<InitKeyType>(Key), ValueType());
        return Pairs[Id].Value;
    }

    // The value under the key, added value-initialised when missing.
    ValueType& FindOrAdd(const KeyType& Key)
    {
        ValueType* Found = Find(Key);
        return Found ? *Found : Emplace(Key);
    }

    ValueType& FindOrAdd(KeyType&& Key)
    {
        ValueType* Found = Find(Key);
        return Found ? *Found : Emplace(MoveTemp(Key));
    }

    void Append(const TMap& Other)
    {
        for (const ElementType& Pair : Other)
        {
            Add(Pair.Key, Pair.Value);
        }
    }

    // Removing. The other entries keep their order.

    int32 Remove(const KeyType& Key) { return Pairs.Remove(Key); }

    // Moves the value out and removes the entry; false (and OutRemovedValue untouched) when missing.
    bool RemoveAndCopyValue(const KeyType& Key, ValueType& OutRemovedValue)
    {
        const FSetElementId Id = Pairs.FindId(Key);
        if (!Id.IsValidId())
        {
            return false;
        }
        OutRemovedValue = MoveTemp(Pairs[Id].Value);
        Pairs.Remove(Id);
        return true;
    }

    ValueType FindAndRemoveChecked(const KeyType& Key)
    {
        const FSetElementId Id = Pairs.FindId(Key);
        checkf(Id.IsValidId(), "Key not found in map");
        ValueType Result = MoveTemp(Pairs[Id].Value);
        Pairs.Remove(Id);
        return Result;
    }

    // Lookup

    bool Contains(const KeyType& Key) const { return Pairs.Contains(Key); }

    // The value under the key, or null.
    ValueType* Find(const KeyType& Key)
    {
        ElementType* Pair = Pairs.Find(Key);
        return Pair ? &Pair->Value : nullptr;
    }

    const ValueType* Find(const KeyType& Key) const
    {
        const ElementType* Pair = Pairs.Find(Key);
        return Pair ? &Pair->Value : nullptr;
    }

    // A copy of the value under the key, or a value-initialised value.
    ValueType FindRef(const KeyType& Key) const
    {
        const ValueType* Found = Find(Key);
        return Found ? *Found : ValueType();
    }

    ValueType& FindChecked(const KeyType& Key)
    {
        ValueType* Found = Find(Key);
        checkf(Found, "Key not found in map");
        return *Found;
    }

    const ValueType& FindChecked(const KeyType& Key) const
    {
        const ValueType* Found = Find(Key);
        checkf(Found, "Key not found in map");
        return *Found;
    }

    ValueType& operator[](const KeyType& Key) { return FindChecked(Key); }
    const ValueType& operator[](const KeyType& Key) const { return FindChecked(Key); }

    // The key of the first entry (in order) whose value equals Value, or null.
    const KeyType* FindKey(const ValueType& Value) const
    {
        for (const ElementType& Pair : Pairs)
        {
            if (Pair.Value == Value)
            {
                return &Pair.Key;
            }
        }
        return nullptr;
    }

    // Fills OutKeys with the keys in order; returns how many.
    int32 GetKeys(TArray<KeyType>& OutKeys) const
    {
        GenerateKeyArray(OutKeys);
        return OutKeys.Num();
    }

    // Replaces OutArray's contents with the keys, in order.
    void GenerateKeyArray(TArray<KeyType>& OutArray) const
    {
        OutArray.Reset(Num());
        for (const ElementType& Pair : Pairs)
        {
            OutArray.Add(Pair.Key);
        }
    }

    // Replaces OutArray's contents with the values, in order.
    void GenerateValueArray(TArray<ValueType>& OutArray) const
    {
        OutArray.Reset(Num());
        for (const ElementType& Pair : Pairs)
        {
            OutArray.Add(Pair.Value);
        }
    }

    // Same keys with equal values, in any order.
    bool operator==(const TMap& Other) const
    {
        if (Num() != Other.Num())
        {
            return false;
        }
        for (const ElementType& Pair : Pairs)
        {
            const ValueType* OtherValue = Other.Find(Pair.Key);
            if (!OtherValue || !(*OtherValue == Pair.Value))
            {
                return false;
            }
        }
        return true;
    }

    // Reorders the entries by key or by value. The plain sorts are not stable.

    template <typename PredicateType>
    void KeySort(const PredicateType& Predicate)
    {
        Pairs.Sort([&Predicate](const ElementType& A, const ElementType& B) { return Predicate(A.Key, B.Key); });
    }

    template <typename PredicateType>
    void ValueSort(const PredicateType& Predicate)
    {
        Pairs.Sort([&Predicate](const ElementType& A, const ElementType& B) { return Predicate(A.Value, B.Value); });
    }

    template <typename PredicateType>
    void KeyStableSort(const PredicateType& Predicate)
    {
        Pairs.StableSort([&Predicate](const ElementType& A, const ElementType& B) { return Predicate(A.Key, B.Key); });
    }

    template <typename PredicateType>
    void ValueStableSort(const PredicateType& Predicate)
    {
        Pairs.StableSort([&Predicate](const ElementType& A, const ElementType& B) { return Predicate(A.Value, B.Value); });
    }

    // Iteration over TPair<KeyType, ValueType>& in insertion order.

    TIterator CreateIterator() { return TIterator(*this); }
    TConstIterator CreateConstIterator() const { return TConstIterator(*this); }

    iterator begin() { return Pairs.begin(); }
    iterator end() { return Pairs.end(); }
    const_iterator begin() const { return Pairs.begin(); }
    const_iterator end() const { return Pairs.end(); }

private:
    ElementSetType Pairs;
};
