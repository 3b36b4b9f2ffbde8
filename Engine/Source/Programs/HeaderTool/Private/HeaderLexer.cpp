/*
 * Turns header source into a token list in one forward pass, with directives stored beside the
 * tokens. Tokenize looks at the next character and hands over to a Skip or Read method, which
 * moves Position past its piece of text; token readers finish in AddToken, which cuts the text
 * from the source. ReadDirective passes its line to TrackConditional, whose stack of open
 * conditionals decides through IsSkipping whether AddToken drops a token. Dropped blocks are still
 * scanned, so an unterminated literal in them throws as well.
 */
#include "HeaderLexer.h"

#include "HeaderToolError.h"

#include <array>
#include <cctype>

namespace
{
    bool IsIdentifierStart(char C)
    {
        // The cast is needed because the ctype functions are undefined for negative values other
        // than EOF, and char may be signed.
        return std::isalpha(static_cast<unsigned char>(C)) || C == '_';
    }

    bool IsIdentifierChar(char C)
    {
        return std::isalnum(static_cast<unsigned char>(C)) || C == '_';
    }

    bool IsDigit(char C)
    {
        return std::isdigit(static_cast<unsigned char>(C)) != 0;
    }

    bool IsStringPrefix(std::string_view Text)
    {
        return Text == "u8" || Text == "u" || Text == "U" || Text == "L";
    }

    bool IsRawStringPrefix(std::string_view Text)
    {
        return Text == "R" || Text == "u8R" || Text == "uR" || Text == "UR" || Text == "LR";
    }

    // Symbols of more than one character that the parser looks at as a unit. '<' and '>'
    // always stand alone so that "TMap<FName, TArray<int32>>" closes two templates.
    constexpr std::array<std::string_view, 14> MultiCharSymbols = {
        "...", "::", "->", "&&", "||", "==", "!=", "<=", "+=", "-=", "*=", "/=", "++", "--"};
}

std::string FLexedHeader::TextBetween(const FToken& First, const FToken& Last) const
{
    // Covers an empty or reversed range; a reversed one would wrap in the unsigned subtraction
    // below.
    if (Last.End <= First.Begin)
    {
        return std::string();
    }
    return Source.substr(First.Begin, Last.End - First.Begin);
}

FHeaderLexer::FHeaderLexer(std::string InFileName, std::string InSource)
{
    Result.FileName = std::move(InFileName);
    Result.Source = std::move(InSource);
}

char FHeaderLexer::PeekChar(std::size_t Ahead) const
{
    const std::size_t Index = Position + Ahead;
    // Past the end this gives '\0', so callers can look ahead without a bounds check.
    return Index < Result.Source.size() ? Result.Source[Index] : '\0';
}

void FHeaderLexer::Advance(std::size_t Count)
{
    // Position moves nowhere else, and stepping one character at a time keeps Line in step with
    // it. The bound lets a caller ask for more than is left.
    for (std::size_t Step = 0; Step < Count && Position < Result.Source.size(); ++Step)
    {
        if (Result.Source[Position] == '\n')
        {
            ++Line;
        }
        ++Position;
    }
}

bool FHeaderLexer::AtLineStart() const
{
    for (std::size_t Index = Position; Index > 0; --Index)
    {
        const char C = Result.Source[Index - 1];
        if (C == '\n')
        {
            return true;
        }
        if (C != ' ' && C != '\t' && C != '\r')
        {
            return false;
        }
    }
    return true;
}

FLexedHeader FHeaderLexer::Tokenize()
{
    while (Position < Result.Source.size())
    {
        const char C = PeekChar();
        if (C == '\n' || C == ' ' || C == '\t' || C == '\r' || C == '\f' || C == '\v')
        {
            Advance();
        }
        else if (C == '\\' && (PeekChar(1) == '\n' || (PeekChar(1) == '\r' && PeekChar(2) == '\n')))
        {
            // A continuation outside a directive counts as blank space; it is 2 characters long,
            // or 3 with a carriage return.
            Advance(PeekChar(1) == '\n' ? 2 : 3);
        }
        else if (C == '/' && PeekChar(1) == '/')
        {
            SkipLineComment();
        }
        else if (C == '/' && PeekChar(1) == '*')
        {
            SkipBlockComment();
        }
        else if (C == '#' && AtLineStart())
        {
            // A '#' after other text on its line doesn't get here and ends up as a symbol.
            ReadDirective();
        }
        else if (IsIdentifierStart(C))
        {
            ReadIdentifierOrPrefixedLiteral();
        }
        else if (IsDigit(C) || (C == '.' && IsDigit(PeekChar(1))))
        {
            ReadNumber();
        }
        else if (C == '"' || C == '\'')
        {
            const std::size_t TokenBegin = Position;
            const int TokenLine = Line;
            ReadQuoted(C, TokenBegin, TokenLine);
        }
        else
        {
            ReadSymbol();
        }
    }

    // Added directly instead of through AddToken, so that it is present even when the source ends
    // inside a dropped block.
    FToken EndToken;
    EndToken.Kind = ETokenKind::EndOfFile;
    EndToken.Line = Line;
    EndToken.Begin = Result.Source.size();
    EndToken.End = Result.Source.size();
    Result.Tokens.push_back(EndToken);
    // Result is a member, so without the move it would be copied. Tokenize therefore serves for
    // one call per object.
    return std::move(Result);
}

void FHeaderLexer::SkipLineComment()
{
    // A backslash at the end of a line comment continues it, as the preprocessor does.
    while (Position < Result.Source.size())
    {
        if (PeekChar() == '\\' && PeekChar(1) == '\n')
        {
            Advance(2);
            continue;
        }
        if (PeekChar() == '\n')
        {
            // The newline is left in place, because ReadDirective needs it to end its own loop.
            return;
        }
        Advance();
    }
}

void FHeaderLexer::SkipBlockComment()
{
    const int StartLine = Line;
    Advance(2);
    while (Position < Result.Source.size())
    {
        if (PeekChar() == '*' && PeekChar(1) == '/')
        {
            Advance(2);
            return;
        }
        Advance();
    }
    throw FHeaderToolError(Result.FileName, StartLine, "unterminated block comment");
}

void FHeaderLexer::ReadDirective()
{
    FDirective Directive;
    Directive.Line = Line;
    while (Position < Result.Source.size() && PeekChar() != '\n')
    {
        // The newline is consumed here together with the backslash, so the loop condition doesn't
        // end the directive at it.
        if (PeekChar() == '\\' && (PeekChar(1) == '\n' || (PeekChar(1) == '\r' && PeekChar(2) == '\n')))
        {
            Advance(PeekChar(1) == '\n' ? 2 : 3);
            Directive.Text += ' ';
            continue;
        }
        if (PeekChar() == '/' && PeekChar(1) == '/')
        {
            SkipLineComment();
            continue;
        }
        if (PeekChar() == '/' && PeekChar(1) == '*')
        {
            SkipBlockComment();
            // A space keeps the words on both sides of the comment apart.
            Directive.Text += ' ';
            continue;
        }
        Directive.Text += PeekChar();
        Advance();
    }
    // Runs inside dropped blocks too, so that nested conditionals stay balanced and the end of the
    // block is noticed. The directive itself is stored there as well.
    TrackConditional(Directive.Text);
    Result.Directives.push_back(std::move(Directive));
}

void FHeaderLexer::TrackConditional(const std::string& DirectiveText)
{
    // "#  if  !CPP" -> keyword "if", condition "!CPP" (blanks removed).
    std::size_t Index = DirectiveText.find_first_not_of(" \t", 1);
    // A lone '#' leaves Index at npos; both loops then do nothing and no conditional changes.
    std::string Keyword;
    while (Index < DirectiveText.size() && IsIdentifierChar(DirectiveText[Index]))
    {
        Keyword += DirectiveText[Index++];
    }
    std::string Condition;
    for (; Index < DirectiveText.size(); ++Index)
    {
        if (DirectiveText[Index] != ' ' && DirectiveText[Index] != '\t' && DirectiveText[Index] != '\r')
        {
            Condition += DirectiveText[Index];
        }
    }
    if (Keyword == "if" || Keyword == "ifdef" || Keyword == "ifndef")
    {
        // Conditionals with other tests are pushed as well, so that an #endif pops the entry of
        // its own #if.
        FConditional Conditional;
        if (Keyword == "if" && Condition == "CPP")
        {
            // Tokens are dropped until an #else or #elif turns skipping off; for "#if !CPP" the
            // same branch turns it on.
            Conditional.Kind = EConditionKind::Cpp;
            Conditional.bSkipping = true;
        }
        else if (Keyword == "if" && Condition == "!CPP")
        {
            Conditional.Kind = EConditionKind::NotCpp;
        }
        Conditionals.push_back(Conditional);
    }
    else if ((Keyword == "else" || Keyword == "elif") && !Conditionals.empty()
        && Conditionals.back().Kind != EConditionKind::Other)
    {
        // The other branch of a CPP test is the one the header tool does (not) read.
        Conditionals.back().bSkipping = Conditionals.back().Kind == EConditionKind::NotCpp;
    }
    else if (Keyword == "endif" && !Conditionals.empty())
    {
        Conditionals.pop_back();
    }
}

bool FHeaderLexer::IsSkipping() const
{
    // One dropping level is enough: a "#if WITH_X" inside "#if CPP" isn't itself skipping, yet its
    // tokens go with the outer block.
    for (const FConditional& Conditional : Conditionals)
    {
        if (Conditional.bSkipping)
        {
            return true;
        }
    }
    return false;
}

void FHeaderLexer::ReadIdentifierOrPrefixedLiteral()
{
    const std::size_t TokenBegin = Position;
    const int TokenLine = Line;
    while (IsIdentifierChar(PeekChar()))
    {
        Advance();
    }
    const std::string_view Text(Result.Source.data() + TokenBegin, Position - TokenBegin);
    // A raw string needs its own reader, since backslashes and quotes inside it are ordinary
    // characters.
    if (PeekChar() == '"' && IsRawStringPrefix(Text))
    {
        ReadRawString(TokenBegin, TokenLine);
    }
    else if ((PeekChar() == '"' || PeekChar() == '\'') && IsStringPrefix(Text))
    {
        // TokenBegin lies before the prefix, so L"x" becomes one String token. TEXT is no prefix
        // and stays an identifier.
        ReadQuoted(PeekChar(), TokenBegin, TokenLine);
    }
    else
    {
        AddToken(ETokenKind::Identifier, TokenBegin, TokenLine);
    }
}

void FHeaderLexer::ReadNumber()
{
    const std::size_t TokenBegin = Position;
    const int TokenLine = Line;
    while (true)
    {
        const char C = PeekChar();
        // A sign after an exponent letter belongs to the number, so 1e-3 is one token and not 1e,
        // - and 3.
        if ((C == 'e' || C == 'E' || C == 'p' || C == 'P') && (PeekChar(1) == '+' || PeekChar(1) == '-'))
        {
            Advance(2);
        }
        else if (IsIdentifierChar(C) || C == '.' || (C == '\'' && IsIdentifierChar(PeekChar(1))))
        {
            // An apostrophe is taken as a digit separator when an identifier character follows, so
            // 1'000 stays whole.
            Advance();
        }
        else
        {
            break;
        }
    }
    AddToken(ETokenKind::Number, TokenBegin, TokenLine);
}

void FHeaderLexer::ReadQuoted(char Quote, std::size_t TokenBegin, int TokenLine)
{
    Advance();
    while (true)
    {
        const char C = PeekChar();
        // The position test is what stops the loop at the end of the source, where PeekChar keeps
        // returning '\0'.
        if (Position >= Result.Source.size() || C == '\n')
        {
            throw FHeaderToolError(Result.FileName, TokenLine,
                Quote == '"' ? "unterminated string literal" : "unterminated character literal");
        }
        if (C == '\\')
        {
            // Skips the escaped character with its backslash, so \" doesn't close the literal.
            Advance(2);
            continue;
        }
        // Moving on before the comparison puts the closing quote inside the token.
        Advance();
        if (C == Quote)
        {
            break;
        }
    }
    AddToken(Quote == '"' ? ETokenKind::String : ETokenKind::Char, TokenBegin, TokenLine);
}

void FHeaderLexer::ReadRawString(std::size_t TokenBegin, int TokenLine)
{
    Advance(); // the opening quote
    std::string Delimiter;
    while (PeekChar() != '(')
    {
        if (Position >= Result.Source.size() || PeekChar() == '\n' || Delimiter.size() > 16)
        {
            throw FHeaderToolError(Result.FileName, TokenLine, "malformed raw string literal");
        }
        Delimiter += PeekChar();
        Advance();
    }
    // For R"ab(x)ab" the closing text is )ab", so a plain )" inside doesn't end the literal.
    const std::string Closing = ")" + Delimiter + "\"";
    const std::size_t ClosingAt = Result.Source.find(Closing, Position);
    if (ClosingAt == std::string::npos)
    {
        throw FHeaderToolError(Result.FileName, TokenLine, "unterminated raw string literal");
    }
    // Goes through Advance so that newlines in the raw text are counted.
    Advance(ClosingAt + Closing.size() - Position);
    AddToken(ETokenKind::String, TokenBegin, TokenLine);
}

void FHeaderLexer::ReadSymbol()
{
    const std::size_t TokenBegin = Position;
    const int TokenLine = Line;
    const std::string_view Rest(Result.Source.data() + Position, Result.Source.size() - Position);
    for (const std::string_view Symbol : MultiCharSymbols)
    {
        // substr is clamped at the end of the source. The table has no ">>" or ">=", so these come
        // out as single characters.
        if (Rest.substr(0, Symbol.size()) == Symbol)
        {
            Advance(Symbol.size());
            AddToken(ETokenKind::Symbol, TokenBegin, TokenLine);
            return;
        }
    }
    Advance();
    AddToken(ETokenKind::Symbol, TokenBegin, TokenLine);
}

void FHeaderLexer::AddToken(ETokenKind Kind, std::size_t TokenBegin, int TokenLine)
{
    if (IsSkipping())
    {
        return;
    }
    FToken Token;
    Token.Kind = Kind;
    // Position must already be past the token. The text of a literal keeps its quotes and prefix.
    Token.Text = Result.Source.substr(TokenBegin, Position - TokenBegin);
    Token.Line = TokenLine;
    Token.Begin = TokenBegin;
    Token.End = Position;
    Result.Tokens.push_back(std::move(Token));
}
