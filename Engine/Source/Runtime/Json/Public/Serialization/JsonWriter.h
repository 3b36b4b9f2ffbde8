#pragma once

// Writes JSON text, one value or bracket at a time, onto the end of an FString; the print policy
// decides the white space (TCondensedJsonPrintPolicy: none, TPrettyJsonPrintPolicy: lines, tabs).
//
// - Numbers are written with "%.17g" (1 as 1, -0.5 as -0.5, 0.1 as 0.10000000000000001), in
//   the C locale. A NaN or an infinity is written as 0, so the text always stays JSON.
// - Flags as the bare words true and false, null as null.
// - Strings (member names too) in double quotes with exactly seven escapes: backspace \b, tab
//   \t, line feed \n, form feed \f, carriage return \r, \" and \\. Every other character is
//   written as it is: other control characters, characters beyond ASCII and "/" included.
//
// Inside an object each value needs a member name (the overloads with an Identifier, or
// WriteIdentifierPrefix before a plain value); inside an array and at the top none may be given.
// A misuse (a value without its name or with one where none belongs, an end that does not match
// the open object or array, a second top-level value) stops the writer: what follows is ignored
// and Close answers false.

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/String.h"
#include "Misc/AssertionMacros.h"
#include "Policies/CondensedJsonPrintPolicy.h"
#include "Policies/PrettyJsonPrintPolicy.h"
#include "Serialization/JsonTypes.h"
#include "Templates/SharedPointer.h"

#include <cmath>

template <typename CharType = TCHAR, typename PrintPolicy = TPrettyJsonPrintPolicy<CharType>>
class TJsonWriter
{
public:
    explicit TJsonWriter(FString* InOut)
        : Out(InOut)
    {
        checkf(Out, "A JSON writer needs a string to write to");
    }

    void WriteObjectStart() { OpenScope(EJson::Object, '{'); }
    void WriteObjectStart(const FString& Identifier)
    {
        WriteIdentifierPrefix(Identifier);
        WriteObjectStart();
    }
    void WriteObjectEnd() { CloseScope(EJson::Object, '}'); }

    void WriteArrayStart() { OpenScope(EJson::Array, '['); }
    void WriteArrayStart(const FString& Identifier)
    {
        WriteIdentifierPrefix(Identifier);
        WriteArrayStart();
    }
    void WriteArrayEnd() { CloseScope(EJson::Array, ']'); }

    void WriteValue(const FString& Value)
    {
        if (BeginValue())
        {
            WriteStringLiteral(Value);
        }
    }
    void WriteValue(const TCHAR* Value) { WriteValue(FString(Value)); }
    void WriteValue(double Value)
    {
        if (BeginValue())
        {
            PrintPolicy::WriteString(*Out, FString::Printf(TEXT("%.17g"), std::isfinite(Value) ? Value : 0.0));
        }
    }
    void WriteValue(int32 Value) { WriteValue(static_cast<double>(Value)); }
    void WriteValue(bool Value) { WriteWord(Value ? TEXT("true") : TEXT("false")); }
    void WriteNull() { WriteWord(TEXT("null")); }

    template <typename ValueType>
    void WriteValue(const FString& Identifier, const ValueType& Value)
    {
        WriteIdentifierPrefix(Identifier);
        WriteValue(Value);
    }
    void WriteNull(const FString& Identifier)
    {
        WriteIdentifierPrefix(Identifier);
        WriteNull();
    }

    // Starts the member Identifier of the open object; the next value written is its value.
    void WriteIdentifierPrefix(const FString& Identifier)
    {
        if (bFailed)
        {
            return;
        }
        if (Scopes.IsEmpty() || Scopes.Last().Kind != EJson::Object || bIdentifierPending)
        {
            bFailed = true;
            return;
        }
        BeginElement();
        WriteStringLiteral(Identifier);
        PrintPolicy::WriteChar(*Out, ':');
        PrintPolicy::WriteSpace(*Out);
        bIdentifierPending = true;
    }

    // True when exactly one complete top-level value was written without a misuse.
    bool Close() { return !bFailed && bTopValueWritten && Scopes.IsEmpty(); }

private:
    struct FScope
    {
        EJson Kind;
        int32 NumElements;
    };

    // Places the coming value: after its member name, as the next array element, or at the top.
    bool BeginValue()
    {
        if (bFailed)
        {
            return false;
        }
        if (Scopes.IsEmpty())
        {
            bFailed = bTopValueWritten;
            bTopValueWritten = true;
        }
        else if (Scopes.Last().Kind == EJson::Object)
        {
            bFailed = !bIdentifierPending;
            bIdentifierPending = false;
        }
        else
        {
            BeginElement();
        }
        return !bFailed;
    }

    // The separator and indentation before a member or an element of the open scope.
    void BeginElement()
    {
        if (Scopes.Last().NumElements++ > 0)
        {
            PrintPolicy::WriteChar(*Out, ',');
        }
        PrintPolicy::WriteLineTerminator(*Out);
        PrintPolicy::WriteTabs(*Out, Scopes.Num());
    }

    void OpenScope(EJson Kind, TCHAR OpeningChar)
    {
        if (BeginValue())
        {
            PrintPolicy::WriteChar(*Out, OpeningChar);
            Scopes.Add(FScope{Kind, 0});
        }
    }

    void CloseScope(EJson Kind, TCHAR ClosingChar)
    {
        if (bFailed)
        {
            return;
        }
        if (Scopes.IsEmpty() || Scopes.Last().Kind != Kind || bIdentifierPending)
        {
            bFailed = true;
            return;
        }
        if (Scopes.Last().NumElements > 0)
        {
            PrintPolicy::WriteLineTerminator(*Out);
            PrintPolicy::WriteTabs(*Out, Scopes.Num() - 1);
        }
        PrintPolicy::WriteChar(*Out, ClosingChar);
        Scopes.Pop();
    }

    void WriteWord(const TCHAR* Word)
    {
        if (BeginValue())
        {
            PrintPolicy::WriteString(*Out, FString(Word));
        }
    }

    void WriteStringLiteral(const FString& String)
    {
        PrintPolicy::WriteChar(*Out, '"');
        for (const TCHAR Char : String)
        {
            const TCHAR Escape = EscapeLetter(Char);
            if (Escape != 0)
            {
                PrintPolicy::WriteChar(*Out, '\\');
                PrintPolicy::WriteChar(*Out, Escape);
            }
            else
            {
                PrintPolicy::WriteChar(*Out, Char);
            }
        }
        PrintPolicy::WriteChar(*Out, '"');
    }

    // The letter written after a backslash for the seven escaped characters, else 0.
    static TCHAR EscapeLetter(TCHAR Char)
    {
        switch (Char)
        {
        case '\b': return 'b';
        case '\t': return 't';
        case '\n': return 'n';
        case '\f': return 'f';
        case '\r': return 'r';
        case '"': return '"';
        case '\\': return '\\';
        default: return 0;
        }
    }

    FString* Out;
    TArray<FScope> Scopes;
    bool bIdentifierPending = false;
    bool bTopValueWritten = false;
    bool bFailed = false;
};

template <typename CharType = TCHAR, typename PrintPolicy = TPrettyJsonPrintPolicy<CharType>>
class TJsonWriterFactory
{
public:
    // The writer appends to *Out, which must outlive it.
    static TSharedRef<TJsonWriter<CharType, PrintPolicy>> Create(FString* Out)
    {
        return MakeShared<TJsonWriter<CharType, PrintPolicy>>(Out);
    }
};
