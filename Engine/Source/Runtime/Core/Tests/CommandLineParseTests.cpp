/*
 * Checks how FCommandLine stores and builds the command line and how FParse takes such text apart.
 * FParse::Param finds bare switches, while Value and Bool read what follows a label. Token,
 * Command and Line instead consume the text by moving the caller's pointer forward, so their calls
 * build on each other. The command line is shared by the whole process, so tests that set it use a
 * fixture which resets it afterwards; the Parse tests work on their own texts.
 */
#include "Misc/CommandLine.h"
#include "Misc/Parse.h"

#include "StringTestHelpers.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

namespace
{
class CommandLineTest : public ::testing::Test
{
protected:
    // Without the reset, text set by one test would still be there when the next one starts.
    void TearDown() override { FCommandLine::Reset(); }
};

TEST_F(CommandLineTest, IsSettableAndResettable)
{
    EXPECT_EQ(U8(FCommandLine::Get()), "");
    FCommandLine::Set(TEXT("-PIEVIACONSOLE"));
    // Append adds no separator of its own; the blank comes from the caller.
    FCommandLine::Append(TEXT(" -simmobile"));
    EXPECT_EQ(U8(FCommandLine::Get()), "-PIEVIACONSOLE -simmobile");
    EXPECT_TRUE(FParse::Param(FCommandLine::Get(), TEXT("simmobile")));
    FCommandLine::Set(nullptr);
    EXPECT_EQ(U8(FCommandLine::Get()), "");
    FCommandLine::Set(TEXT("-x"));
    FCommandLine::Reset();
    EXPECT_EQ(U8(FCommandLine::Get()), "");
}

// The first argument, the program name, is skipped. An argument with blanks is quoted, but in
// "-GameDir=/my games/velquin" the quotes go around the value only, so that the label stays
// readable for FParse::Value below.
TEST_F(CommandLineTest, IsBuiltFromTheArgumentsAfterTheProgramName)
{
    const char* ArgV[] = {"/bin/Velquin", "-PIEVIACONSOLE", "-GameDir=/my games/velquin", "Level Name", "Map\xC3\xA9", "-x=1"};
    const FString Built = FCommandLine::BuildFromArgV(6, ArgV);
    EXPECT_EQ(U8(Built), "-PIEVIACONSOLE -GameDir=\"/my games/velquin\" \"Level Name\" Map\xC3\xA9 -x=1");

    FString GameDir;
    EXPECT_TRUE(FParse::Value(*Built, TEXT("-GameDir="), GameDir));
    EXPECT_EQ(U8(GameDir), "/my games/velquin");
    // A count of 1 leaves just the program name, so the result is empty.
    EXPECT_EQ(U8(FCommandLine::BuildFromArgV(1, ArgV)), "");
}

struct FParamCase
{
    const TCHAR* Stream;
    const TCHAR* Param;
    bool bExpected;
};

// A switch is a dash and the name, standing between blanks or the ends of the text. "-simmobile=1"
// is a label with a value and not a switch, and "--simmobile" has a second dash where the name
// should start. Anything inside quotes is passed over, so the last quoted case matches only thanks
// to the switch after the closing quote.
TEST(Parse, ParamFindsSwitchesIgnoringCase)
{
    const FParamCase Cases[] = {
        {TEXT("-PIEVIACONSOLE"), TEXT("PIEVIACONSOLE"), true},
        {TEXT("-pieviaconsole"), TEXT("PIEVIACONSOLE"), true},
        {TEXT("game -simmobile -x"), TEXT("simmobile"), true},
        {TEXT("\t-x\n"), TEXT("x"), true},
        {TEXT("-simmobilex"), TEXT("simmobile"), false},
        {TEXT("-xsimmobile"), TEXT("simmobile"), false},
        {TEXT("simmobile"), TEXT("simmobile"), false},
        {TEXT("--simmobile"), TEXT("simmobile"), false},
        {TEXT("-simmobile=1"), TEXT("simmobile"), false},
        {TEXT("-Title=\"a -simmobile b\""), TEXT("simmobile"), false},
        {TEXT("\"quoted -simmobile\" -simmobile"), TEXT("simmobile"), true},
        {TEXT(""), TEXT("x"), false},
    };
    for (const FParamCase& Case : Cases)
    {
        SCOPED_TRACE(U8(Case.Stream) + " / " + U8(Case.Param));
        EXPECT_EQ(FParse::Param(Case.Stream, Case.Param), Case.bExpected);
    }
    EXPECT_FALSE(FParse::Param(nullptr, TEXT("x")));
}

struct FStringValueCase
{
    const TCHAR* Stream;
    const TCHAR* Match;
    bool bFound;
    // UTF-8 text; for a label that is not found, the value the variable held before the call.
    const char* Value;
};

// A plain value ends at a blank, a comma or a closing parenthesis, a quoted one at its closing
// quote. A label with nothing after it is still found and gives empty text, which differs from a
// missing label: that returns false and leaves the variable alone.
TEST(Parse, ValueReadsTextAfterTheLabel)
{
    const FStringValueCase Cases[] = {
        {TEXT("-GameDir=/a/b -x"), TEXT("-GameDir="), true, "/a/b"},
        {TEXT("-gamedir=\"/a b/c\" -x"), TEXT("-GameDir="), true, "/a b/c"},
        {TEXT("Name=Foo,Bar"), TEXT("Name="), true, "Foo"},
        {TEXT("(Name=Foo)"), TEXT("Name="), true, "Foo"},
        {TEXT("XName=1 Name=2"), TEXT("Name="), true, "2"},
        {TEXT("Name="), TEXT("Name="), true, ""},
        {TEXT("Other=1"), TEXT("Name="), false, "untouched"},
        {TEXT("MyName=1"), TEXT("Name="), false, "untouched"},
    };
    for (const FStringValueCase& Case : Cases)
    {
        SCOPED_TRACE(U8(Case.Stream) + " / " + U8(Case.Match));
        FString Value(TEXT("untouched"));
        EXPECT_EQ(FParse::Value(Case.Stream, Case.Match, Value), Case.bFound);
        EXPECT_EQ(U8(Value), Case.Value);
    }
    FString Whole;
    // The last argument turns off the stop at commas and parentheses.
    EXPECT_TRUE(FParse::Value(TEXT("Name=Foo,Bar)"), TEXT("Name="), Whole, false));
    EXPECT_EQ(U8(Whole), "Foo,Bar)");
}

struct FFloatValueCase
{
    const TCHAR* Stream;
    const TCHAR* Match;
    bool bFound;
    float Value;
};

// In "XY=5 Y=7" the first "Y=" follows the letter X and is passed over, so the result is 7. An
// underscore is neither letter nor digit, so "_X=2" does match "X=". The return value only tells
// whether the label was found: "X=abc" returns true and reads as 0.
TEST(Parse, ValueReadsNumbersAfterTheFirstLabelNotPrecededByALetterOrDigit)
{
    // Differs from all the expected numbers, so a variable that was written by mistake shows.
    const float Untouched = 123.0f;
    const FFloatValueCase Cases[] = {
        {TEXT("X=1.5 Y=2 Z=-3"), TEXT("Y="), true, 2.0f},
        {TEXT("XY=5 Y=7"), TEXT("Y="), true, 7.0f},
        {TEXT("9X=1 X=2"), TEXT("X="), true, 2.0f},
        {TEXT("_X=2"), TEXT("X="), true, 2.0f},
        {TEXT("(X=4,Y=5)"), TEXT("Y="), true, 5.0f},
        {TEXT("P=10.000000 Y=-90.000000 R=0.000000"), TEXT("Y="), true, -90.0f},
        {TEXT("P=10.000000 Y=-90.000000 R=0.000000"), TEXT("R="), true, 0.0f},
        {TEXT("X=1234.567749 Y=0.125"), TEXT("X="), true, 1234.567749f},
        {TEXT("x=3"), TEXT("X="), true, 3.0f},
        {TEXT("X= 4.5"), TEXT("X="), true, 4.5f},
        {TEXT("X=1e3"), TEXT("X="), true, 1000.0f},
        {TEXT("X=1,5"), TEXT("X="), true, 1.0f},
        {TEXT("X=abc"), TEXT("X="), true, 0.0f},
        {TEXT("X=inf"), TEXT("X="), true, 0.0f},
        {TEXT("X=1 Z=2"), TEXT("Y="), false, Untouched},
        {TEXT("XY=1 AY=2"), TEXT("Y="), false, Untouched},
        {TEXT(""), TEXT("Y="), false, Untouched},
    };
    for (const FFloatValueCase& Case : Cases)
    {
        SCOPED_TRACE(U8(Case.Stream) + " / " + U8(Case.Match));
        float Value = Untouched;
        EXPECT_EQ(FParse::Value(Case.Stream, Case.Match, Value), Case.bFound);
        EXPECT_EQ(Value, Case.Value);
    }
    double Double = 0.0;
    EXPECT_TRUE(FParse::Value(TEXT("Time=0.1"), TEXT("Time="), Double));
    EXPECT_EQ(Double, 0.1);
}

TEST(Parse, ValueReadsIntegersNamesAndFlags)
{
    // Integers follow the rules of Atoi: clamped at the int32 range, and cut at the first
    // character that is no digit.
    const std::pair<const TCHAR*, int32> Ints[] = {
        {TEXT("Count=42"), 42}, {TEXT("Count=-7x"), -7}, {TEXT("Count=99999999999"), INT_MAX}, {TEXT("Count=1.9"), 1}};
    for (const auto& [Stream, Expected] : Ints)
    {
        int32 Value = 0;
        EXPECT_TRUE(FParse::Value(Stream, TEXT("Count="), Value));
        EXPECT_EQ(Value, Expected) << U8(Stream);
    }
    int32 Missing = 5;
    EXPECT_FALSE(FParse::Value(TEXT("Amount=1"), TEXT("Count="), Missing));
    EXPECT_EQ(Missing, 5);

    FName Map;
    EXPECT_TRUE(FParse::Value(TEXT("-Map=Level01 -x"), TEXT("-Map="), Map));
    // Names compare without regard to case, so "Level01" equals "level01".
    EXPECT_EQ(Map, FName(TEXT("level01")));

    bool bOn = false;
    EXPECT_TRUE(FParse::Bool(TEXT("Sound=On"), TEXT("Sound="), bOn));
    EXPECT_TRUE(bOn);
    // bOn is still true from the call before, so reading 0 has to change it.
    EXPECT_TRUE(FParse::Bool(TEXT("Sound=0"), TEXT("Sound="), bOn));
    EXPECT_FALSE(bOn);
    EXPECT_FALSE(FParse::Bool(TEXT("Music=1"), TEXT("Sound="), bOn));
}

// Words are read in any case, blanks around them are ignored and any number but 0 is true. Unknown
// words and empty text are false.
TEST(Parse, ToBoolReadsWordsAndNumbers)
{
    const std::pair<const TCHAR*, bool> Cases[] = {
        {TEXT("True"), true},   {TEXT("true"), true},   {TEXT("YES"), true}, {TEXT("on"), true},
        {TEXT(" 1 "), true},    {TEXT("-3"), true},     {TEXT("False"), false}, {TEXT("no"), false},
        {TEXT("OFF"), false},   {TEXT("0"), false},     {TEXT("maybe"), false}, {TEXT(""), false},
    };
    for (const auto& [Text, bExpected] : Cases)
    {
        EXPECT_EQ(FParse::ToBool(Text), bExpected) << U8(Text);
    }
}

// Each call moves Stream past the token it read. A quote in the middle of a word is an ordinary
// character, as in third"x. The last argument makes a backslash escape the quote after it; without
// it, the fourth token would end early.
TEST(Parse, TokenReadsWordsAndQuotedTexts)
{
    const TCHAR* Stream = TEXT("  first \"second part\" third\"x \"a \\\"b\\\" c\"  ");
    FString Token;
    ASSERT_TRUE(FParse::Token(Stream, Token, false));
    EXPECT_EQ(U8(Token), "first");
    ASSERT_TRUE(FParse::Token(Stream, Token, false));
    EXPECT_EQ(U8(Token), "second part");
    ASSERT_TRUE(FParse::Token(Stream, Token, false));
    EXPECT_EQ(U8(Token), "third\"x");
    ASSERT_TRUE(FParse::Token(Stream, Token, true));
    EXPECT_EQ(U8(Token), "a \"b\" c");
    // Only blanks are left, so the call fails and Token keeps its previous text.
    EXPECT_FALSE(FParse::Token(Stream, Token, true));
    EXPECT_EQ(U8(Token), "a \"b\" c");

    // Empty quotes are a token of their own. Loops must therefore test the return value and not
    // whether the token is empty.
    const TCHAR* Empty = TEXT("\"\" next");
    ASSERT_TRUE(FParse::Token(Empty, Token, false));
    EXPECT_EQ(U8(Token), "");
    ASSERT_TRUE(FParse::Token(Empty, Token, false));
    EXPECT_EQ(U8(Token), "next");
}

// A match moves the pointer past the word and the blanks after it, to the first argument. A failed
// match leaves the pointer where it was, so a caller can try one command after another on the same
// text. Letters and underscores continue a word, which is why "SetProgress_2" is no match.
TEST(Parse, CommandMatchesWholeWordsOnly)
{
    const TCHAR* Stream = TEXT("  SetProgress  Main 3");
    EXPECT_TRUE(FParse::Command(&Stream, TEXT("setprogress")));
    EXPECT_EQ(U8(Stream), "Main 3");

    for (const TCHAR* Text : {TEXT("SetProgressX 1"), TEXT("SetProgress_2"), TEXT("SetProgres"), TEXT("")})
    {
        const TCHAR* Unchanged = Text;
        EXPECT_FALSE(FParse::Command(&Unchanged, TEXT("SetProgress"))) << U8(Text);
        EXPECT_EQ(Unchanged, Text);
    }
    const TCHAR* AtEnd = TEXT("Suicide");
    EXPECT_TRUE(FParse::Command(&AtEnd, TEXT("Suicide")));
    // With no arguments the pointer rests on the terminator, not beyond it.
    EXPECT_EQ(*AtEnd, 0);
}

// "\r\n" counts as one break, and two breaks in a row give an empty line. The last line needs no
// break: "c" is still delivered before the loop ends.
TEST(Parse, LineReadsUpToEachLineBreak)
{
    const TCHAR* Stream = TEXT("a\r\n\nb\nc");
    FString Line;
    std::vector<std::string> Lines;
    while (FParse::Line(&Stream, Line))
    {
        Lines.push_back(U8(Line));
    }
    EXPECT_EQ(Lines, (std::vector<std::string>{"a", "", "b", "c"}));
}
}
