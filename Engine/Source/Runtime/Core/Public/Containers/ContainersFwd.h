#pragma once

// Forward declarations of the containers, for headers that only name them.

template <typename InElementType>
class TArray;

template <typename KeyType, typename ValueType>
struct TPair;

template <typename ElementType>
struct DefaultKeyFuncs;

template <typename InElementType, typename KeyFuncs = DefaultKeyFuncs<InElementType>>
class TSet;

template <typename InKeyType, typename InValueType>
class TMap;
