#pragma once

// FName: an interned, case-insensitive name.
//
// Each name holds two indices into process-wide tables: one of the
// case-folded text (what equality, hashing and FastLess use, so comparing two
// names is comparing two integers) and one of the exact spelling it was made
// with (what ToString gives back, so each value keeps its own spelling).
// "None", "none" (in any case) and "" are all the empty name NAME_None, whose
// text is "None". The whole text is the name: a trailing "_<number>" is not
// split off. The tables are built on first use, so names work during static
// initialisation; they live until the process ends. Names may be made from
// any thread.

#include "CoreTypes.h"
#include "Containers/String.h"

// Names with a fixed index. NAME_None converts to the empty FName and is
// usable before main, unlike an FName constant.
enum EName
{
    NAME_None = 0,
};

class FName
{
public:
    constexpr FName() = default;
    constexpr FName(EName)
    {
    }
    FName(const TCHAR* Name);
    // Reads UTF-8.
    FName(const ANSICHAR* Name);
    explicit FName(const FString& Name);

    FString ToString() const;
    void ToString(FString& Out) const;
    // Appends the name's text to Out.
    void AppendString(FString& Out) const;
    FString GetPlainNameString() const { return ToString(); }

    bool IsNone() const { return ComparisonIndex == 0; }
    // Whether the name refers to entries of the name tables (false only for a corrupted value).
    bool IsValid() const;

    bool operator==(const FName& Other) const { return ComparisonIndex == Other.ComparisonIndex; }
    bool operator!=(const FName& Other) const { return !(*this == Other); }
    // Compares with a text as a name would: ignoring case, "None" and "" for the empty name.
    bool operator==(const TCHAR* Other) const;
    bool operator!=(const TCHAR* Other) const { return !(*this == Other); }

    // Alphabetical order ignoring case: <0, 0 or >0.
    int32 Compare(const FName& Other) const;
    bool LexicalLess(const FName& Other) const { return Compare(Other) < 0; }
    // A fast order that is stable within one run but not alphabetical.
    bool FastLess(const FName& Other) const { return ComparisonIndex < Other.ComparisonIndex; }

    int32 GetComparisonIndex() const { return ComparisonIndex; }
    int32 GetDisplayIndex() const { return DisplayIndex; }

    friend uint32 GetTypeHash(const FName& Name)
    {
        // Spread the small table indices over the hash range.
        return static_cast<uint32>(Name.ComparisonIndex) * 2654435761u;
    }

private:
    void Init(std::u16string_view Text);

    int32 ComparisonIndex = 0;
    int32 DisplayIndex = 0;
};
