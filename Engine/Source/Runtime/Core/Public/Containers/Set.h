/*
 * Stores elements in a vector of slots, in order, and finds them through a separate bucket array
 * whose entries start chains that run through the slots by index. Adding appends a slot, or
 * overwrites the one that holds the same key, while removing empties a slot and leaves a hole.
 * Lookups follow one chain, and iteration walks the slots and skips holes. Holes are closed when
 * storage is reserved or sorted, and on some additions that find the vector full. This renumbers
 * slots, so the chains are then rebuilt from the hash saved in each slot.
 */
#pragma once

// TSet: a hashed set of unique elements that iterates in insertion order.
// Keys are hashed with GetTypeHash and compared with operator==.

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/ContainerHelpers.h"
#include "Containers/ContainersFwd.h"
#include "Templates/TypeHash.h"
#include "Templates/UnrealTemplate.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <type_traits>
#include <vector>

// How a set finds the key of an element, compares keys and hashes them.
template <typename ElementType>
struct DefaultKeyFuncs
{
    using KeyType = ElementType;

    static const KeyType& GetSetKey(const ElementType& Element) { return Element; }
    static bool Matches(const KeyType& A, const KeyType& B) { return A == B; }
    // Keys that match must hash alike. Lookup compares hashes before it calls Matches, so two
    // equal keys with different hashes would both be stored.
    static uint32 GetKeyHash(const KeyType& Key) { return GetTypeHash(Key); }
};

// Names an element of a set. Valid until the next addition, sort or reserve.
class FSetElementId
{
public:
    FSetElementId() = default;

    static FSetElementId FromInteger(int32 Integer) { return FSetElementId(Integer); }

    // Only tells whether the id names a slot at all. An id whose element has since been removed
    // still answers true here; CheckId looks at the slot itself.
    bool IsValidId() const { return Index != INDEX_NONE; }
    int32 AsInteger() const { return Index; }

    bool operator==(const FSetElementId& Other) const = default;

private:
    explicit FSetElementId(int32 InIndex)
        : Index(InIndex)
    {
    }

    int32 Index = INDEX_NONE;
};

// KeyFuncs may take the key from just a part of the element. Two elements that differ elsewhere
// then count as the same one, and the later addition replaces the earlier.
template <typename InElementType, typename KeyFuncs>
class TSet
{
public:
    using ElementType = InElementType;
    using KeyType = typename KeyFuncs::KeyType;

    // Walks the elements in insertion order. RemoveCurrent removes the element under the
    // iterator; ++ then reaches the next one. Any other change to the set's size during a
    // range-for loop is a bug and stops the program.
    template <bool bConst>
    class TBaseIterator
    {
        using SetType = std::conditional_t<bConst, const TSet, TSet>;
        using ItElementType = std::conditional_t<bConst, const ElementType, ElementType>;

    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = ElementType;
        using difference_type = std::ptrdiff_t;
        using pointer = ItElementType*;
        using reference = ItElementType&;

        explicit TBaseIterator(SetType& InSet, int32 StartSlot = 0)
            : Set(&InSet)
            , Index(StartSlot)
            , InitialNum(InSet.NumElements)
            , InitialNumSlots(InSet.NumSlots())
        {
            // The first slot may be a hole. An end iterator starts at NumSlots and stays there,
            // which is also where a walk over trailing holes stops, so the two compare equal.
            SkipHoles();
        }

        explicit operator bool() const { return Index < Set->NumSlots(); }

        TBaseIterator& operator++()
        {
            ++Index;
            SkipHoles();
            return *this;
        }

        ItElementType& operator*() const { return *Set->Slots[Index].Element; }
        ItElementType* operator->() const { return &*Set->Slots[Index].Element; }

        FSetElementId GetId() const { return FSetElementId::FromInteger(Index); }

        bool operator==(const TBaseIterator& Other) const
        {
            // The slot count catches changes that the element count misses. With five elements and
            // no holes, removing one and adding another leaves five elements but six slots.
            checkf(Set->NumElements == InitialNum && Set->NumSlots() == InitialNumSlots,
                "Container has changed during ranged-for iteration");
            return Index == Other.Index;
        }

        void RemoveCurrent()
            requires(!bConst)
        {
            Set->RemoveSlot(Index);
            // Keeps the check in operator== satisfied for this iterator; the slot count has not
            // changed, because removal leaves a hole. The iterator now stands on that hole, so
            // advance it before dereferencing again.
            --InitialNum;
        }

    private:
        void SkipHoles()
        {
            while (Index < Set->NumSlots() && !Set->Slots[Index].Element)
            {
                ++Index;
            }
        }

        SetType* Set;
        int32 Index;
        int32 InitialNum;
        int32 InitialNumSlots;
    };

    using TIterator = TBaseIterator<false>;
    using TConstIterator = TBaseIterator<true>;

    // Names that the standard library and the test framework look for.
    using value_type = ElementType;
    using iterator = TIterator;
    using const_iterator = TConstIterator;

    TSet() = default;
    // Memberwise copying is enough because chains are slot indices, not pointers, and mean the
    // same in the copied vectors.
    TSet(const TSet&) = default;
    TSet& operator=(const TSet&) = default;

    TSet(TSet&& Other) noexcept
        : Slots(MoveTemp(Other.Slots))
        , Buckets(MoveTemp(Other.Buckets))
        , NumElements(Exchange(Other.NumElements, 0))
    {
        Other.Slots.clear();
        Other.Buckets.clear();
    }

    TSet& operator=(TSet&& Other) noexcept
    {
        // Without this test, self-assignment would clear the set's own storage below.
        if (this != &Other)
        {
            Slots = MoveTemp(Other.Slots);
            Buckets = MoveTemp(Other.Buckets);
            NumElements = Exchange(Other.NumElements, 0);
            // Leaves the source a working empty set: no slots and no buckets, in line with its
            // element count of 0.
            Other.Slots.clear();
            Other.Buckets.clear();
        }
        return *this;
    }

    TSet(std::initializer_list<ElementType> InitList) { Append(InitList); }

    explicit TSet(const TArray<ElementType>& Elements) { Append(Elements); }

    // Size and storage

    int32 Num() const { return NumElements; }
    bool IsEmpty() const { return NumElements == 0; }

    // Removes every element and frees the storage (keeping room for ExpectedNumElements).
    void Empty(int32 ExpectedNumElements = 0)
    {
        // Swapping with a temporary gives the memory back, which clear() would not do.
        std::vector<FSlot>().swap(Slots);
        std::vector<int32>().swap(Buckets);
        // Must come before Reserve, which compares its argument with this count and derives the
        // number of holes from it.
        NumElements = 0;
        Reserve(ExpectedNumElements);
    }

    // Removes every element and keeps the storage.
    void Reset()
    {
        Slots.clear();
        // Old heads would point at slots that no longer exist. The bucket count stays, so
        // refilling to the same size needs no rehash.
        std::fill(Buckets.begin(), Buckets.end(), INDEX_NONE);
        NumElements = 0;
    }

    void Reserve(int32 Number)
    {
        check(Number >= 0);
        if (Number > NumElements)
        {
            // Closing holes first makes the whole reservation usable. With 10 slots, 4 of them
            // holes, Reserve(12) leaves 6 slots and room for 6 more elements. Ids taken earlier
            // may now name other slots.
            Compact();
            Slots.reserve(static_cast<SIZE_T>(Number));
            if (static_cast<SIZE_T>(Number) > Buckets.size())
            {
                Rehash(BucketCountFor(Number));
            }
        }
    }

    // Adding. An element whose key is already present replaces the old element in its place.

    FSetElementId Add(const ElementType& Element, bool* bIsAlreadyInSet = nullptr)
    {
        // The copy is made before any storage changes, so Element may refer to an element of this
        // very set.
        return FSetElementId::FromInteger(AddElement(ElementType(Element), bIsAlreadyInSet));
    }

    FSetElementId Add(ElementType&& Element, bool* bIsAlreadyInSet = nullptr)
    {
        return FSetElementId::FromInteger(AddElement(MoveTemp(Element), bIsAlreadyInSet));
    }

    template <typename... ArgsType>
    FSetElementId Emplace(ArgsType&&... Args)
    {
        // The element is built before the lookup because its key is needed to search, even if it
        // then replaces an existing one.
        return FSetElementId::FromInteger(AddElement(ElementType(Forward<ArgsType>(Args)...), nullptr));
    }

    void Append(const TArray<ElementType>& Elements)
    {
        for (const ElementType& Element : Elements)
        {
            Add(Element);
        }
    }

    void Append(const TSet& Other)
    {
        for (const ElementType& Element : Other)
        {
            Add(Element);
        }
    }

    void Append(std::initializer_list<ElementType> InitList)
    {
        for (const ElementType& Element : InitList)
        {
            Add(Element);
        }
    }

    // Removing. Remaining elements keep their order.

    int32 Remove(const KeyType& Key)
    {
        const int32 SlotIndex = FindSlot(Key);
        if (SlotIndex == INDEX_NONE)
        {
            return 0;
        }
        RemoveSlot(SlotIndex);
        return 1;
    }

    void Remove(FSetElementId Id)
    {
        CheckId(Id);
        RemoveSlot(Id.AsInteger());
    }

    // Lookup

    bool Contains(const KeyType& Key) const { return FindSlot(Key) != INDEX_NONE; }

    // The pointer leads into the slot vector, so growth or compaction invalidates it. Callers may
    // edit the element but must not change its key: the slot's saved hash and chain would no
    // longer fit it.
    ElementType* Find(const KeyType& Key) { return ElementAtOrNull(FindSlot(Key)); }
    const ElementType* Find(const KeyType& Key) const { return ElementAtOrNull(FindSlot(Key)); }

    FSetElementId FindId(const KeyType& Key) const { return FSetElementId::FromInteger(FindSlot(Key)); }

    ElementType& operator[](FSetElementId Id)
    {
        CheckId(Id);
        return *Slots[Id.AsInteger()].Element;
    }

    const ElementType& operator[](FSetElementId Id) const
    {
        CheckId(Id);
        return *Slots[Id.AsInteger()].Element;
    }

    // The elements in order.
    TArray<ElementType> Array() const
    {
        TArray<ElementType> Result;
        Result.Reserve(NumElements);
        for (const ElementType& Element : *this)
        {
            Result.Add(Element);
        }
        return Result;
    }

    // Set algebra. Results keep this set's order; Union adds Other's new elements after
    // them, and an element of Other replaces an equal one of this set (as Add does).

    TSet Union(const TSet& Other) const
    {
        TSet Result(*this);
        Result.Append(Other);
        return Result;
    }

    TSet Intersect(const TSet& Other) const
    {
        // The elements kept are this set's own, not the matching ones of Other, which matters when
        // the key is only part of an element. For example, {3, 1, 2} with {2, 3} gives {3, 2}.
        return Filtered([&Other](const ElementType& Element) { return Other.Contains(KeyFuncs::GetSetKey(Element)); });
    }

    TSet Difference(const TSet& Other) const
    {
        return Filtered([&Other](const ElementType& Element) { return !Other.Contains(KeyFuncs::GetSetKey(Element)); });
    }

    // Whether every element of Other is in this set.
    bool Includes(const TSet& Other) const
    {
        // Looks up keys only. Equality relies on this after comparing counts: keys are unique, so
        // equal counts and inclusion one way imply inclusion the other way.
        for (const ElementType& Element : Other)
        {
            if (!Contains(KeyFuncs::GetSetKey(Element)))
            {
                return false;
            }
        }
        return true;
    }

    // Same elements, in any order.
    bool operator==(const TSet& Other) const { return NumElements == Other.NumElements && Includes(Other); }

    // Reorders the elements. Sort is not stable; StableSort keeps equal elements in their order.

    template <typename PredicateType>
    void Sort(const PredicateType& Predicate)
    {
        SortSlots(Predicate, false);
    }

    template <typename PredicateType>
    void StableSort(const PredicateType& Predicate)
    {
        SortSlots(Predicate, true);
    }

    // Iteration

    TIterator CreateIterator() { return TIterator(*this); }
    TConstIterator CreateConstIterator() const { return TConstIterator(*this); }

    TIterator begin() { return TIterator(*this); }
    TIterator end() { return TIterator(*this, NumSlots()); }
    TConstIterator begin() const { return TConstIterator(*this); }
    TConstIterator end() const { return TConstIterator(*this, NumSlots()); }

private:
    struct FSlot
    {
        // Empty marks a hole. A hole belongs to no chain, so lookups never reach it.
        std::optional<ElementType> Element;
        // The full key hash, kept so that rebuilding chains need not hash keys again and most
        // mismatches are rejected without calling Matches.
        uint32 Hash = 0;
        // The next slot of the same chain, or INDEX_NONE at its end. An index stays correct when
        // the vector reallocates.
        int32 NextInBucket = INDEX_NONE;
    };

    // Adds Element (or replaces the element with its key); returns its slot.
    int32 AddElement(ElementType&& Element, bool* bIsAlreadyInSet)
    {
        const uint32 Hash = KeyFuncs::GetKeyHash(KeyFuncs::GetSetKey(Element));
        const int32 Existing = FindSlot(KeyFuncs::GetSetKey(Element), Hash);
        if (bIsAlreadyInSet)
        {
            *bIsAlreadyInSet = Existing != INDEX_NONE;
        }
        if (Existing != INDEX_NONE)
        {
            // Replaces in place, so order and id are kept. The saved hash needs no update, since
            // FindSlot only accepts a slot with an equal hash.
            Slots[Existing].Element.emplace(MoveTemp(Element));
            return Existing;
        }

        // Compacts instead of growing when at least a quarter of a full vector is holes: 16 slots
        // with 4 holes shrink to 12 and the new element fits. With fewer holes the vector grows,
        // which avoids a full compaction for a few freed places.
        if (Slots.size() == Slots.capacity() && NumHoles() * 4 >= NumSlots())
        {
            Compact();
        }
        const int32 SlotIndex = NumSlots();
        Slots.push_back(FSlot{std::optional<ElementType>(MoveTemp(Element)), Hash, INDEX_NONE});
        ++NumElements;
        // Keeps at least one bucket per element. The first addition creates 8 buckets and a ninth
        // element raises them to 16. Rehash links the new slot along with the others, so LinkSlot
        // must run only in the other branch.
        if (static_cast<SIZE_T>(NumElements) > Buckets.size())
        {
            Rehash(BucketCountFor(NumElements));
        }
        else
        {
            LinkSlot(SlotIndex);
        }
        return SlotIndex;
    }

    int32 FindSlot(const KeyType& Key) const { return FindSlot(Key, KeyFuncs::GetKeyHash(Key)); }

    int32 NumSlots() const { return static_cast<int32>(Slots.size()); }
    int32 NumHoles() const { return NumSlots() - NumElements; }

    // Returns a power of two, as the mask in BucketIndex needs: 8 gives 8, 9 gives 16 and 20 gives
    // 32.
    static SIZE_T BucketCountFor(int32 Number)
    {
        SIZE_T Count = 8;
        while (Count < static_cast<SIZE_T>(Number))
        {
            Count *= 2;
        }
        return Count;
    }

    // Spreads the hash over all bits first: many key hashes (small integers, aligned
    // addresses) differ only in a few bits.
    SIZE_T BucketIndex(uint32 Hash) const
    {
        // Each of these steps is reversible on 32 bits, so different hashes stay different until
        // the mask below.
        Hash ^= Hash >> 16;
        Hash *= 0x85ebca6bu;
        Hash ^= Hash >> 13;
        Hash *= 0xc2b2ae35u;
        Hash ^= Hash >> 16;
        // With 8 buckets the mask is 7 and keeps the low three bits. There must be at least one
        // bucket; FindSlot tests for that first.
        return Hash & (Buckets.size() - 1);
    }

    int32& BucketFor(uint32 Hash) { return Buckets[BucketIndex(Hash)]; }

    int32 FindSlot(const KeyType& Key, uint32 Hash) const
    {
        if (Buckets.empty())
        {
            return INDEX_NONE;
        }
        for (int32 SlotIndex = Buckets[BucketIndex(Hash)]; SlotIndex != INDEX_NONE;
             SlotIndex = Slots[SlotIndex].NextInBucket)
        {
            const FSlot& Slot = Slots[SlotIndex];
            // Every slot in a chain holds an element, so it can be dereferenced without a test.
            if (Slot.Hash == Hash && KeyFuncs::Matches(KeyFuncs::GetSetKey(*Slot.Element), Key))
            {
                return SlotIndex;
            }
        }
        return INDEX_NONE;
    }

    ElementType* ElementAtOrNull(int32 SlotIndex) { return SlotIndex == INDEX_NONE ? nullptr : &*Slots[SlotIndex].Element; }

    const ElementType* ElementAtOrNull(int32 SlotIndex) const
    {
        return SlotIndex == INDEX_NONE ? nullptr : &*Slots[SlotIndex].Element;
    }

    void CheckId(FSetElementId Id) const
    {
        // An id carries nothing but a slot number, so this can reject an out-of-range slot or a
        // hole but not notice that slots were renumbered.
        checkf(Id.AsInteger() >= 0 && Id.AsInteger() < NumSlots() && Slots[Id.AsInteger()].Element, "Invalid set element id");
    }

    // Puts the slot at the front of its chain: if the head is 3, linking slot 7 makes 7 the head
    // and 3 its successor. The slot must have its hash set and must not be linked already.
    void LinkSlot(int32 SlotIndex)
    {
        int32& Head = BucketFor(Slots[SlotIndex].Hash);
        Slots[SlotIndex].NextInBucket = Head;
        Head = SlotIndex;
    }

    // Leaves a hole, so that the other elements neither move nor change order.
    void RemoveSlot(int32 SlotIndex)
    {
        FSlot& Slot = Slots[SlotIndex];
        // Link points at the index that leads to the current slot, be it the bucket head or a
        // NextInBucket, so the first slot needs no special case. To remove 3 from 7, 3, 1, slot
        // 7's link becomes 1. The slot must hold an element, or the walk would not find it.
        int32* Link = &BucketFor(Slot.Hash);
        while (*Link != SlotIndex)
        {
            Link = &Slots[*Link].NextInBucket;
        }
        *Link = Slot.NextInBucket;
        Slot.Element.reset();
        Slot.NextInBucket = INDEX_NONE;
        --NumElements;
    }

    void Rehash(SIZE_T NumBuckets)
    {
        // Drops all chains at once. LinkSlot overwrites the link of each occupied slot, so old
        // links need no clearing.
        Buckets.assign(NumBuckets, INDEX_NONE);
        for (int32 SlotIndex = 0; SlotIndex < NumSlots(); ++SlotIndex)
        {
            if (Slots[SlotIndex].Element)
            {
                LinkSlot(SlotIndex);
            }
        }
    }

    // Closes the holes left by removals, keeping the order.
    void Compact()
    {
        if (NumHoles() == 0)
        {
            return;
        }
        // Moves later slots down: with A, hole, B, C, B goes from slot 2 to 1 and C from 3 to 2.
        // The chains still hold the old numbers until the rehash.
        std::erase_if(Slots, [](const FSlot& Slot) { return !Slot.Element; });
        Rehash(Buckets.size());
    }

    template <typename PredicateType>
    TSet Filtered(const PredicateType& Predicate) const
    {
        return ContainerHelpers::CopyAccepted(*this, Predicate);
    }

    template <typename PredicateType>
    void SortSlots(const PredicateType& Predicate, bool bStable)
    {
        // The comparison dereferences both elements, so no hole may take part in the sort.
        Compact();
        const auto SlotLess = [&Predicate](const FSlot& A, const FSlot& B) { return Predicate(*A.Element, *B.Element); };
        if (bStable)
        {
            std::stable_sort(Slots.begin(), Slots.end(), SlotLess);
        }
        else
        {
            std::sort(Slots.begin(), Slots.end(), SlotLess);
        }
        // Links moved along with their slots and now name the wrong ones. The element count is
        // unchanged, so the same number of buckets will do.
        Rehash(Buckets.size());
    }

    std::vector<FSlot> Slots;
    // Chain heads, INDEX_NONE where a chain is empty. The size is 0 or a power of two, and never
    // below NumElements.
    std::vector<int32> Buckets;
    // Counts occupied slots only; the difference from Slots.size() is the number of holes.
    int32 NumElements = 0;
};
