/*
 * Writes small ini files into a test directory, loads them through FConfigCacheIni and checks what
 * GConfig reads, changes and writes back. Each standard file has two layers:
 * Config/Default<Name>.ini is read first, and the user file under Saved/Config/Linux is applied on
 * top. Setters change only the values in memory until Flush writes the differences from the
 * defaults to the user file. Tests therefore write files, call Reload, use GConfig and, to prove
 * that something reached the disk, call Flush and Reload before reading again.
 */
#include "HAL/FileManager.h"
#include "Logging/LogMacros.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/Paths.h"

#include "StringTestHelpers.h"
#include "TestDirectory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
const TCHAR* const GameInstanceSection = TEXT("/Script/Velquin.VQGameInstance");

// Keeps only warnings of the LogConfig category, in the order they arrive, so tests can count them
// without noise from other logs.
class FWarningSink : public FLogSink
{
public:
    void Receive(const FName& Category, ELogVerbosity::Type Verbosity, const FString& Message) override
    {
        if (Category == TEXT("LogConfig") && Verbosity == ELogVerbosity::Warning)
        {
            Warnings.push_back(U8(Message));
        }
    }

    std::vector<std::string> Warnings;
};

// Gives each test its own game directory and log sink, and undoes all process-wide state
// afterwards.
class ConfigTest : public ::testing::Test
{
protected:
    // The game directory must be set before the first Reload, because the paths of both layers
    // follow from it. The config system is not started here, since tests first write the files it
    // should read.
    void SetUp() override
    {
        FPaths::SetGameDir(Dir.Dir());
        FMsg::AddSink(Sink);
    }

    // The sink is a member of this fixture, so it has to be unregistered before it is destroyed.
    // The replace hook is cleared too, or a test that fails halfway through would make later file
    // writes fail.
    void TearDown() override
    {
        FMsg::RemoveSink(Sink);
        FConfigCacheIni::ShutdownConfigSystem();
        IFileManager::Get().SetBeforeReplaceHook({});
        FPaths::Reset();
    }

    void WriteDefault(const std::string& Name, const std::string& Text) const
    {
        Dir.WriteText("Config/Default" + Name + ".ini", Text);
    }

    // Writes the user layer directly, as if an earlier run had flushed it.
    void WriteUser(const std::string& Name, const std::string& Text) const
    {
        Dir.WriteText(UserFile(Name), Text);
    }

    // Relative to the game directory. The folder name is fixed, so these tests expect the Linux
    // layout.
    static std::string UserFile(const std::string& Name) { return "Saved/Config/Linux/" + Name + ".ini"; }

    // The value, or "<missing>".
    static std::string Get(const TCHAR* Section, const TCHAR* Key, const FString& Filename = GGameIni)
    {
        FString Value(TEXT("<missing>"));
        const bool bFound = GConfig->GetString(Section, Key, Value, Filename);
        // The return value and the output must agree: true if and only if the marker was replaced.
        // A test value must therefore not be "<missing>" itself.
        EXPECT_EQ(bFound, Value != TEXT("<missing>"));
        return U8(Value);
    }

    static std::vector<std::string> GetArray(const TCHAR* Section, const TCHAR* Key, const FString& Filename = GGameIni)
    {
        // Filled beforehand, so that a GetArray which only appends, or leaves the array alone for
        // a missing key, is noticed.
        TArray<FString> Values = {TEXT("stale")};
        const int32 Count = GConfig->GetArray(Section, Key, Values, Filename);
        EXPECT_EQ(Count, Values.Num());
        std::vector<std::string> Result;
        for (const FString& Value : Values)
        {
            Result.push_back(U8(Value));
        }
        return Result;
    }

    // Reads both layers from disk again and replaces what was in memory. After a Flush this shows
    // that values come from the files and not from the cache.
    static void Reload() { FConfigCacheIni::InitializeConfigSystem(); }

    FTestDirectory Dir;
    FWarningSink Sink;
};

TEST_F(ConfigTest, StandardFilesAreNamedByTheirUserLayer)
{
    Reload();
    ASSERT_NE(GConfig, nullptr);
    EXPECT_EQ(U8(GEngineIni), U8(Dir.Path(UserFile("Engine"))));
    EXPECT_EQ(U8(GGameIni), U8(Dir.Path(UserFile("Game"))));
    EXPECT_EQ(U8(GInputIni), U8(Dir.Path(UserFile("Input"))));
    EXPECT_EQ(U8(GGameUserSettingsIni), U8(Dir.Path(UserFile("GameUserSettings"))));

    // After the shutdown GConfig is null and the file names are empty, so neither may be used
    // until the next start.
    FConfigCacheIni::ShutdownConfigSystem();
    EXPECT_EQ(GConfig, nullptr);
    EXPECT_TRUE(GGameIni.IsEmpty());
}

// The layers merge key by key: the user file replaces MainMenuMap, but Other, in the same section,
// still comes from the defaults. Files stay apart, so a key of the Engine file is not found
// through GGameIni.
TEST_F(ConfigTest, UserLayerOverridesTheDefaults)
{
    WriteDefault("Game", "[/Script/Velquin.VQGameInstance]\nMainMenuMap=/Game/Maps/MainMenu\nOther=1\n"
                         "[/Script/EngineSettings.GeneralProjectSettings]\nProjectName=Velquin\n");
    WriteUser("Game", "[/Script/Velquin.VQGameInstance]\nMainMenuMap=/Game/Maps/UserMenu\n");
    WriteDefault("Engine", "[/Script/Engine.Engine]\nGameEngine=/Script/Engine.GameEngine\n");
    Reload();

    EXPECT_EQ(Get(GameInstanceSection, TEXT("MainMenuMap")), "/Game/Maps/UserMenu");
    EXPECT_EQ(Get(GameInstanceSection, TEXT("Other")), "1");
    EXPECT_EQ(Get(TEXT("/Script/EngineSettings.GeneralProjectSettings"), TEXT("ProjectName")), "Velquin");
    EXPECT_EQ(Get(TEXT("/Script/Engine.Engine"), TEXT("GameEngine"), GEngineIni), "/Script/Engine.GameEngine");
    EXPECT_EQ(Get(TEXT("/Script/Engine.Engine"), TEXT("GameEngine"), GGameIni), "<missing>");
}

TEST_F(ConfigTest, LookupIgnoresCaseButValuesKeepIt)
{
    WriteDefault("Game", "[/Script/Velquin.VQGameInstance]\nMainMenuMap=/Game/Maps/MainMenu\n");
    Reload();
    EXPECT_EQ(Get(TEXT("/script/velquin.vqgameinstance"), TEXT("MAINMENUMAP")), "/Game/Maps/MainMenu");
}

// A missing key, section or file makes the getter return false without writing the output. Callers
// can thus put their default into the variable before the call.
TEST_F(ConfigTest, MissingKeysLeaveTheOutputUntouched)
{
    WriteDefault("Game", "[/Script/Velquin.VQGameInstance]\nMainMenuMap=/Game/Maps/MainMenu\n");
    Reload();
    EXPECT_EQ(Get(GameInstanceSection, TEXT("NoSuchKey")), "<missing>");
    EXPECT_EQ(Get(TEXT("/Script/Velquin.NoSuchSection"), TEXT("MainMenuMap")), "<missing>");
    EXPECT_EQ(Get(GameInstanceSection, TEXT("MainMenuMap"), TEXT("NotLoaded.ini")), "<missing>");

    int32 Int = 7;
    float Float = 1.5f;
    bool Bool = true;
    FText Text = FText::FromString(TEXT("kept"));
    EXPECT_FALSE(GConfig->GetInt(GameInstanceSection, TEXT("Missing"), Int, GGameIni));
    EXPECT_FALSE(GConfig->GetFloat(GameInstanceSection, TEXT("Missing"), Float, GGameIni));
    EXPECT_FALSE(GConfig->GetBool(GameInstanceSection, TEXT("Missing"), Bool, GGameIni));
    EXPECT_FALSE(GConfig->GetText(GameInstanceSection, TEXT("Missing"), Text, GGameIni));
    EXPECT_EQ(Int, 7);
    EXPECT_EQ(Float, 1.5f);
    EXPECT_TRUE(Bool);
    EXPECT_EQ(U8(Text.ToString()), "kept");
}

struct FBoolCase
{
    const char* Value;
    bool bExpected;
};

// A key that exists but holds no number still counts as found and reads as 0, unlike a missing
// key. Numbers beyond int32 clamp, so 99999999999 gives 2147483647.
TEST_F(ConfigTest, ReadsTypedValues)
{
    WriteDefault("Game", "[Numbers]\nInt=42\nNegative= -7 \nNotANumber=abc\nFloat=1.25\nDouble=0.1\nHuge=99999999999\n"
                         "Text=Hello World\n");
    Reload();

    const std::pair<const TCHAR*, int32> Ints[] = {
        {TEXT("Int"), 42}, {TEXT("Negative"), -7}, {TEXT("NotANumber"), 0}, {TEXT("Huge"), 2147483647}};
    for (const auto& [Key, Expected] : Ints)
    {
        // Not 0, so the 0 expected for NotANumber proves that the value was written.
        int32 Value = -1;
        EXPECT_TRUE(GConfig->GetInt(TEXT("Numbers"), Key, Value, GGameIni));
        EXPECT_EQ(Value, Expected) << U8(Key);
    }
    float Float = 0.0f;
    EXPECT_TRUE(GConfig->GetFloat(TEXT("Numbers"), TEXT("Float"), Float, GGameIni));
    EXPECT_EQ(Float, 1.25f);
    double Double = 0.0;
    EXPECT_TRUE(GConfig->GetDouble(TEXT("Numbers"), TEXT("Double"), Double, GGameIni));
    EXPECT_EQ(Double, 0.1);
    FText Text;
    EXPECT_TRUE(GConfig->GetText(TEXT("Numbers"), TEXT("Text"), Text, GGameIni));
    EXPECT_EQ(U8(Text.ToString()), "Hello World");
}

TEST_F(ConfigTest, ReadsFlags)
{
    const FBoolCase Cases[] = {{"True", true},  {"true", true},   {"1", true},   {"yes", true},  {"On", true},
                               {"-2", true},    {"False", false}, {"false", false}, {"0", false}, {"no", false},
                               {"off", false},  {"maybe", false}, {"", false}};
    std::string Text = "[Flags]\n";
    // Each case gets a key of its own, Flag0, Flag1 and so on, so one load covers them all.
    for (int32 Index = 0; Index < static_cast<int32>(std::size(Cases)); ++Index)
    {
        Text += "Flag" + std::to_string(Index) + "=" + Cases[Index].Value + "\n";
    }
    WriteDefault("Game", Text);
    Reload();
    for (int32 Index = 0; Index < static_cast<int32>(std::size(Cases)); ++Index)
    {
        SCOPED_TRACE(Cases[Index].Value);
        // Starts as the opposite of the expected flag, so a getter that leaves it alone fails in
        // every case, also where false is expected.
        bool bValue = !Cases[Index].bExpected;
        EXPECT_TRUE(GConfig->GetBool(TEXT("Flags"), *FString::Printf(TEXT("Flag%d"), Index), bValue, GGameIni));
        EXPECT_EQ(bValue, Cases[Index].bExpected);
    }
}

// The two texts hold the lines below [Arrays] in the default and in the user file; Expected is the
// array after both were applied.
struct FArrayCase
{
    const char* Name;
    const char* DefaultLines;
    const char* UserLines;
    std::vector<std::string> Expected;
};

// "+" adds a value unless it is there already, "." always adds, "-" removes every equal value, "!"
// clears the key, and a plain line replaces all values with one. Comparison ignores case. User
// lines act on the result of the default lines: defaults x and y with the user line "-A=x" leave
// y.
TEST_F(ConfigTest, ArrayKeysAddRemoveAndClear)
{
    const FArrayCase Cases[] = {
        {"plus adds once", "+A=x\n+A=y\n+A=x\n", "", {"x", "y"}},
        {"plus ignores case when comparing", "+A=x\n+A=X\n", "", {"x"}},
        {"dot adds duplicates", ".A=x\n.A=x\n", "", {"x", "x"}},
        {"minus removes from the defaults", "+A=x\n+A=y\n", "-A=x\n", {"y"}},
        {"minus ignores case", "+A=x\n.A=x\n+A=y\n", "-A=X\n", {"y"}},
        {"bang clears then adds", "+A=x\n+A=y\n", "!A=ClearArray\n+A=z\n", {"z"}},
        {"plain key replaces every value", "+A=x\n+A=y\n", "A=z\n", {"z"}},
        {"later plain key wins", "A=x\nA=y\n", "", {"y"}},
        {"user adds to the defaults", "+A=x\n", "+A=y\n", {"x", "y"}},
        {"removing everything", "+A=x\n", "-A=x\n", {}},
    };
    for (const FArrayCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        WriteDefault("Game", std::string("[Arrays]\n") + Case.DefaultLines);
        // Written in every round, even without lines, or the user file of the previous case would
        // still apply.
        WriteUser("Game", std::string("[Arrays]\n") + Case.UserLines);
        Reload();
        EXPECT_EQ(GetArray(TEXT("Arrays"), TEXT("A")), Case.Expected);
    }
}

TEST_F(ConfigTest, ArrayOfAMissingKeyIsEmpty)
{
    Reload();
    EXPECT_TRUE(GetArray(TEXT("Arrays"), TEXT("Missing")).empty());
}

// Blanks around keys, values and section headers are dropped, as is the carriage return; quotes
// keep the blanks inside them and are removed themselves. A quote that is never closed stays part
// of the value. A semicolon after leading blanks still starts a comment.
TEST_F(ConfigTest, ReadsCommentsQuotesBlanksAndSectionNames)
{
    WriteDefault("Game", "; a comment\n"
                         "# another comment\n"
                         "\n"
                         "  [/Script/Engine.Some Settings]  \r\n"
                         "Padded = value with blanks  \r\n"
                         "Quoted=\"  keeps its blanks  \"\n"
                         "Half=\"open\n"
                         "Struct=(X=1,Y=2)\n"
                         "Empty=\n"
                         "  ;Commented=1\n");
    Reload();
    const TCHAR* Section = TEXT("/Script/Engine.Some Settings");
    EXPECT_EQ(Get(Section, TEXT("Padded")), "value with blanks");
    EXPECT_EQ(Get(Section, TEXT("Quoted")), "  keeps its blanks  ");
    EXPECT_EQ(Get(Section, TEXT("Half")), "\"open");
    EXPECT_EQ(Get(Section, TEXT("Struct")), "(X=1,Y=2)");
    EXPECT_EQ(Get(Section, TEXT("Empty")), "");
    EXPECT_EQ(Get(Section, TEXT("Commented")), "<missing>");
    // All of these forms are valid, even the open quote and the empty value.
    EXPECT_TRUE(Sink.Warnings.empty());
}

// The unclosed header ends section Good instead of being ignored. Otherwise Lost=1 would land in
// Good; now it belongs to no section and is reported like Orphan. The second [Good] continues the
// first one, so both First and Second are found.
TEST_F(ConfigTest, MalformedLinesAreReportedWithFileAndLineAndSkipped)
{
    WriteDefault("Game", "Orphan=1\n"
                         "[Good]\n"
                         "First=1\n"
                         "NoEqualsSign\n"
                         "=NoKey\n"
                         "[Unclosed\n"
                         "Lost=1\n"
                         "[]\n"
                         "[Good]\n"
                         "Second=2\n");
    Reload();

    EXPECT_EQ(Get(TEXT("Good"), TEXT("First")), "1");
    EXPECT_EQ(Get(TEXT("Good"), TEXT("Second")), "2");
    EXPECT_EQ(Get(TEXT("Good"), TEXT("Lost")), "<missing>");
    EXPECT_EQ(Get(TEXT("Good"), TEXT("Orphan")), "<missing>");

    const std::string File = U8(Dir.Path("Config/DefaultGame.ini"));
    // Counted from 1: a key before any section, a line without an equals sign, an empty key, the
    // unclosed header, the key after it and an empty section name.
    const int Lines[] = {1, 4, 5, 6, 7, 8};
    // Stops the test here if the count differs, because the loop below indexes the warnings.
    ASSERT_EQ(Sink.Warnings.size(), std::size(Lines));
    for (SIZE_T Index = 0; Index < std::size(Lines); ++Index)
    {
        // rfind with start position 0 can match only at the beginning, so this asks whether the
        // warning starts with "file:line: ".
        EXPECT_EQ(Sink.Warnings[Index].rfind(File + ":" + std::to_string(Lines[Index]) + ": ", 0), 0u)
            << Sink.Warnings[Index];
    }
}

TEST_F(ConfigTest, UnicodeFilesAreRead)
{
    // FF FE is the byte order mark of little-endian UTF-16. The last character, E9 00, is U+00E9
    // and comes back as the UTF-8 bytes C3 A9. The last line has no line break and must still be
    // read.
    Dir.WriteBytes("Config/DefaultGame.ini", {0xFF, 0xFE, '[', 0, 'S', 0, ']', 0, '\n', 0, 'K', 0, '=', 0, 0xE9, 0x00});
    Reload();
    EXPECT_EQ(Get(TEXT("S"), TEXT("K")), "\xC3\xA9");
}

// A set value can be read back at once, while the user file appears only with Flush. The default
// file must stay as it was, byte for byte.
TEST_F(ConfigTest, SetValuesAreFlushedToTheUserLayerAndReadBack)
{
    WriteDefault("Game", "[/Script/Velquin.VQGameInstance]\nMainMenuMap=/Game/Maps/MainMenu\n");
    const std::string DefaultBefore = Dir.ReadText("Config/DefaultGame.ini");
    Reload();

    GConfig->SetString(GameInstanceSection, TEXT("MainMenuMap"), TEXT("/Game/Maps/Other"), GGameIni);
    GConfig->SetInt(TEXT("Video"), TEXT("ResX"), 1280, GGameIni);
    GConfig->SetFloat(TEXT("Video"), TEXT("Gamma"), 2.2f, GGameIni);
    GConfig->SetBool(TEXT("Video"), TEXT("Fullscreen"), true, GGameIni);
    GConfig->SetText(TEXT("Video"), TEXT("Title"), FText::FromString(TEXT("My \u20AC game")), GGameIni);
    EXPECT_EQ(Get(GameInstanceSection, TEXT("MainMenuMap")), "/Game/Maps/Other");
    EXPECT_FALSE(std::filesystem::exists(Dir.Native(UserFile("Game"))));

    ASSERT_TRUE(GConfig->Flush(false));
    EXPECT_EQ(Dir.ReadText("Config/DefaultGame.ini"), DefaultBefore);
    Reload();

    EXPECT_EQ(Get(GameInstanceSection, TEXT("MainMenuMap")), "/Game/Maps/Other");
    int32 ResX = 0;
    float Gamma = 0.0f;
    bool bFullscreen = false;
    EXPECT_TRUE(GConfig->GetInt(TEXT("Video"), TEXT("ResX"), ResX, GGameIni));
    EXPECT_TRUE(GConfig->GetFloat(TEXT("Video"), TEXT("Gamma"), Gamma, GGameIni));
    EXPECT_TRUE(GConfig->GetBool(TEXT("Video"), TEXT("Fullscreen"), bFullscreen, GGameIni));
    EXPECT_EQ(ResX, 1280);
    // Exact equality: the text in the file needs enough digits to give back the same float.
    EXPECT_EQ(Gamma, 2.2f);
    EXPECT_TRUE(bFullscreen);
    EXPECT_EQ(Get(TEXT("Video"), TEXT("Title")), "My \xE2\x82\xAC game");
}

// Setting a key to its default value is no difference, so the first Flush succeeds without making
// a file. After the second, the file holds just the changed key, and later edits to the other
// defaults still reach the user.
TEST_F(ConfigTest, FlushWritesOnlyWhatDiffersFromTheDefaults)
{
    WriteDefault("Game", "[S]\nSame=1\nChanged=1\n");
    Reload();
    GConfig->SetString(TEXT("S"), TEXT("Same"), TEXT("1"), GGameIni);
    ASSERT_TRUE(GConfig->Flush(false, GGameIni));
    EXPECT_FALSE(std::filesystem::exists(Dir.Native(UserFile("Game"))));

    GConfig->SetString(TEXT("S"), TEXT("Changed"), TEXT("2"), GGameIni);
    ASSERT_TRUE(GConfig->Flush(false, GGameIni));
    EXPECT_EQ(Dir.ReadText(UserFile("Game")), "[S]\nChanged=2\n");
}

// The user file has to record more than added values. The new array must replace the two default
// mappings instead of joining them, and the removal of Invert must be stored, or the default line
// would bring it back on the next load.
TEST_F(ConfigTest, ArraysAndRemovalsSurviveAFlush)
{
    WriteDefault("Input", "[/Script/Engine.InputSettings]\n+ActionMappings=(ActionName=\"Fire\",Key=SpaceBar)\n"
                          "+ActionMappings=(ActionName=\"Pause\",Key=P)\nInvert=True\nOnlyDefault=1\n");
    Reload();
    const TCHAR* Section = TEXT("/Script/Engine.InputSettings");
    GConfig->SetArray(Section, TEXT("ActionMappings"),
                      {TEXT("(ActionName=\"Fire\",Key=Enter)"), TEXT("(ActionName=\"Fire\",Key=Enter)")}, GInputIni);
    EXPECT_TRUE(GConfig->RemoveKey(Section, TEXT("Invert"), GInputIni));
    // Removing a key that does not exist changes nothing and returns false.
    EXPECT_FALSE(GConfig->RemoveKey(Section, TEXT("NeverThere"), GInputIni));
    GConfig->SetArray(Section, TEXT("Single"), {TEXT("one")}, GInputIni);
    ASSERT_TRUE(GConfig->Flush(false));
    Reload();

    EXPECT_EQ(GetArray(Section, TEXT("ActionMappings"), GInputIni),
              (std::vector<std::string>{"(ActionName=\"Fire\",Key=Enter)", "(ActionName=\"Fire\",Key=Enter)"}));
    EXPECT_EQ(Get(Section, TEXT("Invert"), GInputIni), "<missing>");
    EXPECT_EQ(Get(Section, TEXT("OnlyDefault"), GInputIni), "1");
    EXPECT_EQ(GetArray(Section, TEXT("Single"), GInputIni), std::vector<std::string>{"one"});
}

// Flush rewrites the user file, so keys loaded from it must be written again along with the new
// one. List must come back as a and b, without losing b and without adding a second time what the
// defaults supply.
TEST_F(ConfigTest, UserLayerReadFromDiskIsKeptByTheNextFlush)
{
    WriteDefault("Game", "[S]\n+List=a\n");
    WriteUser("Game", "[S]\n+List=b\nUser=kept\n");
    Reload();
    GConfig->SetString(TEXT("S"), TEXT("New"), TEXT("1"), GGameIni);
    ASSERT_TRUE(GConfig->Flush(false));
    Reload();
    EXPECT_EQ(GetArray(TEXT("S"), TEXT("List")), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Get(TEXT("S"), TEXT("User")), "kept");
    EXPECT_EQ(Get(TEXT("S"), TEXT("New")), "1");
}

TEST_F(ConfigTest, ValuesThatNeedQuotesRoundTrip)
{
    Reload();
    // Written bare, the first value would lose its blanks and the second its quotes. The last one
    // shows that a line is split at its first equals sign: "K4=x=y" must give the key K4.
    const TCHAR* Values[] = {TEXT("  padded  "), TEXT("\"quoted\""), TEXT("a;b#c"), TEXT(""), TEXT("x=y")};
    for (int32 Index = 0; Index < 5; ++Index)
    {
        GConfig->SetString(TEXT("Q"), *FString::Printf(TEXT("K%d"), Index), Values[Index], GGameIni);
    }
    ASSERT_TRUE(GConfig->Flush(false));
    Reload();
    for (int32 Index = 0; Index < 5; ++Index)
    {
        EXPECT_EQ(Get(TEXT("Q"), *FString::Printf(TEXT("K%d"), Index)), U8(Values[Index]));
    }
}

// A line break in a value would turn the rest into lines of their own, here a new section with a
// key. An equals sign in a key or a leading "+" would be read back as something else. Each of the
// five calls is refused with one warning and stores nothing.
TEST_F(ConfigTest, WhatALineCannotHoldIsRefused)
{
    Reload();
    GConfig->SetString(TEXT("S"), TEXT("Injected"), TEXT("a\n[Other]\nEvil=1"), GGameIni);
    GConfig->SetString(TEXT("S"), TEXT("Key=Value"), TEXT("1"), GGameIni);
    GConfig->SetString(TEXT("S"), TEXT("+Key"), TEXT("1"), GGameIni);
    GConfig->SetString(TEXT("Bad\nSection"), TEXT("Key"), TEXT("1"), GGameIni);
    // One bad element refuses the whole array, so "fine" is not stored either.
    GConfig->SetArray(TEXT("S"), TEXT("List"), {TEXT("fine"), TEXT("bad\r")}, GGameIni);
    EXPECT_EQ(Sink.Warnings.size(), 5u);
    EXPECT_EQ(Get(TEXT("S"), TEXT("Injected")), "<missing>");
    EXPECT_TRUE(GetArray(TEXT("S"), TEXT("List")).empty());
    ASSERT_TRUE(GConfig->Flush(false));
    // Nothing was accepted, so there is no difference to write and no file is made.
    EXPECT_FALSE(std::filesystem::exists(Dir.Native(UserFile("Game"))));
}

// The hook runs before the new file takes the place of the old one, and returning false stops the
// replacement. The old file then stays complete, and the change stays pending in memory: the
// second Flush writes it without another SetString.
TEST_F(ConfigTest, FailedFlushKeepsTheOldUserFile)
{
    WriteUser("Game", "[S]\nK=old\n");
    Reload();
    GConfig->SetString(TEXT("S"), TEXT("K"), TEXT("new"), GGameIni);
    IFileManager::Get().SetBeforeReplaceHook([](const FString&) { return false; });
    EXPECT_FALSE(GConfig->Flush(false));
    EXPECT_EQ(Dir.ReadText(UserFile("Game")), "[S]\nK=old\n");

    IFileManager::Get().SetBeforeReplaceHook({});
    EXPECT_TRUE(GConfig->Flush(false));
    EXPECT_EQ(Dir.ReadText(UserFile("Game")), "[S]\nK=new\n");
}

// The first set creates the entry for an unknown file name, and Flush creates the file. There is
// no default layer here, so every key is written.
TEST_F(ConfigTest, FilesOutsideTheStandardSetAreMadeOnFirstSet)
{
    Reload();
    const FString Custom = Dir.Path("Custom/Tool.ini");
    GConfig->SetString(TEXT("Tool"), TEXT("Mode"), TEXT("Fast"), Custom);
    EXPECT_EQ(Get(TEXT("Tool"), TEXT("Mode"), Custom), "Fast");
    // Passing true also drops the file from memory once it is written. That is why the last read
    // finds nothing, although the file is on disk.
    ASSERT_TRUE(GConfig->Flush(true, Custom));
    EXPECT_EQ(Dir.ReadText("Custom/Tool.ini"), "[Tool]\nMode=Fast\n");
    EXPECT_EQ(Get(TEXT("Tool"), TEXT("Mode"), Custom), "<missing>");
}

// [First] and [first] are one section, listed once with the spelling that came first, and an empty
// section is listed too. GetSection gives one "Key=Value" text for each value, without the "+" of
// the file, so the array B takes two entries.
TEST_F(ConfigTest, ListsSectionsAndTheirEntries)
{
    WriteDefault("Game", "[First]\nA=1\n+B=x\n+B=y\n[Second Section]\n[first]\nC=3\n");
    Reload();
    TArray<FString> Names;
    ASSERT_TRUE(GConfig->GetSectionNames(GGameIni, Names));
    ASSERT_EQ(Names.Num(), 2);
    EXPECT_EQ(U8(Names[0]), "First");
    EXPECT_EQ(U8(Names[1]), "Second Section");
    EXPECT_FALSE(GConfig->GetSectionNames(TEXT("NotLoaded.ini"), Names));

    TArray<FString> Entries;
    ASSERT_TRUE(GConfig->GetSection(TEXT("FIRST"), Entries, GGameIni));
    ASSERT_EQ(Entries.Num(), 4);
    EXPECT_EQ(U8(Entries[0]), "A=1");
    EXPECT_EQ(U8(Entries[1]), "B=x");
    EXPECT_EQ(U8(Entries[2]), "B=y");
    EXPECT_EQ(U8(Entries[3]), "C=3");
    EXPECT_FALSE(GConfig->GetSection(TEXT("Third"), Entries, GGameIni));
}

// Emptying must be recorded in the user file for single keys and arrays alike, because the default
// file still holds A and B and is read first on every load.
TEST_F(ConfigTest, EmptiedSectionStaysEmptyAfterAFlush)
{
    WriteDefault("Game", "[S]\nA=1\n+B=x\n");
    Reload();
    EXPECT_TRUE(GConfig->EmptySection(TEXT("S"), GGameIni));
    EXPECT_FALSE(GConfig->EmptySection(TEXT("Missing"), GGameIni));
    EXPECT_EQ(Get(TEXT("S"), TEXT("A")), "<missing>");
    ASSERT_TRUE(GConfig->Flush(false));
    Reload();
    EXPECT_EQ(Get(TEXT("S"), TEXT("A")), "<missing>");
    EXPECT_TRUE(GetArray(TEXT("S"), TEXT("B")).empty());
}
}
