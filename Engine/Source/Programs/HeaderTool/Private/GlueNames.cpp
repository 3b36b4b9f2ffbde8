/*
 * Builds the identifiers and string literals that go into the generated glue, and spells parameter
 * lists, return types and default values as text. The functions keep no state and work from their
 * arguments alone. GetDefaultValueText has several stages: it trims the written text, peels
 * wrappers with Unwrap, then decodes a literal with UnquoteLiteral. MakeTextLiteral goes the other
 * way and escapes plain text for C++.
 */
#include "GlueNames.h"

#include <cctype>
#include <cstdio>

namespace
{
    std::string Trim(const std::string& Text)
    {
        const std::size_t First = Text.find_first_not_of(" \t\r\n");
        if (First == std::string::npos)
        {
            return std::string();
        }
        return Text.substr(First, Text.find_last_not_of(" \t\r\n") - First + 1);
    }

    // "Wrapper( inner )" -> "inner" when Text has that form.
    bool Unwrap(const std::string& Text, const std::string& Wrapper, std::string& Inner)
    {
        // The two extra characters are the parentheses. Inner is left untouched when the form
        // doesn't match.
        if (Text.size() < Wrapper.size() + 2 || Text.compare(0, Wrapper.size(), Wrapper) != 0 || Text.back() != ')')
        {
            return false;
        }
        const std::string Rest = Trim(Text.substr(Wrapper.size()));
        // Blanks may stand between the wrapper and its parenthesis, but a longer name is refused:
        // for "TEXTURE(x)" and the wrapper "TEXT", Rest starts with 'U'.
        if (Rest.empty() || Rest.front() != '(')
        {
            return false;
        }
        Inner = Trim(Rest.substr(1, Rest.size() - 2));
        return true;
    }

    // The characters of a plain or prefixed string literal ("..." / u"..." / L"..."), unescaped.
    bool UnquoteLiteral(const std::string& Text, std::string& Value)
    {
        const std::size_t Open = Text.find('"');
        // A prefix may be up to two characters long, as in u8. On failure Value may already hold
        // part of the text, so it counts only when the result is true.
        if (Open == std::string::npos || Open > 2 || Text.size() < Open + 2 || Text.back() != '"')
        {
            return false;
        }
        for (std::size_t Index = 0; Index < Open; ++Index)
        {
            if (!std::isalnum(static_cast<unsigned char>(Text[Index])))
            {
                return false;
            }
        }
        Value.clear();
        for (std::size_t Index = Open + 1; Index + 1 < Text.size(); ++Index)
        {
            char C = Text[Index];
            if (C == '"')
            {
                return false; // two literals or something else
            }
            // The bound leaves out the closing quote, so a backslash right before it is kept as a
            // plain character.
            if (C == '\\' && Index + 2 < Text.size())
            {
                const char Escaped = Text[++Index];
                C = Escaped == 'n' ? '\n' : Escaped == 't' ? '\t' : Escaped == 'r' ? '\r' : Escaped;
            }
            Value += C;
        }
        return true;
    }
}

std::string MakeFileId(const std::string& ModuleName, const std::string& RelativePath)
{
    std::string Id = "FID_" + ModuleName + "_";
    for (const char C : RelativePath)
    {
        // "Velquin" and "Public/Door.h" give "FID_Velquin_Public_Door_h"; the module name is
        // copied unchanged.
        Id += std::isalnum(static_cast<unsigned char>(C)) ? C : '_';
    }
    return Id;
}

std::string GetLinkAnchorName(const std::string& FileId)
{
    return "VQ_LinkGlue_" + FileId;
}

std::string MakeTextLiteral(const std::string& Text)
{
    std::string Literal = "TEXT(\"";
    for (const char C : Text)
    {
        switch (C)
        {
        case '"':
            Literal += "\\\"";
            break;
        case '\\':
            Literal += "\\\\";
            break;
        case '\n':
            Literal += "\\n";
            break;
        case '\t':
            Literal += "\\t";
            break;
        case '\r':
            Literal += "\\r";
            break;
        default:
            // The cast matters where char is signed: a byte of a UTF-8 sequence would be negative
            // and pass as a control character.
            if (static_cast<unsigned char>(C) < 0x20)
            {
                char Octal[8];
                // Three octal digits are the most an escape can take, so a digit that follows
                // stays separate: character 1 and then '7' become \0017, read as \001 and '7'.
                std::snprintf(Octal, sizeof(Octal), "\\%03o", static_cast<unsigned>(static_cast<unsigned char>(C)));
                Literal += Octal;
            }
            else
            {
                Literal += C;
            }
        }
    }
    return Literal + "\")";
}

std::string GetStaticsName(const FClassDecl& Type)
{
    // Interface kinds take the class form too, since the test singles out Struct.
    return std::string(Type.Kind == EClassKind::Struct ? "Z_Construct_UScriptStruct_" : "Z_Construct_UClass_")
        + Type.Name + "_Statics";
}

std::string GetParmsName(const std::string& OwnerName, const FFunctionDecl& Function)
{
    return "Z_" + OwnerName + "_" + Function.Name + "_Parms";
}

std::string GetNameConstant(const std::string& OwnerName, const FFunctionDecl& Function)
{
    return "NAME_" + OwnerName + "_" + Function.Name;
}

bool HasParms(const FFunctionDecl& Function)
{
    return Function.bHasReturnValue || !Function.Parameters.empty();
}

bool HasWrapper(const FFunctionDecl& Function)
{
    return Function.IsBlueprintEvent() || Function.IsNet();
}

std::string FormatParameters(const std::vector<FParameterDecl>& Parameters, bool bWithNames)
{
    std::string Text;
    for (const FParameterDecl& Parameter : Parameters)
    {
        // An empty Text marks the first parameter, which gets no comma. Default values are left
        // out.
        Text += (Text.empty() ? "" : ", ") + Parameter.Type.ToString() + (bWithNames ? " " + Parameter.Name : "");
    }
    return Text;
}

std::string FormatReturnType(const FFunctionDecl& Function)
{
    return Function.bHasReturnValue ? Function.ReturnType.ToString() : "void";
}

std::string GetDefaultValueText(const std::string& Written)
{
    std::string Text = Trim(Written);
    // Peel TEXT("x"), FString(TEXT("x")), FName(TEXT("x")) down to the literal.
    for (bool bPeeled = true; bPeeled;)
    {
        std::string Inner;
        // A successful pass strips one layer and shortens Text, so the loop ends:
        // FString(TEXT("x")) becomes TEXT("x"), then "x" with its quotes.
        bPeeled = Unwrap(Text, "TEXT", Inner) || Unwrap(Text, "FString", Inner) || Unwrap(Text, "FName", Inner);
        if (bPeeled)
        {
            Text = Inner;
        }
    }
    std::string Value;
    if (UnquoteLiteral(Text, Value))
    {
        return Value;
    }
    // Tested after the literal, so a quoted "nullptr" stays that text while the bare word becomes
    // None.
    if (Text == "NAME_None" || Text == "nullptr" || Text == "NULL")
    {
        return "None";
    }
    return Text;
}
