/*
 * Wraps std::unique_ptr in a move-only owner that frees its object through Deleter. Ownership
 * enters through the explicit constructor, Reset or MakeUnique, passes on by move and leaves
 * through Release, while Get only lends the address. Comparison and hashing go by that address,
 * not by the object's content.
 */
#pragma once

// TUniquePtr: sole ownership of a heap object, deleted with the pointer.

#include "CoreTypes.h"
#include "Templates/TypeHash.h"
#include "Templates/UnrealTemplate.h"

#include <cstddef>
#include <memory>
#include <type_traits>

template <typename T>
using TDefaultDelete = std::default_delete<T>;

template <typename T, typename Deleter = TDefaultDelete<T>>
class TUniquePtr
{
    static_assert(!std::is_array_v<T>, "TUniquePtr holds single objects");

public:
    using ElementType = T;

    TUniquePtr() = default;

    TUniquePtr(std::nullptr_t)
    {
    }

    // Takes ownership of Object.
    explicit TUniquePtr(T* Object)
        : Owner(Object)
    {
    }

    // A move leaves the source null. Owner cannot be copied, so neither can this class.
    TUniquePtr(TUniquePtr&&) noexcept = default;
    TUniquePtr& operator=(TUniquePtr&&) noexcept = default;

    // Lets a pointer to a derived class become a pointer to its base. With the default deleter the
    // object is then deleted as a T, so T needs a virtual destructor when OtherType derives from
    // it.
    template <typename OtherType, typename OtherDeleter>
        requires std::is_convertible_v<OtherType*, T*>
    TUniquePtr(TUniquePtr<OtherType, OtherDeleter>&& Other)
        : Owner(MoveTemp(Other.Owner))
    {
    }

    template <typename OtherType, typename OtherDeleter>
        requires std::is_convertible_v<OtherType*, T*>
    TUniquePtr& operator=(TUniquePtr<OtherType, OtherDeleter>&& Other)
    {
        // The object held until now is deleted here, and Other ends up null.
        Owner = MoveTemp(Other.Owner);
        return *this;
    }

    TUniquePtr& operator=(std::nullptr_t)
    {
        Reset();
        return *this;
    }

    T* Get() const { return Owner.get(); }
    bool IsValid() const { return Owner != nullptr; }
    explicit operator bool() const { return IsValid(); }

    T& operator*() const
    {
        checkf(IsValid(), "Dereferencing a null unique pointer");
        return *Owner;
    }

    T* operator->() const
    {
        checkf(IsValid(), "Dereferencing a null unique pointer");
        return Owner.get();
    }

    // Gives up ownership without deleting the object.
    [[nodiscard]] T* Release() { return Owner.release(); }

    // Deletes the current object and takes ownership of NewObject.
    void Reset(T* NewObject = nullptr) { Owner.reset(NewObject); }

private:
    // Every instantiation is a class of its own, so the converting moves need this to reach
    // Other.Owner.
    template <typename OtherType, typename OtherDeleter>
    friend class TUniquePtr;

    std::unique_ptr<T, Deleter> Owner;
};

template <typename A, typename DA, typename B, typename DB>
bool operator==(const TUniquePtr<A, DA>& Lhs, const TUniquePtr<B, DB>& Rhs)
{
    return Lhs.Get() == Rhs.Get();
}

template <typename A, typename DA>
bool operator==(const TUniquePtr<A, DA>& Lhs, std::nullptr_t)
{
    return !Lhs.IsValid();
}

template <typename T, typename Deleter>
uint32 GetTypeHash(const TUniquePtr<T, Deleter>& Pointer)
{
    return GetTypeHash(Pointer.Get());
}

template <typename T, typename... ArgsType>
    requires(!std::is_array_v<T>)
[[nodiscard]] TUniquePtr<T> MakeUnique(ArgsType&&... Args)
{
    // Parentheses rather than braces, so a type that also has an initializer-list constructor
    // still gets its ordinary one for the same arguments.
    return TUniquePtr<T>(new T(Forward<ArgsType>(Args)...));
}
