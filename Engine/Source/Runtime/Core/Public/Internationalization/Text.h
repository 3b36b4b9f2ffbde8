#pragma once

// FText: text meant for display.
//
// A text holds its source string and, when it comes from a localizable
// literal (NSLOCTEXT, LOCTEXT), the namespace and key that identify it. There
// are no translations: the display string is always the source string. Texts
// made from strings, names or numbers, and INVTEXT literals, are culture
// invariant; a formatted or joined text is culture invariant when all its
// parts are. Numbers are written without digit grouping.

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/String.h"
#include "Misc/Name.h"
#include "Templates/UnrealTemplate.h"

#include <initializer_list>
#include <type_traits>

class FFormatArgumentValue;

class FText
{
public:
    // The empty text.
    FText() = default;

    static FText FromString(const FString& String);
    static FText FromString(FString&& String);
    static FText FromName(const FName& Name);
    static const FText& GetEmpty();
    static FText AsCultureInvariant(const FString& String);
    static FText AsCultureInvariant(const FText& Text);
    static FText AsNumber(int32 Value);
    static FText AsNumber(int64 Value);

    // What NSLOCTEXT and LOCTEXT make.
    static FText FromLocalizedLiteral(const TCHAR* Namespace, const TCHAR* Key, const TCHAR* Source);

    // Replaces "{0}", "{1}", ... in the pattern by the arguments' texts. A
    // placeholder without an argument stays as written; a backtick makes the
    // next '{', '}' or '`' literal.
    template <typename... ArgTypes>
    static FText Format(const FText& Pattern, ArgTypes&&... Args);
    static FText FormatOrdered(const FText& Pattern, std::initializer_list<FFormatArgumentValue> Args);

    static FText Join(const FText& Delimiter, const TArray<FText>& Texts);

    const FString& ToString() const { return SourceString; }
    bool IsEmpty() const { return SourceString.IsEmpty(); }
    bool IsCultureInvariant() const { return bCultureInvariant; }

    // The display strings compared exactly, or ignoring letter case.
    bool EqualTo(const FText& Other) const
    {
        return SourceString.Equals(Other.SourceString, ESearchCase::CaseSensitive);
    }
    bool EqualToCaseIgnored(const FText& Other) const
    {
        return SourceString.Equals(Other.SourceString, ESearchCase::IgnoreCase);
    }

private:
    friend class FTextInspector;

    FString Namespace;
    FString Key;
    FString SourceString;
    bool bCultureInvariant = true;
};

// Reads a text's identity; texts that are not localizable literals have an
// empty namespace and key.
class FTextInspector
{
public:
    static const FString& GetNamespace(const FText& Text) { return Text.Namespace; }
    static const FString& GetKey(const FText& Text) { return Text.Key; }
    static const FString& GetSourceString(const FText& Text) { return Text.SourceString; }
};

// One argument of FText::Format: a text, or an integer written as AsNumber does.
class FFormatArgumentValue
{
public:
    FFormatArgumentValue(const FText& InText)
        : Text(InText)
    {
    }

    template <typename IntType>
        requires(std::is_integral_v<IntType> && !std::is_same_v<IntType, bool>
                 && (std::is_signed_v<IntType> || sizeof(IntType) < sizeof(int64)))
    FFormatArgumentValue(IntType Value)
        : Text(FText::AsNumber(static_cast<int64>(Value)))
    {
    }

    const FText& GetText() const { return Text; }

private:
    FText Text;
};

template <typename... ArgTypes>
FText FText::Format(const FText& Pattern, ArgTypes&&... Args)
{
    return FormatOrdered(Pattern, {FFormatArgumentValue(Forward<ArgTypes>(Args))...});
}

#define NSLOCTEXT(InNamespace, InKey, InSource) \
    FText::FromLocalizedLiteral(TEXT(InNamespace), TEXT(InKey), TEXT(InSource))
// Uses the namespace that the including file defines as LOCTEXT_NAMESPACE.
#define LOCTEXT(InKey, InSource) NSLOCTEXT(LOCTEXT_NAMESPACE, InKey, InSource)
#define INVTEXT(InSource) FText::AsCultureInvariant(FString(TEXT(InSource)))
