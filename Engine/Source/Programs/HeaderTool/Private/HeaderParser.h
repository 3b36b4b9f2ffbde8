#pragma once

// Reads the reflected declarations of one lexed header into an FHeaderFile. Anything
// that looks reflected but cannot be read is an FHeaderToolError naming file and line.

#include "HeaderLexer.h"
#include "HeaderModel.h"

#include <cstddef>
#include <string>
#include <string_view>

class FHeaderParser
{
public:
    explicit FHeaderParser(const FLexedHeader& InHeader);

    FHeaderFile Parse();

private:
    const FToken& Peek(std::size_t Ahead = 0) const;
    const FToken& Next();
    bool MatchSymbol(std::string_view Symbol);
    bool MatchIdentifier(std::string_view Name);
    const FToken& ExpectSymbol(std::string_view Symbol, const std::string& Context);
    const FToken& ExpectIdentifier(const std::string& What);
    [[noreturn]] void Fail(int Line, const std::string& Message) const;
    void ExpectClosingParenthesis(const FToken& Macro) const;

    void ParseTopLevel();
    void CheckGeneratedInclude();

    // "(Key, Key=Value, meta=(...))" after Macro, checked against the keys the context knows.
    FSpecifierList ParseSpecifierList(const FToken& Macro, ESpecifierContext Context);
    // "(Key=Value, ...)" after UMETA: every entry is metadata.
    FSpecifierList ParseMetadataList(const FToken& Macro);
    FSpecifierList ParseSpecifierItems(const FToken& Macro, bool bAllMetadata);
    void ParseSpecifierItem(FSpecifierList& List, bool bAsMetadata);
    std::string ParseSpecifierValue();

    struct FClassHead
    {
        std::string Name;
        std::string ApiMacro;
        std::vector<std::string> Bases;
        bool bFinal = false;
        int Line = 0;
    };
    FClassHead ParseClassHead(std::string_view Keyword, const std::string& Context);
    // Specifiers after Macro, then "Keyword Name : Bases {"; fills Type's line, specifiers, name and API macro.
    FClassHead ParseReflectedHead(const FToken& Macro, ESpecifierContext Context, std::string_view Keyword,
        FClassDecl& Type);

    void ParseClass(const FToken& Macro);
    void ParseStruct(const FToken& Macro);
    void ParseInterface(const FToken& Macro);
    void ParseNativeInterface(std::size_t InterfaceIndex);
    void ParseEnum(const FToken& Macro);
    void ParseEnumEntries(FEnumDecl& Enum);
    FDelegateDecl ParseDelegate(const FToken& Macro);

    void ParseClassBody(FClassDecl& Class);
    void ParseGeneratedBody(FClassDecl& Class, EAccess& Access);
    // The specifier list after a member's macro; fails with MissingDeclaration when no member follows it.
    FSpecifierList ParseMemberSpecifiers(const FToken& Macro, ESpecifierContext Context,
        const std::string& MissingDeclaration);
    FPropertyDecl ParseProperty(const FToken& Macro, EAccess Access);
    FFunctionDecl ParseFunction(const FToken& Macro, const FClassDecl& Class, EAccess Access);
    std::vector<FParameterDecl> ParseParameters();
    FTypeRef ParseType(const std::string& Context);
    std::string ParseQualifiedName(const std::string& Context);
    void SkipMemberDeclaration(FClassDecl& Class);
    void NoteSkippedMember(FClassDecl& Class, std::size_t Begin, std::size_t End) const;
    void SkipBalanced();
    std::string CaptureUntil(std::initializer_list<std::string_view> Stops, const std::string& Context);

    bool IsReflectionMacro(const FToken& Token) const;

    const FLexedHeader& Header;
    std::size_t Cursor = 0;
    FHeaderFile Result;
    int FirstReflectedLine = 0;
};

// Lexes and parses one header's text.
FHeaderFile ParseHeaderText(const std::string& FileName, const std::string& Source);
