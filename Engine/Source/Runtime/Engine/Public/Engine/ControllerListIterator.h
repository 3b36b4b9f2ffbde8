#pragma once

// Walks a world's list of controllers (or player controllers) in the order they joined, skipping those
// destroyed. It walks a copy taken when it was made, so handlers may add or remove controllers meanwhile.

#include "CoreMinimal.h"
#include "UObject/WeakObjectPtrTemplates.h"

template <class T>
class TControllerListIterator
{
public:
    explicit TControllerListIterator(const TArray<TWeakObjectPtr<T>>& InList)
        : List(InList)
    {
        SkipStale();
    }

    explicit operator bool() const { return Index < List.Num(); }
    TControllerListIterator& operator++()
    {
        ++Index;
        SkipStale();
        return *this;
    }
    const TWeakObjectPtr<T>& operator*() const { return List[Index]; }
    const TWeakObjectPtr<T>* operator->() const { return &List[Index]; }

private:
    void SkipStale()
    {
        while (Index < List.Num() && !List[Index].IsValid())
        {
            ++Index;
        }
    }

    TArray<TWeakObjectPtr<T>> List;
    int32 Index = 0;
};

class AController;
class APlayerController;

using FConstControllerIterator = TControllerListIterator<AController>;
using FConstPlayerControllerIterator = TControllerListIterator<APlayerController>;
