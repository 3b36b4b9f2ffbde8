#pragma once

// The specifier lists written inside UCLASS(...), UPROPERTY(...), UFUNCTION(...), UMETA(...)
// and the like: "Key", "Key=Value", "Key=(A, B)" and "meta=(Key=Value, ...)".
// Keys compare without regard to case, as the engine's tool does.

#include <string>
#include <string_view>
#include <vector>

struct FSpecifier
{
    std::string Key;
    std::vector<std::string> Values; // empty for a bare key; string values without their quotes
    int Line = 0;

    // The single value, or "" for a bare key (a list is joined with ", ").
    std::string GetValue() const;
};

struct FMetadataEntry
{
    std::string Key;
    std::string Value;
    int Line = 0;
};

struct FSpecifierList
{
    std::vector<FSpecifier> Specifiers;
    std::vector<FMetadataEntry> Metadata;

    bool Has(std::string_view Key) const;
    const FSpecifier* Find(std::string_view Key) const;
    bool HasMetadata(std::string_view Key) const;
    const FMetadataEntry* FindMetadata(std::string_view Key) const;
};

bool EqualsIgnoreCase(std::string_view A, std::string_view B);

// Where a specifier list stands; each place has its own set of known keys.
enum class ESpecifierContext
{
    Class,
    Interface,
    Struct,
    Enum,
    Property,
    Function,
    Parameter
};

const char* GetSpecifierContextName(ESpecifierContext Context);

// Throws FHeaderToolError (naming the specifier's line) for a key that the context does not know,
// for a value given to a key that takes none, and for a missing value where one is needed.
void ValidateSpecifiers(const FSpecifierList& List, ESpecifierContext Context, const std::string& FileName);
