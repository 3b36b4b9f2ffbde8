#pragma once

// The kinds of JSON values, and the nesting limit shared by the reader and the writer.

#include "CoreTypes.h"

enum class EJson : uint8
{
    // No value: asks for "any kind" in the typed lookups of FJsonObject.
    None,
    Null,
    String,
    Number,
    Boolean,
    Array,
    Object,
};

namespace JsonLimits
{
// Objects and arrays nest at most this deep. The reader refuses deeper text, so that a hostile
// file cannot exhaust the stack; the serializer refuses deeper (or cyclic) documents.
inline constexpr int32 MaxDepth = 256;
}
