/*
 * Converts an enumeration to a uint8 when stored and back when read, so the member's size does not
 * depend on the enum's underlying type.
 */
#pragma once

// An enumeration stored in one byte: the storage of namespaced enumerations (E::Type) in reflected members.

#include "CoreTypes.h"
#include "Templates/TypeHash.h"

template <class TEnum>
class TEnumAsByte
{
public:
    using EnumType = TEnum;

    constexpr TEnumAsByte() = default;
    // Only the low eight bits survive: an enumerator of 256 would read back as 0.
    constexpr TEnumAsByte(TEnum InValue)
        : Value(static_cast<uint8>(InValue))
    {
    }
    // Explicit, so a plain integer never becomes an enum value unnoticed.
    explicit constexpr TEnumAsByte(int32 InValue)
        : Value(static_cast<uint8>(InValue))
    {
    }
    explicit constexpr TEnumAsByte(uint8 InValue)
        : Value(InValue)
    {
    }

    constexpr bool operator==(TEnum InValue) const { return static_cast<TEnum>(Value) == InValue; }
    constexpr bool operator==(TEnumAsByte InValue) const { return Value == InValue.Value; }

    constexpr operator TEnum() const { return static_cast<TEnum>(Value); }
    constexpr TEnum GetValue() const { return static_cast<TEnum>(Value); }
    constexpr uint8 GetIntValue() const { return Value; }

    // Hashes the same byte that operator== compares, so equal values hash alike.
    friend constexpr uint32 GetTypeHash(const TEnumAsByte& Enum) { return GetTypeHash(Enum.Value); }

private:
    uint8 Value = 0;
};
