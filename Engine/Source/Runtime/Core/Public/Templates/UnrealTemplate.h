#pragma once

// Small language helpers used all over the code base: moving, forwarding,
// swapping and the default ordering predicates.

#include "CoreTypes.h"

#include <type_traits>
#include <utility>

// Casts to an rvalue so the object can be moved from. Moving from a const
// object would silently copy, so that is refused.
template <typename T>
[[nodiscard]] constexpr std::remove_reference_t<T>&& MoveTemp(T&& Obj) noexcept
{
    static_assert(!std::is_const_v<std::remove_reference_t<T>>, "MoveTemp called on a const object");
    return static_cast<std::remove_reference_t<T>&&>(Obj);
}

// Like MoveTemp, but accepts const objects (which are then copied).
template <typename T>
[[nodiscard]] constexpr std::remove_reference_t<T>&& MoveTempIfPossible(T&& Obj) noexcept
{
    return static_cast<std::remove_reference_t<T>&&>(Obj);
}

template <typename T>
[[nodiscard]] constexpr T&& Forward(std::remove_reference_t<T>& Obj) noexcept
{
    return static_cast<T&&>(Obj);
}

template <typename T>
[[nodiscard]] constexpr T&& Forward(std::remove_reference_t<T>&& Obj) noexcept
{
    return static_cast<T&&>(Obj);
}

template <typename T>
constexpr void Swap(T& A, T& B)
{
    T Temp = MoveTemp(A);
    A = MoveTemp(B);
    B = MoveTemp(Temp);
}

// Replaces Obj's value and returns the old one.
template <typename T, typename U = T>
constexpr T Exchange(T& Obj, U&& NewValue)
{
    T OldValue = MoveTemp(Obj);
    Obj = Forward<U>(NewValue);
    return OldValue;
}

// Ordering predicates: A < B and B < A.
template <typename T = void>
struct TLess
{
    constexpr bool operator()(const T& A, const T& B) const { return A < B; }
};

template <>
struct TLess<void>
{
    template <typename T, typename U>
    constexpr bool operator()(const T& A, const U& B) const { return A < B; }
};

template <typename T = void>
struct TGreater
{
    constexpr bool operator()(const T& A, const T& B) const { return B < A; }
};

template <>
struct TGreater<void>
{
    template <typename T, typename U>
    constexpr bool operator()(const T& A, const U& B) const { return B < A; }
};

// Number of elements of a C array.
#define UE_ARRAY_COUNT(Array) (sizeof(Array) / sizeof((Array)[0]))
