/*
 * Runs the file helper and file manager against real files in the folder held by the fixture, and
 * checks each result by a second route. Code under test gets engine paths from Dir.Path, while the
 * tests look at the disk through Dir's own readers or through std::filesystem on Dir.Native paths,
 * so a fault in the helper can't hide itself. The text tests pin exact bytes in both directions.
 * The save tests rely on content going to a temporary file that then replaces the target, with a
 * hook in between. That hook and the base directory outlive a single test, so the fixture clears
 * both afterwards.
 */
#include "HAL/FileManager.h"
#include "HAL/PlatformProcess.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"

#include "StringTestHelpers.h"
#include "TestDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace
{
using FBytes = std::vector<unsigned char>;
using EEncodingOptions = FFileHelper::EEncodingOptions;

// Copies by length instead of stopping at a terminator, so a stray zero character inside a loaded
// string makes the comparison fail instead of being cut off.
std::u16string Text(const FString& String)
{
    return std::u16string(*String, static_cast<SIZE_T>(String.Len()));
}

// Gives each test its own Dir and undoes the process-wide settings a test may have changed.
class FileHelperTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // A hook left installed would affect saves in later tests. The one in
        // InterruptedSaveKeepsTheOldFile also captures locals by reference, which are gone once
        // that test returns.
        IFileManager::Get().SetBeforeReplaceHook({});
        FPaths::Reset();
    }

    FTestDirectory Dir;
};

// One row of the save table. Bytes is the entire expected file, including any byte order mark.
struct FSaveCase
{
    const char16_t* Text;
    EEncodingOptions Encoding;
    FBytes Bytes;
};

// AutoDetect writes one byte per character while the text is pure ASCII, up to and including 0x7F,
// and otherwise switches the whole file to little-endian UTF-16 with a mark. ForceAnsi keeps
// U+00E9 as the single byte E9 but turns U+20AC, which doesn't fit in one byte, into a question
// mark.
TEST_F(FileHelperTest, SavesTextInTheChosenEncoding)
{
    // U+20AC is stored low byte first as AC 20 in UTF-16, and as E2 82 AC in UTF-8. U+1F600 needs
    // the surrogate pair D83D DE00, hence 3D D8 00 DE. Empty text gives an empty file without a
    // mark.
    const FSaveCase Cases[] = {
        {u"abc", EEncodingOptions::AutoDetect, {'a', 'b', 'c'}},
        {u"", EEncodingOptions::AutoDetect, {}},
        {u"{\"version\":1}\x7F", EEncodingOptions::AutoDetect, {'{', '"', 'v', 'e', 'r', 's', 'i', 'o', 'n', '"', ':', '1', '}', 0x7F}},
        {u"\u00E9", EEncodingOptions::AutoDetect, {0xFF, 0xFE, 0xE9, 0x00}},
        {u"a\u20AC", EEncodingOptions::AutoDetect, {0xFF, 0xFE, 'a', 0x00, 0xAC, 0x20}},
        {u"\U0001F600", EEncodingOptions::AutoDetect, {0xFF, 0xFE, 0x3D, 0xD8, 0x00, 0xDE}},
        {u"a\u00E9", EEncodingOptions::ForceAnsi, {'a', 0xE9}},
        {u"a\u20AC", EEncodingOptions::ForceAnsi, {'a', '?'}},
        {u"ab", EEncodingOptions::ForceUnicode, {0xFF, 0xFE, 'a', 0x00, 'b', 0x00}},
        {u"a\u20AC", EEncodingOptions::ForceUTF8, {0xEF, 0xBB, 0xBF, 'a', 0xE2, 0x82, 0xAC}},
        {u"a\u20AC", EEncodingOptions::ForceUTF8WithoutBOM, {'a', 0xE2, 0x82, 0xAC}},
    };
    for (const FSaveCase& Case : Cases)
    {
        SCOPED_TRACE(U8(Case.Text));
        // The rows share one file name, so each save after the first also has to replace the
        // previous content. The empty row follows "abc" and would expose leftovers.
        ASSERT_TRUE(FFileHelper::SaveStringToFile(FString(Case.Text), *Dir.Path("out.txt"), Case.Encoding));
        EXPECT_EQ(Dir.ReadBytes("out.txt"), Case.Bytes);
    }
}

// One row of the load table. Name is the trace label, since many of these byte sequences aren't
// printable text.
struct FLoadCase
{
    const char* Name;
    FBytes Bytes;
    const char16_t* Text;
};

// The leading bytes choose the decoder and are dropped from the result: FF FE for little-endian
// UTF-16, FE FF for big-endian, EF BB BF for UTF-8. Without a mark the bytes are read as UTF-8.
// Malformed input still loads successfully, with U+FFFD in place of what can't be decoded.
TEST_F(FileHelperTest, LoadsTextByItsByteOrderMark)
{
    // A lone last byte in UTF-16 becomes one U+FFFD. ED A0 80 would decode to the surrogate D800,
    // which UTF-8 forbids, and each of its three bytes is replaced separately. FF FE after the
    // first character is not a mark, just two invalid bytes.
    const FLoadCase Cases[] = {
        {"empty", {}, u""},
        {"only FF FE", {0xFF, 0xFE}, u""},
        {"only FE FF", {0xFE, 0xFF}, u""},
        {"only EF BB BF", {0xEF, 0xBB, 0xBF}, u""},
        {"plain", {'a', 'b', 'c'}, u"abc"},
        {"UTF-8 without mark", {0xC3, 0xA9}, u"\u00E9"},
        {"UTF-8 with mark", {0xEF, 0xBB, 0xBF, 'a', 0xC3, 0xA9}, u"a\u00E9"},
        {"UTF-16LE", {0xFF, 0xFE, 'a', 0x00, 0xAC, 0x20}, u"a\u20AC"},
        {"UTF-16BE", {0xFE, 0xFF, 0x00, 'a', 0x20, 0xAC}, u"a\u20AC"},
        {"UTF-16LE pair", {0xFF, 0xFE, 0x3D, 0xD8, 0x00, 0xDE}, u"\U0001F600"},
        {"UTF-16LE odd", {0xFF, 0xFE, 'a', 0x00, 'b'}, u"a\uFFFD"},
        {"UTF-16BE odd", {0xFE, 0xFF, 0x00}, u"\uFFFD"},
        {"bad UTF-8 byte", {'a', 0xFF, 'b'}, u"a\uFFFDb"},
        {"cut UTF-8", {'a', 0xC3}, u"a\uFFFD"},
        {"UTF-8 surrogate", {0xED, 0xA0, 0x80}, u"\uFFFD\uFFFD\uFFFD"},
        {"mark not at the start", {'a', 0xFF, 0xFE}, u"a\uFFFD\uFFFD"},
    };
    for (const FLoadCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        Dir.WriteBytes("in.txt", Case.Bytes);
        // Starting with other text shows that a successful load replaces the string, even when the
        // file is empty or holds only a mark.
        FString Loaded(TEXT("previous"));
        ASSERT_TRUE(FFileHelper::LoadFileToString(Loaded, *Dir.Path("in.txt")));
        EXPECT_EQ(Text(Loaded), std::u16string(Case.Text));
    }
}

// ForceAnsi is left out because it can't round-trip: U+20AC is saved as a question mark, and a
// lone E9 byte is not valid UTF-8 when read back.
TEST_F(FileHelperTest, TextSurvivesASaveAndALoadInEveryEncoding)
{
    // The first two texts keep AutoDetect on its single-byte path and the last two push it to
    // UTF-16. The last also contains a surrogate pair, which has to come back as the same two
    // units.
    const char16_t* Texts[] = {u"", u"plain ascii\n\ttabs", u"Coll\u00E9ction \u20AC", u"\U0001F600 and \u4E2D"};
    const EEncodingOptions Encodings[] = {EEncodingOptions::AutoDetect, EEncodingOptions::ForceUnicode,
                                          EEncodingOptions::ForceUTF8, EEncodingOptions::ForceUTF8WithoutBOM};
    for (const char16_t* Original : Texts)
    {
        for (const EEncodingOptions Encoding : Encodings)
        {
            SCOPED_TRACE(U8(Original) + " encoding " + std::to_string(static_cast<int>(Encoding)));
            ASSERT_TRUE(FFileHelper::SaveStringToFile(FString(Original), *Dir.Path("round.txt"), Encoding));
            FString Loaded;
            ASSERT_TRUE(FFileHelper::LoadFileToString(Loaded, *Dir.Path("round.txt")));
            EXPECT_EQ(Text(Loaded), std::u16string(Original));
        }
    }
}

// A path that exists but isn't a regular file must fail just like a missing one, and a failed load
// must not touch the caller's output.
TEST_F(FileHelperTest, MissingFolderOrPipeFailsToLoadAndLeavesTheResult)
{
    std::filesystem::create_directories(Dir.Native("folder"));
    // Opening a pipe for reading normally blocks until a writer appears, and there is none here. A
    // load that simply opened the path would hang the test rather than fail it.
    ASSERT_EQ(::mkfifo(Dir.Native("pipe").c_str(), 0600), 0);
    for (const char* Name : {"missing.json", "folder", "pipe"})
    {
        SCOPED_TRACE(Name);
        FString Loaded(TEXT("untouched"));
        EXPECT_FALSE(FFileHelper::LoadFileToString(Loaded, *Dir.Path(Name)));
        EXPECT_EQ(U8(Loaded), "untouched");
        // Two elements are enough to notice both a cleared array and an appended one.
        TArray<uint8> Bytes = {1, 2};
        EXPECT_FALSE(FFileHelper::LoadFileToArray(Bytes, *Dir.Path(Name)));
        EXPECT_EQ(Bytes.Num(), 2);
    }
}

TEST_F(FileHelperTest, LoadsLines)
{
    // Both CR LF and a bare LF end a line, and neither stays in the text. The empty line between b
    // and c is kept, but the final newline doesn't start a fifth line.
    Dir.WriteText("lines.txt", "a\r\nb\n\nc\n");
    TArray<FString> Lines;
    ASSERT_TRUE(FFileHelper::LoadFileToStringArray(Lines, *Dir.Path("lines.txt")));
    ASSERT_EQ(Lines.Num(), 4);
    EXPECT_EQ(U8(Lines[0]), "a");
    EXPECT_EQ(U8(Lines[1]), "b");
    EXPECT_EQ(U8(Lines[2]), "");
    EXPECT_EQ(U8(Lines[3]), "c");
}

TEST_F(FileHelperTest, RelativeNamesAreTakenAgainstTheBaseDir)
{
    // The base directory is process-wide; FPaths::Reset in TearDown undoes this for the following
    // tests.
    FPlatformProcess::SetBaseDir(*Dir.Dir());
    ASSERT_TRUE(FFileHelper::SaveStringToFile(TEXT("x"), TEXT("sub/rel.txt")));
    EXPECT_EQ(Dir.ReadText("sub/rel.txt"), "x");
}

// The second text is shorter than the first, so a save that wrote over the old bytes without
// cutting the file would leave a tail of the longer content.
TEST_F(FileHelperTest, SaveMakesMissingFoldersAndReplacesTheWholeFile)
{
    const FString Target = Dir.Path("Saved/deep/er/values.json");
    ASSERT_TRUE(FFileHelper::SaveStringToFile(TEXT("a much longer first content"), *Target));
    ASSERT_TRUE(FFileHelper::SaveStringToFile(TEXT("short"), *Target));
    EXPECT_EQ(Dir.ReadText("Saved/deep/er/values.json"), "short");
    // Listing the folder proves that neither save left its temporary file next to the target.
    EXPECT_EQ(Dir.List("Saved/deep/er"), std::vector<std::string>{"values.json"});
}

// Simulates a save that stops between writing the temporary file and putting it in place. The old
// file must survive untouched and the temporary must be removed.
TEST_F(FileHelperTest, InterruptedSaveKeepsTheOldFile)
{
    Dir.WriteText("progress.json", "{\"version\":1,\"old\":true}");
    FString SeenTemporary;
    std::string TemporaryContent;
    // The hook runs once the new content is complete on disk but before the target is replaced.
    // Returning false abandons the replacement and makes the save report failure.
    IFileManager::Get().SetBeforeReplaceHook(
        [&](const FString& Temporary)
        {
            SeenTemporary = Temporary;
            // The content has to be read here, because the temporary no longer exists when the
            // save returns.
            TemporaryContent = Dir.ReadText(std::filesystem::path(U8(Temporary)).filename().string());
            return false;
        });

    EXPECT_FALSE(FFileHelper::SaveStringToFile(TEXT("{\"version\":1,\"new\":true}"), *Dir.Path("progress.json")));

    // The temporary must sit in the target's own folder: a rename works only within one file
    // system, and a general temp folder may be on another.
    EXPECT_EQ(U8(FPaths::GetPath(SeenTemporary)), U8(FPaths::GetPath(Dir.Path("progress.json"))));
    EXPECT_EQ(TemporaryContent, "{\"version\":1,\"new\":true}");
    EXPECT_EQ(Dir.ReadText("progress.json"), "{\"version\":1,\"old\":true}");
    EXPECT_EQ(Dir.List(), std::vector<std::string>{"progress.json"});
}

// Covers two failures that need no special rights to provoke: a target that is itself a folder,
// and a parent path that is an ordinary file so no folder can be made there.
TEST_F(FileHelperTest, SaveFailuresLeaveNoTemporaryBehind)
{
    std::filesystem::create_directories(Dir.Native("target_is_folder/inside"));
    Dir.WriteText("blocker", "a file where a folder should be");

    EXPECT_FALSE(FFileHelper::SaveStringToFile(TEXT("x"), *Dir.Path("target_is_folder")));
    EXPECT_TRUE(std::filesystem::is_directory(Dir.Native("target_is_folder/inside")));
    EXPECT_FALSE(FFileHelper::SaveStringToFile(TEXT("x"), *Dir.Path("blocker/file.json")));
    EXPECT_EQ(Dir.ReadText("blocker"), "a file where a folder should be");
    EXPECT_EQ(Dir.List(), (std::vector<std::string>{"blocker", "target_is_folder"}));
}

// A save puts a new file in the target's place, so the old mode has to be carried over explicitly
// or the new file would get default permissions.
TEST_F(FileHelperTest, ReplacedFileKeepsItsPermissions)
{
    Dir.WriteText("settings.ini", "old");
    // This is octal 640. With the common umask of 022 a freshly made file would get 644, so a lost
    // mode is visible.
    std::filesystem::permissions(Dir.Native("settings.ini"), std::filesystem::perms::owner_read
                                                              | std::filesystem::perms::owner_write
                                                              | std::filesystem::perms::group_read);
    ASSERT_TRUE(FFileHelper::SaveStringToFile(TEXT("new"), *Dir.Path("settings.ini")));
    EXPECT_EQ(std::filesystem::status(Dir.Native("settings.ini")).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write | std::filesystem::perms::group_read);
}

// Bytes go through unchanged in both directions: no mark is added, and the leading zero byte
// doesn't end the data.
TEST_F(FileHelperTest, SavesBytes)
{
    const TArray<uint8> Bytes = {0x00, 0xFF, 0x10};
    ASSERT_TRUE(FFileHelper::SaveArrayToFile(Bytes, *Dir.Path("bytes.bin")));
    EXPECT_EQ(Dir.ReadBytes("bytes.bin"), (FBytes{0x00, 0xFF, 0x10}));
    TArray<uint8> Loaded;
    ASSERT_TRUE(FFileHelper::LoadFileToArray(Loaded, *Dir.Path("bytes.bin")));
    EXPECT_EQ(Loaded, Bytes);
}

TEST_F(FileHelperTest, MovingAsideNeverOverwritesAnEarlierCopy)
{
    const FString Progress = Dir.Path("progress.json");
    const char* Contents[] = {"first", "second", "third"};
    // The bare suffix is tried first; numbers are appended from 1 only when that name is taken.
    const char* AsideNames[] = {"progress.json.corrupt", "progress.json.corrupt1", "progress.json.corrupt2"};
    for (int32 Index = 0; Index < 3; ++Index)
    {
        SCOPED_TRACE(Contents[Index]);
        Dir.WriteText("progress.json", Contents[Index]);
        FString AsideName;
        ASSERT_TRUE(FFileHelper::MoveFileAside(*Progress, TEXT(".corrupt"), &AsideName));
        EXPECT_EQ(U8(AsideName), U8(Dir.Path(AsideNames[Index])));
        EXPECT_FALSE(std::filesystem::exists(Dir.Native("progress.json")));
    }
    // Contents are checked after all three moves, so a later move that overwrote an earlier copy
    // would be caught.
    for (int32 Index = 0; Index < 3; ++Index)
    {
        EXPECT_EQ(Dir.ReadText(AsideNames[Index]), Contents[Index]);
    }
}

// The search fills gaps: with the bare name and number 2 taken, the file lands on number 1. The
// number therefore says nothing about which copy is newest.
TEST_F(FileHelperTest, MovingAsideTakesTheFirstFreeName)
{
    Dir.WriteText("values.json", "current");
    Dir.WriteText("values.json.corrupt", "kept 0");
    Dir.WriteText("values.json.corrupt2", "kept 2");
    FString AsideName;
    ASSERT_TRUE(FFileHelper::MoveFileAside(*Dir.Path("values.json"), TEXT(".corrupt"), &AsideName));
    EXPECT_EQ(U8(AsideName), U8(Dir.Path("values.json.corrupt1")));
    EXPECT_EQ(Dir.ReadText("values.json.corrupt"), "kept 0");
    EXPECT_EQ(Dir.ReadText("values.json.corrupt1"), "current");
    EXPECT_EQ(Dir.ReadText("values.json.corrupt2"), "kept 2");
}

// The last argument may be omitted when the caller doesn't need the new name.
TEST_F(FileHelperTest, MovingAsideAMissingFileFails)
{
    EXPECT_FALSE(FFileHelper::MoveFileAside(*Dir.Path("missing.json"), TEXT(".corrupt")));
    EXPECT_TRUE(Dir.List().empty());
}

// The recorder notes load attempts whether or not they succeed, but not existence checks or saves.
TEST_F(FileHelperTest, ReadRecorderSeesEveryReadAttempt)
{
    Dir.WriteText("present.json", "{}");
    FString Ignored;
    // This read happens before any recorder exists and must not turn up in the one created next.
    FFileHelper::LoadFileToString(Ignored, *Dir.Path("before.json"));
    {
        FScopedFileReadRecorder Recorder;
        EXPECT_TRUE(FPaths::FileExists(Dir.Path("present.json")));
        FFileHelper::SaveStringToFile(TEXT("x"), *Dir.Path("written.json"));
        EXPECT_TRUE(Recorder.GetFilenames().IsEmpty());

        FFileHelper::LoadFileToString(Ignored, *Dir.Path("present.json"));
        // Names are recorded in full, normalized form: "sub/.." collapses although no folder
        // called sub exists.
        FFileHelper::LoadFileToString(Ignored, *Dir.Path("sub/../missing.json"));
        ASSERT_EQ(Recorder.GetFilenames().Num(), 2);
        EXPECT_EQ(U8(Recorder.GetFilenames()[0]), U8(Dir.Path("present.json")));
        EXPECT_EQ(U8(Recorder.GetFilenames()[1]), U8(Dir.Path("missing.json")));
    }
    // The first recorder has been destroyed, and a new one starts empty instead of inheriting its
    // list.
    FScopedFileReadRecorder Later;
    EXPECT_TRUE(Later.GetFilenames().IsEmpty());
}

// Puts the file manager tests under their own suite name while reusing Dir and the cleanup.
class FileHelperFileManagerTest : public FileHelperTest
{
};

TEST_F(FileHelperFileManagerTest, FindsFilesByExtension)
{
    // "d.json.tmp1_0" contains .json but doesn't end in it, so the filters must skip it.
    for (const char* Name : {"b.json", "a.JSON", "c.map", "noext", "d.json.tmp1_0"})
    {
        Dir.WriteText(Name, "x");
    }
    // A folder with a matching extension shows that only files are returned.
    std::filesystem::create_directories(Dir.Native("folder.json"));

    const char* Filters[] = {"json", ".json", "*.json"};
    for (const char* Filter : Filters)
    {
        SCOPED_TRACE(Filter);
        // The stale entry shows that FindFiles empties the array first. Results are bare names in
        // name order, matched without regard to case.
        TArray<FString> Found = {TEXT("stale")};
        IFileManager::Get().FindFiles(Found, *Dir.Dir(), *FString(Filter));
        ASSERT_EQ(Found.Num(), 2);
        EXPECT_EQ(U8(Found[0]), "a.JSON");
        EXPECT_EQ(U8(Found[1]), "b.json");
    }
    // A null filter accepts every file, with or without an extension. That gives five, as the
    // folder still doesn't count.
    TArray<FString> All;
    IFileManager::Get().FindFiles(All, *Dir.Dir(), nullptr);
    EXPECT_EQ(All.Num(), 5);
}

// The two flags after the pattern select files and folders. Results are full paths, and matching
// ignores case.
TEST_F(FileHelperFileManagerTest, FindsFilesRecursivelyByWildcard)
{
    for (const char* Name : {"Maps/Level01.json", "Maps/Sub/Level02.JSON", "Maps/Sub/readme.txt", "Other.json"})
    {
        Dir.WriteText(Name, "x");
    }
    TArray<FString> Found;
    IFileManager::Get().FindFilesRecursive(Found, *Dir.Path("Maps"), TEXT("*.json"), true, false);
    ASSERT_EQ(Found.Num(), 2);
    EXPECT_EQ(U8(Found[0]), U8(Dir.Path("Maps/Level01.json")));
    EXPECT_EQ(U8(Found[1]), U8(Dir.Path("Maps/Sub/Level02.JSON")));

    // The last argument, false, keeps the earlier results, so the single folder match is appended
    // as the third entry.
    IFileManager::Get().FindFilesRecursive(Found, *Dir.Path("Maps"), TEXT("Su?"), false, true, false);
    ASSERT_EQ(Found.Num(), 3);
    EXPECT_EQ(U8(Found[2]), U8(Dir.Path("Maps/Sub")));

    // Without that argument the array is cleared first: three files plus the folder Sub make four,
    // where appending would give seven.
    IFileManager::Get().FindFilesRecursive(Found, *Dir.Path("Maps"), TEXT("*"), true, true);
    EXPECT_EQ(Found.Num(), 4);
}

// The destination comes before the source in Move, so swapped arguments would move the wrong way.
TEST_F(FileHelperFileManagerTest, MovesWithOrWithoutReplacing)
{
    IFileManager& FileManager = IFileManager::Get();
    Dir.WriteText("a.txt", "a");
    Dir.WriteText("b.txt", "b");

    EXPECT_FALSE(FileManager.Move(*Dir.Path("b.txt"), *Dir.Path("a.txt"), false));
    EXPECT_EQ(Dir.ReadText("a.txt"), "a");
    EXPECT_EQ(Dir.ReadText("b.txt"), "b");

    // Replacing is the default when the third argument is omitted.
    EXPECT_TRUE(FileManager.Move(*Dir.Path("b.txt"), *Dir.Path("a.txt")));
    EXPECT_EQ(Dir.ReadText("b.txt"), "a");
    EXPECT_FALSE(std::filesystem::exists(Dir.Native("a.txt")));

    // The move creates the destination's missing parent folders itself.
    EXPECT_TRUE(FileManager.Move(*Dir.Path("new/folder/c.txt"), *Dir.Path("b.txt"), false));
    EXPECT_EQ(Dir.ReadText("new/folder/c.txt"), "a");
    EXPECT_FALSE(FileManager.Move(*Dir.Path("d.txt"), *Dir.Path("missing.txt")));
}

TEST_F(FileHelperFileManagerTest, SizesDeletesAndMakesFolders)
{
    IFileManager& FileManager = IFileManager::Get();
    Dir.WriteText("five.txt", "12345");
    EXPECT_EQ(FileManager.FileSize(*Dir.Path("five.txt")), 5);
    // INDEX_NONE stands for both a missing path and a folder, and can't be confused with the size
    // 0 of an empty file.
    EXPECT_EQ(FileManager.FileSize(*Dir.Path("missing.txt")), INDEX_NONE);
    EXPECT_EQ(FileManager.FileSize(*Dir.Dir()), INDEX_NONE);

    EXPECT_TRUE(FileManager.Delete(*Dir.Path("five.txt")));
    EXPECT_FALSE(std::filesystem::exists(Dir.Native("five.txt")));
    // Deleting a file that is already gone counts as success unless the second argument demands
    // that it exist.
    EXPECT_TRUE(FileManager.Delete(*Dir.Path("five.txt")));
    EXPECT_FALSE(FileManager.Delete(*Dir.Path("five.txt"), true));

    // Without the second argument only the last level may be missing. Asking for a folder that
    // already exists succeeds either way.
    EXPECT_FALSE(FileManager.MakeDirectory(*Dir.Path("x/y/z")));
    EXPECT_TRUE(FileManager.MakeDirectory(*Dir.Path("x/y/z"), true));
    EXPECT_TRUE(FileManager.DirectoryExists(*Dir.Path("x/y/z")));
    EXPECT_TRUE(FileManager.MakeDirectory(*Dir.Path("x/y/z")));
    // Delete handles files only and leaves even an empty folder in place.
    EXPECT_FALSE(FileManager.Delete(*Dir.Path("x/y/z")));
    EXPECT_TRUE(FileManager.DirectoryExists(*Dir.Path("x/y/z")));
}
}
