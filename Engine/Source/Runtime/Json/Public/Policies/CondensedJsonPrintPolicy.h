#pragma once

// Layout of the JSON writer without any white space: {"a":1,"b":[true,null]}.

#include "CoreTypes.h"
#include "Containers/String.h"

template <typename CharType = TCHAR>
struct TCondensedJsonPrintPolicy
{
    static void WriteChar(FString& Out, CharType Char) { Out.AppendChar(Char); }
    static void WriteString(FString& Out, const FString& String) { Out += String; }
    static void WriteLineTerminator(FString& /*Out*/) {}
    static void WriteTabs(FString& /*Out*/, int32 /*Count*/) {}
    static void WriteSpace(FString& /*Out*/) {}
};
