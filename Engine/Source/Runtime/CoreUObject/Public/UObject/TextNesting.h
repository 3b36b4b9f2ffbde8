#pragma once

// Follows the quotes and parentheses of a struct or list text ("(A=1,B=(x),C="t")") one character at a time, so
// that a reader sees separators only at the top level.

#include "CoreTypes.h"

struct FTextNesting
{
    // Takes in the next character.
    void Step(TCHAR Char)
    {
        if (Char == TEXT('"'))
        {
            bInQuotes = !bInQuotes;
        }
        else if (!bInQuotes && Char == TEXT('('))
        {
            ++Depth;
        }
        else if (!bInQuotes && Char == TEXT(')'))
        {
            --Depth;
        }
    }

    // Outside every quote and parenthesis (also true at the end of a balanced text).
    bool IsTopLevel() const { return !bInQuotes && Depth == 0; }

    int32 Depth = 0;
    bool bInQuotes = false;
};
