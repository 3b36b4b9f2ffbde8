// Reflected calls: ProcessEvent with remote-call routing, and console commands by name.

#include "Misc/AssertionMacros.h"
#include "Misc/OutputDevice.h"
#include "Misc/Parse.h"
#include "ParmsBlock.h"
#include "PropertyText.h"
#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/UnrealType.h"
#include "UObjectInternal.h"

// Only functions flagged FUNC_Net are routed. Remote and Local are separate bits of the callspace,
// so such a call can be sent away, run here, or both; other functions go straight to Invoke.
void UObject::ProcessEvent(UFunction* Function, void* Parms)
{
    check(Function != nullptr);
    if (Function->HasAnyFunctionFlags(FUNC_Net))
    {
        const int32 Callspace = GetFunctionCallspace(Function, Parms);
        if ((Callspace & FunctionCallspace::Remote) != 0)
        {
            // The result is not used: whether the call also runs here depends on the Local bit
            // alone.
            CallRemoteFunction(Function, Parms);
        }
        if ((Callspace & FunctionCallspace::Local) == 0)
        {
            return;
        }
    }
    // A caller may pass no block to a function that has parameters; it then runs on initialized
    // ones, and whatever it writes there is lost when Defaults is destroyed.
    if (Parms == nullptr && Function->NumParms > 0)
    {
        const FParmsBlock Defaults(Function);
        Function->Invoke(this, Defaults.Get());
        return;
    }
    Function->Invoke(this, Parms);
}

int32 UObject::GetFunctionCallspace(UFunction*, void*)
{
    // With this answer ProcessEvent does not reach CallRemoteFunction.
    return FunctionCallspace::Local;
}

bool UObject::CallRemoteFunction(UFunction*, void*)
{
    return false;
}

void UObject::OnRemoteCallValidationFailed(FName FunctionName)
{
    UE_LOG(LogUObject, Warning, TEXT("%s: validation of %s failed; the call was not run"), *GetFullName(),
           *FunctionName.ToString());
}

namespace
{
bool TakesRestOfLine(const UProperty* Parameter)
{
    return Parameter->IsA(UStrProperty::StaticClass()) || Parameter->IsA(UNameProperty::StaticClass())
        || Parameter->IsA(UTextProperty::StaticClass());
}

// The next argument's text; a last string parameter takes the rest of the line unless it is quoted.
bool ReadArgument(const TCHAR*& Cursor, const UProperty* Parameter, bool bIsLast, FString& OutText)
{
    Cursor = PropertyText::SkipWhitespace(Cursor);
    // For a last string parameter, hello big world is taken whole, while a text that opens with a
    // quote goes to FParse::Token and ends at its closing quote.
    if (bIsLast && TakesRestOfLine(Parameter) && *Cursor != TEXT('"'))
    {
        OutText = FString(Cursor);
        OutText.TrimEndInline();
        Cursor += FCString::Strlen(Cursor);
        // An empty rest counts as a missing argument, so the caller falls back to the parameter's
        // default.
        return !OutText.IsEmpty();
    }
    return FParse::Token(Cursor, OutText, true);
}
}

// The first token names the function and the following ones are imported into a parameter block,
// which goes to ProcessEvent. On false nothing was called: the name was missing or unknown, the
// function was not FUNC_Exec and not forced, or an argument could not be read.
bool UObject::CallFunctionByNameWithArguments(const TCHAR* Command, FOutputDevice& Ar, UObject*,
                                              bool bForceCallWithNonExec)
{
    const TCHAR* Cursor = Command;
    FString FunctionName;
    if (!FParse::Token(Cursor, FunctionName, false))
    {
        return false;
    }
    UFunction* Function = FindFunction(FName(FunctionName));
    if (Function == nullptr || (!Function->HasAnyFunctionFlags(FUNC_Exec) && !bForceCallWithNonExec))
    {
        return false;
    }

    TArray<UProperty*> Arguments;
    for (UProperty* Parameter : Function->GetOwnProperties())
    {
        // The return value is left out so that it neither uses up a token nor counts as the last
        // argument, which may take the rest of the line.
        if (Parameter->HasAnyPropertyFlags(CPF_Parm) && !Parameter->HasAnyPropertyFlags(CPF_ReturnParm))
        {
            Arguments.Add(Parameter);
        }
    }

    const FParmsBlock Parms(Function);
    for (int32 Index = 0; Index < Arguments.Num(); ++Index)
    {
        const UProperty* Parameter = Arguments[Index];
        FString Text;
        if (!ReadArgument(Cursor, Parameter, Index == Arguments.Num() - 1, Text))
        {
            const FString* Default = Function->GetParameterDefault(Parameter->GetFName());
            if (Default == nullptr)
            {
                // The parameter keeps the value that FParmsBlock gave it.
                continue;
            }
            Text = *Default;
        }
        // Typed text and defaults take the same path. PPF_None asks for the undelimited form, so a
        // string such as a,b arrives with its comma.
        if (Parameter->ImportText_InContainer(*Text, Parms.Get(), 0, PPF_None, this) == nullptr)
        {
            Ar.Logf(TEXT("%s: cannot read '%s' as the parameter %s"), *FunctionName, *Text,
                    *Parameter->GetName());
            return false;
        }
    }
    ProcessEvent(Function, Parms.Get());
    return true;
}
