#pragma once

// Actor iterators: the actors of a world of a class (subclasses included), in spawn order, as they were when
// the walk began; actors destroyed during the walk are skipped, actors spawned during it are not visited.

#include "CoreMinimal.h"
#include "Engine/Level.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "UObject/WeakObjectPtrTemplates.h"

class FActorIteratorBase
{
public:
    explicit operator bool() const { return Index < Actors.Num(); }
    bool operator!() const { return !static_cast<bool>(*this); }

protected:
    FActorIteratorBase(const UWorld* World, UClass* Class);
    void Advance();
    AActor* Current() const { return Actors[Index].Get(); }

private:
    void SkipGone();

    TArray<TWeakObjectPtr<AActor>> Actors;
    int32 Index = 0;
};

template <class T>
class TActorIterator : public FActorIteratorBase
{
public:
    explicit TActorIterator(const UWorld* InWorld, TSubclassOf<T> InClass = T::StaticClass())
        : FActorIteratorBase(InWorld, InClass.Get())
    {
    }

    TActorIterator& operator++()
    {
        Advance();
        return *this;
    }
    T* operator*() const { return static_cast<T*>(Current()); }
    T* operator->() const { return **this; }
};

class FActorIterator : public TActorIterator<AActor>
{
public:
    explicit FActorIterator(const UWorld* InWorld)
        : TActorIterator<AActor>(InWorld)
    {
    }
};

// For range-based loops: for (AFoo* Foo : TActorRange<AFoo>(World)).
template <class T>
class TActorRange
{
public:
    explicit TActorRange(const UWorld* InWorld, TSubclassOf<T> InClass = T::StaticClass())
        : Iterator(InWorld, InClass)
    {
    }

    class FRangeIterator
    {
    public:
        explicit FRangeIterator(TActorIterator<T>* InIterator)
            : Iterator(InIterator)
        {
        }
        T* operator*() const { return **Iterator; }
        FRangeIterator& operator++()
        {
            ++*Iterator;
            return *this;
        }
        // Only the end is compared against: the walk ends when the iterator runs out.
        bool operator!=(const FRangeIterator&) const { return static_cast<bool>(*Iterator); }

    private:
        TActorIterator<T>* Iterator;
    };

    FRangeIterator begin() { return FRangeIterator(&Iterator); }
    FRangeIterator end() { return FRangeIterator(&Iterator); }

private:
    TActorIterator<T> Iterator;
};
