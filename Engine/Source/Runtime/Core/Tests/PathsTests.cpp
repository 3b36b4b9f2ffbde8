/*
 * Checks the path helpers: splitting, joining and normalising path text, converting between
 * relative and full paths, and finding the game folders. The purely textual tests run tables of
 * input and expected output. The others set the base directory, the command line or the game
 * folders, which last beyond a single call, so their fixture resets that state afterwards. Several
 * of them use temporary directories to test against real files and folders.
 */
#include "HAL/FileManager.h"
#include "HAL/PlatformProcess.h"
#include "Misc/CommandLine.h"
#include "Misc/Paths.h"

#include "StringTestHelpers.h"
#include "TestDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

namespace
{
class PathsTest : public ::testing::Test
{
protected:
    // Path settings and the command line outlive a test, so they are reset here to keep one test
    // from steering the next.
    void TearDown() override
    {
        FPaths::Reset();
        FCommandLine::Reset();
    }
};

struct FPathPartsCase
{
    const TCHAR* Path;
    const TCHAR* Extension;
    const TCHAR* ExtensionWithDot;
    const TCHAR* CleanFilename;
    const TCHAR* BaseFilename;
    const TCHAR* BaseFilenameWithPath;
    const TCHAR* PathPart;
};

TEST(PathsParts, SplitsPathsIntoTheirParts)
{
    // The extension starts at the last dot of the last component: "file.tar.gz" gives "gz", and
    // the dot in the folder "b.c" is ignored. In ".hidden" the whole name is the extension and the
    // base name is empty. "file." has an empty extension, but the form with the dot returns ".".
    // Backslashes separate folders too and stay as they are.
    const FPathPartsCase Cases[] = {
        {TEXT("/a/b/file.txt"), TEXT("txt"), TEXT(".txt"), TEXT("file.txt"), TEXT("file"), TEXT("/a/b/file"), TEXT("/a/b")},
        {TEXT("a/b.c/file"), TEXT(""), TEXT(""), TEXT("file"), TEXT("file"), TEXT("a/b.c/file"), TEXT("a/b.c")},
        {TEXT("file.tar.gz"), TEXT("gz"), TEXT(".gz"), TEXT("file.tar.gz"), TEXT("file.tar"), TEXT("file.tar"), TEXT("")},
        {TEXT("dir\\sub\\Level.MAP"), TEXT("MAP"), TEXT(".MAP"), TEXT("Level.MAP"), TEXT("Level"), TEXT("dir\\sub\\Level"), TEXT("dir\\sub")},
        {TEXT("noext"), TEXT(""), TEXT(""), TEXT("noext"), TEXT("noext"), TEXT("noext"), TEXT("")},
        {TEXT("dir/.hidden"), TEXT("hidden"), TEXT(".hidden"), TEXT(".hidden"), TEXT(""), TEXT("dir/"), TEXT("dir")},
        {TEXT("dir/file."), TEXT(""), TEXT("."), TEXT("file."), TEXT("file"), TEXT("dir/file"), TEXT("dir")},
        {TEXT("dir/"), TEXT(""), TEXT(""), TEXT(""), TEXT(""), TEXT("dir/"), TEXT("dir")},
    };
    for (const FPathPartsCase& Case : Cases)
    {
        SCOPED_TRACE(U8(Case.Path));
        const FString Path(Case.Path);
        EXPECT_EQ(U8(FPaths::GetExtension(Path)), U8(Case.Extension));
        // The flag keeps the dot in front of the extension.
        EXPECT_EQ(U8(FPaths::GetExtension(Path, true)), U8(Case.ExtensionWithDot));
        EXPECT_EQ(U8(FPaths::GetCleanFilename(Path)), U8(Case.CleanFilename));
        EXPECT_EQ(U8(FPaths::GetBaseFilename(Path)), U8(Case.BaseFilename));
        // Passing false keeps the folder part and strips just the extension.
        EXPECT_EQ(U8(FPaths::GetBaseFilename(Path, false)), U8(Case.BaseFilenameWithPath));
        // The folder part comes back without its trailing slash.
        EXPECT_EQ(U8(FPaths::GetPath(Path)), U8(Case.PathPart));
    }
}

struct FExtensionChangeCase
{
    const TCHAR* Path;
    const TCHAR* NewExtension;
    const TCHAR* Changed;
    const TCHAR* Set;
};

TEST(PathsParts, ChangesAndSetsExtensions)
{
    // The two functions differ when there is no extension yet: for "a/level" and "map",
    // ChangeExtension leaves the path alone and SetExtension gives "a/level.map". The dot before
    // the new extension is optional, and an empty one removes the old extension together with its
    // dot.
    const FExtensionChangeCase Cases[] = {
        {TEXT("a/level.map"), TEXT("json"), TEXT("a/level.json"), TEXT("a/level.json")},
        {TEXT("a/level.map"), TEXT(".json"), TEXT("a/level.json"), TEXT("a/level.json")},
        {TEXT("a/level"), TEXT("map"), TEXT("a/level"), TEXT("a/level.map")},
        {TEXT("a.b/level"), TEXT("map"), TEXT("a.b/level"), TEXT("a.b/level.map")},
        {TEXT("a/level.map"), TEXT(""), TEXT("a/level"), TEXT("a/level")},
    };
    for (const FExtensionChangeCase& Case : Cases)
    {
        SCOPED_TRACE(U8(Case.Path) + " -> " + U8(Case.NewExtension));
        EXPECT_EQ(U8(FPaths::ChangeExtension(Case.Path, Case.NewExtension)), U8(Case.Changed));
        EXPECT_EQ(U8(FPaths::SetExtension(Case.Path, Case.NewExtension)), U8(Case.Set));
    }
}

TEST(PathsParts, CombineJoinsWithOneSlash)
{
    EXPECT_EQ(U8(FPaths::Combine(TEXT("a"), TEXT("b"), TEXT("c.txt"))), "a/b/c.txt");
    EXPECT_EQ(U8(FPaths::Combine(TEXT("a/"), TEXT("b"))), "a/b");
    // A backslash at the end already counts as a separator, so no slash is added and the backslash
    // is kept.
    EXPECT_EQ(U8(FPaths::Combine(TEXT("a\\"), TEXT("b"))), "a\\b");
    // An empty part adds no separator, which would otherwise turn a relative path into one from
    // the root.
    EXPECT_EQ(U8(FPaths::Combine(TEXT(""), TEXT("b"))), "b");
}

struct FCollapseCase
{
    const TCHAR* Path;
    const TCHAR* Collapsed;
    bool bCollapsed;
};

TEST(PathsConversion, CollapsesRelativeDirectories)
{
    // In "a/./b/../c" the "." disappears and "b/.." cancels out, leaving "a/c". At the root, ".."
    // has nowhere to go and is dropped. A relative path that climbs above its start gives false
    // and stays untouched, even where part of it could be shortened, as in "a/../../x".
    const FCollapseCase Cases[] = {
        {TEXT("a/./b/../c"), TEXT("a/c"), true},
        {TEXT("/a/b/../../c/"), TEXT("/c/"), true},
        {TEXT("a/b/.."), TEXT("a/"), true},
        {TEXT("a/.."), TEXT(""), true},
        {TEXT("/.."), TEXT("/"), true},
        {TEXT("/../x"), TEXT("/x"), true},
        {TEXT("a//b"), TEXT("a/b"), true},
        {TEXT("../x"), TEXT("../x"), false},
        {TEXT("a/../../x"), TEXT("a/../../x"), false},
    };
    for (const FCollapseCase& Case : Cases)
    {
        SCOPED_TRACE(U8(Case.Path));
        // A fresh copy for each row, because the function edits its argument in place.
        FString Path(Case.Path);
        EXPECT_EQ(FPaths::CollapseRelativeDirectories(Path), Case.bCollapsed);
        EXPECT_EQ(U8(Path), U8(Case.Collapsed));
    }
}

TEST(PathsConversion, NormalizesSlashes)
{
    FString File(TEXT("C:\\Levels\\sub\\a.map"));
    FPaths::NormalizeFilename(File);
    EXPECT_EQ(U8(File), "C:/Levels/sub/a.map");

    FString Dir(TEXT("a\\b\\"));
    FPaths::NormalizeDirectoryName(Dir);
    EXPECT_EQ(U8(Dir), "a/b");

    // The root is the exception to dropping the trailing slash; without it the path would be
    // empty.
    FString Root(TEXT("/"));
    FPaths::NormalizeDirectoryName(Root);
    EXPECT_EQ(U8(Root), "/");

    FString Doubled(TEXT("a///b//c"));
    FPaths::RemoveDuplicateSlashes(Doubled);
    EXPECT_EQ(U8(Doubled), "a/b/c");
}

struct FFullPathCase
{
    const TCHAR* Path;
    const TCHAR* Full;
};

TEST_F(PathsTest, ConvertsRelativePathsAgainstTheBaseDirNotTheWorkingDirectory)
{
    FPlatformProcess::SetBaseDir(TEXT("/base/dir/"));
    FTestDirectory Elsewhere;
    const std::filesystem::path WorkingDirectory = std::filesystem::current_path();
    // Moves the working directory away from the base directory, so that a conversion which used
    // the wrong one would give a different result.
    std::filesystem::current_path(Elsewhere.Native("."));

    // Slashes are unified and the path is collapsed after joining, so "sub\x\..\y.map" becomes
    // "/base/dir/sub/y.map". Going up further than the base is deep stops at the root, and empty
    // text gives the base directory itself.
    const FFullPathCase Cases[] = {
        {TEXT("file.txt"), TEXT("/base/dir/file.txt")},
        {TEXT("../up.txt"), TEXT("/base/up.txt")},
        {TEXT("sub\\x\\..\\y.map"), TEXT("/base/dir/sub/y.map")},
        {TEXT("./a//b/"), TEXT("/base/dir/a/b/")},
        {TEXT("/abs//path/./f"), TEXT("/abs/path/f")},
        {TEXT("\\abs\\f"), TEXT("/abs/f")},
        {TEXT("../../../../x"), TEXT("/x")},
        {TEXT(""), TEXT("/base/dir/")},
    };
    for (const FFullPathCase& Case : Cases)
    {
        SCOPED_TRACE(U8(Case.Path));
        EXPECT_EQ(U8(FPaths::ConvertRelativePathToFull(Case.Path)), U8(Case.Full));
    }
    // This form takes its base as an argument instead of using the base directory: "/other/" and
    // "../f" give "/f".
    EXPECT_EQ(U8(FPaths::ConvertRelativePathToFull(TEXT("/other/"), TEXT("../f"))), "/f");
    // The working directory belongs to the whole process, so it is put back for the tests that
    // follow.
    std::filesystem::current_path(WorkingDirectory);
}

struct FRelativeCase
{
    const TCHAR* Path;
    const TCHAR* RelativeTo;
    const TCHAR* Relative;
};

TEST_F(PathsTest, MakesPathsRelative)
{
    // Whatever follows the last slash of the reference path is taken as a file name and ignored,
    // so "/base/dir/file.txt" acts like "/base/dir/". Folder names are compared with case, which
    // is why "Dir" is reached from "dir" through "../Dir". Equal folders give empty text.
    const FRelativeCase Cases[] = {
        {TEXT("/base/dir/sub/f.map"), TEXT("/base/dir/"), TEXT("sub/f.map")},
        {TEXT("/base/other/f.map"), TEXT("/base/dir/"), TEXT("../other/f.map")},
        {TEXT("/base/dir/sub/f.map"), TEXT("/base/dir/file.txt"), TEXT("sub/f.map")},
        {TEXT("/x/y/"), TEXT("/base/dir/"), TEXT("../../x/y/")},
        {TEXT("/base/Dir/f"), TEXT("/base/dir/"), TEXT("../Dir/f")},
        {TEXT("/base/dir/"), TEXT("/base/dir/"), TEXT("")},
    };
    for (const FRelativeCase& Case : Cases)
    {
        SCOPED_TRACE(U8(Case.Path) + " to " + U8(Case.RelativeTo));
        FString Path(Case.Path);
        EXPECT_TRUE(FPaths::MakePathRelativeTo(Path, Case.RelativeTo));
        EXPECT_EQ(U8(Path), U8(Case.Relative));
    }
}

TEST_F(PathsTest, FileManagerRelativePathsRoundTripThroughTheBaseDir)
{
    FPlatformProcess::SetBaseDir(TEXT("/base/dir/"));
    const TCHAR* Paths[] = {TEXT("/base/dir/a/b.map"), TEXT("/tmp/q.map"), TEXT("/base/dir/x\\y.map")};
    // Matches Paths by index. "/tmp/q.map" shares no folder with "/base/dir/", so it climbs two
    // levels before going down.
    const char* Expected[] = {"a/b.map", "../../tmp/q.map", "x/y.map"};
    for (int32 Index = 0; Index < 3; ++Index)
    {
        SCOPED_TRACE(U8(Paths[Index]));
        const FString Relative = IFileManager::Get().ConvertToRelativePath(Paths[Index]);
        EXPECT_EQ(U8(Relative), Expected[Index]);
        FString Normalized(Paths[Index]);
        // The round trip returns forward slashes, so the input must be normalised before the two
        // can be compared.
        FPaths::NormalizeFilename(Normalized);
        EXPECT_EQ(U8(FPaths::ConvertRelativePathToFull(Relative)), U8(Normalized));
    }
}

TEST_F(PathsTest, IsRelativeOnlyForPathsNotStartingAtTheRoot)
{
    EXPECT_TRUE(FPaths::IsRelative(TEXT("a/b")));
    EXPECT_TRUE(FPaths::IsRelative(TEXT("../a")));
    EXPECT_TRUE(FPaths::IsRelative(TEXT("")));
    EXPECT_FALSE(FPaths::IsRelative(TEXT("/a")));
    // A leading backslash counts as the root as well.
    EXPECT_FALSE(FPaths::IsRelative(TEXT("\\a")));
}

TEST_F(PathsTest, BaseDirDefaultsToTheExecutableFolder)
{
    // On Linux this link points to the running program, which gives an expected value that does
    // not come from the code under test.
    const std::filesystem::path Executable = std::filesystem::read_symlink("/proc/self/exe");
    EXPECT_EQ(U8(FPlatformProcess::ExecutablePath()), Executable.string());
    EXPECT_EQ(U8(FPaths::BaseDir()), Executable.parent_path().string() + "/");

    // Given without a trailing slash, which BaseDir adds.
    FPlatformProcess::SetBaseDir(TEXT("/some/where"));
    EXPECT_EQ(U8(FPaths::BaseDir()), "/some/where/");
    // Null drops the override and brings back the folder of the executable.
    FPlatformProcess::SetBaseDir(nullptr);
    EXPECT_EQ(U8(FPaths::BaseDir()), Executable.parent_path().string() + "/");
}

TEST_F(PathsTest, SetsTheWorkingDirectoryToTheBaseDir)
{
    FTestDirectory Base;
    const std::filesystem::path WorkingDirectory = std::filesystem::current_path();
    FPlatformProcess::SetBaseDir(*Base.Dir());
    // Starts from the root so that the call has to change the directory for the check to pass.
    std::filesystem::current_path("/");

    EXPECT_TRUE(FPlatformProcess::SetCurrentWorkingDirectoryToBaseDir());
    // Compares the directories themselves and not their text, so a symbolic link in the temporary
    // path does no harm.
    EXPECT_TRUE(std::filesystem::equivalent(std::filesystem::current_path(), Base.Native(".")));
    std::filesystem::current_path(WorkingDirectory);
}

TEST_F(PathsTest, GameFoldersFollowTheRedirections)
{
    FTestDirectory Game;
    FTestDirectory User;
    // The trailing slash is cut off here to show that GameDir puts it back.
    FPaths::SetGameDir(Game.Dir().LeftChop(1));

    EXPECT_EQ(U8(FPaths::GameDir()), U8(Game.Dir()));
    EXPECT_EQ(U8(FPaths::RootDir()), U8(Game.Dir()));
    // With no user folder set, it falls back to the game folder, and the saved folder lies below
    // it.
    EXPECT_EQ(U8(FPaths::GameUserDir()), U8(Game.Dir()));
    EXPECT_EQ(U8(FPaths::GameSavedDir()), U8(Game.Dir() + TEXT("Saved/")));
    EXPECT_EQ(U8(FPaths::GameConfigDir()), U8(Game.Dir() + TEXT("Config/")));
    EXPECT_EQ(U8(FPaths::GameContentDir()), U8(Game.Dir() + TEXT("Content/")));

    FPaths::SetGameUserDir(User.Dir());
    EXPECT_EQ(U8(FPaths::GameUserDir()), U8(User.Dir()));
    // The saved folder follows the user folder, while the game folder stays where it was.
    EXPECT_EQ(U8(FPaths::GameSavedDir()), U8(User.Dir() + TEXT("Saved/")));
    EXPECT_EQ(U8(FPaths::GameDir()), U8(Game.Dir()));

    // Empty text cancels the redirection, so the user folder is the game folder again.
    FPaths::SetGameUserDir(FString());
    EXPECT_EQ(U8(FPaths::GameUserDir()), U8(Game.Dir()));
}

TEST_F(PathsTest, RelativeGameDirIsTakenAgainstTheBaseDir)
{
    FPlatformProcess::SetBaseDir(TEXT("/base/bin/"));
    // The path is joined to "/base/bin/" and collapsed: "bin/.." cancels out and "/base/Project/"
    // remains.
    FPaths::SetGameDir(TEXT("../Project"));
    EXPECT_EQ(U8(FPaths::GameDir()), "/base/Project/");
}

TEST_F(PathsTest, DefaultGameDirIsTheProjectFolderAboveTheExecutable)
{
    FTestDirectory Tree;
    std::filesystem::create_directories(Tree.Native("Project/Config"));
    std::filesystem::create_directories(Tree.Native("Project/Content"));
    std::filesystem::create_directories(Tree.Native("Project/Build/bin"));
    // Build has a Config folder but no Content folder, so the search upwards from bin must pass it
    // by and stop at Project, which has both.
    std::filesystem::create_directories(Tree.Native("Project/Build/Config"));
    FPlatformProcess::SetBaseDir(*Tree.Path("Project/Build/bin"));

    EXPECT_EQ(U8(FPaths::GameDir()), U8(Tree.Path("Project/")));
}

TEST_F(PathsTest, DefaultGameDirIsTheBaseDirWithoutAProjectFolder)
{
    FTestDirectory Tree;
    std::filesystem::create_directories(Tree.Native("bin"));
    FPlatformProcess::SetBaseDir(*Tree.Path("bin"));

    // No project folder is found above bin, so the base directory itself is the answer.
    EXPECT_EQ(U8(FPaths::GameDir()), U8(Tree.Path("bin/")));
}

TEST_F(PathsTest, CommandLineNamesTheDefaultGameDir)
{
    FTestDirectory Tree;
    // The quotes let the value contain a space and mark its end, so the "-log" behind it is not
    // taken into the path.
    FCommandLine::Set(*(TEXT("-Windowed -GameDir=\"") + Tree.Path("My Game") + TEXT("\" -log")));

    EXPECT_EQ(U8(FPaths::GameDir()), U8(Tree.Path("My Game/")));
}

TEST_F(PathsTest, DefaultGameDirIsFoundOnceUntilReset)
{
    FTestDirectory First;
    FTestDirectory Second;
    FCommandLine::Set(*(TEXT("-GameDir=") + First.Dir()));
    EXPECT_EQ(U8(FPaths::GameDir()), U8(First.Dir()));

    FCommandLine::Set(*(TEXT("-GameDir=") + Second.Dir()));
    // The folder was worked out on the first request and kept, so the new command line has no
    // effect until the reset below.
    EXPECT_EQ(U8(FPaths::GameDir()), U8(First.Dir()));

    FPaths::Reset();
    EXPECT_EQ(U8(FPaths::GameDir()), U8(Second.Dir()));
}

TEST_F(PathsTest, ExistenceChecksTellFilesFromFolders)
{
    FTestDirectory Dir;
    Dir.WriteText("file.txt", "x");
    std::filesystem::create_directories(Dir.Native("folder"));

    EXPECT_TRUE(FPaths::FileExists(Dir.Path("file.txt")));
    EXPECT_FALSE(FPaths::DirectoryExists(Dir.Path("file.txt")));
    EXPECT_TRUE(FPaths::DirectoryExists(Dir.Path("folder")));
    // Each check also tests the kind of entry: a folder is not a file, and a file is not a folder.
    EXPECT_FALSE(FPaths::FileExists(Dir.Path("folder")));
    EXPECT_FALSE(FPaths::FileExists(Dir.Path("missing")));
    EXPECT_FALSE(FPaths::DirectoryExists(Dir.Path("missing")));

    // With the base directory moved here, a bare file name is found through it, without changing
    // the working directory.
    FPlatformProcess::SetBaseDir(*Dir.Dir());
    EXPECT_TRUE(FPaths::FileExists(TEXT("file.txt")));
}
}
