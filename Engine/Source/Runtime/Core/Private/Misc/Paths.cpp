/*
 * Locates the project's folders and edits path strings. The folder getters build on GameDir, which
 * prefers the folder set by SetGameDir and otherwise searches and keeps what it finds. Folders
 * that pass through AsDirectory are full paths ending in a slash, so the getters can append names
 * directly. The editing functions work on the text alone, and ConvertRelativePathToFull chains
 * several of them in a fixed order.
 */
#include "Misc/Paths.h"

#include "Containers/StringConv.h"
#include "HAL/FileManager.h"
#include "HAL/PlatformProcess.h"
#include "Misc/CommandLine.h"
#include "Misc/Parse.h"

#include <filesystem>
#include <system_error>

namespace
{
// In each field an empty string means "not set".
struct FPathOverrides
{
    FString GameDir;
    FString GameUserDir;
    // Kept apart from GameDir, so that clearing the override brings back an earlier search result
    // without a new search.
    FString FoundGameDir;
};

FPathOverrides& Overrides()
{
    static FPathOverrides Storage;
    return Storage;
}

bool IsSlash(TCHAR Char)
{
    return Char == TEXT('/') || Char == TEXT('\\');
}

int32 FindLastSlash(const FString& Path)
{
    for (int32 Index = Path.Len() - 1; Index >= 0; --Index)
    {
        if (IsSlash(Path[Index]))
        {
            return Index;
        }
    }
    return INDEX_NONE;
}

// The "." that starts the extension of the file-name part, or INDEX_NONE.
int32 FindExtensionDot(const FString& Path)
{
    int32 Dot = INDEX_NONE;
    // A dot in a folder name does not count: in "v1.2/readme" the dot is at 2 and the last slash
    // at 4, so there is no extension.
    return Path.FindLastChar(TEXT('.'), Dot) && Dot > FindLastSlash(Path) ? Dot : INDEX_NONE;
}

FString AsDirectory(const FString& Dir)
{
    FString Result = FPaths::ConvertRelativePathToFull(Dir);
    if (!Result.EndsWith(TEXT("/")))
    {
        Result += TEXT('/');
    }
    return Result;
}

// Takes "txt" and ".txt" alike; an empty extension adds nothing, not even the dot.
FString WithExtension(const FString& PathWithoutExtension, const FString& NewExtension)
{
    if (NewExtension.IsEmpty() || NewExtension.StartsWith(TEXT(".")))
    {
        return PathWithoutExtension + NewExtension;
    }
    return PathWithoutExtension + TEXT(".") + NewExtension;
}

// The parts between slashes, empty ones left out.
TArray<FString> SplitPath(const FString& Path)
{
    TArray<FString> Parts;
    Path.ParseIntoArray(Parts, TEXT("/"), true);
    return Parts;
}

FString FindDefaultGameDir()
{
    FString FromCommandLine;
    if (FParse::Value(FCommandLine::Get(), TEXT("-GameDir="), FromCommandLine) && !FromCommandLine.IsEmpty())
    {
        return AsDirectory(FromCommandLine);
    }

    // The project folder: the nearest one at or above the executable that holds Config/ and Content/.
    FString Base = FPaths::BaseDir();
    // With a trailing slash, the first parent_path() would only strip that slash and the loop
    // would test the same folder twice.
    FPaths::NormalizeDirectoryName(Base);
    std::filesystem::path Dir(FStringConv::ToUtf8(Base));
    std::error_code Error;
    for (;;)
    {
        // Passing Error makes a failed query count as "not a directory" instead of throwing.
        if (std::filesystem::is_directory(Dir / "Config", Error)
            && std::filesystem::is_directory(Dir / "Content", Error))
        {
            return AsDirectory(FStringConv::FromUtf8(Dir.string()));
        }
        // The root is its own parent, as is an empty path, so this is what ends an unsuccessful
        // search.
        if (Dir == Dir.parent_path())
        {
            return FPaths::BaseDir();
        }
        Dir = Dir.parent_path();
    }
}
}

FString FPaths::BaseDir()
{
    return FString(FPlatformProcess::BaseDir());
}

FString FPaths::RootDir()
{
    return GameDir();
}

FString FPaths::GameDir()
{
    FPathOverrides& State = Overrides();
    if (!State.GameDir.IsEmpty())
    {
        return State.GameDir;
    }
    // Once found, the folder is reused until Reset, even if the command line or the folders on
    // disk change.
    if (State.FoundGameDir.IsEmpty())
    {
        State.FoundGameDir = FindDefaultGameDir();
    }
    return State.FoundGameDir;
}

FString FPaths::GameUserDir()
{
    const FString& UserDir = Overrides().GameUserDir;
    return UserDir.IsEmpty() ? GameDir() : UserDir;
}

FString FPaths::GameSavedDir()
{
    return GameUserDir() + TEXT("Saved/");
}

FString FPaths::GameConfigDir()
{
    return GameDir() + TEXT("Config/");
}

FString FPaths::GameContentDir()
{
    return GameDir() + TEXT("Content/");
}

void FPaths::SetGameDir(const FString& Dir)
{
    // Empty input removes the override; it is tested first because AsDirectory would turn it into
    // a full path.
    Overrides().GameDir = Dir.IsEmpty() ? FString() : AsDirectory(Dir);
}

void FPaths::SetGameUserDir(const FString& Dir)
{
    Overrides().GameUserDir = Dir.IsEmpty() ? FString() : AsDirectory(Dir);
}

void FPaths::Reset()
{
    Overrides() = FPathOverrides();
    FPlatformProcess::SetBaseDir(nullptr);
}

bool FPaths::FileExists(const FString& Filename)
{
    return IFileManager::Get().FileExists(*Filename);
}

bool FPaths::DirectoryExists(const FString& Directory)
{
    return IFileManager::Get().DirectoryExists(*Directory);
}

bool FPaths::IsRelative(const FString& Path)
{
    // The empty test also guards the read of the first character.
    return Path.IsEmpty() || !IsSlash(Path[0]);
}

void FPaths::NormalizeFilename(FString& Path)
{
    Path.ReplaceInline(TEXT("\\"), TEXT("/"));
}

void FPaths::NormalizeDirectoryName(FString& Path)
{
    NormalizeFilename(Path);
    // The length test keeps the root "/" from becoming empty.
    if (Path.Len() > 1 && Path.EndsWith(TEXT("/")))
    {
        Path = Path.LeftChop(1);
    }
}

void FPaths::RemoveDuplicateSlashes(FString& Path)
{
    FString Result;
    Result.Reserve(Path.Len());
    for (const TCHAR Char : Path)
    {
        if (Char != TEXT('/') || !Result.EndsWith(TEXT("/")))
        {
            Result += Char;
        }
    }
    Path = MoveTemp(Result);
}

// Works on the text without consulting the disk. A rooted path cannot climb above its root, so
// "/../b" becomes "/b"; an unrooted one that climbs too far, such as "a/../../b", returns false
// and leaves Path as it was.
bool FPaths::CollapseRelativeDirectories(FString& Path)
{
    const bool bRooted = !Path.IsEmpty() && Path[0] == TEXT('/');
    const TArray<FString> Parts = SplitPath(Path);
    TArray<FString> Kept;
    for (const FString& Part : Parts)
    {
        if (Part.Equals(TEXT(".")))
        {
            continue;
        }
        if (Part.Equals(TEXT("..")))
        {
            if (!Kept.IsEmpty())
            {
                Kept.Pop();
            }
            else if (!bRooted)
            {
                return false;
            }
            continue;
        }
        Kept.Add(Part);
    }

    // A final "." or ".." names a folder, so "a/b/.." becomes "a/" although it has no trailing
    // slash.
    const bool bEndsWithDots = !Parts.IsEmpty() && (Parts.Last().Equals(TEXT(".")) || Parts.Last().Equals(TEXT("..")));
    const bool bEndsAsFolder = Path.EndsWith(TEXT("/")) || bEndsWithDots;
    FString Result = bRooted ? FString(TEXT("/")) : FString();
    Result += FString::Join(Kept, TEXT("/"));
    // With nothing kept, a slash would turn "/" into "//" and the empty result of "a/.." into the
    // root.
    if (bEndsAsFolder && !Kept.IsEmpty())
    {
        Result += TEXT('/');
    }
    Path = Result;
    return true;
}

FString FPaths::ConvertRelativePathToFull(const FString& Path)
{
    return ConvertRelativePathToFull(BaseDir(), Path);
}

FString FPaths::ConvertRelativePathToFull(const FString& BasePath, const FString& Path)
{
    FString Full = IsRelative(Path) ? Combine(BasePath, Path) : Path;
    // BasePath may be relative itself; the result is then taken from the base folder.
    if (IsRelative(Full))
    {
        Full = Combine(BaseDir(), Full);
    }
    // Backslashes go first because the next two steps recognise only "/".
    NormalizeFilename(Full);
    RemoveDuplicateSlashes(Full);
    CollapseRelativeDirectories(Full);
    return Full;
}

// Both paths are made full before their parts are compared. "/a/c/d.txt" relative to
// "/a/b/file.txt" shares one part, "a"; leaving "b" adds one "../", giving "../c/d.txt".
bool FPaths::MakePathRelativeTo(FString& Path, const TCHAR* RelativeTo)
{
    const FString Target = ConvertRelativePathToFull(Path);
    const FString Base = ConvertRelativePathToFull(FString(RelativeTo));
    const TArray<FString> TargetParts = SplitPath(Target);
    TArray<FString> BaseParts = SplitPath(Base);
    const FString RelativeToText(RelativeTo);
    // Without a trailing slash RelativeTo counts as a file and its last part is dropped: "/a/b"
    // measures from "/a", but "/a/b/" from "/a/b".
    if (!BaseParts.IsEmpty() && !RelativeToText.IsEmpty() && !IsSlash(RelativeToText[RelativeToText.Len() - 1]))
    {
        BaseParts.Pop();
    }

    int32 Common = 0;
    while (Common < TargetParts.Num() && Common < BaseParts.Num() && TargetParts[Common].Equals(BaseParts[Common]))
    {
        ++Common;
    }

    FString Result;
    for (int32 Index = Common; Index < BaseParts.Num(); ++Index)
    {
        Result += TEXT("../");
    }
    for (int32 Index = Common; Index < TargetParts.Num(); ++Index)
    {
        Result += TargetParts[Index];
        if (Index + 1 < TargetParts.Num() || Target.EndsWith(TEXT("/")))
        {
            Result += TEXT('/');
        }
    }
    Path = Result;
    return true;
}

FString FPaths::GetExtension(const FString& Path, bool bIncludeDot)
{
    const int32 Dot = FindExtensionDot(Path);
    if (Dot == INDEX_NONE)
    {
        return FString();
    }
    return Path.Mid(bIncludeDot ? Dot : Dot + 1);
}

FString FPaths::GetCleanFilename(const FString& Path)
{
    // With no slash the index is -1, so Mid starts at 0 and returns the whole path; after a final
    // slash nothing is left.
    return Path.Mid(FindLastSlash(Path) + 1);
}

FString FPaths::GetBaseFilename(const FString& Path, bool bRemovePath)
{
    const int32 Dot = FindExtensionDot(Path);
    // Only the last extension goes: "a/b.tar.gz" becomes "a/b.tar".
    const FString WithoutExtension = Dot == INDEX_NONE ? Path : Path.Left(Dot);
    return bRemovePath ? GetCleanFilename(WithoutExtension) : WithoutExtension;
}

FString FPaths::GetPath(const FString& Path)
{
    const int32 Slash = FindLastSlash(Path);
    return Slash == INDEX_NONE ? FString() : Path.Left(Slash);
}

// Leaves a path without an extension unchanged, where SetExtension would add one: given "txt",
// "a/b" stays "a/b" here and becomes "a/b.txt" there.
FString FPaths::ChangeExtension(const FString& Path, const FString& NewExtension)
{
    const int32 Dot = FindExtensionDot(Path);
    return Dot == INDEX_NONE ? Path : WithExtension(Path.Left(Dot), NewExtension);
}

FString FPaths::SetExtension(const FString& Path, const FString& NewExtension)
{
    const int32 Dot = FindExtensionDot(Path);
    return WithExtension(Dot == INDEX_NONE ? Path : Path.Left(Dot), NewExtension);
}
