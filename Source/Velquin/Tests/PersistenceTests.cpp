// The three save files: their exact text, reading back in a later run, damaged and foreign files, and saves
// that are interrupted.

#include "Foundation/VQGameInstance.h"
#include "HAL/FileManager.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "Persistence/VQPersistentProgressManager.h"
#include "Persistence/VQPersistentScoreManager.h"
#include "Persistence/VQPersistentValueManager.h"
#include "UObject/Package.h"
#include "VQMapsTestItems.h"
#include "VQTestText.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace
{
// A score is kept per file name and dynamic flag together, so both go into each lookup. The same
// file with the other flag is a separate entry, as the scores 77 and 12 in the second-run test
// show.
FVQMapInfo MapInfo(const TCHAR* MapFile, bool bDynamic)
{
    FVQMapInfo Info;
    Info.MapFile = MapFile;
    Info.IsDynamicLevel = bDynamic;
    return Info;
}

// Folds ASCII letters, for comparing a save file whose spelling of a name may come from either of
// two entries that count as the same name.
std::string Lower(std::string Text)
{
    for (char& Char : Text)
    {
        // The cast to unsigned char matters where char is signed: a byte above 0x7F would reach
        // tolower as a negative number, which is undefined behaviour.
        Char = static_cast<char>(std::tolower(static_cast<unsigned char>(Char)));
    }
    return Text;
}

// Gives each test a directory of its own and points the game's user directory at it, so the
// managers load and save there. A test can plant a file before a manager's first use and read the
// raw bytes after an update.
class PersistenceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp overwrites the six X characters in place, so it needs a writable string, and Dir
        // can be taken from Pattern only after the call.
        std::string Pattern = (std::filesystem::temp_directory_path() / "velquin-saves-XXXXXX").string();
        // A fatal failure here leaves SetUp before the user directory is redirected, and gtest
        // then skips the test body.
        ASSERT_NE(mkdtemp(Pattern.data()), nullptr);
        Dir = Pattern;
        FPaths::SetGameUserDir(FString(Dir.string().c_str()));
    }

    void TearDown() override
    {
        // The file manager is shared by all tests, so a hook that blocks saves would carry over
        // into the next test if it stayed set.
        IFileManager::Get().SetBeforeReplaceHook(nullptr);
        UObjectTesting::ResetForTesting();
        FPaths::Reset();
        // With an error code argument remove_all reports trouble instead of throwing, so a
        // directory that can't be removed doesn't fail the test.
        std::error_code Ignored;
        std::filesystem::remove_all(Dir, Ignored);
    }

    // Makes a new object on each call. Tests that ask again under the same name therefore show
    // that progress is found by the collection's name and not by the object. FirstAccessibleIndex
    // is the floor for the index read back: with 2 stored and a floor of 4, the answer is 4.
    UVQMapsTestCollection* Collection(const TCHAR* Name, int32 FirstAccessibleIndex = 0)
    {
        UVQMapsTestCollection* Made = NewObject<UVQMapsTestCollection>();
        Made->SetData(FName(Name), FirstAccessibleIndex);
        return Made;
    }

    void Write(const std::string& File, const std::string& Bytes) const
    {
        // The stream is a temporary that closes at the end of this statement, so the bytes are in
        // the file before a manager looks for it. Binary mode keeps byte-order marks and line ends
        // as given.
        std::ofstream(Dir / File, std::ios::binary) << Bytes;
    }

    // Returns an empty string for a missing file as well as for an empty one. Use Exists where the
    // difference matters.
    std::string Read(const std::string& File) const
    {
        std::ifstream Stream(Dir / File, std::ios::binary);
        std::stringstream Bytes;
        Bytes << Stream.rdbuf();
        return Bytes.str();
    }

    bool Exists(const std::string& File) const { return std::filesystem::exists(Dir / File); }

    std::filesystem::path Dir;
};
}

TEST_F(PersistenceTest, EachFileHoldsItsExactText)
{
    UVQPersistentProgressManager* Progress = NewObject<UVQPersistentProgressManager>();
    Progress->UpdateHighestMapIndex(Collection(TEXT("Main")), 3);
    // A collection without an entry takes the first index it is given, even one below zero, so -2
    // is stored and not replaced by 0.
    Progress->UpdateHighestMapIndex(Collection(TEXT("Bonus")), -2);
    // Names match without regard to case, so this reaches the "Main" entry. As 1 is below 3 the
    // index stays, and the file goes on showing the first spelling.
    Progress->UpdateHighestMapIndex(Collection(TEXT("main")), 1);

    UVQPersistentScoreManager* Scores = NewObject<UVQPersistentScoreManager>();
    Scores->UpdateHighestScore(MapInfo(TEXT("Collection1/Map1"), false), 197);
    // Covers the escaping of backslashes and quotes. It also shows that a first score of 0 makes
    // an entry, although a map without one reads as 0 too.
    Scores->UpdateHighestScore(MapInfo(TEXT("C:\\Levels\\My \"Best\".map"), true), 0);
    // Matches the first map despite its case and raises 197 to 250. The entry keeps its place and
    // its first spelling in the file.
    Scores->UpdateHighestScore(MapInfo(TEXT("collection1/MAP1"), false), 250);

    UVQPersistentValueManager* Values = NewObject<UVQPersistentValueManager>();
    Values->SetBoolValue(FName(TEXT("TutorialDone")), true);
    Values->SetBoolValue(FName(TEXT("SecretFound")), false);

    EXPECT_EQ(Read("progress.json"),
              R"({"version":1,"highestmapindices":[{"mapcollectionname":"Main","highestmapindex":3},)"
              R"({"mapcollectionname":"Bonus","highestmapindex":-2}]})");
    // These are raw strings, so the doubled backslashes and the backslashes before the quotes are
    // characters the file itself must contain.
    EXPECT_EQ(Read("highscores.json"),
              R"({"version":1,"highscores":[{"mapfile":"Collection1/Map1","isdynamiclevel":false,"highestscore":250},)"
              R"({"mapfile":"C:\\Levels\\My \"Best\".map","isdynamiclevel":true,"highestscore":0}]})");
    EXPECT_EQ(Read("values.json"),
              R"({"version":1,"values":[{"key":"TutorialDone","value":"true"},{"key":"SecretFound","value":"false"}]})");
}

TEST_F(PersistenceTest, QueriesAndNullCollectionsWriteNoFile)
{
    UVQPersistentProgressManager* Progress = NewObject<UVQPersistentProgressManager>();
    EXPECT_EQ(Progress->GetHighestMapIndex(nullptr), 0);
    EXPECT_FALSE(Progress->HasFileBeenLoaded) << "a null collection loads nothing";
    // Neither call may get as far as loading, let alone saving: the flag checked below must still
    // be false.
    Progress->UpdateHighestMapIndex(nullptr, 4);
    Progress->SetHighestMapIndex(nullptr, 4);
    EXPECT_FALSE(Progress->HasFileBeenLoaded);
    // The first query with a real collection triggers the load. The flag turns true even though
    // there is no file, so it records that loading was tried and not that a file was found.
    EXPECT_EQ(Progress->GetHighestMapIndex(Collection(TEXT("Main"))), 0);
    EXPECT_TRUE(Progress->HasFileBeenLoaded);
    UVQPersistentScoreManager* Scores = NewObject<UVQPersistentScoreManager>();
    EXPECT_EQ(Scores->GetHighestScore(MapInfo(TEXT("A"), false)), 0);
    UVQPersistentValueManager* Values = NewObject<UVQPersistentValueManager>();
    EXPECT_FALSE(Values->GetBoolValue(FName(TEXT("Door"))));
    EXPECT_TRUE(std::filesystem::is_empty(Dir)) << "queries create no file";
}

TEST_F(PersistenceTest, WhatOneRunStoresTheNextRunReads)
{
    {
        // The block ends the life of this pointer before the reset below, so the second run can't
        // reach the first run's objects by mistake.
        const UVQGameInstance* Game = NewObject<UVQGameInstance>(GetTransientPackage());
        Game->GetPersistentProgressManager()->UpdateHighestMapIndex(Collection(TEXT("Main")), 5);
        // Setting replaces the index whatever it was, here 5 by 2. Updating only raises it, as the
        // call with 1 further down shows.
        Game->GetPersistentProgressManager()->SetHighestMapIndex(Collection(TEXT("Main")), 2);
        Game->GetPersistentScoreManager()->UpdateHighestScore(MapInfo(TEXT("Levels/\u00e9t\u00e9.map"), true), 77);
        Game->GetPersistentScoreManager()->UpdateHighestScore(MapInfo(TEXT("Levels/\u00e9t\u00e9.map"), false), 12);
        Game->GetPersistentValueManager()->SetBoolValue(FName(TEXT("Door")), true);
    }
    // Stands for the end of the run: the managers go, the files stay. Nothing asked for a save
    // before this, so every update has to have written its file by itself.
    UObjectTesting::ResetForTesting();
    // A character outside ASCII makes the whole file UTF-16 little-endian with its byte-order mark.
    EXPECT_EQ(Read("highscores.json").substr(0, 2), "\xFF\xFE");

    const UVQGameInstance* Game = NewObject<UVQGameInstance>(GetTransientPackage());
    UVQPersistentProgressManager* Progress = Game->GetPersistentProgressManager();
    EXPECT_EQ(Progress->GetHighestMapIndex(Collection(TEXT("MAIN"))), 2) << "a set index may fall";
    EXPECT_EQ(Progress->GetHighestMapIndex(Collection(TEXT("Main"), 4)), 4) << "never below the first open map";
    // With no entry the stored index counts as 0, and the larger of 0 and the floor -3 is
    // returned.
    EXPECT_EQ(Progress->GetHighestMapIndex(Collection(TEXT("Other"), -3)), 0);
    Progress->UpdateHighestMapIndex(Collection(TEXT("Main")), 1);
    EXPECT_EQ(Progress->GetHighestMapIndex(Collection(TEXT("Main"))), 2) << "an update never lowers it";

    UVQPersistentScoreManager* Scores = Game->GetPersistentScoreManager();
    EXPECT_EQ(Scores->GetHighestScore(MapInfo(TEXT("levels/\u00c9T\u00c9.map"), true)), 0)
        << "letter case is folded per code unit only for ASCII";
    EXPECT_EQ(Scores->GetHighestScore(MapInfo(TEXT("Levels/\u00e9t\u00e9.map"), true)), 77);
    // Only ASCII letters differ here, so the map is found, and the false flag picks 12 and not the
    // 77 stored for the dynamic level.
    EXPECT_EQ(Scores->GetHighestScore(MapInfo(TEXT("LEVELS/\u00e9t\u00e9.map"), false)), 12);

    UVQPersistentValueManager* Values = Game->GetPersistentValueManager();
    EXPECT_TRUE(Values->GetBoolValue(FName(TEXT("door"))));
    EXPECT_FALSE(Values->GetBoolValue(FName(TEXT("Window"))));
}

TEST_F(PersistenceTest, EntriesLoadInFileOrderAndBadEntriesAloneAreSkipped)
{
    // Of these six elements only the ones with both a name and a number count: A with 2.9, C with
    // -0.5 and a with 1. The bare 7, the entry without a name and B without an index are dropped
    // one by one, and the rest of the array still loads.
    Write("progress.json",
          R"({"version":1,"highestmapindices":[{"mapcollectionname":"A","highestmapindex":2.9},7,)"
          R"({"highestmapindex":4},{"mapcollectionname":"B"},{"mapcollectionname":"C","highestmapindex":-0.5},)"
          R"({"mapcollectionname":"a","highestmapindex":1}]})");
    Write("highscores.json",
          R"({"version":1,"highscores":[{"mapfile":"M","isdynamiclevel":false,"highestscore":50},)"
          R"({"mapfile":"N","highestscore":9},{"mapfile":"m","isdynamiclevel":false,"highestscore":10}]})");
    Write("values.json",
          R"({"version":1,"values":[{"key":"K1","value":"True"},{"key":"K2","value":"yes"},{"key":"K3","value":"true"}]})");

    UVQPersistentProgressManager* Progress = NewObject<UVQPersistentProgressManager>();
    // Loading doesn't apply the rule that an index only rises: the second entry's 1 replaces the
    // first one's 2.9.
    EXPECT_EQ(Progress->GetHighestMapIndex(Collection(TEXT("A"))), 1) << "the later duplicate wins";
    // The floor of -5 is needed to see the stored value. With the default floor of 0 the answer
    // would be 0 whatever had been loaded.
    EXPECT_EQ(Progress->GetHighestMapIndex(Collection(TEXT("C"), -5)), -1) << "-0.5 rounds down";
    EXPECT_EQ(Progress->GetHighestMapIndex(Collection(TEXT("B"))), 0);
    // The index is already -1, yet the file is written again. That is why the text below no longer
    // holds the skipped entries or the duplicate.
    Progress->UpdateHighestMapIndex(Collection(TEXT("C")), -1);
    // Names compare without regard to case, and so does this text.
    EXPECT_EQ(Lower(Read("progress.json")),
              R"({"version":1,"highestmapindices":[{"mapcollectionname":"a","highestmapindex":1},)"
              R"({"mapcollectionname":"c","highestmapindex":-1}]})");

    UVQPersistentScoreManager* Scores = NewObject<UVQPersistentScoreManager>();
    // Equal to the loaded score, so nothing rises, but the file is still rewritten. N lacks its
    // dynamic flag and is gone from the new text.
    Scores->UpdateHighestScore(MapInfo(TEXT("M"), false), 10);
    EXPECT_EQ(Read("highscores.json"),
              R"({"version":1,"highscores":[{"mapfile":"m","isdynamiclevel":false,"highestscore":10}]})")
        << "the later duplicate's text and lower score replace the first in its place";

    UVQPersistentValueManager* Values = NewObject<UVQPersistentValueManager>();
    // Only the exact text "true" reads as true; "True" and "yes" both give false.
    EXPECT_FALSE(Values->GetBoolValue(FName(TEXT("K1"))));
    EXPECT_FALSE(Values->GetBoolValue(FName(TEXT("K2"))));
    EXPECT_TRUE(Values->GetBoolValue(FName(TEXT("K3"))));
    // Saves the whole table. K1 and K2 must go back out as the texts that were read, not as the
    // false they are reported to be.
    Values->SetBoolValue(FName(TEXT("K3")), false);
    EXPECT_EQ(Read("values.json"), R"({"version":1,"values":[{"key":"K1","value":"True"},)"
                                   R"({"key":"K2","value":"yes"},{"key":"K3","value":"false"}]})")
        << "texts read from the file survive a save";
}

// A file as the previous run left it, what the next update writes, and what is kept beside it.
struct FDamagedFileCase
{
    // Becomes the end of the test's name, so it must be unique in the list and hold only letters,
    // digits or underscores.
    const char* Name;
    // Tells a missing file from an empty one, since Text is empty in both cases.
    bool bWriteFile;
    std::string Text;
    // What "Main" reads as after loading: 3 if the file's entry was usable, 0 if nothing was taken
    // from it. It also picks the text expected after the update.
    int32 IndexBeforeUpdate;
    // The file that must hold the original bytes afterwards, or null if no copy may appear.
    const char* KeptAs;
};

class DamagedProgressFileTest : public PersistenceTest, public ::testing::WithParamInterface<FDamagedFileCase>
{
};

TEST_P(DamagedProgressFileTest, UnusableFilesStartEmptyAndAreKeptAside)
{
    const FDamagedFileCase& Case = GetParam();
    if (Case.bWriteFile)
    {
        Write("progress.json", Case.Text);
    }
    UVQPersistentProgressManager* Progress = NewObject<UVQPersistentProgressManager>();
    // This query performs the load, so the damaged file is dealt with before the update writes a
    // new one.
    EXPECT_EQ(Progress->GetHighestMapIndex(Collection(TEXT("Main"))), Case.IndexBeforeUpdate);
    EXPECT_TRUE(Progress->HasFileBeenLoaded);
    Progress->UpdateHighestMapIndex(Collection(TEXT("New")), 1);

    const std::string NewEntry = R"({"mapcollectionname":"New","highestmapindex":1})";
    // A loaded "Main" entry stands before the new one. For the file of version 2 this also means
    // that the rewritten text says version 1 and has lost the "more" field, which then lives on
    // only in the copy.
    const std::string Expected = Case.IndexBeforeUpdate > 0
                                     ? R"({"version":1,"highestmapindices":[{"mapcollectionname":"Main","highestmapindex":3},)"
                                           + NewEntry + "]}"
                                     : R"({"version":1,"highestmapindices":[)" + NewEntry + "]}";
    EXPECT_EQ(Read("progress.json"), Expected);
    if (Case.KeptAs != nullptr)
    {
        EXPECT_EQ(Read(Case.KeptAs), Case.Text);
        // A second damaged file later is kept beside the first, never over it.
        UObjectTesting::ResetForTesting();
        Write("progress.json", Case.Text);
        // No query comes first here, so the update itself has to load, and set the damaged file
        // aside, before it saves. The copy's name gets a 1 at the end, as in
        // progress.json.corrupt1.
        NewObject<UVQPersistentProgressManager>()->UpdateHighestMapIndex(Collection(TEXT("New")), 1);
        EXPECT_EQ(Read(std::string(Case.KeptAs) + "1"), Case.Text);
    }
    else
    {
        EXPECT_FALSE(Exists("progress.json.corrupt"));
        EXPECT_FALSE(Exists("progress.json.newer"));
    }
}

// An empty file, or one with just a byte-order mark, counts as having no data and not as damaged,
// so no copy is kept. A missing or odd version doesn't stop the entries from loading. A higher
// version loads too, but the original is kept, since saving would drop what this version doesn't
// know.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedProgressFileTest,
    ::testing::Values(
        FDamagedFileCase{"Missing", false, "", 0, nullptr},
        FDamagedFileCase{"Empty", true, "", 0, nullptr},
        FDamagedFileCase{"OnlyAByteOrderMark", true, "\xEF\xBB\xBF", 0, nullptr},
        FDamagedFileCase{"CutOff", true, R"({"version":1,"highestmapindices":[{"mapcollectionname":"Main","highe)",
                         0, "progress.json.corrupt"},
        FDamagedFileCase{"NotJson", true, "progress: Main=3", 0, "progress.json.corrupt"},
        FDamagedFileCase{"TopLevelArray", true, R"([{"mapcollectionname":"Main","highestmapindex":3}])", 0,
                         "progress.json.corrupt"},
        FDamagedFileCase{"NoEntryArray", true, R"({"version":1,"highestmapindices":{}})", 0,
                         "progress.json.corrupt"},
        FDamagedFileCase{"WithoutVersion", true, R"({"highestmapindices":[{"mapcollectionname":"Main","highestmapindex":3}]})",
                         3, nullptr},
        FDamagedFileCase{"OddVersion", true,
                         R"({"version":"abc","highestmapindices":[{"mapcollectionname":"Main","highestmapindex":3}]})",
                         3, nullptr},
        FDamagedFileCase{"NewerVersion", true,
                         R"({"version":2,"highestmapindices":[{"mapcollectionname":"Main","highestmapindex":3}],"more":1})",
                         3, "progress.json.newer"}),
    [](const ::testing::TestParamInfo<FDamagedFileCase>& Info) { return std::string(Info.param.Name); });

TEST_F(PersistenceTest, AnInterruptedSaveKeepsTheOldFile)
{
    const std::string Old = R"({"version":1,"values":[{"key":"Door","value":"true"}]})";
    Write("values.json", Old);
    UVQPersistentValueManager* Values = NewObject<UVQPersistentValueManager>();
    // The hook runs before the new file takes the old one's place, and returning false stops the
    // save at that point.
    IFileManager::Get().SetBeforeReplaceHook([](const FString&) { return false; });
    Values->SetBoolValue(FName(TEXT("Door")), false);
    EXPECT_EQ(Read("values.json"), Old);
    EXPECT_FALSE(Values->GetBoolValue(FName(TEXT("Door")))) << "the run keeps the new value";

    IFileManager::Get().SetBeforeReplaceHook(nullptr);
    // Changes a different key on purpose: Door's false, which never reached the file, must go out
    // with it because each save writes all values.
    Values->SetBoolValue(FName(TEXT("Window")), true);
    EXPECT_EQ(Read("values.json"),
              R"({"version":1,"values":[{"key":"Door","value":"false"},{"key":"Window","value":"true"}]})")
        << "the next update writes everything";
}
