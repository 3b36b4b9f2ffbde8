#pragma once

// The number grammar of JSON text, shared by the reader and the text-to-number conversion:
// [-] (0 | 1-9 digits) [. digits] [(e|E) [+|-] digits].

#include "CoreTypes.h"
#include "Containers/String.h"

namespace JsonNumberText
{
// The end of the number that starts at Begin, or null when the text there is no number
// (a run that starts like one but breaks off, such as "1." or "-", is none).
const TCHAR* Scan(const TCHAR* Begin, const TCHAR* End);

// The value of a text that Scan accepted, rounded to double; beyond the double range it
// saturates to the largest double of its sign.
double ToDouble(const TCHAR* Begin, const TCHAR* End);

// True when the whole text is one number (no blanks, nothing else), with its value.
bool TryParse(const FString& Text, double& OutNumber);
}
