#pragma once

// Layout of the JSON writer for reading by people: one member or element per line, indented
// with tabs, a space after each colon; empty objects and arrays stay on one line.

#include "CoreTypes.h"
#include "Policies/CondensedJsonPrintPolicy.h"

template <typename CharType = TCHAR>
struct TPrettyJsonPrintPolicy : TCondensedJsonPrintPolicy<CharType>
{
    static void WriteLineTerminator(FString& Out) { Out.AppendChar('\n'); }

    static void WriteTabs(FString& Out, int32 Count)
    {
        for (int32 Index = 0; Index < Count; ++Index)
        {
            Out.AppendChar('\t');
        }
    }

    static void WriteSpace(FString& Out) { Out.AppendChar(' '); }
};
