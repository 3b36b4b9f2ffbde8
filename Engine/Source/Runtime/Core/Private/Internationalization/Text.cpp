/*
 * Builds display texts from strings, names, numbers and localized literals, and combines them by
 * formatting or joining. Each text carries its characters together with a culture-invariant flag,
 * and the combining functions yield an invariant result only if every input is invariant.
 */
#include "Internationalization/Text.h"

FText FText::FromString(const FString& String)
{
    FText Result;
    Result.SourceString = String;
    return Result;
}

FText FText::FromString(FString&& String)
{
    FText Result;
    Result.SourceString = MoveTemp(String);
    return Result;
}

FText FText::FromName(const FName& Name)
{
    return FromString(Name.ToString());
}

const FText& FText::GetEmpty()
{
    static const FText Empty;
    return Empty;
}

FText FText::AsCultureInvariant(const FString& String)
{
    return FromString(String);
}

// Works on a copy, so the argument keeps its own flag; the namespace and key are carried along
// unchanged.
FText FText::AsCultureInvariant(const FText& Text)
{
    FText Result(Text);
    Result.bCultureInvariant = true;
    return Result;
}

FText FText::AsNumber(int32 Value)
{
    return FromString(FString::FromInt(Value));
}

FText FText::AsNumber(int64 Value)
{
    return FromString(LexToString(Value));
}

FText FText::FromLocalizedLiteral(const TCHAR* Namespace, const TCHAR* Key, const TCHAR* Source)
{
    FText Result;
    Result.Namespace = FString(Namespace);
    Result.Key = FString(Key);
    Result.SourceString = FString(Source);
    Result.bCultureInvariant = false;
    return Result;
}

FText FText::FormatOrdered(const FText& Pattern, std::initializer_list<FFormatArgumentValue> Args)
{
    const FString& Source = Pattern.SourceString;
    FText Result;
    Result.bCultureInvariant = Pattern.bCultureInvariant;
    // Every argument counts here, even one that the pattern never mentions.
    for (const FFormatArgumentValue& Arg : Args)
    {
        Result.bCultureInvariant = Result.bCultureInvariant && Arg.GetText().bCultureInvariant;
    }

    for (int32 Index = 0; Index < Source.Len(); ++Index)
    {
        const TCHAR Char = Source[Index];
        // A backtick makes a following brace or backtick literal: "`{0}" yields "{0}", because the
        // brace is copied and skipped before it can open a placeholder. Any other backtick is kept
        // as an ordinary character.
        if (Char == '`' && Index + 1 < Source.Len()
            && (Source[Index + 1] == '{' || Source[Index + 1] == '}' || Source[Index + 1] == '`'))
        {
            Result.SourceString.AppendChar(Source[++Index]);
            continue;
        }
        if (Char == '{')
        {
            int32 Close = Index + 1;
            while (Close < Source.Len() && FChar::IsDigit(Source[Close]))
            {
                ++Close;
            }
            // Needs at least one digit and a closing brace straight after the digits. In "{12}" at
            // Index 0, Close stops at 3 and Mid takes the 2 characters "12".
            const bool bPlaceholder = Close > Index + 1 && Close < Source.Len() && Source[Close] == '}';
            const int64 ArgIndex = bPlaceholder ? FCString::Atoi64(*Source.Mid(Index + 1, Close - Index - 1)) : -1;
            if (ArgIndex >= 0 && ArgIndex < static_cast<int64>(Args.size()))
            {
                Result.SourceString += Args.begin()[ArgIndex].GetText().SourceString;
                // Jumps to the closing brace. The inserted text is not scanned again, so braces
                // inside an argument stay as they are.
                Index = Close;
                continue;
            }
        }
        // Also reached by a brace that opens no usable placeholder, so "{7}" with two arguments
        // appears unchanged in the result.
        Result.SourceString.AppendChar(Char);
    }
    return Result;
}

// The delimiter goes only between texts: "a" and "b" with "-" give "a-b". An empty array gives
// empty characters with the delimiter's flag.
FText FText::Join(const FText& Delimiter, const TArray<FText>& Texts)
{
    FText Result;
    Result.bCultureInvariant = Delimiter.bCultureInvariant;
    for (int32 Index = 0; Index < Texts.Num(); ++Index)
    {
        if (Index > 0)
        {
            Result.SourceString += Delimiter.SourceString;
        }
        Result.SourceString += Texts[Index].SourceString;
        Result.bCultureInvariant = Result.bCultureInvariant && Texts[Index].bCultureInvariant;
    }
    return Result;
}
