#pragma once

// TObjectIterator<T>: walks the live objects of class T (and its subclasses) that exist when the walk starts,
// skipping pending-kill ones, class default objects (unless asked) and those freed during the walk.

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "UObject/Object.h"
#include "UObject/WeakObjectPtr.h"

namespace UObjectIteratorPrivate
{
void GetMatchingObjects(UClass* Class, EObjectFlags ExclusionFlags, bool bIncludeDerivedClasses,
                        TArray<FWeakObjectPtr>& OutObjects);
}

template <class T>
class TObjectIterator
{
public:
    explicit TObjectIterator(EObjectFlags AdditionalExclusionFlags = RF_ClassDefaultObject,
                             bool bIncludeDerivedClasses = true)
    {
        UObjectIteratorPrivate::GetMatchingObjects(T::StaticClass(), AdditionalExclusionFlags, bIncludeDerivedClasses,
                                                   Objects);
        SkipGone();
    }

    explicit operator bool() const { return Index < Objects.Num(); }
    bool operator!() const { return !static_cast<bool>(*this); }

    TObjectIterator& operator++()
    {
        ++Index;
        SkipGone();
        return *this;
    }

    T* operator*() const { return static_cast<T*>(Objects[Index].Get()); }
    T* operator->() const { return **this; }

private:
    void SkipGone()
    {
        while (Index < Objects.Num() && Objects[Index].Get() == nullptr)
        {
            ++Index;
        }
    }

    TArray<FWeakObjectPtr> Objects;
    int32 Index = 0;
};
