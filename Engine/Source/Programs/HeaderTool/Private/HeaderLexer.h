#pragma once

// Splits a C++ header into tokens for the reflection parser. Comments are dropped,
// preprocessor directives are kept aside (the parser checks the includes), and every
// token remembers its line and its place in the source so that default values and
// specifier values can be copied out exactly as written.
//
// Conditional blocks are all read, except those only the compiler sees: "#if CPP" blocks
// (and the "#else" of a "#if !CPP" block) are dropped, so that declarations written for the
// header tool alone can sit in "#if !CPP" blocks.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

enum class ETokenKind
{
    Identifier,
    Number,
    String,
    Char,
    Symbol,
    EndOfFile
};

struct FToken
{
    ETokenKind Kind = ETokenKind::EndOfFile;
    std::string Text;
    int Line = 0;
    std::size_t Begin = 0;
    std::size_t End = 0;

    bool IsIdentifier(std::string_view Name) const { return Kind == ETokenKind::Identifier && Text == Name; }
    bool IsSymbol(std::string_view Symbol) const { return Kind == ETokenKind::Symbol && Text == Symbol; }
};

// A preprocessor line such as "#include "Foo.generated.h"" (continuations joined).
struct FDirective
{
    std::string Text;
    int Line = 0;
};

struct FLexedHeader
{
    std::string FileName;
    std::string Source;
    std::vector<FToken> Tokens; // always ends with an EndOfFile token
    std::vector<FDirective> Directives;

    // The source text from the start of one token to the end of another.
    std::string TextBetween(const FToken& First, const FToken& Last) const;
};

class FHeaderLexer
{
public:
    FHeaderLexer(std::string InFileName, std::string InSource);

    // Throws FHeaderToolError on an unterminated comment, string or character literal.
    FLexedHeader Tokenize();

private:
    char PeekChar(std::size_t Ahead = 0) const;
    void Advance(std::size_t Count = 1);
    bool AtLineStart() const;

    void SkipLineComment();
    void SkipBlockComment();
    void ReadDirective();
    void TrackConditional(const std::string& DirectiveText);
    bool IsSkipping() const;
    void ReadIdentifierOrPrefixedLiteral();
    void ReadNumber();
    void ReadQuoted(char Quote, std::size_t TokenBegin, int TokenLine);
    void ReadRawString(std::size_t TokenBegin, int TokenLine);
    void ReadSymbol();
    void AddToken(ETokenKind Kind, std::size_t TokenBegin, int TokenLine);

    // One entry per open #if: what it tests and whether its current branch is dropped.
    enum class EConditionKind
    {
        Cpp,    // #if CPP
        NotCpp, // #if !CPP
        Other
    };
    struct FConditional
    {
        EConditionKind Kind = EConditionKind::Other;
        bool bSkipping = false;
    };
    std::vector<FConditional> Conditionals;

    FLexedHeader Result;
    std::size_t Position = 0;
    int Line = 1;
};
