#pragma once

// The ordered bindings of a multicast delegate or ticker, safe to change while they are being walked: an
// entry added during a walk is first visited by the next walk, an entry removed during a walk is not visited
// from then on. Removed entries keep their slot (so references held by running walks stay valid) until the
// outermost walk ends.

#include "CoreTypes.h"

#include <algorithm>
#include <deque>
#include <utility>

template <typename EntryType>
class TDelegateInvocationList
{
public:
    void Add(EntryType Entry)
    {
        // A deque keeps references to its elements valid when appending, so running walks are unaffected.
        Slots.push_back(FSlot{std::move(Entry), false});
    }

    // Removes every entry the predicate accepts; returns how many.
    template <typename PredicateType>
    int32 RemoveIf(PredicateType&& Predicate)
    {
        int32 NumRemoved = 0;
        for (FSlot& Slot : Slots)
        {
            if (!Slot.bRemoved && Predicate(static_cast<const EntryType&>(Slot.Entry)))
            {
                Slot.bRemoved = true;
                ++NumRemoved;
            }
        }
        EraseRemovedSlots();
        return NumRemoved;
    }

    void Clear()
    {
        RemoveIf([](const EntryType&) { return true; });
    }

    template <typename PredicateType>
    bool ContainsIf(PredicateType&& Predicate) const
    {
        return std::any_of(Slots.begin(), Slots.end(),
            [&Predicate](const FSlot& Slot) { return !Slot.bRemoved && Predicate(Slot.Entry); });
    }

    // Visits the entries present when the walk starts, in the order added, skipping those removed meanwhile.
    // The visitor may add and remove entries, and start another walk.
    template <typename VisitorType>
    void ForEach(VisitorType&& Visit)
    {
        const FWalkScope Scope(*this);
        const SIZE_T NumAtStart = Slots.size();
        for (SIZE_T Index = 0; Index < NumAtStart; ++Index)
        {
            FSlot& Slot = Slots[Index];
            if (!Slot.bRemoved)
            {
                Visit(Slot.Entry);
            }
        }
    }

    // Visits the present entries without changing anything.
    template <typename VisitorType>
    void ForEach(VisitorType&& Visit) const
    {
        for (const FSlot& Slot : Slots)
        {
            if (!Slot.bRemoved)
            {
                Visit(Slot.Entry);
            }
        }
    }

    int32 Num() const
    {
        return static_cast<int32>(
            std::count_if(Slots.begin(), Slots.end(), [](const FSlot& Slot) { return !Slot.bRemoved; }));
    }

private:
    struct FSlot
    {
        EntryType Entry;
        bool bRemoved;
    };

    class FWalkScope
    {
    public:
        explicit FWalkScope(TDelegateInvocationList& InList)
            : List(InList)
        {
            ++List.WalkDepth;
        }

        ~FWalkScope()
        {
            --List.WalkDepth;
            List.EraseRemovedSlots();
        }

        FWalkScope(const FWalkScope&) = delete;
        FWalkScope& operator=(const FWalkScope&) = delete;

    private:
        TDelegateInvocationList& List;
    };

    void EraseRemovedSlots()
    {
        if (WalkDepth == 0)
        {
            std::erase_if(Slots, [](const FSlot& Slot) { return Slot.bRemoved; });
        }
    }

    std::deque<FSlot> Slots;
    int32 WalkDepth = 0;
};
