/*
 * Feeds short source strings to FHeaderLexer and checks the tokens, directives, line numbers and
 * errors that come back. Lex runs one string through the lexer under the fixed name Lex.h, which
 * the error cases expect to see again. Texts reduces a result to its token spellings, so that a
 * whole stream can be compared with one list. Where position or kind matters, the tests index
 * Lexed.Tokens directly, so changing an input string shifts those indices.
 */
#include "HeaderLexer.h"
#include "HeaderToolTestHelpers.h"

#include <gtest/gtest.h>

namespace
{
    FLexedHeader Lex(const std::string& Source)
    {
        return FHeaderLexer("Lex.h", Source).Tokenize();
    }

    std::vector<std::string> Texts(const FLexedHeader& Lexed)
    {
        std::vector<std::string> Result;
        for (const FToken& Token : Lexed.Tokens)
        {
            // The closing EndOfFile token is left out here, so expected lists name only real
            // tokens; tests that count Lexed.Tokens must add one for it.
            if (Token.Kind != ETokenKind::EndOfFile)
            {
                Result.push_back(Token.Text);
            }
        }
        return Result;
    }
}

TEST(HeaderToolLexer, SplitsTokensAndDropsComments)
{
    const FLexedHeader Lexed = Lex("TMap<FName, TArray<int32>> Map; // line comment\n"
                                   "/* block\n comment */ float F = 1.5e-3f;\n"
                                   "A::B ... x->y");
    // The two closing angle brackets come out as separate tokens, which lets nested template
    // arguments close one at a time, while 1.5e-3f, :: and -> each stay whole.
    EXPECT_EQ(Texts(Lexed), (std::vector<std::string>{"TMap", "<", "FName", ",", "TArray", "<", "int32", ">", ">",
                                 "Map", ";", "float", "F", "=", "1.5e-3f", ";", "A", "::", "B", "...", "x", "->", "y"}));
    EXPECT_EQ(Lexed.Tokens.back().Kind, ETokenKind::EndOfFile);
    EXPECT_EQ(Lexed.Tokens[11].Line, 3); // "float", after the two-line block comment
}

TEST(HeaderToolLexer, ReadsStringAndCharacterLiteralsWithPrefixes)
{
    const FLexedHeader Lexed = Lex("TEXT(\"a \\\"quoted\\\" text\") u\"x\" L'c' R\"tag(raw \" text)tag\" '\\''");
    // Eight tokens plus EndOfFile: TEXT, (, the string, ), u"x", L'c', the raw string and the
    // escaped quote. Prefixes and quotes stay in the token text.
    ASSERT_EQ(Lexed.Tokens.size(), 9u);
    EXPECT_EQ(Lexed.Tokens[2].Kind, ETokenKind::String);
    EXPECT_EQ(Lexed.Tokens[2].Text, "\"a \\\"quoted\\\" text\"");
    EXPECT_EQ(Lexed.Tokens[4].Text, "u\"x\"");
    EXPECT_EQ(Lexed.Tokens[5].Kind, ETokenKind::Char);
    EXPECT_EQ(Lexed.Tokens[6].Text, "R\"tag(raw \" text)tag\"");
    EXPECT_EQ(Lexed.Tokens[7].Text, "'\\''");
}

TEST(HeaderToolLexer, KeepsDirectivesApartWithTheirLines)
{
    const FLexedHeader Lexed = Lex("#pragma once\n  #  include \"A.h\" // note\n#define X(a) \\\n  a + 1\nint Y;\n");
    ASSERT_EQ(Lexed.Directives.size(), 3u);
    EXPECT_EQ(Lexed.Directives[1].Line, 2);
    // The text starts at the # and loses the comment but keeps the space before it.
    EXPECT_EQ(Lexed.Directives[1].Text, "#  include \"A.h\" ");
    EXPECT_EQ(Lexed.Directives[2].Line, 3);
    EXPECT_EQ(Texts(Lexed), (std::vector<std::string>{"int", "Y", ";"}));
    EXPECT_EQ(Lexed.Tokens[0].Line, 5);
}

TEST(HeaderToolLexer, DropsBlocksOnlyTheCompilerSees)
{
    const FLexedHeader Lexed = Lex("a\n"
                                   "#if CPP\n b\n #if OTHER\n c\n #endif\n d\n#else\n e\n#endif\n"
                                   "#if !CPP\n f\n#else\n g\n#endif\n"
                                   "#ifdef SOMETHING\n h\n#else\n i\n#endif\n");
    // The nested #endif must not end the CPP block, or d would appear. Of the two CPP tests only
    // the branch with CPP false survives, while an unrelated #ifdef keeps both branches, h and i.
    EXPECT_EQ(Texts(Lexed), (std::vector<std::string>{"a", "e", "f", "h", "i"}));
}

TEST(HeaderToolLexer, TextBetweenKeepsTheSourceSpelling)
{
    const FLexedHeader Lexed = Lex("X = TEXT(  \"a b\" ) ;");
    // Tokens 2 and 5 are TEXT and the closing parenthesis; both ends are included and the inner
    // double space survives.
    EXPECT_EQ(Lexed.TextBetween(Lexed.Tokens[2], Lexed.Tokens[5]), "TEXT(  \"a b\" )");
}

TEST(HeaderToolLexer, ReportsUnterminatedLiteralsAtTheirLine)
{
    struct FCase
    {
        const char* Source;
        int Line;
        const char* Fragment;
    };
    const FCase Cases[] = {
        {"int A;\n/* never closed\n\n", 2, "unterminated block comment"},
        {"int A;\n\nFString S = \"open\n;", 3, "unterminated string literal"},
        {"char C = 'x\n;", 1, "unterminated character literal"},
        {"\nauto R = R\"x(never closed", 2, "unterminated raw string literal"},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Source);
        HeaderToolTest::ExpectError([&Case] { Lex(Case.Source); }, "Lex.h", Case.Line, Case.Fragment);
    }
}
