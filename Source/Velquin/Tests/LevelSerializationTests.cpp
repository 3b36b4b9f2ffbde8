// Level files: the exact text written for known items, a level written and read back, and what the reader
// refuses.

#include "Components/SceneComponent.h"
#include "EngineUtils.h"
#include "HAL/FileManager.h"
#include "Maps/VQBlueprintLevelSerializationHelper.h"
#include "VQMapsTestItems.h"
#include "VQTestText.h"
#include "VQTestWorld.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace
{
// Checks the level text format in both directions: items spawned in a test world are written and
// compared with the exact text, and hand-built text is read and judged by the actors it spawns and
// the report it returns. The static helpers build entries and whole levels in the writer's own
// layout, so the same helpers serve as expected output and as input. Refusals come in three sizes:
// a bad property leaves its actor in place, a bad entry leaves the other entries in place, and a
// bad file spawns nothing. The last test takes the same text through files on disk.
class LevelFileTest : public FVQTestWorld
{
protected:
    AVQMapsTestLevelItem* SpawnItem(const FVector& Location, const FRotator& Rotation)
    {
        // Placed as the editor places items: the rotation set as angles.
        AVQMapsTestLevelItem* Item = World->SpawnActor<AVQMapsTestLevelItem>(AVQMapsTestLevelItem::StaticClass(), Location,
                                                                           FRotator::ZeroRotator);
        // The tests compare angles exactly, such as a pitch of 12.5 after reading back, so the
        // values must not pick up rounding on the way in.
        Item->GetRootComponent()->SetRelativeRotation(Rotation);
        return Item;
    }

    // Returns a separate array, so a caller may destroy the actors while looping over the result.
    // Without a type argument it finds actors of every class, which is how the tests notice an
    // unwanted spawn.
    template <class T = AActor>
    TArray<T*> ActorsOf() const
    {
        TArray<T*> Found;
        for (TActorIterator<T> It(World); It; ++It)
        {
            Found.Add(*It);
        }
        return Found;
    }

public:
    // The arguments are pasted in unescaped: the first three must be valid inside a JSON string,
    // and Properties must itself be JSON, normally an array. Public and static because the
    // parameter list of the refused entries calls it from outside the fixture.
    static std::string Entry(const std::string& PathName, const std::string& Location, const std::string& Rotation,
                             const std::string& Properties = "[]")
    {
        return R"({"pathname":")" + PathName + R"(","location":")" + Location + R"(","rotation":")" + Rotation
               + R"(","properties":)" + Properties + "}";
    }

    // Entries is the inside of the list, with the commas already placed by the caller. Key order
    // and the absence of spaces match the writer, since results are compared character by
    // character.
    static std::string Level(const std::string& Entries) { return R"({"version":1,"actors":[)" + Entries + "]}"; }

    static constexpr const char* ItemPath = "/Script/VelquinTests.VQMapsTestLevelItem";
    // Locations are written with three decimals and rotations with six, so these two constants are
    // exact output as well as valid input.
    static constexpr const char* Origin = "X=0.000 Y=0.000 Z=0.000";
    static constexpr const char* Upright = "P=0.000000 Y=0.000000 R=0.000000";

protected:

    FVQLevelLoadReport Load(const std::string& Text)
    {
        return UVQBlueprintLevelSerializationHelper::DeserializeLevel(World, FString(Text.c_str()));
    }

    // Puts each reason on its own line, so one search covers them all and an empty string means
    // nothing was left out.
    static std::string Skipped(const FVQLevelLoadReport& Report)
    {
        std::string All;
        for (const FString& Line : Report.Skipped)
        {
            All += U8(Line) + "\n";
        }
        return All;
    }
};
}

TEST_F(LevelFileTest, AWorldWithoutItemsGivesAnEmptyList)
{
    // An actor that is not a placeable item must not show up in the written list.
    World->SpawnActor<AVQTestPlainActor>(AVQTestPlainActor::StaticClass());
    EXPECT_EQ(U8(UVQBlueprintLevelSerializationHelper::SerializeLevel(World)), R"({"version":1,"actors":[]})");
}

TEST_F(LevelFileTest, ItemsAreWrittenWithTheirPlaceTurnAndListedProperties)
{
    // Guards the constant: if the class or its module were renamed, this fails first with a clear
    // cause instead of a long text mismatch.
    ASSERT_EQ(U8(AVQMapsTestLevelItem::StaticClass()->GetPathName()), ItemPath);
    AVQMapsTestLevelItem* Item = SpawnItem(FVector(100.0f, 0.0f, -250.5f), FRotator(0.0f, 90.0f, 0.0f));
    Item->IsLit = true;
    Item->CargoCount = -7;
    Item->SpeedPerSecond = 3.0f;
    // Label is listed by name but written with an empty value, whatever it holds.
    Item->Label = TEXT("ignored");
    AVQMapsTestLevelItem* Second = SpawnItem(FVector(1.25f, 2.0f, 3.0f), FRotator(-45.5f, 0.0f, 10.0f));
    // 0.1 has no exact float value, yet the text must be "0.1" without trailing digits, just as 3
    // above must keep its decimal point as "3.0".
    Second->SpeedPerSecond = 0.1f;
    // The map boundaries are written like an item, here without properties, although the reader
    // refuses such an entry.
    World->SpawnActor<AVQMapsTestMapBoundaries>(AVQMapsTestMapBoundaries::StaticClass());

    const std::string Properties = R"([{"name":"IsLit","value":"true"},{"name":"CargoCount","value":"-7"},)"
                                   R"({"name":"SpeedPerSecond","value":"3.0"},{"name":"Label","value":""}])";
    const std::string SecondProperties = R"([{"name":"IsLit","value":"false"},{"name":"CargoCount","value":"0"},)"
                                         R"({"name":"SpeedPerSecond","value":"0.1"},{"name":"Label","value":""}])";
    EXPECT_EQ(U8(UVQBlueprintLevelSerializationHelper::SerializeLevel(World)),
              Level(Entry(ItemPath, "X=100.000 Y=0.000 Z=-250.500", "P=0.000000 Y=90.000000 R=0.000000", Properties)
                    + "," + Entry(ItemPath, "X=1.250 Y=2.000 Z=3.000", "P=-45.500000 Y=0.000000 R=10.000000",
                                  SecondProperties)
                    + "," + Entry("/Script/VelquinTests.VQMapsTestMapBoundaries", Origin, Upright)));
}

TEST_F(LevelFileTest, ALevelReadBackIsTheLevelWritten)
{
    // These fractions are exact in binary and fit the written decimals, -512.125 using all three,
    // so the values read back can be compared for equality.
    AVQMapsTestLevelItem* Item = SpawnItem(FVector(-512.125f, 0.0f, 64.5f), FRotator(12.5f, 0.0f, -3.25f));
    Item->IsLit = true;
    Item->CargoCount = 42;
    Item->SpeedPerSecond = -2.75f;
    SpawnItem(FVector(10.0f, 0.0f, 20.0f), FRotator::ZeroRotator);
    const FString Written = UVQBlueprintLevelSerializationHelper::SerializeLevel(World);
    // The originals have to go first, or the world would hold four items after reading and the
    // second writing would list them too.
    for (AActor* Actor : ActorsOf<AVQMapsTestLevelItem>())
    {
        Actor->Destroy();
    }

    const FVQLevelLoadReport Report = UVQBlueprintLevelSerializationHelper::DeserializeLevel(World, Written);
    EXPECT_TRUE(Report.bRead);
    EXPECT_EQ(Skipped(Report), "");
    const TArray<AVQMapsTestLevelItem*> Items = ActorsOf<AVQMapsTestLevelItem>();
    ASSERT_EQ(Items.Num(), 2);
    EXPECT_EQ(Report.SpawnedActors.Num(), 2);
    EXPECT_EQ(Items[0]->GetActorLocation(), FVector(-512.125f, 0.0f, 64.5f));
    EXPECT_EQ(Items[0]->GetRootComponent()->GetRelativeRotation().Pitch, 12.5f);
    EXPECT_EQ(Items[0]->GetRootComponent()->GetRelativeRotation().Roll, -3.25f);
    EXPECT_TRUE(Items[0]->IsLit);
    EXPECT_EQ(Items[0]->CargoCount, 42);
    EXPECT_EQ(Items[0]->SpeedPerSecond, -2.75f);
    EXPECT_EQ(Items[1]->GetActorLocation(), FVector(10.0f, 0.0f, 20.0f));
    // Writing again also proves that the order of the items and the fields not checked singly
    // survive the trip.
    EXPECT_EQ(UVQBlueprintLevelSerializationHelper::SerializeLevel(World), Written);
}

TEST_F(LevelFileTest, NumbersAndLabelsAreReadAsTheGameWritesThem)
{
    // Property names match in any letter case, and a value may be a bare JSON number. Text numbers
    // may have leading spaces and an exponent, and reading ends at the first character that does
    // not fit: " -1.5e1kg" gives -15.
    const std::string Properties = R"([{"name":"islit","value":"True"},{"name":"CARGOCOUNT","value":3},)"
                                   R"({"name":"SpeedPerSecond","value":" -1.5e1kg"}])";
    const FVQLevelLoadReport Report =
        Load(R"({"actors":[)" + Entry(ItemPath, "x=5 Z=7", "p=1 y=2 r=3", Properties) + ","
             + Entry(ItemPath, "AX=9 X=4 Y=5 Z=6", "Y=30") + "]}");
    EXPECT_TRUE(Report.bRead) << "a file without version reads like version 1";
    EXPECT_EQ(Skipped(Report), "");
    const TArray<AVQMapsTestLevelItem*> Items = ActorsOf<AVQMapsTestLevelItem>();
    ASSERT_EQ(Items.Num(), 2);
    EXPECT_EQ(Items[0]->GetActorLocation(), FVector(5.0f, 0.0f, 0.0f)) << "reading stops at the missing Y=";
    EXPECT_EQ(Items[0]->GetRootComponent()->GetRelativeRotation(), FRotator(1.0f, 2.0f, 3.0f));
    EXPECT_FALSE(Items[0]->IsLit) << "only \"true\" is true";
    EXPECT_EQ(Items[0]->CargoCount, 3) << "the number 3 reads as the text 3.0";
    EXPECT_EQ(Items[0]->SpeedPerSecond, -15.0f);
    EXPECT_EQ(Items[1]->GetActorLocation(), FVector(4.0f, 5.0f, 6.0f)) << "a label after a letter does not count";
    EXPECT_EQ(Items[1]->GetRootComponent()->GetRelativeRotation(), FRotator::ZeroRotator) << "without P= nothing is read";
}

// Entries the reader leaves out; the good entry after each is still spawned.
struct FRefusedEntryCase
{
    // Also used as the suffix of the generated test's name, so it must be unique and hold only
    // letters, digits or underscores.
    const char* Name;
    // Raw JSON for one list element, which need not be an object: one case is just the number 7.
    std::string Entry;
    // Only a part of the expected report line; the rest of its wording is not checked.
    const char* Reason;
};

class RefusedLevelEntryTest : public LevelFileTest, public ::testing::WithParamInterface<FRefusedEntryCase>
{
};

TEST_P(RefusedLevelEntryTest, TheEntryIsSkippedAndReported)
{
    const FRefusedEntryCase& Case = GetParam();
    // Counts actors of every class, so a refused entry that was spawned after all would be noticed
    // whatever it is.
    const int32 ActorsBefore = ActorsOf().Num();
    // The refused entry comes first and the good one second, so the report must name index 0 and
    // the good one proves that reading went on.
    const FVQLevelLoadReport Report = Load(Level(Case.Entry + "," + Entry(ItemPath, "X=1 Y=2 Z=3", Upright)));
    EXPECT_TRUE(Report.bRead);
    ASSERT_EQ(Report.Skipped.Num(), 1) << Skipped(Report);
    EXPECT_NE(Skipped(Report).find(Case.Reason), std::string::npos) << Skipped(Report);
    EXPECT_NE(Skipped(Report).find("actor 0"), std::string::npos);
    ASSERT_EQ(ActorsOf().Num(), ActorsBefore + 1);
    ASSERT_EQ(Report.SpawnedActors.Num(), 1);
    EXPECT_EQ(Report.SpawnedActors[0]->GetActorLocation(), FVector(1.0f, 2.0f, 3.0f));
}

// A class that exists but is not an actor is reported as unknown, while an actor of the wrong kind
// gets its own reason. The two range cases differ: 1e39 is beyond the largest float, about 3.4e38,
// whereas 5e6 fits a float but is still refused as an angle.
INSTANTIATE_TEST_SUITE_P(
    Entries, RefusedLevelEntryTest,
    ::testing::Values(
        FRefusedEntryCase{"UnknownClass", LevelFileTest::Entry("/Script/VelquinTests.NoSuchItem", "X=0", "P=0"),
                          "unknown actor class"},
        FRefusedEntryCase{"ClassThatIsNoItem", LevelFileTest::Entry("/Script/VelquinTests.VQTestPlainActor", "X=0", "P=0"),
                          "not a placeable item"},
        FRefusedEntryCase{"EngineClass", LevelFileTest::Entry("/Script/Engine.PlayerController", "X=0", "P=0"),
                          "not a placeable item"},
        FRefusedEntryCase{"NotAnActorClass", LevelFileTest::Entry("/Script/VelquinTests.VQMapsTestCollection", "X=0", "P=0"),
                          "unknown actor class"},
        FRefusedEntryCase{"QuotedPath",
                          LevelFileTest::Entry("Class'/Script/VelquinTests.VQMapsTestLevelItem'", "X=0", "P=0"),
                          "unknown actor class"},
        FRefusedEntryCase{"MapBoundaries",
                          LevelFileTest::Entry("/Script/VelquinTests.VQMapsTestMapBoundaries", "X=0", "P=0"),
                          "map boundaries"},
        FRefusedEntryCase{"HugeNumber", LevelFileTest::Entry(LevelFileTest::ItemPath, "X=1e39 Y=0 Z=0", "P=0"),
                          "out of range"},
        FRefusedEntryCase{"FarAway", LevelFileTest::Entry(LevelFileTest::ItemPath, "X=0 Y=0 Z=0", "P=0 Y=5e6 R=0"),
                          "out of range"},
        FRefusedEntryCase{"NoRotation",
                          R"({"pathname":"/Script/VelquinTests.VQMapsTestLevelItem","location":"X=0 Y=0 Z=0"})",
                          "not an object with a pathname"},
        FRefusedEntryCase{"NotAnObject", "7", "not an object"}),
    [](const ::testing::TestParamInfo<FRefusedEntryCase>& Info) { return std::string(Info.param.Name); });

TEST_F(LevelFileTest, OnlyTheListedInGamePropertiesAreSet)
{
    // Counted from zero, the CargoCount without a value is property 5, the number its report line
    // must carry. The valid CargoCount after it shows that a bad property does not end the list.
    const std::string Properties =
        R"([{"name":"ExactValue","value":"5"},{"name":"bHidden","value":"true"},{"name":"Missing","value":"1"},)"
        R"({"name":"Label","value":"text"},{"name":"SpeedPerSecond","value":"1e39"},{"name":"CargoCount"},)"
        R"({"name":"CargoCount","value":"12"}])";
    const FVQLevelLoadReport Report = Load(Level(Entry(ItemPath, "X=0 Y=0 Z=0", Upright, Properties)));
    ASSERT_EQ(Report.SpawnedActors.Num(), 1);
    const AVQMapsTestLevelItem* Item = Cast<AVQMapsTestLevelItem>(Report.SpawnedActors[0]);
    ASSERT_NE(Item, nullptr);
    EXPECT_EQ(Item->CargoCount, 12);
    EXPECT_EQ(Item->ExactValue, 0.0);
    EXPECT_FALSE(Item->IsHidden());
    // The value "text" is neither set nor reported, in line with the writer leaving Label empty.
    EXPECT_EQ(U8(Item->Label), "");
    EXPECT_EQ(Item->SpeedPerSecond, 0.0f);
    const std::string Lines = Skipped(Report);
    for (const char* Expected : {"'ExactValue' is not an in-game property", "'bHidden' is not an in-game property",
                                 "'Missing' is not an in-game property", "'SpeedPerSecond' is out of range",
                                 "property 5: not an object with a name and a value"})
    {
        EXPECT_NE(Lines.find(Expected), std::string::npos) << Expected << "\n" << Lines;
    }
    // Seven properties give five lines: CargoCount 12 is set and Label is passed over silently.
    EXPECT_EQ(Report.Skipped.Num(), 5) << Lines;
}

// Files that are no level: nothing is spawned, and the report says why.
TEST_F(LevelFileTest, AFileThatIsNoLevelLeavesTheWorldAsItWas)
{
    const std::string Good = Entry(ItemPath, "X=1 Y=2 Z=3", Upright);
    std::string TooMany;
    // The <= makes one element more than allowed. Each is a bare 0, which is no valid entry
    // either, so the expected error shows that the count is checked before the entries.
    for (int32 Index = 0; Index <= UVQBlueprintLevelSerializationHelper::MaxActors; ++Index)
    {
        TooMany += (Index > 0 ? "," : "") + std::string("0");
    }
    struct FCase
    {
        std::string Text;
        const char* Reason;
    };
    // The first text is cut eight characters before the end of its first entry, inside the word
    // "properties", so a level that stops halfway must not spawn even the entries before the cut.
    const FCase Cases[] = {
        {Level(Good + "," + Good).substr(0, Level(Good).size() - 10), "not a JSON object"},
        {"", "not a JSON object"},
        {"[" + Good + "]", "not a JSON object"},
        {R"({"version":1})", "no \"actors\" list"},
        {R"({"version":1,"actors":{}})", "no \"actors\" list"},
        {Level(TooMany), "more than"},
    };
    const int32 ActorsBefore = ActorsOf().Num();
    for (const FCase& Case : Cases)
    {
        const FVQLevelLoadReport Report = Load(Case.Text);
        EXPECT_FALSE(Report.bRead);
        EXPECT_NE(U8(Report.Error).find(Case.Reason), std::string::npos) << U8(Report.Error);
        EXPECT_TRUE(Report.SpawnedActors.IsEmpty());
        // The cases share one world, and the count taken before the loop holds for each of them
        // only because none may add an actor.
        EXPECT_EQ(ActorsOf().Num(), ActorsBefore);
    }
    FString Huge;
    Huge.Reserve(UVQBlueprintLevelSerializationHelper::MaxLevelTextLength + 1);
    // One character over the limit, and all spaces. That is no JSON object either, so the expected
    // error shows that the length is checked before parsing.
    for (int32 Index = 0; Index <= UVQBlueprintLevelSerializationHelper::MaxLevelTextLength; ++Index)
    {
        Huge += TEXT(' ');
    }
    EXPECT_EQ(U8(UVQBlueprintLevelSerializationHelper::DeserializeLevel(World, Huge).Error), "the level file is too large");
}

TEST_F(LevelFileTest, LevelFilesAreWrittenWholeAndReadOnlyAsLevelFiles)
{
    std::string Pattern = (std::filesystem::temp_directory_path() / "velquin-levels-XXXXXX").string();
    // mkdtemp writes the chosen name over the X characters in place, so the string must be
    // changeable and the path may be taken from it only afterwards.
    ASSERT_NE(mkdtemp(Pattern.data()), nullptr);
    const std::filesystem::path Dir = Pattern;
    const FString File = FString((Dir / "Cave.map").string().c_str());
    AVQMapsTestLevelItem* Item = SpawnItem(FVector(1.0f, 0.0f, 2.0f), FRotator::ZeroRotator);
    Item->CargoCount = 5;
    FString Error;
    ASSERT_TRUE(UVQBlueprintLevelSerializationHelper::SerializeLevelToFile(World, File, Error)) << U8(Error);
    // Taken while the cargo count is still 5, so it equals what the file holds and serves as the
    // reference after the change to 6.
    const FString Written = UVQBlueprintLevelSerializationHelper::SerializeLevel(World);

    // A failed replacement leaves the file as it was.
    Item->CargoCount = 6;
    // The hook makes the step that replaces the old file fail. The file manager is shared by the
    // whole process, so the hook is removed right after the call, or later writes would fail as
    // well.
    IFileManager::Get().SetBeforeReplaceHook([](const FString&) { return false; });
    EXPECT_FALSE(UVQBlueprintLevelSerializationHelper::SerializeLevelToFile(World, File, Error));
    IFileManager::Get().SetBeforeReplaceHook(nullptr);
    EXPECT_NE(U8(Error).find("cannot be replaced"), std::string::npos);
    // Without this the world would hold both the original and the item read from the file, and the
    // comparison with the saved text would fail.
    Item->Destroy();

    const FVQLevelLoadReport Report = UVQBlueprintLevelSerializationHelper::DeserializeLevelFile(World, File);
    EXPECT_TRUE(Report.bRead) << U8(Report.Error);
    ASSERT_EQ(Report.SpawnedActors.Num(), 1);
    // 5 and not 6: the failed write must not have touched the earlier content.
    EXPECT_EQ(Cast<AVQMapsTestLevelItem>(Report.SpawnedActors[0])->CargoCount, 5);
    EXPECT_EQ(UVQBlueprintLevelSerializationHelper::SerializeLevel(World), Written);

    // This file really exists, so its refusal below can come only from its name and not from its
    // absence.
    std::ofstream(Dir / "level.json") << "{}";
    const struct
    {
        FString Name;
        // The name is judged before the disk is asked: a bare ".map" and a path ending in a slash
        // are no level files though neither exists, and only Missing.map gets as far as "does not
        // exist".
        const char* Reason;
    } Refused[] = {
        {FString((Dir / "level.json").string().c_str()), "is not a level file"},
        {FString((Dir / ".map").string().c_str()), "is not a level file"},
        {FString((Dir / "Missing.map").string().c_str()), "does not exist"},
        {FString(Dir.string().c_str()) + TEXT("/Folder.map/"), "is not a level file"},
    };
    for (const auto& Case : Refused)
    {
        const FVQLevelLoadReport Refusal = UVQBlueprintLevelSerializationHelper::DeserializeLevelFile(World, Case.Name);
        EXPECT_FALSE(Refusal.bRead);
        EXPECT_NE(U8(Refusal.Error).find(Case.Reason), std::string::npos) << U8(Refusal.Error);
    }
    // The writer applies the name rule too, so an existing file of another kind is not
    // overwritten.
    EXPECT_FALSE(UVQBlueprintLevelSerializationHelper::SerializeLevelToFile(
        World, FString((Dir / "level.json").string().c_str()), Error));
    std::error_code Ignored;
    // The overload with an error code does not throw, so a failed clean-up does not fail the test.
    std::filesystem::remove_all(Dir, Ignored);
}
