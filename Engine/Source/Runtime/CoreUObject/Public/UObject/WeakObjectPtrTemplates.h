/*
 * Wraps the untyped weak reference for one object type. Writes cast the pointer to T* and then to
 * const UObject* before the base stores it; reads cast back whatever the base's Get answers at
 * that moment. The class adds no state, and the base is private, so code outside reaches it
 * through AsWeakObjectPtr. Weak pointers compare by stored index and serial number, but a raw
 * pointer or nullptr is compared with the current answer.
 */
#pragma once

// TWeakObjectPtr<T>: the typed weak reference (declared for Core's delegates in
// UObject/WeakObjectPtrTemplatesFwd.h). Copying, comparing and hashing work with T only declared.

#include "CoreTypes.h"
#include "Templates/TypeHash.h"
#include "UObject/WeakObjectPtr.h"
#include "UObject/WeakObjectPtrTemplatesFwd.h"

#include <type_traits>

template <class T>
class TWeakObjectPtr : private FWeakObjectPtr
{
public:
    TWeakObjectPtr() = default;
    TWeakObjectPtr(std::nullptr_t) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    TWeakObjectPtr(U* Object)
        : FWeakObjectPtr(static_cast<const UObject*>(static_cast<T*>(Object)))
    {
    }

    // Copies the stored index and serial number without resolving the object, so a copy of a stale
    // pointer still equals its source.
    template <class U>
        requires std::is_convertible_v<U*, T*>
    TWeakObjectPtr(const TWeakObjectPtr<U>& Other)
        : FWeakObjectPtr(Other.AsWeakObjectPtr())
    {
    }

    template <class U>
        requires std::is_convertible_v<U*, T*>
    TWeakObjectPtr& operator=(U* Object)
    {
        FWeakObjectPtr::operator=(static_cast<const UObject*>(static_cast<T*>(Object)));
        return *this;
    }

    TWeakObjectPtr& operator=(std::nullptr_t)
    {
        Reset();
        return *this;
    }

    using FWeakObjectPtr::IsExplicitlyNull;
    using FWeakObjectPtr::IsStale;
    using FWeakObjectPtr::IsValid;
    using FWeakObjectPtr::Reset;

    T* Get(bool bEvenIfPendingKill = false) const
    {
        return static_cast<T*>(FWeakObjectPtr::Get(bEvenIfPendingKill));
    }
    T* operator->() const { return Get(); }
    // Get can answer null, so check validity before dereferencing.
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return IsValid(); }

    const FWeakObjectPtr& AsWeakObjectPtr() const { return *this; }

    template <class U>
    bool operator==(const TWeakObjectPtr<U>& Other) const
    {
        return AsWeakObjectPtr() == Other.AsWeakObjectPtr();
    }
    template <class U>
    bool operator!=(const TWeakObjectPtr<U>& Other) const
    {
        return !(*this == Other);
    }
    // Compares with the object the pointer answers now (null for a gone object).
    bool operator==(const T* Object) const { return Get() == Object; }
    bool operator!=(const T* Object) const { return Get() != Object; }
    // A stale pointer equals nullptr here although IsExplicitlyNull is false for it.
    bool operator==(std::nullptr_t) const { return !IsValid(); }
    bool operator!=(std::nullptr_t) const { return IsValid(); }

    friend uint32 GetTypeHash(const TWeakObjectPtr& Ptr) { return GetTypeHash(Ptr.AsWeakObjectPtr()); }
};
