#pragma once

// The process's command line (without the program name), settable so that
// tests and the engine loop decide what the game sees.

#include "CoreTypes.h"
#include "Containers/String.h"

struct FCommandLine
{
    // Never null; "" until set.
    static const TCHAR* Get();
    static void Set(const TCHAR* NewCommandLine);
    // Appends the text as it stands (include a leading blank to start a new switch).
    static void Append(const TCHAR* AppendString);
    static void Reset();

    // The command line for the arguments after the program name, separated by
    // one blank. An argument holding white space is quoted: -Key="a b" for a
    // -Key=value argument, "a b" otherwise. Arguments are read as UTF-8.
    static FString BuildFromArgV(int32 ArgC, const ANSICHAR* const* ArgV);
};
