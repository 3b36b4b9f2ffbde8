#pragma once

// Basic types of the platform layer: sized integers, the text character and
// the attributes the code base uses.

#include <cstddef>
#include <cstdint>

using int8 = std::int8_t;
using int16 = std::int16_t;
using int32 = std::int32_t;
using int64 = std::int64_t;
using uint8 = std::uint8_t;
using uint16 = std::uint16_t;
using uint32 = std::uint32_t;
using uint64 = std::uint64_t;
using SIZE_T = std::size_t;
using PTRINT = std::intptr_t;
using UPTRINT = std::uintptr_t;

// Text is stored as UTF-16 code units, the unit the game's file encodings test.
using TCHAR = char16_t;
using ANSICHAR = char;
using UTF8CHAR = char8_t;

#define VQ_TEXT_PASTE(x) u##x
#define TEXT(x) VQ_TEXT_PASTE(x)

#define FORCEINLINE inline
#define FORCENOINLINE __attribute__((noinline))

#ifndef UE_BUILD_SHIPPING
#define UE_BUILD_SHIPPING 0
#endif
