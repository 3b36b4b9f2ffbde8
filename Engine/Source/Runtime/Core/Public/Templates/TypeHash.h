#pragma once

// GetTypeHash overloads for the basic types, and HashCombine to build the hash
// of a compound key. Types of their own provide GetTypeHash next to the type
// (found through argument-dependent lookup).

#include "CoreTypes.h"

#include <bit>
#include <concepts>
#include <type_traits>

// Mixes B into A. The order matters: HashCombine(A, B) differs from HashCombine(B, A).
[[nodiscard]] constexpr uint32 HashCombine(uint32 A, uint32 B)
{
    return A ^ (B + 0x9e3779b9u + (A << 6) + (A >> 2));
}

// Same as HashCombine, for hashes that never leave the process.
[[nodiscard]] constexpr uint32 HashCombineFast(uint32 A, uint32 B)
{
    return HashCombine(A, B);
}

template <typename T>
    requires(std::is_integral_v<T> && sizeof(T) <= 4)
[[nodiscard]] constexpr uint32 GetTypeHash(T Value)
{
    return static_cast<uint32>(Value);
}

template <typename T>
    requires(std::is_integral_v<T> && sizeof(T) == 8)
[[nodiscard]] constexpr uint32 GetTypeHash(T Value)
{
    const uint64 Bits = static_cast<uint64>(Value);
    return static_cast<uint32>(Bits) + static_cast<uint32>(Bits >> 32) * 23u;
}

template <typename T>
    requires std::is_enum_v<T>
[[nodiscard]] constexpr uint32 GetTypeHash(T Value)
{
    return GetTypeHash(static_cast<std::underlying_type_t<T>>(Value));
}

// 0.0 and -0.0 compare equal, so they hash alike.
[[nodiscard]] inline uint32 GetTypeHash(float Value)
{
    return std::bit_cast<uint32>(Value == 0.0f ? 0.0f : Value);
}

[[nodiscard]] inline uint32 GetTypeHash(double Value)
{
    return GetTypeHash(std::bit_cast<uint64>(Value == 0.0 ? 0.0 : Value));
}

template <typename T>
[[nodiscard]] inline uint32 GetTypeHash(T* Pointer)
{
    return GetTypeHash(static_cast<uint64>(reinterpret_cast<UPTRINT>(Pointer)));
}

[[nodiscard]] constexpr uint32 GetTypeHash(std::nullptr_t)
{
    return 0;
}
