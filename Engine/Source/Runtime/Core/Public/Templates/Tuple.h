/*
 * Holds two values side by side and compares, orders and hashes them through the operators and
 * GetTypeHash of their own types, so each operation compiles only where both types supply what it
 * uses.
 */
#pragma once

// TPair: a key and a value, the element type of TMap.

#include "CoreTypes.h"
#include "Containers/ContainersFwd.h"
#include "Templates/TypeHash.h"
#include "Templates/UnrealTemplate.h"

#include <type_traits>

template <typename KeyType, typename ValueType>
struct TPair
{
    KeyType Key;
    ValueType Value;

    TPair()
        : Key()
        , Value()
    {
    }

    template <typename InKeyType, typename InValueType>
        requires(std::is_constructible_v<KeyType, InKeyType &&> && std::is_constructible_v<ValueType, InValueType &&>)
    TPair(InKeyType&& InKey, InValueType&& InValue)
        : Key(Forward<InKeyType>(InKey))
        , Value(Forward<InValueType>(InValue))
    {
    }

    bool operator==(const TPair& Other) const { return Key == Other.Key && Value == Other.Value; }

    // Orders by key, then by value.
    bool operator<(const TPair& Other) const
    {
        if (Key < Other.Key)
        {
            return true;
        }
        // Only operator< is asked of either type: (1, 5) < (1, 7) finds neither key smaller and is
        // decided by 5 < 7, while (2, 0) < (1, 7) is already false because 1 < 2.
        return !(Other.Key < Key) && Value < Other.Value;
    }

    friend uint32 GetTypeHash(const TPair& Pair)
    {
        return HashCombine(GetTypeHash(Pair.Key), GetTypeHash(Pair.Value));
    }
};
