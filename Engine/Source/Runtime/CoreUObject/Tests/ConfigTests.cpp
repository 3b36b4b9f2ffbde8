/*
 * Runs the config system on a real ini file in a temporary folder and checks how values reach
 * default objects, instances and saved settings. A test writes the file and starts the config
 * system first, and only then asks for an object, because a default object takes its config values
 * when it is built. Values settle in layers: the constructor's, then the parent class's config
 * values, then the class's own section.
 */
#include "ObjectTestFixture.h"

#include "Containers/StringConv.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/Paths.h"
#include "UObject/Class.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace
{
// A game folder of its own under the system's temporary folder, with the config system loaded from it.
class ConfigTest : public FObjectTest
{
protected:
    // The process id separates test programs running at once. The static counter separates tests
    // within one program, since each test gets a new fixture object.
    void SetUp() override
    {
        FObjectTest::SetUp();
        static std::atomic<int> Counter{0};
        Root = std::filesystem::temp_directory_path()
            / ("velquin-uobject-" + std::to_string(::getpid()) + "-" + std::to_string(Counter++));
        std::filesystem::create_directories(Root / "Config");
        FPaths::SetGameDir(FStringConv::FromUtf8(Root.string() + "/"));
    }

    // The object fixture is torn down while the config system and folder still exist. Passing an
    // error code keeps a failed removal from throwing.
    void TearDown() override
    {
        FObjectTest::TearDown();
        FConfigCacheIni::ShutdownConfigSystem();
        FPaths::Reset();
        std::error_code Error;
        std::filesystem::remove_all(Root, Error);
    }

    // The unnamed stream is destroyed at the end of its statement, which flushes and closes the
    // file before the config system reads it.
    void LoadGameConfig(const std::string& Text)
    {
        std::ofstream(Root / "Config" / "DefaultGame.ini") << Text;
        FConfigCacheIni::InitializeConfigSystem();
    }

    std::filesystem::path Root;
};

using ConfigLoadTest = ConfigTest;
using ConfigSaveTest = ConfigTest;

// Each +Tags line adds one array element, and the comma in the second is part of its text. The
// later sections leave out keys such as Title so that inherited values show through.
const char* const GameIni = R"ini(
[/Script/CoreUObjectTests.TestObject]
Title=Main Menu
Count=4
bEnabled=True
Speed=2.5
+Tags=first
+Tags=second, with comma
Point=(X=9,Label="pt")

[/Script/CoreUObjectTests.TestChildObject]
Count=40
ChildValue=70

[/Game/Tests/BP_TestThing.BP_TestThing_C]
Speed=8
)ini";

TEST_F(ConfigLoadTest, DefaultsReadTheClassSectionForEachKind)
{
    LoadGameConfig(GameIni);
    const UTestObject* Defaults = GetDefault<UTestObject>();
    EXPECT_EQ(U8(Defaults->Title), "Main Menu");
    EXPECT_EQ(Defaults->Count, 4);
    EXPECT_TRUE(Defaults->bEnabled);
    EXPECT_EQ(Defaults->Speed, 2.5f);
    ASSERT_EQ(Defaults->Tags.Num(), 2);
    EXPECT_EQ(U8(Defaults->Tags[1]), "second, with comma");
    EXPECT_EQ(Defaults->Point.X, 9);
    EXPECT_EQ(U8(Defaults->Point.Label), "pt");
    // A key that the file does not have keeps the constructor's value.
    EXPECT_EQ(Defaults->Color, ETestColor::Red);
    // PostInitProperties runs once the config values are in place, for defaults and instances.
    EXPECT_EQ(U8(Defaults->TitleAtPostInit), "Main Menu");
    EXPECT_EQ(U8(NewObject<UTestObject>()->TitleAtPostInit), "Main Menu");
}

TEST_F(ConfigLoadTest, ASubclassStartsFromItsParentsValuesAndItsOwnSectionOverrides)
{
    LoadGameConfig(GameIni);
    const UTestChildObject* Child = GetDefault<UTestChildObject>();
    EXPECT_EQ(Child->Count, 40);
    EXPECT_EQ(Child->ChildValue, 70);
    EXPECT_EQ(U8(Child->Title), "Main Menu");
    EXPECT_EQ(Child->Speed, 2.5f);

    const UBP_TestThing_C* Thing = GetDefault<UBP_TestThing_C>();
    EXPECT_EQ(Thing->Speed, 8.0f);
    // The constructor sets 3, but the 4 from the parent's section wins because this class's own
    // section has no Count.
    EXPECT_EQ(Thing->Count, 4);
}

TEST_F(ConfigLoadTest, WithoutASectionTheConstructorValuesStay)
{
    LoadGameConfig("[/Script/Other.Class]\nTitle=Elsewhere\n");
    const UBP_TestThing_C* Thing = GetDefault<UBP_TestThing_C>();
    EXPECT_EQ(U8(Thing->Title), "Thing");
    EXPECT_EQ(Thing->Count, 3);
}

TEST_F(ConfigLoadTest, InstancesTakeTheConfigValuesOfTheClassDefaults)
{
    LoadGameConfig(GameIni);
    UTestChildObject* Child = NewObject<UTestChildObject>();
    EXPECT_EQ(Child->Count, 40);
    EXPECT_EQ(U8(Child->Title), "Main Menu");
    EXPECT_EQ(Child->ChildValue, 70);
}

TEST_F(ConfigLoadTest, AValueThatCannotBeReadIsReportedAndSkipped)
{
    LoadGameConfig("[/Script/CoreUObjectTests.TestObject]\nCount=many\nTitle=Kept\n");
    // The capture has to exist before GetDefault, as building the defaults is what reports the bad
    // Count. Title comes after it and is still applied.
    FLogCapture Log(TEXT("LogUObject"));
    const UTestObject* Defaults = GetDefault<UTestObject>();
    EXPECT_EQ(Defaults->Count, 0);
    EXPECT_EQ(U8(Defaults->Title), "Kept");
    EXPECT_EQ(Log.Messages.size(), 1u);
}

TEST_F(ConfigLoadTest, DefaultsAreReadAgainAfterAReset)
{
    LoadGameConfig(GameIni);
    EXPECT_EQ(GetDefault<UTestObject>()->Count, 4);
    FConfigCacheIni::ShutdownConfigSystem();
    // Opening the stream truncates the file, so the old sections are gone. The reset below then
    // lets the defaults be built anew with 5.
    std::ofstream(Root / "Config" / "DefaultGame.ini") << "[/Script/CoreUObjectTests.TestObject]\nCount=5\n";
    FConfigCacheIni::InitializeConfigSystem();
    UObjectTesting::ResetForTesting();
    EXPECT_EQ(GetDefault<UTestObject>()->Count, 5);
}

TEST_F(ConfigSaveTest, SavedValuesAreReadBackByTheNextLoad)
{
    LoadGameConfig(GameIni);
    UTestObject* Object = NewObject<UTestObject>();
    Object->Count = 77;
    Object->Title = TEXT("Saved");
    Object->Tags = {TEXT("x")};
    Object->SaveConfig();

    UTestObject* Other = NewObject<UTestObject>();
    Other->LoadConfig();
    EXPECT_EQ(Other->Count, 77);
    EXPECT_EQ(U8(Other->Title), "Saved");
    // One element shows that loading replaces the array: adding to the two configured tags would
    // give 3.
    ASSERT_EQ(Other->Tags.Num(), 1);
    EXPECT_EQ(U8(Other->Tags[0]), "x");
}
}
