#pragma once

// TSubclassOf<T>: a class reference that only answers classes that are T or derive from it. It holds the class
// as it was set (so it can be copied with T only declared); Get() filters.

#include "CoreTypes.h"
#include "Templates/TypeHash.h"
#include "UObject/Class.h"

#include <type_traits>

template <class TClass>
class TSubclassOf
{
public:
    TSubclassOf() = default;
    TSubclassOf(std::nullptr_t) {}
    TSubclassOf(UClass* From)
        : Class(From)
    {
    }
    template <class U>
        requires std::is_convertible_v<U*, TClass*>
    TSubclassOf(const TSubclassOf<U>& From)
        : Class(From.GetRaw())
    {
    }

    TSubclassOf& operator=(UClass* From)
    {
        Class = From;
        return *this;
    }

    // The class when it is TClass or a subclass, else null.
    UClass* Get() const
    {
        return Class != nullptr && Class->IsChildOf(TClass::StaticClass()) ? Class : nullptr;
    }
    UClass* operator*() const { return Get(); }
    UClass* operator->() const { return Get(); }
    operator UClass*() const { return Get(); }

    // The default object of the class, or null.
    TClass* GetDefaultObject() const
    {
        UClass* Result = Get();
        return Result != nullptr ? Result->template GetDefaultObject<TClass>() : nullptr;
    }

    // The class as set, unfiltered.
    UClass* GetRaw() const { return Class; }

    friend bool operator==(const TSubclassOf& A, const TSubclassOf& B) { return A.Class == B.Class; }
    friend uint32 GetTypeHash(const TSubclassOf& Subclass) { return GetTypeHash(Subclass.Class); }

private:
    UClass* Class = nullptr;
};
