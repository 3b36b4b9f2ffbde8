#pragma once

// check() stops the program on a broken invariant; ensure() reports once and
// carries on, returning the condition.

#include "HAL/Platform.h"

namespace AssertionMacros
{
[[noreturn]] void OnCheckFailed(const char* Expression, const char* File, int Line);
bool OnEnsureFailed(const char* Expression, const char* File, int Line);
}

#define check(expr) \
    do { if (!(expr)) ::AssertionMacros::OnCheckFailed(#expr, __FILE__, __LINE__); } while (0)
#define checkf(expr, ...) check(expr)
#define checkNoEntry() ::AssertionMacros::OnCheckFailed("unreachable code", __FILE__, __LINE__)
#define verify(expr) check(expr)
#define ensure(expr) ((expr) || ::AssertionMacros::OnEnsureFailed(#expr, __FILE__, __LINE__))
#define ensureMsgf(expr, ...) ensure(expr)
