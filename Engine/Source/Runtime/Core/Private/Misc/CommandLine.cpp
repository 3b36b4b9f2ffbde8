/*
 * Keeps the process-wide command line in one static string that Get, Set, Append and Reset share,
 * and joins an argument array into text of the same form.
 */
#include "Misc/CommandLine.h"

namespace
{
FString& CommandLineStorage()
{
    static FString CommandLine;
    return CommandLine;
}

bool HasWhitespace(const FString& Text)
{
    for (const TCHAR Char : Text)
    {
        if (FChar::IsWhitespace(Char))
        {
            return true;
        }
    }
    return false;
}

// A dash argument gets quotes around its value only, so -Name=My Game becomes -Name="My Game";
// other text with whitespace is quoted whole.
FString QuoteArgument(const FString& Argument)
{
    if (!HasWhitespace(Argument))
    {
        return Argument;
    }
    FString Key;
    FString Value;
    if (Argument.StartsWith(TEXT("-")) && Argument.Split(TEXT("="), &Key, &Value) && !HasWhitespace(Key))
    {
        return Key + TEXT("=\"") + Value + TEXT("\"");
    }
    return TEXT("\"") + Argument + TEXT("\"");
}
}

// The pointer refers to the stored text, so a later Set, Append or Reset can leave it dangling.
const TCHAR* FCommandLine::Get()
{
    return *CommandLineStorage();
}

void FCommandLine::Set(const TCHAR* NewCommandLine)
{
    CommandLineStorage() = FString(NewCommandLine);
}

void FCommandLine::Append(const TCHAR* AppendString)
{
    CommandLineStorage() += AppendString;
}

void FCommandLine::Reset()
{
    CommandLineStorage().Empty();
}

FString FCommandLine::BuildFromArgV(int32 ArgC, const ANSICHAR* const* ArgV)
{
    FString Result;
    // Index 0 is by convention the program's own name and is left out.
    for (int32 Index = 1; Index < ArgC; ++Index)
    {
        if (Index > 1)
        {
            Result += TEXT(' ');
        }
        Result += QuoteArgument(FString(ArgV[Index]));
    }
    return Result;
}
