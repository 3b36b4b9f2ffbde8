/*
 * Feeds JSON texts to FJsonSerializer::Deserialize and compares the result with literal
 * expectations or, for whole documents, with the text the writer makes of it. ReadJsonObject and
 * ReadJsonValue drop the reader and show a failure only as an empty pointer, so the tests that
 * look at the error message create the reader themselves and keep it. Strings are compared as
 * UTF-8 through U8, where a difference in case counts. The tests share nothing but constant
 * documents and can run in any order.
 */
#include "JsonTestHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace
{
// These texts must stay exactly in the writer's condensed form, because the round trip compares
// bytes: a bare 0.1, for example, would come back as 0.10000000000000001. The progress test reads
// the first entry by its index. Each text is an object closed by its very last character, which
// the cut-off test relies on.
const char* const SaveDocuments[] = {
    R"({"version":1,"highestmapindices":[{"mapcollectionname":"Main","highestmapindex":3}]})",
    R"({"version":1,"highscores":[{"mapfile":"Level01","isdynamiclevel":false,"highestscore":197}]})",
    R"({"version":1,"values":[{"key":"TutorialDone","value":"true"}]})",
    R"({"version":1,"highestmapindices":[]})",
    R"({"version":1,"actors":[{"pathname":"/Game/Blueprints/X/BP_Door.BP_Door_C","location":"X=100.000 Y=0.000 Z=-250.500",)"
    R"("rotation":"P=0.000000 Y=90.000000 R=0.000000","properties":[{"name":"CargoNeededForActivation","value":"3"},)"
    R"({"name":"Speed","value":"2.5"}]}]})",
};

// The string member "s" of a one-member document.
FString ReadStringMember(const FString& Text)
{
    // The marker keeps a failed read from passing for the case that expects an empty string.
    const TSharedPtr<FJsonObject> Object = ReadJsonObject(Text);
    return Object ? Object->GetStringField(TEXT("s")) : FString(TEXT("<unreadable>"));
}

TEST(JsonReaderRoundTrip, SaveAndLevelDocumentsReadBackToTheSameBytes)
{
    for (const char* Document : SaveDocuments)
    {
        const TSharedPtr<FJsonObject> Object = ReadJsonObject(FString(Document));
        // Stops here on a failed read, as ToSharedRef in the next step needs an object.
        ASSERT_TRUE(Object.IsValid()) << Document;
        EXPECT_EQ(WriteCondensed(Object.ToSharedRef()), Document);
    }
}

TEST(JsonReaderRoundTrip, ProgressDocumentReadsItsValues)
{
    const TSharedPtr<FJsonObject> Root = ReadJsonObject(FString(SaveDocuments[0]));
    ASSERT_TRUE(Root.IsValid());
    int32 Version = 0;
    EXPECT_TRUE(Root->TryGetNumberField(TEXT("version"), Version));
    EXPECT_EQ(Version, 1);
    const TArray<TSharedPtr<FJsonValue>>* Entries = nullptr;
    ASSERT_TRUE(Root->TryGetArrayField(TEXT("highestmapindices"), Entries));
    ASSERT_EQ(Entries->Num(), 1);
    const TSharedPtr<FJsonObject>* Entry = nullptr;
    // Entry is only set when the element is an object, so the assertion has to come before it is
    // dereferenced.
    ASSERT_TRUE((*Entries)[0]->TryGetObject(Entry));
    EXPECT_EQ(U8((*Entry)->GetStringField(TEXT("mapcollectionname"))), "Main");
    EXPECT_EQ((*Entry)->GetIntegerField(TEXT("highestmapindex")), 3);
}

TEST(JsonReaderRoundTrip, WrittenControlAndNonAsciiCharactersReadBack)
{
    FString Value;
    // Starts at 1 because FString drops NUL, and ends at 0x7F. The range holds the seven
    // characters the writer escapes as well as the control characters it writes raw, so both ways
    // have to read back.
    for (TCHAR Char = 1; Char < 0x80; ++Char)
    {
        Value.AppendChar(Char);
    }
    // Adds characters of two, three and four UTF-8 bytes. U+FFFD is in the list because the reader
    // also produces it for broken surrogates; given as an ordinary character it must simply
    // survive.
    Value += TEXT("\u00E9\u4E2D\U0001F600\uFFFD");
    const TSharedRef<FJsonObject> Object = MakeShared<FJsonObject>();
    // The same text serves as name and value, so member names are held to the same escaping rules
    // as string values.
    Object->SetStringField(Value, Value);
    const std::string Written = WriteCondensed(Object);
    const TSharedPtr<FJsonObject> ReadBack = ReadJsonObject(FStringConv::FromUtf8(Written));
    ASSERT_TRUE(ReadBack.IsValid());
    ASSERT_EQ(ReadBack->Values.Num(), 1);
    // Walks the members instead of looking the name up: a lookup ignores case, while comparing the
    // stored key shows that each character came back exactly.
    for (const auto& Member : ReadBack->Values)
    {
        EXPECT_EQ(U8(Member.Key), U8(Value));
        EXPECT_EQ(U8(Member.Value->AsString()), U8(Value));
    }
}

TEST(JsonReaderStrings, DecodesEscapesAndKeepsRawCharacters)
{
    struct FCase
    {
        const TCHAR* Text;
        FString Expected;
    };
    const FCase Cases[] = {
        {TEXT(R"({"s":"\" \\ \/ \b \f \n \r \t"})"), TEXT("\" \\ / \b \f \n \r \t")},
        {TEXT(R"({"s":"\u0041\u00e9\u00E9\u4e2D"})"), TEXT("A\u00E9\u00E9\u4E2D")},
        {TEXT(R"({"s":"\ud83d\ude00"})"), TEXT("\U0001F600")},
        {TEXT("{\"s\":\"\x01\x1F\t\n\r\x7F\"}"), TEXT("\x01\x1F\t\n\r\x7F")},
        {TEXT("{\"s\":\"/Game/Maps/\u00DCber\"}"), TEXT("/Game/Maps/\u00DCber")},
        {TEXT(R"({"s":"a\u0000b"})"), TEXT("ab")},
        {TEXT(R"({"s":""})"), TEXT("")},
    };
    for (const FCase& Case : Cases)
    {
        EXPECT_EQ(U8(ReadStringMember(Case.Text)), U8(Case.Expected)) << U8(FString(Case.Text));
    }
    // Built in pieces because a literal passed as a pointer would end at its first NUL. The reader
    // gets a, NUL, b and must return "ab".
    std::u16string WithRawNul = u"{\"s\":\"a";
    WithRawNul += u'\0';
    WithRawNul += u"b\"}";
    EXPECT_EQ(U8(ReadStringMember(FString(WithRawNul))), "ab");
}

TEST(JsonReaderStrings, LoneSurrogateEscapesBecomeReplacementCharacters)
{
    struct FCase
    {
        const TCHAR* Text;
        FString Expected;
    };
    const FCase Cases[] = {
        {TEXT(R"({"s":"\ud83d"})"), TEXT("\uFFFD")},
        {TEXT(R"({"s":"\ude00"})"), TEXT("\uFFFD")},
        {TEXT(R"({"s":"\ud83dx"})"), TEXT("\uFFFDx")},
        {TEXT(R"({"s":"\ud83d\u0041"})"), TEXT("\uFFFDA")},
        {TEXT(R"({"s":"\ud83d\ud83d\ude00"})"), TEXT("\uFFFD\U0001F600")},
        {TEXT(R"({"s":"\ude00\ud83d"})"), TEXT("\uFFFD\uFFFD")},
        {TEXT(R"({"s":"\ud83d\n"})"), TEXT("\uFFFD\n")},
    };
    for (const FCase& Case : Cases)
    {
        EXPECT_EQ(U8(ReadStringMember(Case.Text)), U8(Case.Expected)) << U8(FString(Case.Text));
    }
}

TEST(JsonReaderNumbers, ReadsTheJsonGrammarAsDouble)
{
    constexpr double DoubleMax = std::numeric_limits<double>::max();
    struct FCase
    {
        const TCHAR* Text;
        double Expected;
    };
    // 2147483648 is one above the int32 range and must not wrap. 0.10000000000000001 is how the
    // writer puts 0.1, so it has to give the same double again. 1e400 saturates to the largest
    // double, while 1e-400 is too small for a double and becomes 0.
    const FCase Cases[] = {
        {TEXT("0"), 0.0},
        {TEXT("-0"), -0.0},
        {TEXT("3"), 3.0},
        {TEXT("-12.5"), -12.5},
        {TEXT("0.1"), 0.1},
        {TEXT("1e3"), 1000.0},
        {TEXT("1E+3"), 1000.0},
        {TEXT("25e-1"), 2.5},
        {TEXT("0.10000000000000001"), 0.1},
        {TEXT("2147483648"), 2147483648.0},
        {TEXT("1e400"), DoubleMax},
        {TEXT("-1e400"), -DoubleMax},
        {TEXT("1e-400"), 0.0},
    };
    for (const FCase& Case : Cases)
    {
        const TSharedPtr<FJsonValue> Value = ReadJsonValue(Case.Text);
        ASSERT_TRUE(Value.IsValid()) << U8(FString(Case.Text));
        EXPECT_EQ(Value->Type, EJson::Number);
        // Compared exactly, without a tolerance, because the reader promises correct rounding.
        EXPECT_EQ(Value->AsNumber(), Case.Expected) << U8(FString(Case.Text));
        // -0.0 == 0.0 holds in C++, so only the sign bit shows that "-0" kept its sign.
        EXPECT_EQ(std::signbit(Value->AsNumber()), std::signbit(Case.Expected)) << U8(FString(Case.Text));
    }
}

TEST(JsonReaderValues, ReadsEveryKindWithWhitespaceBetweenTokens)
{
    const TSharedPtr<FJsonObject> Object =
        ReadJsonObject(TEXT(" \t\r\n{ \"a\" : [ true , false , null , \"x\" , { } , [ ] ] , \"b\" : -1 } \n"));
    ASSERT_TRUE(Object.IsValid());
    const TArray<TSharedPtr<FJsonValue>>& List = Object->GetArrayField(TEXT("a"));
    // Must be an assertion: with more elements the loop below would index past the six expected
    // kinds.
    ASSERT_EQ(List.Num(), 6);
    // In the order of the elements in the text above.
    const EJson ExpectedKinds[] = {EJson::Boolean, EJson::Boolean, EJson::Null, EJson::String, EJson::Object, EJson::Array};
    for (int32 Index = 0; Index < List.Num(); ++Index)
    {
        EXPECT_EQ(List[Index]->Type, ExpectedKinds[Index]) << "element " << Index;
    }
    EXPECT_TRUE(List[0]->AsBool());
    EXPECT_FALSE(List[1]->AsBool());
    EXPECT_TRUE(List[2]->IsNull());
    EXPECT_EQ(Object->GetNumberField(TEXT("b")), -1.0);
}

TEST(JsonReaderValues, ValueOverloadReadsAnyTopLevelKind)
{
    const TSharedPtr<FJsonValue> Array = ReadJsonValue(TEXT("[1,2]"));
    ASSERT_TRUE(Array.IsValid());
    EXPECT_EQ(Array->AsArray().Num(), 2);
    const TSharedPtr<FJsonValue> String = ReadJsonValue(TEXT("\"top\""));
    ASSERT_TRUE(String.IsValid());
    EXPECT_EQ(U8(String->AsString()), "top");
    // The text null is a successful read: the pointer is set and its value is of kind Null. An
    // empty pointer would mean that the read failed.
    const TSharedPtr<FJsonValue> Null = ReadJsonValue(TEXT("null"));
    ASSERT_TRUE(Null.IsValid());
    EXPECT_TRUE(Null->IsNull());
}

TEST(JsonReaderObjects, DuplicateMembersKeepTheFirstPlaceAndTakeTheLastValue)
{
    // The first "a" takes the first place with 1, the second replaces that by 3, and "A" counts as
    // the same name, so it changes both the name and the value. Three members remain, led by
    // "A":"four".
    const TSharedPtr<FJsonObject> Object = ReadJsonObject(TEXT(R"({"a":1,"b":2,"a":3,"A":"four","c":5})"));
    ASSERT_TRUE(Object.IsValid());
    EXPECT_EQ(Object->Values.Num(), 3);
    EXPECT_EQ(U8(Object->GetStringField(TEXT("a"))), "four");
    EXPECT_EQ(WriteCondensed(Object.ToSharedRef()), R"({"A":"four","b":2,"c":5})");
}

TEST(JsonReaderObjects, KeepsMemberOrderOfTheText)
{
    // Already in condensed form with whole numbers only, so the written text can be compared with
    // it directly. The names are out of alphabetical order, in the inner object too, so a sorting
    // container would be noticed.
    const TCHAR* const Text = TEXT(R"({"z":1,"y":{"b":true,"a":false},"x":[3,2,1],"w":null})");
    const TSharedPtr<FJsonObject> Object = ReadJsonObject(Text);
    ASSERT_TRUE(Object.IsValid());
    TArray<FString> Names;
    Object->Values.GenerateKeyArray(Names);
    ASSERT_EQ(Names.Num(), 4);
    EXPECT_EQ(U8(Names[0]), "z");
    EXPECT_EQ(U8(Names[3]), "w");
    EXPECT_EQ(WriteCondensed(Object.ToSharedRef()), U8(FString(Text)));
}

TEST(JsonReaderFailures, RefusesMalformedText)
{
    // Grouped by what is wrong: texts cut off, misplaced commas, missing punctuation and wrong
    // quotes, content after the value, characters that are no JSON white space (vertical tab, byte
    // order mark, no-break space) and comments, misspelt words, bad numbers, bad escapes. These
    // are ordinary literals, so a doubled backslash reaches the reader as one: "\\x41" arrives as
    // \x41.
    const TCHAR* const Cases[] = {
        TEXT(""),
        TEXT("   "),
        TEXT("{"),
        TEXT("{\"a\""),
        TEXT("{\"a\":"),
        TEXT("{\"a\":1"),
        TEXT("{\"a\":1,"),
        TEXT("{\"a\":\"text"),
        TEXT("{\"a\":\"text\\"),
        TEXT("{\"a\":1,}"),
        TEXT("[1,]"),
        TEXT("[,1]"),
        TEXT("{,}"),
        TEXT("{\"a\" 1}"),
        TEXT("{\"a\":1 \"b\":2}"),
        TEXT("{a:1}"),
        TEXT("{'a':1}"),
        TEXT("{1:1}"),
        TEXT("{\"a\":1}}"),
        TEXT("{\"a\":1} x"),
        TEXT("{\"a\":1}{}"),
        TEXT("{\"a\":1}\x0B"),
        TEXT("{} // comment"),
        TEXT("/* comment */ {}"),
        TEXT("\uFEFF{}"),
        TEXT("\u00A0{}"),
        TEXT("{\"a\":tru}"),
        TEXT("{\"a\":True}"),
        TEXT("{\"a\":nul}"),
        TEXT("{\"a\":falsey}"),
        TEXT("{\"a\":undefined}"),
        TEXT("{\"a\":NaN}"),
        TEXT("{\"a\":Infinity}"),
        TEXT("{\"a\":-Infinity}"),
        TEXT("{\"a\":+1}"),
        TEXT("{\"a\":01}"),
        TEXT("{\"a\":.5}"),
        TEXT("{\"a\":5.}"),
        TEXT("{\"a\":1e}"),
        TEXT("{\"a\":1e+}"),
        TEXT("{\"a\":-}"),
        TEXT("{\"a\":0x10}"),
        TEXT("{\"a\":\"\\x41\"}"),
        TEXT("{\"a\":\"\\a\"}"),
        TEXT("{\"a\":\"\\U0041\"}"),
        TEXT("{\"a\":\"\\u41\"}"),
        TEXT("{\"a\":\"\\u004G\"}"),
        TEXT("{\"a\":\"\\ud83d\\u12\"}"),
        TEXT("{\"a\":\"\\"),
        TEXT("{\"a\":\"\\u00"),
    };
    for (const TCHAR* Text : Cases)
    {
        // Read through the overload for any kind, so a refusal comes from the text itself and not
        // from the kind of its top level. Each text gets its own reader, since the message is kept
        // in the reader.
        const TSharedRef<TJsonReader<TCHAR>> Reader = TJsonReaderFactory<TCHAR>::Create(Text);
        TSharedPtr<FJsonValue> Value;
        EXPECT_FALSE(FJsonSerializer::Deserialize(Reader, Value)) << U8(FString(Text));
        EXPECT_FALSE(Value.IsValid()) << U8(FString(Text));
        EXPECT_FALSE(Reader->GetErrorMessage().IsEmpty()) << U8(FString(Text));
    }
}

TEST(JsonReaderFailures, ObjectOverloadRefusesOtherTopLevelKinds)
{
    // Each text is valid JSON, so only the check of the top-level kind can refuse it. Objects
    // inside an array or braces inside a string do not count.
    const TCHAR* const Cases[] = {TEXT("[]"), TEXT("[{}]"), TEXT("\"{}\""), TEXT("1"), TEXT("true"), TEXT("null")};
    for (const TCHAR* Text : Cases)
    {
        const TSharedRef<TJsonReader<TCHAR>> Reader = TJsonReaderFactory<TCHAR>::Create(Text);
        TSharedPtr<FJsonObject> Object;
        EXPECT_FALSE(FJsonSerializer::Deserialize(Reader, Object)) << U8(FString(Text));
        EXPECT_FALSE(Object.IsValid()) << U8(FString(Text));
        // The one message checked here that carries no line and column.
        EXPECT_EQ(U8(Reader->GetErrorMessage()), "the top level is not an object");
    }
}

TEST(JsonReaderFailures, EveryCutOffSaveDocumentFails)
{
    for (const char* Document : SaveDocuments)
    {
        const FString Whole(Document);
        // Stops one short of the whole text. Length 0 is the empty text, and any other prefix
        // lacks at least the final brace. A bare number would not suit this test: "12" cut to "1"
        // is still valid.
        for (int32 Length = 0; Length < Whole.Len(); ++Length)
        {
            EXPECT_FALSE(ReadJsonObject(Whole.Left(Length)).IsValid()) << U8(Whole.Left(Length));
        }
    }
}

TEST(JsonReaderFailures, LeavesTheOutputUntouched)
{
    const TSharedPtr<FJsonObject> Previous = MakeShared<FJsonObject>();
    // Starts from a set pointer, so that a reader clearing its output on failure is caught;
    // starting from an empty one would hide that.
    TSharedPtr<FJsonObject> Object = Previous;
    EXPECT_FALSE(FJsonSerializer::Deserialize(TJsonReaderFactory<TCHAR>::Create(TEXT("{\"a\":")), Object));
    EXPECT_EQ(Object, Previous);
}

TEST(JsonReaderFailures, ErrorMessageSaysWhere)
{
    const TSharedRef<TJsonReader<TCHAR>> Reader = TJsonReaderFactory<TCHAR>::Create(TEXT("{\n  \"a\": 1,\n  \"b\": \\x\n}"));
    TSharedPtr<FJsonObject> Object;
    EXPECT_FALSE(FJsonSerializer::Deserialize(Reader, Object));
    // Lines and columns count from 1. In the third line two spaces, "b" in its quotes, the colon
    // and a space fill columns 1 to 7, so the backslash stands in column 8.
    EXPECT_EQ(U8(Reader->GetErrorMessage()), "line 3, column 8: a value expected");

    // A failed read leaves nothing behind that hinders the next one, even with the same output
    // pointer.
    EXPECT_TRUE(FJsonSerializer::Deserialize(TJsonReaderFactory<TCHAR>::Create(TEXT("{}")), Object));
}

TEST(JsonReaderDepth, AcceptsTheLimitAndRefusesOneMore)
{
    // Nested(3, '[', ']') gives [[[]]], three levels deep.
    const auto Nested = [](int32 Depth, TCHAR Open, TCHAR Close)
    {
        FString Text;
        for (int32 Level = 0; Level < Depth; ++Level)
        {
            Text.AppendChar(Open);
        }
        for (int32 Level = 0; Level < Depth; ++Level)
        {
            Text.AppendChar(Close);
        }
        return Text;
    };
    EXPECT_TRUE(ReadJsonValue(Nested(JsonLimits::MaxDepth, '[', ']')).IsValid());
    EXPECT_FALSE(ReadJsonValue(Nested(JsonLimits::MaxDepth + 1, '[', ']')).IsValid());

    // Arrays and objects count towards one common limit: 255 objects around one array make 256
    // levels, which is just allowed. Wrapping the text in one more object makes 257, which is
    // refused.
    FString Objects;
    for (int32 Level = 1; Level < JsonLimits::MaxDepth; ++Level)
    {
        Objects += TEXT("{\"a\":");
    }
    Objects += TEXT("[]");
    for (int32 Level = 1; Level < JsonLimits::MaxDepth; ++Level)
    {
        Objects += TEXT("}");
    }
    EXPECT_TRUE(ReadJsonObject(Objects).IsValid());
    EXPECT_FALSE(ReadJsonObject(TEXT("{\"a\":") + Objects + TEXT("}")).IsValid());
}

TEST(JsonReaderDepth, SurvivesADepthBomb)
{
    FString Bomb;
    // A million brackets are opened and none is closed. Arrays and objects alternate, so a limit
    // kept for only one kind of nesting would not do.
    for (int32 Level = 0; Level < 1000000; ++Level)
    {
        Bomb += (Level % 2 == 0) ? TEXT("[") : TEXT("{\"a\":");
    }
    const TSharedRef<TJsonReader<TCHAR>> Reader = TJsonReaderFactory<TCHAR>::Create(Bomb);
    TSharedPtr<FJsonValue> Value;
    EXPECT_FALSE(FJsonSerializer::Deserialize(Reader, Value));
    // The text is cut off as well, so failing alone proves little. The message shows that the
    // reader gave up because of the depth and did not first run to the end of the text.
    EXPECT_NE(U8(Reader->GetErrorMessage()).find("nest too deep"), std::string::npos);
}
}
