#include "Serialization/JsonNumberText.h"

#include "Misc/Char.h"
#include "Misc/CString.h"

namespace
{
const TCHAR* SkipDigits(const TCHAR* Cursor, const TCHAR* End)
{
    while (Cursor != End && FChar::IsDigit(*Cursor))
    {
        ++Cursor;
    }
    return Cursor;
}
}

namespace JsonNumberText
{
const TCHAR* Scan(const TCHAR* Begin, const TCHAR* End)
{
    const TCHAR* Cursor = Begin;
    if (Cursor != End && *Cursor == '-')
    {
        ++Cursor;
    }
    if (Cursor == End || !FChar::IsDigit(*Cursor))
    {
        return nullptr;
    }
    // A leading zero stands alone: "01" is the number 0 followed by other text.
    Cursor = *Cursor == '0' ? Cursor + 1 : SkipDigits(Cursor, End);

    if (Cursor != End && *Cursor == '.')
    {
        const TCHAR* Fraction = Cursor + 1;
        Cursor = SkipDigits(Fraction, End);
        if (Cursor == Fraction)
        {
            return nullptr;
        }
    }
    if (Cursor != End && (*Cursor == 'e' || *Cursor == 'E'))
    {
        ++Cursor;
        if (Cursor != End && (*Cursor == '+' || *Cursor == '-'))
        {
            ++Cursor;
        }
        // The exponent needs a digit after its optional sign, so "1e+" is no number at all rather
        // than 1 followed by other text.
        const TCHAR* Exponent = Cursor;
        Cursor = SkipDigits(Exponent, End);
        if (Cursor == Exponent)
        {
            return nullptr;
        }
    }
    return Cursor;
}

// Atod needs a terminated string, so the range is copied into a temporary FString that lasts until
// the call returns.
double ToDouble(const TCHAR* Begin, const TCHAR* End)
{
    // Atod reads exactly this grammar (and more), rounds correctly and saturates.
    return FCString::Atod(*FString(static_cast<int32>(End - Begin), Begin));
}

bool TryParse(const FString& Text, double& OutNumber)
{
    const TCHAR* Begin = Text.begin();
    const TCHAR* End = Text.end();
    if (Scan(Begin, End) != End)
    {
        return false;
    }
    OutNumber = ToDouble(Begin, End);
    return true;
}
}
