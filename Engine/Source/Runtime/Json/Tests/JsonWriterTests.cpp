/*
 * Pins the exact text the JSON writer produces, from save-style documents down to single strings
 * and numbers, and what a misused writer reports. Small helpers build value trees, which are
 * serialized in condensed form and compared as UTF-8 bytes with literals, so a changed space,
 * digit or member order fails a test. Other tests drive a writer directly: they write, call Close,
 * and check both its result and the text left in the output string. A few also feed the output to
 * the reader to show that it parses back.
 */
#include "JsonTestHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
using FCondensedWriterFactory = TJsonWriterFactory<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>;

// Fields are set in list order, and the byte comparisons rely on that because the writer emits
// members in the order they were first set.
TSharedPtr<FJsonValue> MakeEntry(std::initializer_list<TPair<const TCHAR*, TSharedPtr<FJsonValue>>> Members)
{
    const TSharedRef<FJsonObject> Entry = MakeShared<FJsonObject>();
    for (const auto& Member : Members)
    {
        Entry->SetField(Member.Key, Member.Value);
    }
    return MakeShared<FJsonValueObject>(Entry);
}

// The version is set before the array, so the expected texts begin with {"version":1 and the array
// follows. Entries may be empty.
TSharedRef<FJsonObject> MakeSaveDocument(const TCHAR* ArrayName, const TArray<TSharedPtr<FJsonValue>>& Entries)
{
    const TSharedRef<FJsonObject> Root = MakeShared<FJsonObject>();
    Root->SetNumberField(TEXT("version"), 1);
    Root->SetArrayField(ArrayName, Entries);
    return Root;
}

TSharedPtr<FJsonValue> Text(const TCHAR* Value)
{
    return MakeShared<FJsonValueString>(Value);
}

TSharedPtr<FJsonValue> Number(double Value)
{
    return MakeShared<FJsonValueNumber>(Value);
}

TSharedPtr<FJsonValue> Flag(bool Value)
{
    return MakeShared<FJsonValueBoolean>(Value);
}

TEST(JsonWriterSaveFiles, WritesTheThreeDocumentsByteExact)
{
    EXPECT_EQ(WriteCondensed(MakeSaveDocument(
                  TEXT("highestmapindices"),
                  {MakeEntry({{TEXT("mapcollectionname"), Text(TEXT("Main"))}, {TEXT("highestmapindex"), Number(3)}})})),
              R"({"version":1,"highestmapindices":[{"mapcollectionname":"Main","highestmapindex":3}]})");
    EXPECT_EQ(WriteCondensed(MakeSaveDocument(TEXT("highscores"),
                                              {MakeEntry({{TEXT("mapfile"), Text(TEXT("Level01"))},
                                                          {TEXT("isdynamiclevel"), Flag(false)},
                                                          {TEXT("highestscore"), Number(197)}})})),
              R"({"version":1,"highscores":[{"mapfile":"Level01","isdynamiclevel":false,"highestscore":197}]})");
    // The value here is the string "true", so it keeps its quotes, unlike the boolean
    // isdynamiclevel above, which is written bare.
    EXPECT_EQ(WriteCondensed(MakeSaveDocument(
                  TEXT("values"), {MakeEntry({{TEXT("key"), Text(TEXT("TutorialDone"))}, {TEXT("value"), Text(TEXT("true"))}})})),
              R"({"version":1,"values":[{"key":"TutorialDone","value":"true"}]})");
}

TEST(JsonWriterSaveFiles, EmptyStoresAndLevelsWriteEmptyArrays)
{
    // An array without entries still writes its name and [], so a reader finds the member even
    // when nothing was stored.
    EXPECT_EQ(WriteCondensed(MakeSaveDocument(TEXT("highestmapindices"), {})), R"({"version":1,"highestmapindices":[]})");
    EXPECT_EQ(WriteCondensed(MakeSaveDocument(TEXT("actors"), {})), R"({"version":1,"actors":[]})");
    EXPECT_EQ(WriteCondensed(MakeShared<FJsonObject>()), "{}");
}

TEST(JsonWriterSaveFiles, WritesMembersInTheOrderTheyWereFirstSet)
{
    const TSharedRef<FJsonObject> Object = MakeShared<FJsonObject>();
    Object->SetNumberField(TEXT("zeta"), 1);
    Object->SetNumberField(TEXT("alpha"), 2);
    Object->SetNumberField(TEXT("mid"), 3);
    // Setting zeta again replaces 1 with 4 but keeps its first place, ahead of alpha and mid.
    Object->SetNumberField(TEXT("zeta"), 4);
    EXPECT_EQ(WriteCondensed(Object), R"({"zeta":4,"alpha":2,"mid":3})");
    // Removing a field gives up its place: alpha, set again, comes after mid, and it may return
    // with another type.
    Object->RemoveField(TEXT("alpha"));
    Object->SetBoolField(TEXT("alpha"), true);
    EXPECT_EQ(WriteCondensed(Object), R"({"zeta":4,"mid":3,"alpha":true})");
}

TEST(JsonWriterStrings, EscapesExactlySevenCharacters)
{
    struct FCase
    {
        // Expected holds the complete output as UTF-8 bytes, including the quotes around the
        // string.
        FString Value;
        std::string Expected;
    };
    // The first seven rows are the characters that gain a backslash. The rest show what passes
    // through unchanged: other control characters, DEL, the forward slash and non-ASCII text. The
    // Stra\xC3\x9F literal is split before the "e" because a hex escape takes in every hex digit
    // that follows, so \x9Fe would be read as one character. The U+1F600 row checks that a
    // character beyond 16 bits comes out as one four-byte UTF-8 sequence.
    const FCase Cases[] = {
        {TEXT("\b"), R"("\b")"},
        {TEXT("\t"), R"("\t")"},
        {TEXT("\n"), R"("\n")"},
        {TEXT("\f"), R"("\f")"},
        {TEXT("\r"), R"("\r")"},
        {TEXT("\""), R"("\"")"},
        {TEXT("\\"), R"("\\")"},
        {TEXT("C:\\Levels\\My.map"), R"("C:\\Levels\\My.map")"},
        {TEXT("\x01"), "\"\x01\""},
        {TEXT("\x1F"), "\"\x1F\""},
        {TEXT("\x0B"), "\"\x0B\""},
        {TEXT("\x7F"), "\"\x7F\""},
        {TEXT("/Game/Maps/Level01"), R"("/Game/Maps/Level01")"},
        {TEXT("Stra\u00DFe \u65E5\u672C"), "\"Stra\xC3\x9F" "e \xE6\x97\xA5\xE6\x9C\xAC\""},
        {TEXT("\U0001F600"), "\"\xF0\x9F\x98\x80\""},
        {TEXT(""), R"("")"},
    };
    for (const FCase& Case : Cases)
    {
        // Each case gets its own string and writer, since a second top-level value on the same
        // writer would make Close fail.
        FString Out;
        const TSharedRef<TJsonWriter<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>> Writer = FCondensedWriterFactory::Create(&Out);
        Writer->WriteValue(Case.Value);
        EXPECT_TRUE(Writer->Close());
        EXPECT_EQ(U8(Out), Case.Expected) << "value " << testing::PrintToString(Case.Value);
    }
}

TEST(JsonWriterStrings, EscapesMemberNamesLikeValues)
{
    const TSharedRef<FJsonObject> Object = MakeShared<FJsonObject>();
    // The name goes through the same escaping as a value: its quote and tab gain a backslash, its
    // slash does not.
    Object->SetStringField(TEXT("a\"b\tc/d"), TEXT("x"));
    EXPECT_EQ(WriteCondensed(Object), R"({"a\"b\tc/d":"x"})");
}

TEST(JsonWriterNumbers, FormatsWithSeventeenSignificantDigits)
{
    struct FCase
    {
        double Value;
        const char* Expected;
    };
    // Seventeen significant digits are enough to give back the same double, at the price of forms
    // such as 0.10000000000000001 for 0.1. Exponents appear once the decimal exponent reaches 17
    // or falls below -4, as with printf's %.17g, so 1e17 is written 1e+17. 16777217 is 2^24 + 1,
    // which a float can't hold, so that row would catch a detour through float. Negative zero
    // keeps its sign. JSON has no NaN or infinity, so these are written as 0.
    const FCase Cases[] = {
        {1.0, "1"},
        {-1.0, "-1"},
        {197.0, "197"},
        {0.0, "0"},
        {-0.0, "-0"},
        {-0.5, "-0.5"},
        {2.5, "2.5"},
        {0.1, "0.10000000000000001"},
        {1.0 / 3.0, "0.33333333333333331"},
        {2147483647.0, "2147483647"},
        {-2147483648.0, "-2147483648"},
        {16777217.0, "16777217"},
        {1e17, "1e+17"},
        {1e21, "1e+21"},
        {1.5e-7, "1.4999999999999999e-07"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
        {std::numeric_limits<double>::quiet_NaN(), "0"},
        {std::numeric_limits<double>::infinity(), "0"},
        {-std::numeric_limits<double>::infinity(), "0"},
    };
    for (const FCase& Case : Cases)
    {
        FString Out;
        const TSharedRef<TJsonWriter<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>> Writer = FCondensedWriterFactory::Create(&Out);
        Writer->WriteValue(Case.Value);
        EXPECT_TRUE(Writer->Close());
        EXPECT_EQ(U8(Out), Case.Expected) << "value " << Case.Value;
    }
}

TEST(JsonWriterNumbers, IntegersAndNonFiniteMembersStayJson)
{
    const TSharedRef<FJsonObject> Object = MakeShared<FJsonObject>();
    Object->SetNumberField(TEXT("nan"), std::nan(""));
    Object->SetNumberField(TEXT("inf"), std::numeric_limits<double>::infinity());
    Object->SetNumberField(TEXT("negative"), -7);
    const std::string Written = WriteCondensed(Object);
    // Members that aren't finite stay in the object with the value 0 instead of being left out,
    // and the whole text still parses.
    EXPECT_EQ(Written, R"({"nan":0,"inf":0,"negative":-7})");
    EXPECT_TRUE(ReadJsonObject(FString(Written.c_str())).IsValid());
}

TEST(JsonWriterSerializer, WritesEveryKindAndNullPointersAsNull)
{
    const TSharedRef<FJsonObject> Inner = MakeShared<FJsonObject>();
    Inner->SetStringField(TEXT("s"), TEXT("x"));
    const TSharedRef<FJsonObject> Object = MakeShared<FJsonObject>();
    Object->SetField(TEXT("null"), MakeShared<FJsonValueNull>());
    // A null pointer doesn't drop the member: it is written exactly like the explicit
    // FJsonValueNull above.
    Object->SetField(TEXT("missing"), nullptr);
    // The null pointer in the list is written as null, so the elements after it keep their
    // positions.
    Object->SetArrayField(TEXT("list"), {Number(1), Flag(true), nullptr, Text(TEXT("t")), MakeShared<FJsonValueArray>(TArray<TSharedPtr<FJsonValue>>())});
    Object->SetObjectField(TEXT("inner"), Inner);
    // A null object given to SetObjectField is written as {}, whereas the null value given to
    // SetField above is written as null.
    Object->SetObjectField(TEXT("nullobject"), nullptr);
    EXPECT_EQ(WriteCondensed(Object), R"({"null":null,"missing":null,"list":[1,true,null,"t",[]],"inner":{"s":"x"},"nullobject":{}})");
}

TEST(JsonWriterSerializer, WritesATopLevelValueOfAnyKind)
{
    FString Out;
    // An array can be the whole document, without an object around it.
    EXPECT_TRUE(FJsonSerializer::Serialize(TSharedRef<FJsonValue>(MakeShared<FJsonValueArray>(TArray<TSharedPtr<FJsonValue>>{Number(2), Text(TEXT("a"))})),
                                           FCondensedWriterFactory::Create(&Out)));
    EXPECT_EQ(U8(Out), R"([2,"a"])");
}

TEST(JsonWriterSerializer, RefusesDocumentsDeeperThanTheLimitAndCycles)
{
    // Depth counts the objects including the root, which is why Level starts at 1: a depth of 3
    // gives {"c":{"c":{}}}. Root stays on the outermost object while Innermost moves down to the
    // newest one.
    const auto MakeNested = [](int32 Depth)
    {
        TSharedRef<FJsonObject> Root = MakeShared<FJsonObject>();
        TSharedRef<FJsonObject> Innermost = Root;
        for (int32 Level = 1; Level < Depth; ++Level)
        {
            const TSharedRef<FJsonObject> Child = MakeShared<FJsonObject>();
            Innermost->SetObjectField(TEXT("c"), Child);
            Innermost = Child;
        }
        return Root;
    };
    const std::string AtLimit = WriteCondensed(MakeNested(JsonLimits::MaxDepth));
    // Stops the test here on failure, so that the reader below isn't handed the "<failed>" marker
    // in place of a document.
    ASSERT_NE(AtLimit, "<failed>");
    // The reader accepts a document at the writer's limit, so the deepest text that can be written
    // can also be loaded. One level more is refused by the writer.
    EXPECT_TRUE(ReadJsonObject(FString(AtLimit.c_str())).IsValid());
    EXPECT_EQ(WriteCondensed(MakeNested(JsonLimits::MaxDepth + 1)), "<failed>");

    const TSharedRef<FJsonObject> Cyclic = MakeShared<FJsonObject>();
    Cyclic->SetObjectField(TEXT("self"), Cyclic);
    // An object that contains itself has no deepest level, so the writer has to give up with a
    // failure instead of descending forever.
    EXPECT_EQ(WriteCondensed(Cyclic), "<failed>");
    // The object holds a shared reference to itself, so its count would never reach zero. Removing
    // the field breaks the cycle and lets it be freed.
    Cyclic->RemoveField(TEXT("self"));
}

TEST(JsonWriterSerializer, AppendsToTheGivenString)
{
    FString Out(TEXT("prefix:"));
    // The writer adds to the end of the string and keeps what was there, so a caller who wants
    // only the document must pass an empty string.
    EXPECT_TRUE(FJsonSerializer::Serialize(MakeShared<FJsonObject>(), FCondensedWriterFactory::Create(&Out)));
    EXPECT_EQ(U8(Out), "prefix:{}");
}

TEST(JsonWriterPretty, LaysOutOneItemPerLineWithTabs)
{
    // The second entry is an empty array, placed next to an object to show both layouts inside one
    // list.
    const TSharedRef<FJsonObject> Object = MakeSaveDocument(
        TEXT("values"), {MakeEntry({{TEXT("key"), Text(TEXT("K"))}}), MakeShared<FJsonValueArray>(TArray<TSharedPtr<FJsonValue>>())});
    Object->SetObjectField(TEXT("empty"), MakeShared<FJsonObject>());
    FString Out;
    // The factory's default policy is the pretty one: a tab per level and a space after each
    // colon. Empty arrays and objects stay on one line as [] and {}.
    EXPECT_TRUE(FJsonSerializer::Serialize(Object, TJsonWriterFactory<>::Create(&Out)));
    EXPECT_EQ(U8(Out), "{\n\t\"version\": 1,\n\t\"values\": [\n\t\t{\n\t\t\t\"key\": \"K\"\n\t\t},\n\t\t[]\n\t],\n\t\"empty\": {}\n}");
    EXPECT_TRUE(ReadJsonObject(Out).IsValid());
}

TEST(JsonWriterUsage, WritesThroughTheIdentifierOverloads)
{
    FString Out;
    const TSharedRef<TJsonWriter<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>> Writer = FCondensedWriterFactory::Create(&Out);
    Writer->WriteObjectStart();
    // With two arguments the first is the member name and the second its value, the form needed
    // directly inside an object.
    Writer->WriteValue(TEXT("s"), TEXT("text"));
    Writer->WriteValue(TEXT("f"), FString(TEXT("string")));
    Writer->WriteValue(TEXT("i"), 7);
    Writer->WriteValue(TEXT("d"), 0.25);
    Writer->WriteValue(TEXT("b"), false);
    Writer->WriteNull(TEXT("n"));
    Writer->WriteArrayStart(TEXT("a"));
    // With one argument the text is an element: inside the array this writes "e" as a value, not
    // as a name.
    Writer->WriteValue(TEXT("e"));
    Writer->WriteObjectStart();
    Writer->WriteObjectEnd();
    Writer->WriteArrayEnd();
    Writer->WriteObjectStart(TEXT("o"));
    Writer->WriteObjectEnd();
    // Closes the outermost object. Close succeeds only after every start has had its matching end.
    Writer->WriteObjectEnd();
    EXPECT_TRUE(Writer->Close());
    EXPECT_EQ(U8(Out), R"({"s":"text","f":"string","i":7,"d":0.25,"b":false,"n":null,"a":["e",{}],"o":{}})");
}

TEST(JsonWriterUsage, MisuseMakesCloseFail)
{
    using FWriter = TJsonWriter<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>;
    struct FCase
    {
        const char* Name;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*Write)(FWriter& Writer);
    };
    // Each row breaks one rule: a document is exactly one complete top-level value, a value
    // directly in an object needs a name, names belong nowhere else, each name is followed by one
    // value, and each end matches the innermost open start. WriteIdentifierPrefix writes a name on
    // its own, which makes the dangling and doubled names possible.
    const FCase Cases[] = {
        {"nothing written", [](FWriter&) {}},
        {"object left open", [](FWriter& Writer) { Writer.WriteObjectStart(); }},
        {"value without a name in an object",
         [](FWriter& Writer)
         {
             Writer.WriteObjectStart();
             Writer.WriteValue(1);
             Writer.WriteObjectEnd();
         }},
        {"name inside an array",
         [](FWriter& Writer)
         {
             Writer.WriteArrayStart();
             Writer.WriteValue(TEXT("n"), 1);
             Writer.WriteArrayEnd();
         }},
        {"name at the top", [](FWriter& Writer) { Writer.WriteValue(TEXT("n"), 1); }},
        {"name without its value",
         [](FWriter& Writer)
         {
             Writer.WriteObjectStart();
             Writer.WriteIdentifierPrefix(TEXT("n"));
             Writer.WriteObjectEnd();
         }},
        {"two names in a row",
         [](FWriter& Writer)
         {
             Writer.WriteObjectStart();
             Writer.WriteIdentifierPrefix(TEXT("n"));
             Writer.WriteIdentifierPrefix(TEXT("m"));
             Writer.WriteValue(1);
             Writer.WriteObjectEnd();
         }},
        {"array closed as an object",
         [](FWriter& Writer)
         {
             Writer.WriteArrayStart();
             Writer.WriteObjectEnd();
         }},
        {"end without a start", [](FWriter& Writer) { Writer.WriteArrayEnd(); }},
        {"two top-level values",
         [](FWriter& Writer)
         {
             Writer.WriteValue(1);
             Writer.WriteValue(2);
         }},
    };
    for (const FCase& Case : Cases)
    {
        FString Out;
        FWriter Writer(&Out);
        Case.Write(Writer);
        // Misuse is reported here and not by the single write calls, so callers must look at the
        // result of Close.
        EXPECT_FALSE(Writer.Close()) << Case.Name;
    }
}

TEST(JsonWriterUsage, IgnoresEverythingAfterAMisuse)
{
    FString Out;
    const TSharedRef<TJsonWriter<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>> Writer = FCondensedWriterFactory::Create(&Out);
    Writer->WriteArrayStart();
    // A name inside an array is the misuse. This call adds no text, and the otherwise valid calls
    // after it are ignored too, so the output stays at "[" without its closing bracket.
    Writer->WriteValue(TEXT("n"), 1);
    Writer->WriteValue(2);
    Writer->WriteArrayEnd();
    EXPECT_FALSE(Writer->Close());
    EXPECT_EQ(U8(Out), "[");
}
}
