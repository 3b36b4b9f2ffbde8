/*
 * Turns the tokens of one C++ header into a record of its reflected classes, structs, enums,
 * interfaces and delegates, by recursive descent over a single cursor. ParseHeaderText lexes the
 * source and runs Parse, which walks the top level, hands each reflection macro to the method for
 * its kind, and then checks the place of the generated include. The methods share Cursor, Header
 * and Result: a method called with a macro token starts at the "(" behind it and leaves the cursor
 * after the construct it read. Finished types are moved into Result when their checks have passed.
 * The first error ends the parse, because Fail throws and nothing here catches it.
 */
#include "HeaderParser.h"

#include "HeaderToolError.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <vector>

namespace
{
    // Delegate macros are recognised by this prefix alone; ParseDelegate takes the rest of the
    // name apart and rejects what it does not know.
    constexpr std::string_view DelegateMacroPrefix = "DECLARE_DYNAMIC_";

    // Names that must match a token exactly. A name missing here would be skipped like ordinary
    // code at the top level instead of being handled or reported. The array size has to follow the
    // list.
    constexpr std::array<std::string_view, 13> ReflectionMacros = {"UCLASS", "USTRUCT", "UENUM", "UINTERFACE",
        "UPROPERTY", "UFUNCTION", "UMETA", "UPARAM", "GENERATED_BODY", "GENERATED_UCLASS_BODY",
        "GENERATED_USTRUCT_BODY", "GENERATED_UINTERFACE_BODY", "GENERATED_IINTERFACE_BODY"};

    // The position of an entry is the parameter count it stands for, "_TwoParams" being at index
    // 2, so the order must not change. ParseDelegate also uses the array size as its "not found"
    // value.
    constexpr std::array<std::string_view, 10> ParamCountSuffixes = {"", "_OneParam", "_TwoParams",
        "_ThreeParams", "_FourParams", "_FiveParams", "_SixParams", "_SevenParams", "_EightParams", "_NineParams"};

    // substr clamps the length, so a Text shorter than Prefix compares unequal without a size
    // check.
    bool StartsWith(std::string_view Text, std::string_view Prefix)
    {
        return Text.substr(0, Prefix.size()) == Prefix;
    }

    bool EndsWith(std::string_view Text, std::string_view Suffix)
    {
        // The size test has to come first: the subtraction is unsigned and would wrap around for a
        // Text shorter than Suffix.
        return Text.size() >= Suffix.size() && Text.substr(Text.size() - Suffix.size()) == Suffix;
    }

    bool IsUpper(char C)
    {
        // The cast is needed because std::isupper is undefined for negative values, which a plain
        // char may hold for bytes above 127.
        return std::isupper(static_cast<unsigned char>(C)) != 0;
    }

    // Tells an interface by spelling only: "IFoo" passes, "Item" does not because its second
    // letter is lower case. No lookup of the type takes place.
    bool IsInterfaceName(std::string_view Name)
    {
        return Name.size() > 1 && Name[0] == 'I' && IsUpper(Name[1]);
    }

    // Words that C++ lets a type combine, as in "unsigned long long"; ParseQualifiedName joins a
    // run of them into one name.
    bool IsBuiltinWord(std::string_view Word)
    {
        return Word == "unsigned" || Word == "signed" || Word == "long" || Word == "short" || Word == "int"
            || Word == "char";
    }

    // The text of a string literal without its prefix and quotes, with the simple escapes undone.
    std::string Unquote(const std::string& Literal)
    {
        // The first and the last quote bound the text, so a prefix before the opening quote drops
        // out. The literal must contain both quotes.
        const std::size_t Open = Literal.find('"');
        const std::size_t Close = Literal.rfind('"');
        std::string Text;
        for (std::size_t Index = Open + 1; Index < Close; ++Index)
        {
            char C = Literal[Index];
            // The backslash and the character after it are taken together, so an escaped quote or
            // backslash yields that character itself. Only \n and \t are translated; for other
            // escapes the backslash is just dropped.
            if (C == '\\' && Index + 1 < Close)
            {
                const char Escaped = Literal[++Index];
                C = Escaped == 'n' ? '\n' : Escaped == 't' ? '\t' : Escaped;
            }
            Text += C;
        }
        return Text;
    }

    // File name without folders and last extension: "Public/Foo.Bar.h" gives "Foo.Bar". The name
    // of the expected generated include is built from it.
    std::string StemOf(const std::string& Path)
    {
        // Both separators are accepted, so Windows and Unix paths give the same stem.
        const std::size_t Slash = Path.find_last_of("/\\");
        std::string Name = Slash == std::string::npos ? Path : Path.substr(Slash + 1);
        const std::size_t Dot = Name.rfind('.');
        return Dot == std::string::npos ? Name : Name.substr(0, Dot);
    }

    std::string Trim(std::string_view Text)
    {
        const std::size_t First = Text.find_first_not_of(" \t\r");
        // Text made only of blanks has no first character to keep; without this return, substr
        // would be called with npos and throw.
        if (First == std::string_view::npos)
        {
            return std::string();
        }
        const std::size_t Last = Text.find_last_not_of(" \t\r");
        return std::string(Text.substr(First, Last - First + 1));
    }

    // "include "Foo.generated.h"" -> "Foo.generated.h"; "" when the directive is no quoted include.
    std::string QuotedIncludeOf(const FDirective& Directive, bool& bIsInclude)
    {
        // Drops the first character of the directive, which must therefore not be empty, and then
        // the blanks after it, so that "#  include" is read like "#include".
        std::string Text = Trim(std::string_view(Directive.Text).substr(1));
        // Set for every include form. For "#include <vector>" the flag is true while the returned
        // name is empty, which lets CheckGeneratedInclude still count it when it checks the order
        // of includes.
        bIsInclude = StartsWith(Text, "include");
        if (!bIsInclude)
        {
            return std::string();
        }
        Text = Trim(std::string_view(Text).substr(std::strlen("include")));
        if (Text.size() < 2 || Text.front() != '"')
        {
            return std::string();
        }
        const std::size_t Close = Text.find('"', 1);
        return Close == std::string::npos ? std::string() : Text.substr(1, Close - 1);
    }

    std::string BaseNameOf(const std::string& Path)
    {
        const std::size_t Slash = Path.find_last_of("/\\");
        return Slash == std::string::npos ? Path : Path.substr(Slash + 1);
    }
}

FHeaderParser::FHeaderParser(const FLexedHeader& InHeader)
    : Header(InHeader)
{
    // The stem is fixed before parsing starts; CheckGeneratedInclude derives the expected include
    // name from it.
    Result.Path = Header.FileName;
    Result.Stem = StemOf(Header.FileName);
}

FHeaderFile ParseHeaderText(const std::string& FileName, const std::string& Source)
{
    // Kept in a named local so that the tokens outlive the parser, whose methods hand out
    // references to them.
    const FLexedHeader Lexed = FHeaderLexer(FileName, Source).Tokenize();
    return FHeaderParser(Lexed).Parse();
}

// --- cursor ---------------------------------------------------------------------------------

const FToken& FHeaderParser::Peek(std::size_t Ahead) const
{
    // An index past the end yields the last token, so callers may look ahead without bounds
    // checks. This needs a non-empty token list that ends in EndOfFile, since the scanning loops
    // stop on that kind.
    const std::size_t Index = Cursor + Ahead;
    return Index < Header.Tokens.size() ? Header.Tokens[Index] : Header.Tokens.back();
}

const FToken& FHeaderParser::Next()
{
    const FToken& Token = Peek();
    // The cursor never leaves the last token: at the end, Next returns the same token again and
    // again. A loop that calls it must therefore test for EndOfFile itself. The returned reference
    // points into Header.Tokens and stays valid while the cursor moves on.
    if (Cursor + 1 < Header.Tokens.size())
    {
        ++Cursor;
    }
    return Token;
}

// Consumes the token only on a match. The optional parts of the grammar are built on this: a
// failed call leaves the cursor alone, so several alternatives can be tried in a row.
bool FHeaderParser::MatchSymbol(std::string_view Symbol)
{
    if (Peek().IsSymbol(Symbol))
    {
        Next();
        return true;
    }
    return false;
}

bool FHeaderParser::MatchIdentifier(std::string_view Name)
{
    if (Peek().IsIdentifier(Name))
    {
        Next();
        return true;
    }
    return false;
}

// Context completes the message after the symbol, as in "expected ';' after enum EFoo, found '}'".
// The error carries the line of the token found, not that of the construct it belongs to.
const FToken& FHeaderParser::ExpectSymbol(std::string_view Symbol, const std::string& Context)
{
    if (!Peek().IsSymbol(Symbol))
    {
        const std::string Found = Peek().Kind == ETokenKind::EndOfFile ? "end of file" : "'" + Peek().Text + "'";
        Fail(Peek().Line, "expected '" + std::string(Symbol) + "' " + Context + ", found " + Found);
    }
    return Next();
}

// Returns the consumed token so that the caller can take its Text in the same expression.
const FToken& FHeaderParser::ExpectIdentifier(const std::string& What)
{
    if (Peek().Kind != ETokenKind::Identifier)
    {
        const std::string Found = Peek().Kind == ETokenKind::EndOfFile ? "end of file" : "'" + Peek().Text + "'";
        Fail(Peek().Line, "expected " + What + ", found " + Found);
    }
    return Next();
}

// Does not return. Callers rely on that: the code after a failed check uses values, such as
// Bases.front(), that only the check makes valid.
void FHeaderParser::Fail(int Line, const std::string& Message) const
{
    throw FHeaderToolError(Header.FileName, Line, Message);
}

bool FHeaderParser::IsReflectionMacro(const FToken& Token) const
{
    if (Token.Kind != ETokenKind::Identifier)
    {
        return false;
    }
    for (const std::string_view Macro : ReflectionMacros)
    {
        if (Token.Text == Macro)
        {
            return true;
        }
    }
    // Every identifier with the delegate prefix counts, including unknown ones, so that a misspelt
    // delegate macro ends in an error rather than being skipped.
    return StartsWith(Token.Text, DelegateMacroPrefix);
}

void FHeaderParser::ExpectClosingParenthesis(const FToken& Macro) const
{
    // Looks ahead from the "(" after a macro for its ")", so that a missing one is reported at
    // the macro and not wherever the reading would otherwise stop.
    if (!Peek().IsSymbol("("))
    {
        Fail(Macro.Line, Macro.Text + " must be followed by '('");
    }
    int Depth = 0;
    // The loop has no bound of its own; it ends because Peek keeps returning the EndOfFile token
    // once Ahead runs past the list.
    for (std::size_t Ahead = 0;; ++Ahead)
    {
        const FToken& Token = Peek(Ahead);
        // These tokens cannot occur in an argument list read here, so meeting one means that the
        // ")" is missing. Without this test, the search could take the ")" of a later declaration
        // for the missing one.
        if (Token.Kind == ETokenKind::EndOfFile || Token.IsSymbol(";") || Token.IsSymbol("{")
            || Token.IsSymbol("}") || (Ahead > 0 && IsReflectionMacro(Token)))
        {
            Fail(Macro.Line, "unbalanced parentheses in " + Macro.Text + "(...): missing ')'");
        }
        // For "(meta=(A=1))" the depth runs 1, 2, 1, 0 and the search ends at the outer ")". The
        // cursor does not move, so the caller still has to consume the "(".
        Depth += Token.IsSymbol("(") ? 1 : Token.IsSymbol(")") ? -1 : 0;
        if (Depth == 0)
        {
            return;
        }
    }
}

// --- file level ---------------------------------------------------------------------------

FHeaderFile FHeaderParser::Parse()
{
    // The order matters: the include check needs to know whether the header has reflected types
    // and on which line the first one stands.
    ParseTopLevel();
    CheckGeneratedInclude();
    // Result is a member, so it would be copied without the move. It is left moved-from, which is
    // why a parser object can be used for one Parse only.
    return std::move(Result);
}

// Tokens that start nothing reflected are stepped over one at a time, braces included. Reflected
// types inside a namespace are therefore found as well, and a UPROPERTY in a plain class reaches
// the error for misplaced macros.
void FHeaderParser::ParseTopLevel()
{
    std::vector<std::size_t> PendingNativeInterfaces; // indices into Result.Interfaces
    while (Peek().Kind != ETokenKind::EndOfFile)
    {
        const FToken& Token = Peek();
        // Zero means that no macro has been seen yet. Delegate macros count too, and only the
        // first line is kept, for CheckGeneratedInclude to compare with the line of the include.
        if (IsReflectionMacro(Token) && FirstReflectedLine == 0)
        {
            FirstReflectedLine = Token.Line;
        }
        if (Token.IsIdentifier("UCLASS"))
        {
            // Next passes the macro token on and moves the cursor to the "(", where the specifier
            // parsing expects it.
            ParseClass(Next());
        }
        else if (Token.IsIdentifier("USTRUCT"))
        {
            ParseStruct(Next());
        }
        else if (Token.IsIdentifier("UENUM"))
        {
            ParseEnum(Next());
        }
        else if (Token.IsIdentifier("UINTERFACE"))
        {
            ParseInterface(Next());
            // ParseInterface has just appended its result, so the last index is the new one. An
            // index is kept instead of a pointer because later interfaces may make the vector
            // reallocate.
            PendingNativeInterfaces.push_back(Result.Interfaces.size() - 1);
        }
        else if (Token.Kind == ETokenKind::Identifier && StartsWith(Token.Text, DelegateMacroPrefix))
        {
            Result.Delegates.push_back(ParseDelegate(Next()));
        }
        else if (IsReflectionMacro(Token))
        {
            // What is left here are member-level macros such as UPROPERTY or GENERATED_BODY, which
            // the class and enum parsers consume when they stand in the right place.
            Fail(Token.Line, Token.Text + " outside a reflected class or struct");
        }
        else if (Token.IsIdentifier("class") && !PendingNativeInterfaces.empty())
        {
            // "class [API] IFoo [final] : ... {" completes a UINTERFACE declared above it.
            std::size_t Ahead = 1;
            // For "class MY_API IFoo : public IBar" the loop stops with Ahead at 3, the ":", and
            // the name is at Ahead - 1. The cursor stays on "class" meanwhile, so nothing has to
            // be undone if no interface matches.
            while (Peek(Ahead).Kind == ETokenKind::Identifier && !Peek(Ahead).IsIdentifier("final"))
            {
                ++Ahead;
            }
            const FToken& After = Peek(Ahead);
            // A ";" here means a forward declaration, which must not complete the interface; its
            // real definition may follow later.
            const bool bDefinition = After.IsSymbol(":") || After.IsSymbol("{") || After.IsIdentifier("final");
            bool bMatched = false;
            // Ahead > 1 makes sure that a name stands between "class" and the token after it.
            // Without it, Ahead - 1 would be the keyword itself.
            for (std::size_t Pending = 0; bDefinition && Ahead > 1 && Pending < PendingNativeInterfaces.size();
                 ++Pending)
            {
                const FInterfaceDecl& Interface = Result.Interfaces[PendingNativeInterfaces[Pending]];
                // UFoo is completed by IFoo: the prefix letter of the reflected name is exchanged
                // for "I" and the result must match exactly.
                if (Peek(Ahead - 1).Text == "I" + Interface.Class.GetNameWithoutPrefix())
                {
                    ParseNativeInterface(PendingNativeInterfaces[Pending]);
                    // The entry is removed so that what remains at the end of the file is the list
                    // of interfaces without a native class. The erase shifts the vector under the
                    // loop, hence the break right after it.
                    PendingNativeInterfaces.erase(PendingNativeInterfaces.begin()
                        + static_cast<std::ptrdiff_t>(Pending));
                    bMatched = true;
                    break;
                }
            }
            if (!bMatched)
            {
                // Only the keyword is skipped. The rest of the class goes through the main loop,
                // which still reports reflection macros inside it.
                Next();
            }
        }
        else
        {
            Next();
        }
    }
    // Can be decided only at the end of the file, as the native class may stand anywhere below its
    // UINTERFACE. The first interface still waiting is reported, at the line of its macro.
    if (!PendingNativeInterfaces.empty())
    {
        const FClassDecl& Interface = Result.Interfaces[PendingNativeInterfaces.front()].Class;
        Fail(Interface.Line, "interface '" + Interface.Name + "' has no native class 'I"
            + Interface.GetNameWithoutPrefix() + "' in this header");
    }
}

void FHeaderParser::CheckGeneratedInclude()
{
    const std::string Expected = Result.Stem + ".generated.h";
    for (const FDirective& Directive : Header.Directives)
    {
        bool bIsInclude = false;
        const std::string Included = QuotedIncludeOf(Directive, bIsInclude);
        if (!bIsInclude)
        {
            continue;
        }
        if (Result.GeneratedIncludeLine != 0)
        {
            Fail(Directive.Line, "\"" + Expected + "\" must be the last #include of the header");
        }
        if (EndsWith(Included, ".generated.h"))
        {
            // Folders are ignored: for Foo.h, "Sub/Foo.generated.h" is accepted and
            // "Bar.generated.h" is not. The comparison is case-sensitive.
            if (BaseNameOf(Included) != Expected)
            {
                Fail(Directive.Line, "this header must include \"" + Expected + "\", not \"" + Included + "\"");
            }
            Result.GeneratedIncludeLine = Directive.Line;
        }
    }
    // A header without reflected types needs no generated include. The loop above has run by then,
    // so a wrong or misplaced one is reported even in such a header.
    if (!Result.HasReflectedTypes())
    {
        return;
    }
    if (Result.GeneratedIncludeLine == 0)
    {
        Fail(FirstReflectedLine, "header declares reflected types but does not #include \"" + Expected + "\"");
    }
    // Directives are kept apart from the tokens, so their order relative to the declarations can
    // be told only by line numbers.
    if (Result.GeneratedIncludeLine > FirstReflectedLine)
    {
        Fail(Result.GeneratedIncludeLine, "#include \"" + Expected + "\" must come before the reflected declarations");
    }
}

// --- specifiers ---------------------------------------------------------------------------

FSpecifierList FHeaderParser::ParseSpecifierList(const FToken& Macro, ESpecifierContext Context)
{
    FSpecifierList List = ParseSpecifierItems(Macro, false);
    ValidateSpecifiers(List, Context, Header.FileName);
    return List;
}

// For UMETA, where every entry is metadata without a "meta=" around it: UMETA(DisplayName="X")
// gives one metadata entry and no specifier.
FSpecifierList FHeaderParser::ParseMetadataList(const FToken& Macro)
{
    return ParseSpecifierItems(Macro, true);
}

FSpecifierList FHeaderParser::ParseSpecifierItems(const FToken& Macro, bool bAllMetadata)
{
    FSpecifierList List;
    // Run first so that a missing ")" is reported at the macro. It also proves that the current
    // token is "(", which the unchecked Next below relies on.
    ExpectClosingParenthesis(Macro);
    Next();
    if (!MatchSymbol(")"))
    {
        while (true)
        {
            ParseSpecifierItem(List, bAllMetadata);
            if (MatchSymbol(")"))
            {
                break;
            }
            ExpectSymbol(",", "between " + Macro.Text + " specifiers");
            // Second test for the end, so a comma after the last item is allowed: "(A, B,)" reads
            // like "(A, B)". The nested meta list has no such test and rejects a trailing comma.
            if (MatchSymbol(")"))
            {
                break;
            }
        }
    }
    return List;
}

void FHeaderParser::ParseSpecifierItem(FSpecifierList& List, bool bAsMetadata)
{
    // Key stays usable after the cursor moves on, because it refers to the token list and not to
    // the cursor.
    const FToken& Key = Peek();
    if (Key.Kind != ETokenKind::Identifier)
    {
        Fail(Key.Line, "expected a specifier name, found '" + Key.Text + "'");
    }
    Next();

    // "meta" is a keyword only at the outer level. Its entries are read by recursive calls with
    // bAsMetadata set and land in the same List, so nothing nested deeper than that is opened and
    // no specifier named meta is recorded.
    if (!bAsMetadata && EqualsIgnoreCase(Key.Text, "meta"))
    {
        ExpectSymbol("=", "after 'meta'");
        ExpectSymbol("(", "after 'meta='");
        if (!MatchSymbol(")"))
        {
            while (true)
            {
                ParseSpecifierItem(List, true);
                if (MatchSymbol(")"))
                {
                    break;
                }
                ExpectSymbol(",", "between metadata entries");
            }
        }
        return;
    }

    std::vector<std::string> Values;
    if (MatchSymbol("="))
    {
        if (MatchSymbol("("))
        {
            // "Key=()" gives no values, and a comma before the closing parenthesis is accepted,
            // since the loop tests for ")" again after each comma.
            while (!MatchSymbol(")"))
            {
                Values.push_back(ParseSpecifierValue());
                if (!Peek().IsSymbol(")"))
                {
                    ExpectSymbol(",", "between values of '" + Key.Text + "'");
                }
            }
        }
        else
        {
            Values.push_back(ParseSpecifierValue());
        }
    }

    if (bAsMetadata)
    {
        FMetadataEntry Entry;
        Entry.Key = Key.Text;
        for (const std::string& Value : Values)
        {
            // Metadata holds one string, so several values are joined: Key=(A, B) becomes "A, B".
            // A key without "=" keeps an empty value. Empty values at the front add no separator.
            Entry.Value += Entry.Value.empty() ? Value : ", " + Value;
        }
        Entry.Line = Key.Line;
        List.Metadata.push_back(std::move(Entry));
    }
    else
    {
        // Specifiers keep their values apart, unlike metadata, and keep the line of the key for
        // later messages.
        List.Specifiers.push_back(FSpecifier{Key.Text, std::move(Values), Key.Line});
    }
}

std::string FHeaderParser::ParseSpecifierValue()
{
    if (Peek().Kind == ETokenKind::String)
    {
        std::string Value;
        // Adjacent string literals are joined as C++ does it, so a long text may be split over
        // several lines.
        while (Peek().Kind == ETokenKind::String)
        {
            Value += Unquote(Next().Text);
        }
        return Value;
    }
    const int Line = Peek().Line;
    // A value that does not start with a string is kept as source text up to the next "," or ")"
    // outside brackets; ClampMin=-1 gives "-1". The stop token stays for the caller.
    const std::string Value = CaptureUntil({",", ")"}, "in a specifier value");
    // Catches "Key=," and "Key=)", where the value was left out.
    if (Value.empty())
    {
        Fail(Line, "expected a specifier value, found '" + Peek().Text + "'");
    }
    return Value;
}

// --- types and declarations -------------------------------------------------------------------

std::string FHeaderParser::ParseQualifiedName(const std::string& Context)
{
    // Builtin words come first and are joined with single spaces, whatever blanks the source has,
    // so "unsigned   int" becomes "unsigned int". Such a name cannot be followed by "::".
    if (Peek().Kind == ETokenKind::Identifier && IsBuiltinWord(Peek().Text))
    {
        std::string Name = Next().Text;
        while (Peek().Kind == ETokenKind::Identifier && IsBuiltinWord(Peek().Text))
        {
            Name += " " + Next().Text;
        }
        return Name;
    }
    std::string Name = MatchSymbol("::") ? "::" : "";
    Name += ExpectIdentifier("a type name " + Context).Text;
    // The second look-ahead keeps a "::" without an identifier behind it in the stream, so the
    // caller reports it at its own place.
    while (Peek().IsSymbol("::") && Peek(1).Kind == ETokenKind::Identifier)
    {
        Next();
        Name += "::" + Next().Text;
    }
    return Name;
}

// Reads in the fixed order const, class/struct/enum, name, template arguments, const, "*", "&".
// For "const TArray<FName>&" it gives the name TArray, one argument FName, and both bConst and
// bReference set. It stops before the declared name, and calls itself for template arguments.
FTypeRef FHeaderParser::ParseType(const std::string& Context)
{
    FTypeRef Type;
    Type.Line = Peek().Line;
    Type.bConst = MatchIdentifier("const");
    if (MatchIdentifier("class") || MatchIdentifier("struct") || MatchIdentifier("enum"))
    {
        Type.bElaborated = true;
    }
    Type.Name = ParseQualifiedName(Context);
    if (MatchSymbol("<"))
    {
        while (true)
        {
            // Rejects arguments such as the number in TFoo<int32, 4> here, with a message about
            // reflection, rather than letting ParseQualifiedName ask for a type name.
            if (Peek().Kind != ETokenKind::Identifier && !Peek().IsSymbol("::"))
            {
                Fail(Peek().Line, "template argument '" + Peek().Text + "' of " + Type.Name
                    + " is not a type that can be reflected");
            }
            Type.TemplateArgs.push_back(ParseType("as a template argument of " + Type.Name));
            // Each nesting level consumes one ">" of its own, so the end of TArray<TArray<int32>>
            // has to arrive as two tokens.
            if (MatchSymbol(">"))
            {
                break;
            }
            ExpectSymbol(",", "between template arguments of " + Type.Name);
        }
    }
    // "Foo const" means the same as "const Foo", so both spellings set the same flag. This must
    // come before the "*" loop, because a const after a star belongs to the pointer.
    if (MatchIdentifier("const"))
    {
        Type.bConst = true;
    }
    while (MatchSymbol("*"))
    {
        // Counts the stars: "UFoo**" gives 2.
        ++Type.PointerDepth;
        if (Peek().IsIdentifier("const"))
        {
            Fail(Peek().Line, "const pointers ('* const') cannot be reflected");
        }
    }
    if (MatchSymbol("&"))
    {
        Type.bReference = true;
    }
    else if (Peek().IsSymbol("&&"))
    {
        Fail(Peek().Line, "rvalue references cannot be reflected");
    }
    return Type;
}

// Returns the source text from the cursor up to the first stop token outside brackets and leaves
// the cursor on that token. The result is empty if the first token is already a stop; the callers
// decide whether that is an error.
std::string FHeaderParser::CaptureUntil(std::initializer_list<std::string_view> Stops, const std::string& Context)
{
    const std::size_t Begin = Cursor;
    // Remembered because the end of the file is far from the cause; the message names the line
    // where the text began.
    const int StartLine = Peek().Line;
    while (true)
    {
        const FToken& Token = Peek();
        if (Token.Kind == ETokenKind::EndOfFile)
        {
            Fail(StartLine, "unexpected end of file " + Context);
        }
        bool bStop = false;
        for (const std::string_view Stop : Stops)
        {
            // Compares the text and not the kind of token, so a stop may be an identifier such as
            // UMETA. String literals are left out, as their content is no punctuation.
            bStop = bStop || (Token.Kind != ETokenKind::String && Token.Text == Stop);
        }
        // Has to precede the bracket tests below, or a ")" given as a stop would be reported as
        // unbalanced.
        if (bStop)
        {
            break;
        }
        if (Token.IsSymbol("(") || Token.IsSymbol("[") || Token.IsSymbol("{"))
        {
            // Taking a bracketed group whole hides its commas: the default value "FVector(0, 0,
            // 0)" is captured in full although "," is a stop.
            SkipBalanced();
        }
        else if (Token.IsSymbol(")") || Token.IsSymbol("]") || Token.IsSymbol("}"))
        {
            Fail(Token.Line, "unbalanced '" + Token.Text + "' " + Context);
        }
        else
        {
            Next();
        }
    }
    // With nothing consumed, Cursor - 1 would lie before Begin, so that case must not reach
    // TextBetween.
    return Cursor == Begin ? std::string() : Header.TextBetween(Header.Tokens[Begin], Header.Tokens[Cursor - 1]);
}

// The cursor must be on an opening bracket, which is taken unchecked, and ends after its partner.
// For "(a[0])" the stack grows to two at "[", falls to one at "]" and is empty at ")".
void FHeaderParser::SkipBalanced()
{
    const FToken& Open = Next();
    // Keeps the open tokens and not just a depth, so that "([)" is detected and the message can
    // name the line of the bracket still open. The pointers stay valid because the token list is
    // not changed during the parse.
    std::vector<const FToken*> Openers{&Open};
    while (!Openers.empty())
    {
        const FToken& Token = Peek();
        if (Token.Kind == ETokenKind::EndOfFile)
        {
            // The innermost open bracket is reported, at its own line instead of the end of the
            // file.
            const FToken& Unclosed = *Openers.back();
            const char* Closer = Unclosed.Text == "(" ? ")" : Unclosed.Text == "[" ? "]" : "}";
            Fail(Unclosed.Line, std::string("unbalanced '") + Unclosed.Text + "': missing '" + Closer + "'");
        }
        if (Token.IsSymbol("(") || Token.IsSymbol("[") || Token.IsSymbol("{"))
        {
            Openers.push_back(&Token);
        }
        else if (Token.IsSymbol(")") || Token.IsSymbol("]") || Token.IsSymbol("}"))
        {
            const std::string& OpenText = Openers.back()->Text;
            const bool bMatches = (OpenText == "(" && Token.Text == ")") || (OpenText == "[" && Token.Text == "]")
                || (OpenText == "{" && Token.Text == "}");
            if (!bMatches)
            {
                Fail(Token.Line, "unbalanced '" + Token.Text + "' (the '" + OpenText + "' of line "
                    + std::to_string(Openers.back()->Line) + " is still open)");
            }
            Openers.pop_back();
        }
        else if (IsReflectionMacro(Token))
        {
            Fail(Token.Line, Token.Text + " inside a nested or non-reflected scope is not supported");
        }
        Next();
    }
}

// Starts after the class or struct keyword and ends after the "{", where ParseClassBody begins.
// "MY_API UFoo final : public UBar, public IBaz {" gives ApiMacro MY_API, Name UFoo, bFinal and
// the bases UBar and IBaz.
FHeaderParser::FClassHead FHeaderParser::ParseClassHead(std::string_view Keyword, const std::string& Context)
{
    FClassHead Head;
    Head.Line = Peek().Line;
    std::vector<std::string> Names;
    // "final" is lexed as an identifier like the others, so it has to end the loop or it would be
    // taken for the class name.
    while (Peek().Kind == ETokenKind::Identifier && !Peek().IsIdentifier("final"))
    {
        Names.push_back(Next().Text);
    }
    // One name is the type, two are the API macro and the type. More than two cannot be told apart
    // and are refused.
    if (Names.empty() || Names.size() > 2)
    {
        Fail(Head.Line, "expected '" + std::string(Keyword) + " [API] Name' after " + Context);
    }
    Head.Name = Names.back();
    Head.ApiMacro = Names.size() == 2 ? Names.front() : "";
    Head.bFinal = MatchIdentifier("final");
    if (MatchSymbol(":"))
    {
        do
        {
            // The access and virtual keywords of a base are read in any order and dropped; only
            // its type is recorded.
            while (MatchIdentifier("public") || MatchIdentifier("protected") || MatchIdentifier("private")
                || MatchIdentifier("virtual"))
            {
            }
            Head.Bases.push_back(ParseType("as a base of " + Head.Name).ToString());
        } while (MatchSymbol(","));
    }
    // Tested before the "{" so that a forward declaration after a reflection macro gets a message
    // of its own.
    if (Peek().IsSymbol(";"))
    {
        Fail(Peek().Line, Context + " must be followed by the definition of " + Head.Name
            + ", not a forward declaration");
    }
    ExpectSymbol("{", "to open the body of " + Head.Name);
    return Head;
}

// Common start of classes, structs and interfaces. It fills the line, specifiers, name and API
// macro of Type; the bases and bFinal stay in the returned head, because each kind applies its own
// rules to them.
FHeaderParser::FClassHead FHeaderParser::ParseReflectedHead(const FToken& Macro, ESpecifierContext Context,
    std::string_view Keyword, FClassDecl& Type)
{
    Type.Line = Macro.Line;
    Type.Specifiers = ParseSpecifierList(Macro, Context);
    // A struct may also be written with "class".
    if (!MatchIdentifier(Keyword) && !(Keyword == "struct" && MatchIdentifier("class")))
    {
        Fail(Peek().Line, Macro.Text + " must be followed by a " + std::string(Keyword) + " definition");
    }
    FClassHead Head = ParseClassHead(Keyword, Macro.Text);
    Type.Name = Head.Name;
    Type.ApiMacro = Head.ApiMacro;
    return Head;
}

void FHeaderParser::ParseClass(const FToken& Macro)
{
    FClassDecl Class;
    Class.Kind = EClassKind::Class;
    const FClassHead Head = ParseReflectedHead(Macro, ESpecifierContext::Class, "class", Class);
    Class.bFinal = Head.bFinal;
    // At least two characters are asked for, so the prefix letter alone is not a name. The test
    // also guards the access to Name[0].
    if (Class.Name.size() < 2 || (Class.Name[0] != 'U' && Class.Name[0] != 'A'))
    {
        Fail(Head.Line, "reflected class name '" + Class.Name + "' must start with U or A");
    }
    // Has to come before the front() below, which needs at least one base.
    if (Head.Bases.empty())
    {
        Fail(Head.Line, "class '" + Class.Name + "' needs a reflected base class");
    }
    if (IsInterfaceName(Head.Bases.front()))
    {
        Fail(Head.Line, "the first base of '" + Class.Name + "' must be its super class, not an interface");
    }
    // The position decides: the first base is the super class, and the later ones are sorted by
    // spelling. "UBar, IBaz, FHelper" gives the super class UBar, the interface IBaz and the other
    // base FHelper.
    Class.SuperName = Head.Bases.front();
    for (std::size_t Index = 1; Index < Head.Bases.size(); ++Index)
    {
        (IsInterfaceName(Head.Bases[Index]) ? Class.Interfaces : Class.OtherBases).push_back(Head.Bases[Index]);
    }
    ParseClassBody(Class);
    // ParseGeneratedBody is the only place here that sets this, so an empty value after the body
    // means that the macro did not occur.
    if (Class.GeneratedBodyMacro.empty())
    {
        Fail(Class.Line, "class '" + Class.Name + "' has no GENERATED_BODY()");
    }
    Result.Classes.push_back(std::move(Class));
}

void FHeaderParser::ParseStruct(const FToken& Macro)
{
    FClassDecl Struct;
    Struct.Kind = EClassKind::Struct;
    const FClassHead Head = ParseReflectedHead(Macro, ESpecifierContext::Struct, "struct", Struct);
    if (Struct.Name.size() < 2 || Struct.Name[0] != 'F')
    {
        Fail(Head.Line, "reflected struct name '" + Struct.Name + "' must start with F");
    }
    if (Head.Bases.size() > 1)
    {
        Fail(Head.Line, "struct '" + Struct.Name + "' may have one base struct only");
    }
    // Unlike a class, a struct may stand without a base; SuperName is then empty.
    Struct.SuperName = Head.Bases.empty() ? "" : Head.Bases.front();
    ParseClassBody(Struct);
    // Fail throws on the first pass, so the loop reports the first function and does nothing when
    // there is none. The check waits until here because ParseClassBody accepts functions for every
    // kind.
    for (const FFunctionDecl& Function : Struct.Functions)
    {
        Fail(Function.Line, "struct '" + Struct.Name + "' cannot have UFUNCTIONs");
    }
    // This check and the next one tie the two together: a struct has a generated body exactly when
    // it is not marked noexport.
    if (Struct.GeneratedBodyMacro.empty() && !Struct.IsNoExport())
    {
        Fail(Struct.Line, "struct '" + Struct.Name + "' has no GENERATED_BODY()");
    }
    if (!Struct.GeneratedBodyMacro.empty() && Struct.IsNoExport())
    {
        Fail(Struct.GeneratedBodyLine, "noexport struct '" + Struct.Name + "' has no generated body; remove "
            + Struct.GeneratedBodyMacro + "()");
    }
    Result.Structs.push_back(std::move(Struct));
}

void FHeaderParser::ParseInterface(const FToken& Macro)
{
    FInterfaceDecl Interface;
    // An alias into Interface, so all that is parsed through Class is already in place when the
    // whole is moved into Result at the end.
    FClassDecl& Class = Interface.Class;
    Class.Kind = EClassKind::Interface;
    const FClassHead Head = ParseReflectedHead(Macro, ESpecifierContext::Interface, "class", Class);
    if (Class.Name.size() < 2 || Class.Name[0] != 'U')
    {
        Fail(Head.Line, "interface name '" + Class.Name + "' must start with U");
    }
    if (Head.Bases.size() != 1)
    {
        Fail(Head.Line, "interface '" + Class.Name + "' must derive from UInterface or another interface only");
    }
    Class.SuperName = Head.Bases.front();
    ParseClassBody(Class);
    if (!Class.Properties.empty() || !Class.Functions.empty())
    {
        Fail(Class.Line, "interface '" + Class.Name + "' declares its functions in I"
            + Class.GetNameWithoutPrefix() + "; the U class has no members");
    }
    if (Class.GeneratedBodyMacro.empty())
    {
        Fail(Class.Line, "interface '" + Class.Name + "' has no GENERATED_BODY()");
    }
    Result.Interfaces.push_back(std::move(Interface));
}

// Called with the cursor on "class", once ParseTopLevel has matched the name. There is no macro
// and so no specifier list, which is why it uses ParseClassHead directly. The index must refer to
// an interface already in Result.
void FHeaderParser::ParseNativeInterface(std::size_t InterfaceIndex)
{
    FClassDecl Native;
    Native.Kind = EClassKind::NativeInterface;
    Native.Line = Peek().Line;
    Next(); // "class"
    const FClassHead Head = ParseClassHead("class", "the native interface");
    Native.Name = Head.Name;
    Native.ApiMacro = Head.ApiMacro;
    for (const std::string& Base : Head.Bases)
    {
        (IsInterfaceName(Base) ? Native.Interfaces : Native.OtherBases).push_back(Base);
    }
    ParseClassBody(Native);
    if (Native.GeneratedBodyMacro.empty())
    {
        Fail(Native.Line, "native interface '" + Native.Name + "' has no GENERATED_BODY()");
    }
    // As with the functions of a struct, the throw on the first element makes this a report of the
    // first property.
    for (const FPropertyDecl& Property : Native.Properties)
    {
        Fail(Property.Line, "interface '" + Native.Name + "' cannot have UPROPERTYs");
    }
    Result.Interfaces[InterfaceIndex].NativeClass = std::move(Native);
}

// Accepts three forms: "enum EFoo", "enum class EFoo", and the older "namespace EFoo { enum Type {
// ... }; }". In the last one the namespace gives the enum its name, and the inner name must be
// Type.
void FHeaderParser::ParseEnum(const FToken& Macro)
{
    FEnumDecl Enum;
    Enum.Line = Macro.Line;
    Enum.Specifiers = ParseSpecifierList(Macro, ESpecifierContext::Enum);
    if (MatchIdentifier("namespace"))
    {
        Enum.Form = EEnumForm::Namespaced;
        Enum.Name = ExpectIdentifier("the enum's namespace name").Text;
        ExpectSymbol("{", "after namespace " + Enum.Name);
        if (!MatchIdentifier("enum") || !MatchIdentifier("Type"))
        {
            Fail(Peek().Line, "namespace " + Enum.Name + " must hold 'enum Type { ... };'");
        }
    }
    else
    {
        if (!MatchIdentifier("enum"))
        {
            Fail(Peek().Line, "UENUM must be followed by an enum definition");
        }
        const bool bScoped = MatchIdentifier("class") || MatchIdentifier("struct");
        Enum.Form = bScoped ? EEnumForm::EnumClass : EEnumForm::Plain;
        Enum.Name = ExpectIdentifier("the enum's name").Text;
    }
    if (Enum.Name.size() < 2 || Enum.Name[0] != 'E')
    {
        Fail(Enum.Line, "reflected enum name '" + Enum.Name + "' must start with E");
    }
    if (MatchSymbol(":"))
    {
        // Takes a bare name, which may be made of several words such as "unsigned char"; a const
        // or a pointer is not accepted.
        Enum.UnderlyingType = ParseQualifiedName("as the underlying type of " + Enum.Name);
    }
    if (Peek().IsSymbol(";"))
    {
        Fail(Peek().Line, "UENUM must be followed by the definition of " + Enum.Name + ", not a declaration");
    }
    ExpectSymbol("{", "to open enum " + Enum.Name);
    ParseEnumEntries(Enum);
    ExpectSymbol(";", "after enum " + Enum.Name);
    // The namespace needs its own closing brace after the enum has ended with "};". The ";" behind
    // that brace is optional, as C++ does not ask for one.
    if (Enum.Form == EEnumForm::Namespaced)
    {
        ExpectSymbol("}", "to close namespace " + Enum.Name);
        MatchSymbol(";");
    }
    Result.Enums.push_back(std::move(Enum));
}

void FHeaderParser::ParseEnumEntries(FEnumDecl& Enum)
{
    // The loop test consumes the closing brace. Since it runs again after each comma, a comma
    // after the last entry is allowed.
    while (!MatchSymbol("}"))
    {
        FEnumEntry Entry;
        Entry.Line = Peek().Line;
        Entry.Name = ExpectIdentifier("an entry of enum " + Enum.Name).Text;
        if (MatchSymbol("="))
        {
            // UMETA is a stop because it follows the value without a comma: "A = 1 << 2
            // UMETA(Hidden)" gives the value text "1 << 2". The text is stored as written and not
            // evaluated.
            Entry.ValueText = CaptureUntil({",", "}", "UMETA"}, "in enum " + Enum.Name);
            if (Entry.ValueText.empty())
            {
                Fail(Entry.Line, "entry " + Entry.Name + " of enum " + Enum.Name + " has '=' but no value");
            }
        }
        if (Peek().IsIdentifier("UMETA"))
        {
            Entry.Metadata = ParseMetadataList(Next());
        }
        Enum.Entries.push_back(std::move(Entry));
        // Looks without consuming, so that the loop test above remains the only place that takes
        // the "}".
        if (!Peek().IsSymbol("}"))
        {
            ExpectSymbol(",", "between entries of enum " + Enum.Name);
        }
    }
    if (Enum.Entries.empty())
    {
        Fail(Enum.Line, "enum " + Enum.Name + " has no entries");
    }
}

// Splits the macro name into parts and lets them decide how the arguments are read.
// DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams leaves "MULTICAST_DELEGATE_TwoParams", then
// "_TwoParams", which is index 2 and so two parameters.
FDelegateDecl FHeaderParser::ParseDelegate(const FToken& Macro)
{
    FDelegateDecl Delegate;
    Delegate.Line = Macro.Line;

    // A view into the token's text, shortened from the front as parts are recognised. The token
    // stays in the list, so the view remains valid.
    std::string_view Rest = std::string_view(Macro.Text).substr(DelegateMacroPrefix.size());
    if (StartsWith(Rest, "MULTICAST_DELEGATE"))
    {
        Delegate.bMulticast = true;
        Rest.remove_prefix(std::strlen("MULTICAST_DELEGATE"));
    }
    else if (StartsWith(Rest, "DELEGATE"))
    {
        Rest.remove_prefix(std::strlen("DELEGATE"));
    }
    else
    {
        Fail(Macro.Line, "unknown delegate declaration '" + Macro.Text + "'");
    }
    if (StartsWith(Rest, "_RetVal"))
    {
        if (Delegate.bMulticast)
        {
            Fail(Macro.Line, "multicast delegates cannot return a value ('" + Macro.Text + "')");
        }
        Delegate.bHasReturnValue = true;
        Rest.remove_prefix(std::strlen("_RetVal"));
    }
    // Starts at a value that no index can reach; if it is still there after the loop, the suffix
    // is unknown. The whole rest is compared, so extra characters at the end are refused too.
    std::size_t ParamCount = ParamCountSuffixes.size();
    for (std::size_t Count = 0; Count < ParamCountSuffixes.size(); ++Count)
    {
        if (Rest == ParamCountSuffixes[Count])
        {
            ParamCount = Count;
        }
    }
    if (ParamCount == ParamCountSuffixes.size())
    {
        Fail(Macro.Line, "unknown delegate declaration '" + Macro.Text + "'");
    }

    ExpectClosingParenthesis(Macro);
    Next();
    // With "_RetVal" the return type is the first macro argument, before the delegate's name, so
    // it has to be read first.
    if (Delegate.bHasReturnValue)
    {
        Delegate.ReturnType = ParseType("as the delegate's return type");
        ExpectSymbol(",", "after the return type of " + Macro.Text);
    }
    Delegate.Name = ExpectIdentifier("the delegate type name").Text;
    if (Delegate.Name.size() < 2 || Delegate.Name[0] != 'F')
    {
        Fail(Macro.Line, "delegate type name '" + Delegate.Name + "' must start with F");
    }
    // Type and name are separate macro arguments: "(FOnHit, int32, Damage, AActor*, Source)" holds
    // two parameters. ParseType consumes the commas inside template arguments, so these do not
    // count as separators.
    for (std::size_t Index = 0; Index < ParamCount; ++Index)
    {
        // Gives a message about the number of parameters where ExpectSymbol would only ask for a
        // comma.
        if (Peek().IsSymbol(")"))
        {
            Fail(Macro.Line, Macro.Text + " needs " + std::to_string(ParamCount) + " parameter(s) (type and name each)");
        }
        ExpectSymbol(",", "between the arguments of " + Macro.Text);
        FParameterDecl Parameter;
        Parameter.Line = Peek().Line;
        Parameter.Type = ParseType("as a parameter of " + Delegate.Name);
        ExpectSymbol(",", "between a parameter type and its name in " + Macro.Text);
        Parameter.Name = ExpectIdentifier("a parameter name of " + Delegate.Name).Text;
        Delegate.Parameters.push_back(std::move(Parameter));
    }
    if (!Peek().IsSymbol(")"))
    {
        Fail(Macro.Line, Macro.Text + " has more arguments than its name says (" + std::to_string(ParamCount)
            + " parameter(s))");
    }
    Next();
    // Optional, because the macro call may be written without a semicolon.
    MatchSymbol(";");
    return Delegate;
}

// --- class bodies -------------------------------------------------------------------------

void FHeaderParser::ParseClassBody(FClassDecl& Class)
{
    // The C++ default: members of a struct are public and those of a class private until a label
    // or a generated body changes it.
    EAccess Access = Class.Kind == EClassKind::Struct ? EAccess::Public : EAccess::Private;
    while (true)
    {
        const FToken& Token = Peek();
        if (Token.Kind == ETokenKind::EndOfFile)
        {
            Fail(Class.Line, "unbalanced braces: the body of '" + Class.Name + "' is never closed");
        }
        if (Token.IsSymbol("}"))
        {
            Next();
            break;
        }
        if (Token.IsSymbol(";"))
        {
            Next();
        }
        else if ((Token.IsIdentifier("public") || Token.IsIdentifier("protected") || Token.IsIdentifier("private"))
            && Peek(1).IsSymbol(":"))
        {
            Access = Token.Text == "public" ? EAccess::Public
                : Token.Text == "protected" ? EAccess::Protected : EAccess::Private;
            Next();
            Next();
        }
        else if (Token.Kind == ETokenKind::Identifier && StartsWith(Token.Text, "GENERATED_"))
        {
            // Takes Access by reference, as the macro changes the access of the members after it.
            // The prefix test also catches unknown GENERATED_ names, which are then refused there.
            ParseGeneratedBody(Class, Access);
        }
        else if (Token.IsIdentifier("UPROPERTY"))
        {
            Class.Properties.push_back(ParseProperty(Next(), Access));
        }
        else if (Token.IsIdentifier("UFUNCTION"))
        {
            Class.Functions.push_back(ParseFunction(Next(), Class, Access));
        }
        else if (Token.Kind == ETokenKind::Identifier && StartsWith(Token.Text, DelegateMacroPrefix))
        {
            // Delegates are stored for the whole file, even if they are declared inside a class;
            // the class is not recorded with them.
            Result.Delegates.push_back(ParseDelegate(Next()));
        }
        else if (IsReflectionMacro(Token))
        {
            // Reached by type macros such as UCLASS or UENUM, and by a UMETA or UPARAM outside its
            // enum or parameter list.
            Fail(Token.Line, Token.Text + " is not allowed inside the body of '" + Class.Name + "'");
        }
        else
        {
            // Each pass has to consume at least one token or the loop would not end. That holds
            // here because the tokens at which SkipMemberDeclaration stops at once were handled
            // above.
            SkipMemberDeclaration(Class);
        }
    }
    ExpectSymbol(";", "after the body of '" + Class.Name + "'");
}

void FHeaderParser::ParseGeneratedBody(FClassDecl& Class, EAccess& Access)
{
    const FToken& Macro = Next();
    const std::string& Text = Macro.Text;
    // GENERATED_BODY fits every kind; the older macros fit just the one they are named after. A
    // switch without default leaves the flag as it is for other kinds.
    bool bFits = Text == "GENERATED_BODY";
    switch (Class.Kind)
    {
    case EClassKind::Class:
        bFits = bFits || Text == "GENERATED_UCLASS_BODY";
        break;
    case EClassKind::Struct:
        bFits = bFits || Text == "GENERATED_USTRUCT_BODY";
        break;
    case EClassKind::Interface:
        bFits = bFits || Text == "GENERATED_UINTERFACE_BODY";
        break;
    case EClassKind::NativeInterface:
        bFits = bFits || Text == "GENERATED_IINTERFACE_BODY";
        break;
    }
    if (!bFits)
    {
        Fail(Macro.Line, Text + " does not belong in '" + Class.Name + "'");
    }
    // The stored name doubles as the "already seen" flag, so it must be set only after this test.
    if (!Class.GeneratedBodyMacro.empty())
    {
        Fail(Macro.Line, "'" + Class.Name + "' has a second " + Text + " (the first is on line "
            + std::to_string(Class.GeneratedBodyLine) + ")");
    }
    ExpectSymbol("(", "after " + Text);
    ExpectSymbol(")", "after " + Text + "(");
    Class.GeneratedBodyMacro = Text;
    Class.GeneratedBodyLine = Macro.Line;
    // Every generated body ends with "public:".
    Access = EAccess::Public;
}

// Looks one token past the specifiers, so that a macro with nothing declared behind it is reported
// at the macro itself and not as a missing type name further down.
FSpecifierList FHeaderParser::ParseMemberSpecifiers(const FToken& Macro, ESpecifierContext Context,
    const std::string& MissingDeclaration)
{
    FSpecifierList Specifiers = ParseSpecifierList(Macro, Context);
    if (IsReflectionMacro(Peek()) || Peek().IsSymbol("}") || Peek().Kind == ETokenKind::EndOfFile)
    {
        Fail(Macro.Line, MissingDeclaration);
    }
    return Specifiers;
}

// Reads "Type Name", then in this order an optional bit width, array size and initializer, and the
// final ";". The order follows the C++ grammar, so each part is tried once.
FPropertyDecl FHeaderParser::ParseProperty(const FToken& Macro, EAccess Access)
{
    FPropertyDecl Property;
    Property.Line = Macro.Line;
    Property.Access = Access;
    Property.Specifiers = ParseMemberSpecifiers(Macro, ESpecifierContext::Property,
        "UPROPERTY must be followed by a member declaration");
    if (Peek().IsIdentifier("static"))
    {
        Fail(Peek().Line, "static members cannot be UPROPERTYs");
    }
    // Accepted and dropped; it is not recorded in the property.
    MatchIdentifier("mutable");
    Property.Type = ParseType("for the UPROPERTY");
    // Recognises a function by the "(" after the name, and a function pointer by the "(" right
    // after the type. The test must come before the name is consumed.
    if (Peek().IsSymbol("(") || (Peek().Kind == ETokenKind::Identifier && Peek(1).IsSymbol("(")))
    {
        Fail(Peek().Line, "UPROPERTY must be followed by a member declaration, not a function (use UFUNCTION)");
    }
    // Only plain void is refused here; "void*" passes this check.
    if (Property.Type.Name == "void" && Property.Type.PointerDepth == 0)
    {
        Fail(Property.Type.Line, "a UPROPERTY cannot have type void");
    }
    const FToken& NameToken = ExpectIdentifier("a property name after its type");
    Property.CppName = NameToken.Text;
    constexpr std::string_view DeprecatedSuffix = "_DEPRECATED";
    Property.bDeprecated = EndsWith(Property.CppName, DeprecatedSuffix)
        || Property.Specifiers.HasMetadata("DeprecatedProperty");
    // The C++ name is kept next to the reflected one: Health_DEPRECATED gives CppName
    // "Health_DEPRECATED" and Name "Health". The metadata key alone marks the property as
    // deprecated but leaves its name unchanged.
    Property.Name = EndsWith(Property.CppName, DeprecatedSuffix)
        ? Property.CppName.substr(0, Property.CppName.size() - DeprecatedSuffix.size())
        : Property.CppName;

    if (MatchSymbol(":"))
    {
        const FToken& Width = Peek();
        if (Width.Kind != ETokenKind::Number)
        {
            Fail(Width.Line, "expected the bit width of '" + Property.CppName + "'");
        }
        Next();
        // The text is compared, so a width has to be spelled exactly "1".
        if (Width.Text != "1")
        {
            Fail(Width.Line, "bit field '" + Property.CppName + "' must be one bit wide to be reflected");
        }
        Property.BitfieldWidth = 1;
    }
    if (Peek().IsSymbol("["))
    {
        if (Property.IsBitfield())
        {
            Fail(Peek().Line, "bit field '" + Property.CppName + "' cannot be an array");
        }
        Next();
        // The size is kept as source text, so it may be a constant or an expression. One dimension
        // is read; a second "[" fails at the ";" expected below.
        Property.ArrayDim = CaptureUntil({"]"}, "in the array size of '" + Property.CppName + "'");
        if (Property.ArrayDim.empty())
        {
            Fail(Property.Line, "array '" + Property.CppName + "' needs a size");
        }
        ExpectSymbol("]", "after the array size of '" + Property.CppName + "'");
    }
    if (MatchSymbol("="))
    {
        // The comma is a stop so that "int32 A = 1, B = 2;" halts after "1" and is reported as two
        // members. Commas within "{1, 2}" or a call are skipped along with their brackets.
        Property.Initializer = CaptureUntil({";", ","}, "in the initializer of '" + Property.CppName + "'");
    }
    else if (Peek().IsSymbol("{"))
    {
        // The brace form keeps its braces in the text. Begin has to be saved first, since
        // SkipBalanced moves the cursor behind the closing one.
        const std::size_t Begin = Cursor;
        SkipBalanced();
        Property.Initializer = Header.TextBetween(Header.Tokens[Begin], Header.Tokens[Cursor - 1]);
    }
    if (Peek().IsSymbol(","))
    {
        Fail(Peek().Line, "declare one member per UPROPERTY ('" + Property.CppName + "' is followed by ',')");
    }
    ExpectSymbol(";", "after UPROPERTY '" + Property.CppName + "'");
    return Property;
}

// Reads the declaration in source order and checks the combinations of specifiers at the end, when
// the return type, parameters and body are known. Class supplies the name for the constructor test
// and the kind for the interface rules.
FFunctionDecl FHeaderParser::ParseFunction(const FToken& Macro, const FClassDecl& Class, EAccess Access)
{
    FFunctionDecl Function;
    Function.Line = Macro.Line;
    Function.Access = Access;
    Function.Specifiers = ParseMemberSpecifiers(Macro, ESpecifierContext::Function,
        "UFUNCTION must be followed by a function declaration");
    if (Peek().IsIdentifier("template"))
    {
        Fail(Peek().Line, "function templates cannot be UFUNCTIONs");
    }
    // The keywords may come in any order and may repeat. Those in the last branch are accepted
    // without being recorded.
    while (true)
    {
        if (MatchIdentifier("virtual"))
        {
            Function.bVirtual = true;
        }
        else if (MatchIdentifier("static"))
        {
            Function.bStatic = true;
        }
        else if (!MatchIdentifier("inline") && !MatchIdentifier("FORCEINLINE") && !MatchIdentifier("explicit"))
        {
            break;
        }
    }
    // The "(" tells a constructor from a function that returns the class: in "UFoo* Get()" the
    // name is followed by "*".
    if ((Peek().IsIdentifier(Class.Name) && Peek(1).IsSymbol("(")) || Peek().IsSymbol("~"))
    {
        Fail(Peek().Line, "constructors and destructors cannot be UFUNCTIONs");
    }
    Function.ReturnType = ParseType("for the UFUNCTION's return value");
    // "void*" is a return value; only void without a pointer is not.
    Function.bHasReturnValue = !(Function.ReturnType.Name == "void" && Function.ReturnType.PointerDepth == 0);
    if (Peek().IsIdentifier("operator"))
    {
        Fail(Peek().Line, "operators cannot be UFUNCTIONs");
    }
    Function.Name = ExpectIdentifier("a function name").Text;
    if (!Peek().IsSymbol("("))
    {
        Fail(Function.Line, "UFUNCTION must be followed by a function declaration ('" + Function.Name
            + "' has no parameter list)");
    }
    // Steps over the "(" just tested; ParseParameters starts behind it and consumes the ")".
    Next();
    Function.Parameters = ParseParameters();
    while (true)
    {
        if (MatchIdentifier("const"))
        {
            Function.bConst = true;
        }
        else if (MatchIdentifier("override"))
        {
            Function.bOverride = true;
        }
        else if (MatchIdentifier("final"))
        {
            Function.bFinal = true;
        }
        else if (!MatchIdentifier("noexcept"))
        {
            break;
        }
    }
    if (MatchSymbol("="))
    {
        // Only "= 0" is let through, so "= default" and "= delete" end here.
        if (!(Peek().Kind == ETokenKind::Number && Peek().Text == "0"))
        {
            Fail(Peek().Line, "UFUNCTION '" + Function.Name + "' cannot be '= " + Peek().Text + "'");
        }
        Next();
        Function.bPureVirtual = true;
    }
    if (Peek().IsSymbol("{"))
    {
        SkipBalanced();
        Function.bHasBody = true;
        // A ";" after a body is allowed but not required, whereas a declaration without a body
        // must have one.
        MatchSymbol(";");
    }
    else
    {
        ExpectSymbol(";", "after UFUNCTION '" + Function.Name + "'");
    }

    // Combinations that have no meaning.
    const auto Check = [this, &Function](bool bFault, const std::string& Message)
    {
        // The arguments are computed for every call, but the first fault throws. The order of the
        // calls below thus decides which message is shown when several apply.
        if (bFault)
        {
            Fail(Function.Line, "UFUNCTION '" + Function.Name + "': " + Message);
        }
    };
    const FSpecifierList& Specifiers = Function.Specifiers;
    // Counts how many of the three are given. After the check for more than one, the value is 0 or
    // 1, so the tests below for 0 and 1 cover every case.
    const int NetKinds = static_cast<int>(Specifiers.Has("Server")) + static_cast<int>(Specifiers.Has("Client"))
        + static_cast<int>(Specifiers.Has("NetMulticast"));
    const bool bHasOutputs = std::any_of(Function.Parameters.begin(), Function.Parameters.end(),
        [](const FParameterDecl& Parameter) { return Parameter.IsOutput(); });
    Check(Function.IsBlueprintNativeEvent() && Function.IsBlueprintImplementableEvent(),
        "BlueprintNativeEvent and BlueprintImplementableEvent exclude each other");
    Check(NetKinds > 1, "only one of Server, Client and NetMulticast may be given");
    Check(Specifiers.Has("Reliable") && Specifiers.Has("Unreliable"), "Reliable and Unreliable exclude each other");
    // This check and the next one work as a pair: a remote call must state its reliability, and a
    // local function must not.
    Check(NetKinds == 1 && !Specifiers.Has("Reliable") && !Specifiers.Has("Unreliable"),
        "a remote call needs Reliable or Unreliable");
    Check(NetKinds == 0 && (Specifiers.Has("Reliable") || Specifiers.Has("Unreliable")),
        "Reliable and Unreliable need Server, Client or NetMulticast");
    Check(NetKinds == 0 && Function.HasValidation(), "WithValidation needs Server, Client or NetMulticast");
    // Output parameters count like a return value here, as both would have to carry data back to
    // the caller.
    Check(NetKinds == 1 && (Function.bHasReturnValue || bHasOutputs), "a remote call cannot return values");
    Check(NetKinds == 1 && Function.IsBlueprintEvent(), "a remote call cannot also be a Blueprint event");
    Check(NetKinds == 1 && Class.Kind == EClassKind::NativeInterface, "interfaces cannot declare remote calls");
    Check(Function.bStatic && (NetKinds == 1 || Function.IsBlueprintEvent() || Function.IsExec()),
        "events, remote calls and exec commands cannot be static");
    // Native interfaces are exempt, so their Blueprint events may be virtual or have a body.
    // Remote calls in interfaces have been refused above already.
    Check((NetKinds == 1 || Function.IsBlueprintEvent()) && Class.Kind != EClassKind::NativeInterface
            && (Function.bVirtual || Function.bHasBody || Function.bPureVirtual),
        "the generated glue defines this function; declare it non-virtual and without a body "
        "(override " + Function.Name + "_Implementation instead)");
    Check(Function.IsBlueprintPure() && !Function.bHasReturnValue && !bHasOutputs,
        "BlueprintPure needs a return value or an output parameter");
    return Function;
}

std::vector<FParameterDecl> FHeaderParser::ParseParameters()
{
    std::vector<FParameterDecl> Parameters;
    // "(void)" is the C spelling of an empty list. Only void directly before the ")" is dropped,
    // so "void* Data" is still read as a parameter.
    if (Peek().IsIdentifier("void") && Peek(1).IsSymbol(")"))
    {
        Next();
    }
    while (!MatchSymbol(")"))
    {
        FParameterDecl Parameter;
        Parameter.Line = Peek().Line;
        if (Peek().IsIdentifier("UPARAM"))
        {
            Parameter.Specifiers = ParseSpecifierList(Next(), ESpecifierContext::Parameter);
        }
        Parameter.Type = ParseType("for a parameter");
        // A parameter without a name is legal C++, so it gets a message of its own before
        // ExpectIdentifier would complain in general terms.
        if (Peek().IsSymbol(",") || Peek().IsSymbol(")") || Peek().IsSymbol("="))
        {
            Fail(Peek().Line, "reflected parameters need a name (after '" + Parameter.Type.ToString() + "')");
        }
        Parameter.Name = ExpectIdentifier("a parameter name").Text;
        // The name is taken by the result of the function, so a parameter with it would clash.
        if (Parameter.Name == "ReturnValue")
        {
            Fail(Parameter.Line, "a parameter cannot be named ReturnValue (the name of the result)");
        }
        if (Peek().IsSymbol("["))
        {
            Fail(Peek().Line, "array parameters cannot be reflected ('" + Parameter.Name + "')");
        }
        if (MatchSymbol("="))
        {
            // The default is stored as source text. Commas inside parentheses do not end it, so
            // FVector(1, 2, 3) stays whole.
            Parameter.DefaultValue = CaptureUntil({",", ")"}, "in the default value of '" + Parameter.Name + "'");
            if (Parameter.DefaultValue.empty())
            {
                Fail(Parameter.Line, "parameter '" + Parameter.Name + "' has '=' but no default value");
            }
        }
        Parameters.push_back(std::move(Parameter));
        if (!Peek().IsSymbol(")"))
        {
            ExpectSymbol(",", "between parameters");
        }
    }
    return Parameters;
}

// Steps over one member that has no reflection macro and passes its token range to
// NoteSkippedMember. It ends at a ";", after a function body, or before a "}", the end of the file
// or the next macro. The flags serve to tell the "{" of a function body from the other uses of
// that brace.
void FHeaderParser::SkipMemberDeclaration(FClassDecl& Class)
{
    const std::size_t Begin = Cursor;
    bool bSawParameters = false; // a top-level "(...)" before any "="
    bool bSawAssignment = false;
    bool bInInitializerList = false;
    while (true)
    {
        const FToken& Token = Peek();
        if (Token.Kind == ETokenKind::EndOfFile || Token.IsSymbol("}"))
        {
            break;
        }
        // Lets "SOME_MACRO(x)" stand before a UPROPERTY: the macro is left for ParseClassBody
        // instead of being swallowed up to the next ";".
        if (Cursor > Begin && IsReflectionMacro(Token))
        {
            break; // the tokens so far were a macro call without a semicolon
        }
        if (Token.IsSymbol(";"))
        {
            NoteSkippedMember(Class, Begin, Cursor);
            Next();
            return;
        }
        if (Token.IsSymbol("=") && !(Cursor > Begin && Header.Tokens[Cursor - 1].IsIdentifier("operator")))
        {
            // An "=" after the parameters, as in "void F() = 0;", is no assignment. In "int32 X =
            // F(1);" it comes first, so the later "(" is not taken for a parameter list. The "="
            // of "operator=" is kept out by the condition above.
            bSawAssignment = bSawAssignment || !bSawParameters;
            Next();
        }
        else if (Token.IsSymbol("("))
        {
            bSawParameters = bSawParameters || !bSawAssignment;
            SkipBalanced();
        }
        else if (Token.IsSymbol(":") && bSawParameters && !bSawAssignment)
        {
            bInInitializerList = true;
            Next();
        }
        else if (Token.IsSymbol("{"))
        {
            const FToken& Previous = Header.Tokens[Cursor > 0 ? Cursor - 1 : 0];
            // In "UFoo() : A(1), B{2} { }" the first "{" follows the name B and is an initializer;
            // the second follows "}" and opens the body. A ">" before the brace is the end of a
            // templated base or member. Taking the first one for the body would end the member too
            // early.
            const bool bMemberInit = bInInitializerList
                && (Previous.Kind == ETokenKind::Identifier || Previous.IsSymbol(">"));
            const bool bFunctionBody = bSawParameters && !bSawAssignment && !bMemberInit;
            SkipBalanced();
            // A function body ends the member without a ";". After other braces, such as those of
            // a nested struct or of "int32 A{3}", reading goes on to the ";" that must follow.
            if (bFunctionBody)
            {
                NoteSkippedMember(Class, Begin, Cursor);
                MatchSymbol(";");
                return;
            }
        }
        else if (Token.IsSymbol("[") || Token.IsSymbol(")") || Token.IsSymbol("]"))
        {
            if (!Token.IsSymbol("["))
            {
                Fail(Token.Line, "unbalanced '" + Token.Text + "' in the body of '" + Class.Name + "'");
            }
            SkipBalanced();
        }
        else
        {
            Next();
        }
    }
    // Reached when the member ended without ";" or body; the tokens read so far may still name a
    // function.
    NoteSkippedMember(Class, Begin, Cursor);
}

// Works on the token range from Begin up to but not including End and does not move the cursor. In
// "virtual void Tick(float D)" it finds the "(" and records the identifier before it, Tick. Class
// gets either a function name or a constructor flag.
void FHeaderParser::NoteSkippedMember(FClassDecl& Class, std::size_t Begin, std::size_t End) const
{
    // Find the first top-level "(" that comes before any "=": the name before it is a member function.
    std::size_t Open = Begin;
    for (; Open < End; ++Open)
    {
        const FToken& Token = Header.Tokens[Open];
        // Variables with an initializer end here, so the F of "int32 X = F(1);" is not recorded as
        // a member function.
        if (Token.IsSymbol("=") && !(Open > Begin && Header.Tokens[Open - 1].IsIdentifier("operator")))
        {
            return;
        }
        if (Token.IsSymbol("("))
        {
            break;
        }
    }
    // Sorts out ranges without a "(", those that begin with one, and those where no identifier
    // stands before it. It also makes the index Open - 1 valid below.
    if (Open == End || Open == Begin || Header.Tokens[Open - 1].Kind != ETokenKind::Identifier)
    {
        return;
    }
    const FToken& NameToken = Header.Tokens[Open - 1];
    // Leaves out destructors and conversion operators such as "operator bool()". The first
    // condition keeps Open - 2 inside the range.
    if (Open - 1 > Begin && (Header.Tokens[Open - 2].IsSymbol("~") || Header.Tokens[Open - 2].IsIdentifier("operator")))
    {
        return;
    }
    if (NameToken.Text != Class.Name)
    {
        // Any identifier before the "(" is added, so a macro call leaves its name here as well,
        // and overloads add the same name again.
        Class.DeclaredFunctionNames.push_back(NameToken.Text);
        return;
    }
    // A constructor: "()", or one whose first parameter is "const [class] FObjectInitializer&".
    std::vector<std::string> Parameters;
    // Collects the token texts up to the first ")" and drops "class", so both spellings of the
    // initializer parameter give "const", "FObjectInitializer", "&" at the start.
    for (std::size_t Index = Open + 1; Index < End && !Header.Tokens[Index].IsSymbol(")"); ++Index)
    {
        if (!Header.Tokens[Index].IsIdentifier("class"))
        {
            Parameters.push_back(Header.Tokens[Index].Text);
        }
    }
    // Constructors with other parameters set neither flag, and a class that declares several kinds
    // can have both flags set, as each constructor comes through here separately.
    if (Parameters.empty() || (Parameters.size() == 1 && Parameters[0] == "void"))
    {
        Class.Constructors.bDeclaresDefault = true;
    }
    else if (Parameters.size() >= 3 && Parameters[0] == "const" && Parameters[1] == "FObjectInitializer"
        && Parameters[2] == "&")
    {
        Class.Constructors.bDeclaresObjectInitializer = true;
    }
}
