#pragma once

// TArray: a growable array of contiguous elements with int32 sizes and indices.

#include "CoreTypes.h"
#include "Containers/ContainerHelpers.h"
#include "Containers/ContainersFwd.h"
#include "Templates/UnrealTemplate.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <memory>
#include <new>
#include <type_traits>

namespace ArrayPrivate
{
// The array's sorts hand the predicate the pointees when the elements are raw pointers.
template <typename ElementType, typename PredicateType>
struct TDereferencingPredicate
{
    const PredicateType& Predicate;

    bool operator()(const ElementType& A, const ElementType& B) const { return Predicate(A, B); }
};

template <typename PointeeType, typename PredicateType>
struct TDereferencingPredicate<PointeeType*, PredicateType>
{
    const PredicateType& Predicate;

    bool operator()(PointeeType* A, PointeeType* B) const { return Predicate(*A, *B); }
};
}

// Iterator for range-for. Changing the array's size during the loop is a bug
// (the elements may move), so the comparison with the end checks for it.
template <typename ElementType>
class TArrayRangedForIterator
{
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::remove_const_t<ElementType>;
    using difference_type = std::ptrdiff_t;
    using pointer = ElementType*;
    using reference = ElementType&;

    TArrayRangedForIterator(ElementType* InPtr, const int32& InNum)
        : Ptr(InPtr)
        , CurrentNum(&InNum)
        , InitialNum(InNum)
    {
    }

    ElementType& operator*() const { return *Ptr; }
    ElementType* operator->() const { return Ptr; }

    TArrayRangedForIterator& operator++()
    {
        ++Ptr;
        return *this;
    }

    TArrayRangedForIterator operator++(int)
    {
        TArrayRangedForIterator Old = *this;
        ++Ptr;
        return Old;
    }

    bool operator==(const TArrayRangedForIterator& Other) const
    {
        checkf(*CurrentNum == InitialNum, "Array has changed during ranged-for iteration");
        return Ptr == Other.Ptr;
    }

private:
    ElementType* Ptr;
    const int32* CurrentNum;
    int32 InitialNum;
};

// Explicit iterator over an indexed container: `for (auto It = A.CreateIterator(); It; ++It)`.
// RemoveCurrent removes the element and leaves the iterator so that ++ reaches the next one.
template <typename ContainerType, typename ElementType>
class TIndexedContainerIterator
{
public:
    explicit TIndexedContainerIterator(ContainerType& InContainer, int32 StartIndex = 0)
        : Container(&InContainer)
        , Index(StartIndex)
    {
    }

    TIndexedContainerIterator& operator++()
    {
        ++Index;
        return *this;
    }

    TIndexedContainerIterator& operator--()
    {
        --Index;
        return *this;
    }

    explicit operator bool() const { return Container->IsValidIndex(Index); }

    ElementType& operator*() const { return (*Container)[Index]; }
    ElementType* operator->() const { return &(*Container)[Index]; }

    int32 GetIndex() const { return Index; }

    void Reset() { Index = 0; }

    void RemoveCurrent()
    {
        Container->RemoveAt(Index);
        --Index;
    }

private:
    ContainerType* Container;
    int32 Index;
};

template <typename InElementType>
class TArray
{
public:
    using ElementType = InElementType;
    using SizeType = int32;
    using TIterator = TIndexedContainerIterator<TArray, ElementType>;
    using TConstIterator = TIndexedContainerIterator<const TArray, const ElementType>;
    using RangedForIteratorType = TArrayRangedForIterator<ElementType>;
    using RangedForConstIteratorType = TArrayRangedForIterator<const ElementType>;

    // Names that the standard library and the test framework look for.
    using value_type = ElementType;
    using iterator = RangedForIteratorType;
    using const_iterator = RangedForConstIteratorType;

    TArray() = default;

    TArray(std::initializer_list<ElementType> InitList) { AppendRange(InitList.begin(), ToSize(InitList.size())); }

    TArray(const ElementType* Ptr, SizeType Count) { AppendRange(Ptr, Count); }

    TArray(const TArray& Other) { AppendRange(Other.Data, Other.ArrayNum); }

    TArray(TArray&& Other) noexcept
        : Data(Exchange(Other.Data, nullptr))
        , ArrayNum(Exchange(Other.ArrayNum, 0))
        , ArrayMax(Exchange(Other.ArrayMax, 0))
    {
    }

    // Converts each element, e.g. an array of derived-class pointers to one of base-class pointers.
    template <typename OtherElementType>
        requires(!std::is_same_v<OtherElementType, ElementType> && std::is_constructible_v<ElementType, const OtherElementType&>)
    explicit TArray(const TArray<OtherElementType>& Other)
    {
        Reserve(Other.Num());
        for (const OtherElementType& Element : Other)
        {
            Emplace(Element);
        }
    }

    ~TArray() { ReleaseStorage(); }

    TArray& operator=(const TArray& Other)
    {
        if (this != &Other)
        {
            Reset(Other.ArrayNum);
            AppendRange(Other.Data, Other.ArrayNum);
        }
        return *this;
    }

    TArray& operator=(TArray&& Other) noexcept
    {
        if (this != &Other)
        {
            ReleaseStorage();
            Data = Exchange(Other.Data, nullptr);
            ArrayNum = Exchange(Other.ArrayNum, 0);
            ArrayMax = Exchange(Other.ArrayMax, 0);
        }
        return *this;
    }

    TArray& operator=(std::initializer_list<ElementType> InitList)
    {
        Reset(ToSize(InitList.size()));
        AppendRange(InitList.begin(), ToSize(InitList.size()));
        return *this;
    }

    // Size and storage

    SizeType Num() const { return ArrayNum; }
    SizeType Max() const { return ArrayMax; }
    SizeType GetSlack() const { return ArrayMax - ArrayNum; }
    bool IsEmpty() const { return ArrayNum == 0; }
    bool IsValidIndex(SizeType Index) const { return Index >= 0 && Index < ArrayNum; }

    ElementType* GetData() { return Data; }
    const ElementType* GetData() const { return Data; }

    void Reserve(SizeType Number)
    {
        check(Number >= 0);
        if (Number > ArrayMax)
        {
            Reallocate(Number);
        }
    }

    // Frees the slack.
    void Shrink()
    {
        if (ArrayMax != ArrayNum)
        {
            Reallocate(ArrayNum);
        }
    }

    // Removes every element; the storage is resized to hold Slack elements.
    void Empty(SizeType Slack = 0)
    {
        check(Slack >= 0);
        DestroyRange(0, ArrayNum);
        ArrayNum = 0;
        if (ArrayMax != Slack)
        {
            Reallocate(Slack);
        }
    }

    // Removes every element and keeps the storage (grown to NewSize if smaller).
    void Reset(SizeType NewSize = 0)
    {
        check(NewSize >= 0);
        DestroyRange(0, ArrayNum);
        ArrayNum = 0;
        Reserve(NewSize);
    }

    // Grows with value-initialised elements (zero for numbers and null for pointers) or shrinks.
    void SetNum(SizeType NewNum)
    {
        check(NewNum >= 0);
        if (NewNum > ArrayNum)
        {
            AddDefaulted(NewNum - ArrayNum);
        }
        else
        {
            RemoveAt(NewNum, ArrayNum - NewNum);
        }
    }

    // Grows with zero-filled elements or shrinks.
    void SetNumZeroed(SizeType NewNum)
    {
        check(NewNum >= 0);
        if (NewNum > ArrayNum)
        {
            AddZeroed(NewNum - ArrayNum);
        }
        else
        {
            RemoveAt(NewNum, ArrayNum - NewNum);
        }
    }

    // Replaces the contents with Number copies of Element.
    void Init(const ElementType& Element, SizeType Number)
    {
        check(Number >= 0);
        const ElementType Copy(Element);
        Reset(Number);
        for (SizeType Index = 0; Index < Number; ++Index)
        {
            Emplace(Copy);
        }
    }

    // Element access

    ElementType& operator[](SizeType Index)
    {
        RangeCheck(Index);
        return Data[Index];
    }

    const ElementType& operator[](SizeType Index) const
    {
        RangeCheck(Index);
        return Data[Index];
    }

    ElementType& Last(SizeType IndexFromTheEnd = 0)
    {
        RangeCheck(ArrayNum - IndexFromTheEnd - 1);
        return Data[ArrayNum - IndexFromTheEnd - 1];
    }

    const ElementType& Last(SizeType IndexFromTheEnd = 0) const
    {
        RangeCheck(ArrayNum - IndexFromTheEnd - 1);
        return Data[ArrayNum - IndexFromTheEnd - 1];
    }

    ElementType& Top() { return Last(); }
    const ElementType& Top() const { return Last(); }

    // Adding

    template <typename... ArgsType>
    SizeType Emplace(ArgsType&&... Args)
    {
        const SizeType Index = ArrayNum;
        if (ArrayNum == ArrayMax)
        {
            // The new element is built before the old ones move: the arguments may refer to them.
            const SizeType NewMax = GrownCapacity(ArrayNum + 1);
            ElementType* NewData = Allocate(NewMax);
            ::new (static_cast<void*>(NewData + Index)) ElementType(Forward<ArgsType>(Args)...);
            MoveStorageTo(NewData, NewMax);
        }
        else
        {
            ::new (static_cast<void*>(Data + Index)) ElementType(Forward<ArgsType>(Args)...);
        }
        ++ArrayNum;
        return Index;
    }

    template <typename... ArgsType>
    ElementType& Emplace_GetRef(ArgsType&&... Args)
    {
        const SizeType Index = Emplace(Forward<ArgsType>(Args)...);
        return Data[Index];
    }

    SizeType Add(const ElementType& Item) { return Emplace(Item); }
    SizeType Add(ElementType&& Item) { return Emplace(MoveTemp(Item)); }
    ElementType& Add_GetRef(const ElementType& Item) { return Emplace_GetRef(Item); }
    ElementType& Add_GetRef(ElementType&& Item) { return Emplace_GetRef(MoveTemp(Item)); }
    void Push(const ElementType& Item) { Emplace(Item); }
    void Push(ElementType&& Item) { Emplace(MoveTemp(Item)); }

    // Adds Item unless an equal element is present; returns the index of the element either way.
    SizeType AddUnique(const ElementType& Item)
    {
        const SizeType Index = Find(Item);
        return Index != INDEX_NONE ? Index : Add(Item);
    }

    SizeType AddUnique(ElementType&& Item)
    {
        const SizeType Index = Find(Item);
        return Index != INDEX_NONE ? Index : Add(MoveTemp(Item));
    }

    // Adds Count value-initialised elements (zero for numbers, null for pointers); returns the first index.
    SizeType AddDefaulted(SizeType Count = 1)
    {
        const SizeType Index = GrowBy(Count);
        for (SizeType It = Index; It < ArrayNum; ++It)
        {
            ::new (static_cast<void*>(Data + It)) ElementType();
        }
        return Index;
    }

    // Adds Count zero-filled elements; returns the first index. Types that cannot be
    // zero-filled safely are value-initialised instead.
    SizeType AddZeroed(SizeType Count = 1)
    {
        const SizeType Index = GrowBy(Count);
        if constexpr (std::is_trivially_copyable_v<ElementType>)
        {
            std::memset(static_cast<void*>(Data + Index), 0, sizeof(ElementType) * static_cast<SIZE_T>(Count));
        }
        else
        {
            for (SizeType It = Index; It < ArrayNum; ++It)
            {
                ::new (static_cast<void*>(Data + It)) ElementType();
            }
        }
        return Index;
    }

    // For plain data about to be overwritten (e.g. bytes read from a file). The new
    // elements are zero-filled, so reading them before they are written is still defined.
    SizeType AddUninitialized(SizeType Count = 1)
        requires std::is_trivially_copyable_v<ElementType>
    {
        return AddZeroed(Count);
    }

    void Append(const TArray& Source) { AppendRange(Source.Data, Source.ArrayNum); }

    void Append(TArray&& Source)
    {
        if (&Source == this)
        {
            AppendRange(Data, ArrayNum);
            return;
        }
        const SizeType Index = GrowBy(Source.ArrayNum);
        std::uninitialized_move(Source.Data, Source.Data + Source.ArrayNum, Data + Index);
        Source.Empty();
    }

    void Append(std::initializer_list<ElementType> InitList) { AppendRange(InitList.begin(), ToSize(InitList.size())); }

    void Append(const ElementType* Ptr, SizeType Count) { AppendRange(Ptr, Count); }

    TArray& operator+=(const TArray& Source)
    {
        Append(Source);
        return *this;
    }

    TArray& operator+=(TArray&& Source)
    {
        Append(MoveTemp(Source));
        return *this;
    }

    TArray& operator+=(std::initializer_list<ElementType> InitList)
    {
        Append(InitList);
        return *this;
    }

    // Inserting: elements from Index on move back. Each returns Index.

    template <typename... ArgsType>
    SizeType EmplaceAt(SizeType Index, ArgsType&&... Args)
    {
        check(Index >= 0 && Index <= ArrayNum);
        Emplace(Forward<ArgsType>(Args)...);
        std::rotate(Data + Index, Data + ArrayNum - 1, Data + ArrayNum);
        return Index;
    }

    SizeType Insert(const ElementType& Item, SizeType Index) { return EmplaceAt(Index, Item); }
    SizeType Insert(ElementType&& Item, SizeType Index) { return EmplaceAt(Index, MoveTemp(Item)); }

    SizeType Insert(const ElementType* Ptr, SizeType Count, SizeType Index)
    {
        check(Index >= 0 && Index <= ArrayNum);
        const SizeType OldNum = ArrayNum;
        AppendRange(Ptr, Count);
        std::rotate(Data + Index, Data + OldNum, Data + ArrayNum);
        return Index;
    }

    SizeType Insert(const TArray& Items, SizeType Index) { return Insert(Items.Data, Items.ArrayNum, Index); }

    SizeType Insert(std::initializer_list<ElementType> InitList, SizeType Index)
    {
        return Insert(InitList.begin(), ToSize(InitList.size()), Index);
    }

    // Removing

    // Removes Count elements from Index on; the rest keep their order.
    void RemoveAt(SizeType Index, SizeType Count = 1)
    {
        CheckRange(Index, Count);
        std::move(Data + Index + Count, Data + ArrayNum, Data + Index);
        DestroyRange(ArrayNum - Count, ArrayNum);
        ArrayNum -= Count;
    }

    // Removes Count elements from Index on, filling the gap from the end (order not kept).
    void RemoveAtSwap(SizeType Index, SizeType Count = 1)
    {
        CheckRange(Index, Count);
        const SizeType NumToMove = std::min(Count, ArrayNum - Index - Count);
        std::move(Data + ArrayNum - NumToMove, Data + ArrayNum, Data + Index);
        DestroyRange(ArrayNum - Count, ArrayNum);
        ArrayNum -= Count;
    }

    // Removes every element equal to Item, keeping the order; returns how many.
    SizeType Remove(const ElementType& Item)
    {
        if (IsInStorage(&Item))
        {
            const ElementType Copy(Item);
            return Remove(Copy);
        }
        return RemoveAll([&Item](const ElementType& Element) { return Element == Item; });
    }

    // Removes the first element equal to Item; returns 1, or 0 when there is none.
    SizeType RemoveSingle(const ElementType& Item)
    {
        const SizeType Index = Find(Item);
        if (Index == INDEX_NONE)
        {
            return 0;
        }
        RemoveAt(Index);
        return 1;
    }

    // Removes every element equal to Item, order not kept; returns how many.
    SizeType RemoveSwap(const ElementType& Item)
    {
        if (IsInStorage(&Item))
        {
            const ElementType Copy(Item);
            return RemoveSwap(Copy);
        }
        return RemoveAllSwap([&Item](const ElementType& Element) { return Element == Item; });
    }

    SizeType RemoveSingleSwap(const ElementType& Item)
    {
        const SizeType Index = Find(Item);
        if (Index == INDEX_NONE)
        {
            return 0;
        }
        RemoveAtSwap(Index);
        return 1;
    }

    // Removes every element the predicate accepts, keeping the order; returns how many.
    template <typename PredicateType>
    SizeType RemoveAll(const PredicateType& Predicate)
    {
        SizeType WriteIndex = 0;
        for (SizeType ReadIndex = 0; ReadIndex < ArrayNum; ++ReadIndex)
        {
            if (!Predicate(Data[ReadIndex]))
            {
                if (WriteIndex != ReadIndex)
                {
                    Data[WriteIndex] = MoveTemp(Data[ReadIndex]);
                }
                ++WriteIndex;
            }
        }
        const SizeType NumRemoved = ArrayNum - WriteIndex;
        DestroyRange(WriteIndex, ArrayNum);
        ArrayNum = WriteIndex;
        return NumRemoved;
    }

    // Removes every element the predicate accepts, order not kept; returns how many.
    template <typename PredicateType>
    SizeType RemoveAllSwap(const PredicateType& Predicate)
    {
        const SizeType OldNum = ArrayNum;
        for (SizeType Index = 0; Index < ArrayNum;)
        {
            if (Predicate(Data[Index]))
            {
                RemoveAtSwap(Index);
            }
            else
            {
                ++Index;
            }
        }
        return OldNum - ArrayNum;
    }

    // Removes and returns the last element.
    ElementType Pop()
    {
        RangeCheck(0);
        ElementType Result = MoveTemp(Data[ArrayNum - 1]);
        RemoveAt(ArrayNum - 1);
        return Result;
    }

    void Swap(SizeType FirstIndex, SizeType SecondIndex)
    {
        RangeCheck(FirstIndex);
        RangeCheck(SecondIndex);
        if (FirstIndex != SecondIndex)
        {
            ::Swap(Data[FirstIndex], Data[SecondIndex]);
        }
    }

    // Searching (by operator==)

    SizeType Find(const ElementType& Item) const { return IndexOfByKey(Item); }

    bool Find(const ElementType& Item, SizeType& Index) const
    {
        Index = Find(Item);
        return Index != INDEX_NONE;
    }

    SizeType FindLast(const ElementType& Item) const
    {
        return FindLastByPredicate([&Item](const ElementType& Element) { return Element == Item; });
    }

    bool FindLast(const ElementType& Item, SizeType& Index) const
    {
        Index = FindLast(Item);
        return Index != INDEX_NONE;
    }

    template <typename KeyType>
    SizeType IndexOfByKey(const KeyType& Key) const
    {
        return IndexOfByPredicate([&Key](const ElementType& Element) { return Element == Key; });
    }

    template <typename PredicateType>
    SizeType IndexOfByPredicate(const PredicateType& Predicate) const
    {
        for (SizeType Index = 0; Index < ArrayNum; ++Index)
        {
            if (Predicate(Data[Index]))
            {
                return Index;
            }
        }
        return INDEX_NONE;
    }

    template <typename PredicateType>
    SizeType FindLastByPredicate(const PredicateType& Predicate) const
    {
        for (SizeType Index = ArrayNum - 1; Index >= 0; --Index)
        {
            if (Predicate(Data[Index]))
            {
                return Index;
            }
        }
        return INDEX_NONE;
    }

    template <typename KeyType>
    ElementType* FindByKey(const KeyType& Key)
    {
        return ElementAtOrNull(IndexOfByKey(Key));
    }

    template <typename KeyType>
    const ElementType* FindByKey(const KeyType& Key) const
    {
        return ElementAtOrNull(IndexOfByKey(Key));
    }

    // The first element the predicate accepts, or null.
    template <typename PredicateType>
    ElementType* FindByPredicate(const PredicateType& Predicate)
    {
        return ElementAtOrNull(IndexOfByPredicate(Predicate));
    }

    template <typename PredicateType>
    const ElementType* FindByPredicate(const PredicateType& Predicate) const
    {
        return ElementAtOrNull(IndexOfByPredicate(Predicate));
    }

    template <typename KeyType>
    bool Contains(const KeyType& Key) const
    {
        return IndexOfByKey(Key) != INDEX_NONE;
    }

    template <typename PredicateType>
    bool ContainsByPredicate(const PredicateType& Predicate) const
    {
        return IndexOfByPredicate(Predicate) != INDEX_NONE;
    }

    // A new array of the elements the predicate accepts, in order.
    template <typename PredicateType>
    TArray FilterByPredicate(const PredicateType& Predicate) const
    {
        return ContainerHelpers::CopyAccepted(*this, Predicate);
    }

    // Sorting. Sort is not stable; StableSort keeps equal elements in their order.
    // On arrays of raw pointers the predicate receives the pointees.

    void Sort() { Sort(TLess<>()); }

    template <typename PredicateType>
    void Sort(const PredicateType& Predicate)
    {
        std::sort(Data, Data + ArrayNum, ArrayPrivate::TDereferencingPredicate<ElementType, PredicateType>{Predicate});
    }

    void StableSort() { StableSort(TLess<>()); }

    template <typename PredicateType>
    void StableSort(const PredicateType& Predicate)
    {
        std::stable_sort(Data, Data + ArrayNum, ArrayPrivate::TDereferencingPredicate<ElementType, PredicateType>{Predicate});
    }

    // Comparison

    bool operator==(const TArray& Other) const
    {
        return ArrayNum == Other.ArrayNum && std::equal(Data, Data + ArrayNum, Other.Data);
    }

    // Iteration

    TIterator CreateIterator() { return TIterator(*this); }
    TConstIterator CreateConstIterator() const { return TConstIterator(*this); }

    RangedForIteratorType begin() { return RangedForIteratorType(Data, ArrayNum); }
    RangedForIteratorType end() { return RangedForIteratorType(Data + ArrayNum, ArrayNum); }
    RangedForConstIteratorType begin() const { return RangedForConstIteratorType(Data, ArrayNum); }
    RangedForConstIteratorType end() const { return RangedForConstIteratorType(Data + ArrayNum, ArrayNum); }

private:
    static SizeType ToSize(SIZE_T Count)
    {
        check(Count <= static_cast<SIZE_T>(std::numeric_limits<SizeType>::max()));
        return static_cast<SizeType>(Count);
    }

    void RangeCheck(SizeType Index) const
    {
        checkf(IsValidIndex(Index), "Array index out of bounds");
    }

    void CheckRange(SizeType Index, SizeType Count) const
    {
        check(Index >= 0 && Count >= 0 && Index <= ArrayNum - Count);
    }

    bool IsInStorage(const ElementType* Ptr) const
    {
        const std::less<const ElementType*> Less;
        return !Less(Ptr, Data) && Less(Ptr, Data + ArrayNum);
    }

    ElementType* ElementAtOrNull(SizeType Index) { return Index == INDEX_NONE ? nullptr : Data + Index; }
    const ElementType* ElementAtOrNull(SizeType Index) const { return Index == INDEX_NONE ? nullptr : Data + Index; }

    static ElementType* Allocate(SizeType Count)
    {
        return Count > 0 ? std::allocator<ElementType>().allocate(static_cast<SIZE_T>(Count)) : nullptr;
    }

    static void Deallocate(ElementType* Ptr, SizeType Count)
    {
        if (Ptr)
        {
            std::allocator<ElementType>().deallocate(Ptr, static_cast<SIZE_T>(Count));
        }
    }

    // Capacity for at least MinNum elements, growing by half so that repeated adds stay cheap.
    SizeType GrownCapacity(SizeType MinNum) const
    {
        check(MinNum >= 0);
        const int64 Grown = std::max<int64>({int64(MinNum), int64(ArrayMax) + ArrayMax / 2, int64(4)});
        return static_cast<SizeType>(std::min<int64>(Grown, std::numeric_limits<SizeType>::max()));
    }

    // Makes room for Count more elements and counts them in; the caller constructs them.
    SizeType GrowBy(SizeType Count)
    {
        check(Count >= 0 && ArrayNum <= std::numeric_limits<SizeType>::max() - Count);
        const SizeType Index = ArrayNum;
        if (ArrayNum + Count > ArrayMax)
        {
            Reallocate(GrownCapacity(ArrayNum + Count));
        }
        ArrayNum += Count;
        return Index;
    }

    void AppendRange(const ElementType* Ptr, SizeType Count)
    {
        check(Count >= 0);
        if (Count == 0)
        {
            return;
        }
        if (IsInStorage(Ptr))
        {
            // The source lies inside this array and would move while growing.
            const TArray Copy(Ptr, Count);
            AppendRange(Copy.Data, Count);
            return;
        }
        const SizeType Index = GrowBy(Count);
        std::uninitialized_copy(Ptr, Ptr + Count, Data + Index);
    }

    void Reallocate(SizeType NewMax)
    {
        check(NewMax >= ArrayNum);
        MoveStorageTo(Allocate(NewMax), NewMax);
    }

    // Moves the elements into NewData (which holds NewMax elements) and frees the old storage.
    void MoveStorageTo(ElementType* NewData, SizeType NewMax)
    {
        // An element-wise move: std::uninitialized_move lowers to memmove for plain
        // types, which GCC's null-pointer analysis flags on the empty path.
        for (SizeType Index = 0; Index < ArrayNum; ++Index)
        {
            ::new (static_cast<void*>(NewData + Index)) ElementType(std::move(Data[Index]));
        }
        DestroyRange(0, ArrayNum);
        Deallocate(Data, ArrayMax);
        Data = NewData;
        ArrayMax = NewMax;
    }

    void DestroyRange(SizeType First, SizeType EndIndex)
    {
        std::destroy(Data + First, Data + EndIndex);
    }

    void ReleaseStorage()
    {
        DestroyRange(0, ArrayNum);
        Deallocate(Data, ArrayMax);
        Data = nullptr;
        ArrayNum = 0;
        ArrayMax = 0;
    }

    ElementType* Data = nullptr;
    SizeType ArrayNum = 0;
    SizeType ArrayMax = 0;
};
