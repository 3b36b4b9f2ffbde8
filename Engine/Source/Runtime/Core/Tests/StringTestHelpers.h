#pragma once

// Readable test output for the text types: FString, FName and FText print as
// quoted UTF-8, and U8 turns text into std::string for exact (case-sensitive)
// comparisons.

#include "Containers/String.h"
#include "Containers/StringConv.h"
#include "Internationalization/Text.h"
#include "Misc/Name.h"

#include <ostream>
#include <string>

inline std::string U8(const FString& String)
{
    return FStringConv::ToUtf8(String);
}

inline std::string U8(const TCHAR* Text)
{
    return TCHAR_TO_UTF8(Text);
}

inline void PrintTo(const FString& String, std::ostream* Stream)
{
    *Stream << '"' << U8(String) << '"';
}

inline void PrintTo(const FName& Name, std::ostream* Stream)
{
    *Stream << "FName(\"" << U8(Name.ToString()) << "\")";
}

inline void PrintTo(const FText& Text, std::ostream* Stream)
{
    *Stream << "FText(\"" << U8(Text.ToString()) << "\")";
}
