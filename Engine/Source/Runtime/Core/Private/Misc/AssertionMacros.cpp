/*
 * Reports failed conditions on stderr; a failed check then ends the process, while a failed ensure
 * returns false and lets execution go on.
 */
#include "Misc/AssertionMacros.h"

#include <cstdio>
#include <cstdlib>

namespace AssertionMacros
{
void OnCheckFailed(const char* Expression, const char* File, int Line)
{
    std::fprintf(stderr, "Assertion failed: %s [%s:%d]\n", Expression, File, Line);
    // Flushed by hand, since abort need not write out buffered streams.
    std::fflush(stderr);
    std::abort();
}

bool OnEnsureFailed(const char* Expression, const char* File, int Line)
{
    std::fprintf(stderr, "Ensure condition failed: %s [%s:%d]\n", Expression, File, Line);
    return false;
}
}
