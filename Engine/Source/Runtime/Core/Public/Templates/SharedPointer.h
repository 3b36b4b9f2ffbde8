#pragma once

// Reference-counted smart pointers for objects that are not UObjects:
// TSharedPtr (may be null), TSharedRef (never null), TWeakPtr (does not keep the
// object alive) and TSharedFromThis (lets an object hand out shared references to
// itself). Made with MakeShared<T>(...) or MakeShareable(new T(...)).
// For use from one thread at a time.

#include "CoreTypes.h"
#include "Templates/TypeHash.h"
#include "Templates/UnrealTemplate.h"

#include <cstddef>
#include <memory>
#include <type_traits>

template <typename ObjectType>
class TSharedPtr;
template <typename ObjectType>
class TSharedRef;
template <typename ObjectType>
class TWeakPtr;

namespace SharedPointerInternals
{
// What MakeShareable returns: a raw pointer about to get its first owner. It converts
// once into a TSharedPtr or a TSharedRef, so it cannot be copied.
template <typename ObjectType, typename DeleterType = std::default_delete<ObjectType>>
struct TRawPtrProxy
{
    TRawPtrProxy(ObjectType* InObject, DeleterType InDeleter)
        : Object(InObject)
        , Deleter(MoveTemp(InDeleter))
    {
    }

    TRawPtrProxy(const TRawPtrProxy&) = delete;
    TRawPtrProxy& operator=(const TRawPtrProxy&) = delete;

    std::shared_ptr<ObjectType> MakeOwner() && { return std::shared_ptr<ObjectType>(Object, MoveTemp(Deleter)); }

    ObjectType* Object;
    DeleterType Deleter;
};

// Lets the pointer classes and the casts reach each other's reference counts.
struct FAccess
{
    template <typename PointerType>
    static const auto& Owner(const PointerType& Pointer)
    {
        return Pointer.Owner;
    }

    template <typename PointerType, typename OwnerType>
    static PointerType Make(OwnerType&& Owner)
    {
        return PointerType(Forward<OwnerType>(Owner));
    }
};

template <typename FromType, typename ToType>
concept TPointerConvertible = std::is_convertible_v<FromType*, ToType*>;
}

// Takes ownership of a newly allocated object: `TSharedPtr<FFoo> Foo = MakeShareable(new FFoo());`.
template <typename ObjectType>
[[nodiscard]] SharedPointerInternals::TRawPtrProxy<ObjectType> MakeShareable(ObjectType* Object)
{
    return SharedPointerInternals::TRawPtrProxy<ObjectType>(Object, std::default_delete<ObjectType>());
}

// Same, with a deleter called instead of delete once the last reference is gone.
template <typename ObjectType, typename DeleterType>
[[nodiscard]] SharedPointerInternals::TRawPtrProxy<ObjectType, DeleterType> MakeShareable(ObjectType* Object, DeleterType Deleter)
{
    return SharedPointerInternals::TRawPtrProxy<ObjectType, DeleterType>(Object, MoveTemp(Deleter));
}

template <typename ObjectType>
class TSharedRef
{
public:
    using ElementType = ObjectType;

    // Takes ownership of Object, which must not be null.
    template <SharedPointerInternals::TPointerConvertible<ObjectType> OtherType>
    explicit TSharedRef(OtherType* Object)
        : TSharedRef(std::shared_ptr<OtherType>(Object))
    {
    }

    template <SharedPointerInternals::TPointerConvertible<ObjectType> OtherType, typename DeleterType>
    TSharedRef(SharedPointerInternals::TRawPtrProxy<OtherType, DeleterType>&& Proxy)
        : TSharedRef(MoveTemp(Proxy).MakeOwner())
    {
    }

    // Copies only: a moved-from reference would be null.
    TSharedRef(const TSharedRef&) = default;
    TSharedRef& operator=(const TSharedRef&) = default;

    template <SharedPointerInternals::TPointerConvertible<ObjectType> OtherType>
    TSharedRef(const TSharedRef<OtherType>& Other)
        : Owner(SharedPointerInternals::FAccess::Owner(Other))
    {
    }

    ObjectType* Get() const { return Owner.get(); }
    ObjectType& operator*() const { return *Owner; }
    ObjectType* operator->() const { return Owner.get(); }

    // Always true; present so that code can treat both pointer kinds alike.
    bool IsValid() const { return true; }

    TSharedPtr<ObjectType> ToSharedPtr() const { return TSharedPtr<ObjectType>(*this); }
    TWeakPtr<ObjectType> ToWeakPtr() const { return TWeakPtr<ObjectType>(*this); }

    int32 GetSharedReferenceCount() const { return static_cast<int32>(Owner.use_count()); }
    bool IsUnique() const { return Owner.use_count() == 1; }

private:
    friend struct SharedPointerInternals::FAccess;

    explicit TSharedRef(std::shared_ptr<ObjectType> InOwner)
        : Owner(MoveTemp(InOwner))
    {
        checkf(Owner, "A shared reference cannot be null");
    }

    std::shared_ptr<ObjectType> Owner;
};

template <typename ObjectType>
class TSharedPtr
{
public:
    using ElementType = ObjectType;

    TSharedPtr() = default;

    TSharedPtr(std::nullptr_t)
    {
    }

    // Takes ownership of Object.
    template <SharedPointerInternals::TPointerConvertible<ObjectType> OtherType>
    explicit TSharedPtr(OtherType* Object)
        : Owner(Object)
    {
    }

    template <SharedPointerInternals::TPointerConvertible<ObjectType> OtherType, typename DeleterType>
    TSharedPtr(SharedPointerInternals::TRawPtrProxy<OtherType, DeleterType>&& Proxy)
        : Owner(MoveTemp(Proxy).MakeOwner())
    {
    }

    template <SharedPointerInternals::TPointerConvertible<ObjectType> OtherType>
    TSharedPtr(const TSharedPtr<OtherType>& Other)
        : Owner(SharedPointerInternals::FAccess::Owner(Other))
    {
    }

    template <SharedPointerInternals::TPointerConvertible<ObjectType> OtherType>
    TSharedPtr(const TSharedRef<OtherType>& Other)
        : Owner(SharedPointerInternals::FAccess::Owner(Other))
    {
    }

    TSharedPtr& operator=(std::nullptr_t)
    {
        Reset();
        return *this;
    }

    template <SharedPointerInternals::TPointerConvertible<ObjectType> OtherType, typename DeleterType>
    TSharedPtr& operator=(SharedPointerInternals::TRawPtrProxy<OtherType, DeleterType>&& Proxy)
    {
        Owner = MoveTemp(Proxy).MakeOwner();
        return *this;
    }

    ObjectType* Get() const { return Owner.get(); }
    bool IsValid() const { return Owner != nullptr; }
    explicit operator bool() const { return IsValid(); }
    void Reset() { Owner.reset(); }

    ObjectType& operator*() const
    {
        checkf(IsValid(), "Dereferencing a null shared pointer");
        return *Owner;
    }

    ObjectType* operator->() const
    {
        checkf(IsValid(), "Dereferencing a null shared pointer");
        return Owner.get();
    }

    // The pointer must not be null.
    TSharedRef<ObjectType> ToSharedRef() const
    {
        checkf(IsValid(), "ToSharedRef on a null shared pointer");
        return SharedPointerInternals::FAccess::Make<TSharedRef<ObjectType>>(Owner);
    }

    int32 GetSharedReferenceCount() const { return static_cast<int32>(Owner.use_count()); }
    bool IsUnique() const { return Owner.use_count() == 1; }

private:
    friend struct SharedPointerInternals::FAccess;

    explicit TSharedPtr(std::shared_ptr<ObjectType> InOwner)
        : Owner(MoveTemp(InOwner))
    {
    }

    std::shared_ptr<ObjectType> Owner;
};

template <typename ObjectType>
class TWeakPtr
{
public:
    using ElementType = ObjectType;

    TWeakPtr() = default;

    TWeakPtr(std::nullptr_t)
    {
    }

    template <SharedPointerInternals::TPointerConvertible<ObjectType> OtherType>
    TWeakPtr(const TSharedPtr<OtherType>& Shared)
        : Owner(SharedPointerInternals::FAccess::Owner(Shared))
    {
    }

    template <SharedPointerInternals::TPointerConvertible<ObjectType> OtherType>
    TWeakPtr(const TSharedRef<OtherType>& Shared)
        : Owner(SharedPointerInternals::FAccess::Owner(Shared))
    {
    }

    template <SharedPointerInternals::TPointerConvertible<ObjectType> OtherType>
    TWeakPtr(const TWeakPtr<OtherType>& Other)
        : Owner(SharedPointerInternals::FAccess::Owner(Other))
    {
    }

    TWeakPtr& operator=(std::nullptr_t)
    {
        Reset();
        return *this;
    }

    // A shared pointer to the object, or null once the last shared reference is gone.
    TSharedPtr<ObjectType> Pin() const { return SharedPointerInternals::FAccess::Make<TSharedPtr<ObjectType>>(Owner.lock()); }

    bool IsValid() const { return !Owner.expired(); }
    void Reset() { Owner.reset(); }

    bool HasSameObject(const void* Other) const { return Pin().Get() == Other; }

private:
    friend struct SharedPointerInternals::FAccess;

    std::weak_ptr<ObjectType> Owner;
};

// Base class for objects that hand out shared references to themselves. The object
// must be owned by a shared pointer (MakeShared or MakeShareable) when AsShared is called.
template <typename ObjectType>
class TSharedFromThis : public std::enable_shared_from_this<ObjectType>
{
public:
    TSharedRef<ObjectType> AsShared() { return SharedPointerInternals::FAccess::Make<TSharedRef<ObjectType>>(LockOwner()); }

    TSharedRef<const ObjectType> AsShared() const
    {
        return SharedPointerInternals::FAccess::Make<TSharedRef<const ObjectType>>(
            std::shared_ptr<const ObjectType>(LockOwner()));
    }

    TWeakPtr<ObjectType> AsWeak() { return TWeakPtr<ObjectType>(AsShared()); }

    bool DoesSharedInstanceExist() const { return !this->weak_from_this().expired(); }

protected:
    TSharedFromThis() = default;
    TSharedFromThis(const TSharedFromThis&) = default;
    TSharedFromThis& operator=(const TSharedFromThis&) = default;
    ~TSharedFromThis() = default;

    // A shared reference to this object as its most derived known type: `SharedThis(this)`.
    template <typename OtherType>
    static TSharedRef<OtherType> SharedThis(OtherType* This)
    {
        return StaticCastSharedRef<OtherType>(This->AsShared());
    }

    template <typename OtherType>
    static TSharedRef<const OtherType> SharedThis(const OtherType* This)
    {
        return StaticCastSharedRef<const OtherType>(This->AsShared());
    }

private:
    std::shared_ptr<ObjectType> LockOwner() const
    {
        std::shared_ptr<ObjectType> Owner =
            std::const_pointer_cast<ObjectType>(std::shared_ptr<const ObjectType>(this->weak_from_this().lock()));
        checkf(Owner, "AsShared on an object that no shared pointer owns");
        return Owner;
    }
};

// Makes an object owned by a shared reference, in a single allocation.
template <typename ObjectType, typename... ArgsType>
[[nodiscard]] TSharedRef<ObjectType> MakeShared(ArgsType&&... Args)
{
    return SharedPointerInternals::FAccess::Make<TSharedRef<ObjectType>>(
        std::make_shared<ObjectType>(Forward<ArgsType>(Args)...));
}

// Casts. The caller vouches for the object's type.

template <typename ToType, typename FromType>
[[nodiscard]] TSharedPtr<ToType> StaticCastSharedPtr(const TSharedPtr<FromType>& Pointer)
{
    using namespace SharedPointerInternals;
    return FAccess::Make<TSharedPtr<ToType>>(std::static_pointer_cast<ToType>(FAccess::Owner(Pointer)));
}

template <typename ToType, typename FromType>
[[nodiscard]] TSharedRef<ToType> StaticCastSharedRef(const TSharedRef<FromType>& Reference)
{
    using namespace SharedPointerInternals;
    return FAccess::Make<TSharedRef<ToType>>(std::static_pointer_cast<ToType>(FAccess::Owner(Reference)));
}

template <typename ToType, typename FromType>
[[nodiscard]] TSharedPtr<ToType> ConstCastSharedPtr(const TSharedPtr<FromType>& Pointer)
{
    using namespace SharedPointerInternals;
    return FAccess::Make<TSharedPtr<ToType>>(std::const_pointer_cast<ToType>(FAccess::Owner(Pointer)));
}

template <typename ToType, typename FromType>
[[nodiscard]] TSharedRef<ToType> ConstCastSharedRef(const TSharedRef<FromType>& Reference)
{
    using namespace SharedPointerInternals;
    return FAccess::Make<TSharedRef<ToType>>(std::const_pointer_cast<ToType>(FAccess::Owner(Reference)));
}

// Comparisons are by the object pointed to.

template <typename A, typename B>
bool operator==(const TSharedPtr<A>& Lhs, const TSharedPtr<B>& Rhs)
{
    return Lhs.Get() == Rhs.Get();
}

template <typename A, typename B>
bool operator==(const TSharedRef<A>& Lhs, const TSharedRef<B>& Rhs)
{
    return Lhs.Get() == Rhs.Get();
}

template <typename A, typename B>
bool operator==(const TSharedPtr<A>& Lhs, const TSharedRef<B>& Rhs)
{
    return Lhs.Get() == Rhs.Get();
}

template <typename A>
bool operator==(const TSharedPtr<A>& Lhs, std::nullptr_t)
{
    return !Lhs.IsValid();
}

template <typename A, typename B>
bool operator==(const TWeakPtr<A>& Lhs, const TWeakPtr<B>& Rhs)
{
    return Lhs.Pin().Get() == Rhs.Pin().Get();
}

template <typename A>
bool operator==(const TWeakPtr<A>& Lhs, std::nullptr_t)
{
    return !Lhs.IsValid();
}

template <typename ObjectType>
uint32 GetTypeHash(const TSharedPtr<ObjectType>& Pointer)
{
    return GetTypeHash(Pointer.Get());
}

template <typename ObjectType>
uint32 GetTypeHash(const TSharedRef<ObjectType>& Reference)
{
    return GetTypeHash(Reference.Get());
}
