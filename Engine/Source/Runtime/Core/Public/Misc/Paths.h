#pragma once

// The folders the game works in, and path-text operations.
//
// Directory answers are absolute, use "/" and end with "/". A relative path is
// always taken against BaseDir (the executable's folder), never against the
// working directory, so a moved working directory cannot redirect a file.
//
// The game folder (the project folder that holds Config/ and Content/) is, in
// this order: the folder set with SetGameDir; the "-GameDir=" value of the
// command line; the nearest folder at or above BaseDir that holds both Config/
// and Content/; BaseDir itself. The default is found once and kept until Reset.

#include "CoreTypes.h"
#include "Containers/String.h"

#include <utility>

class FPaths
{
public:
    // The executable's folder (see FPlatformProcess::BaseDir).
    static FString BaseDir();
    // The root of the tree: the folder that holds the game's Config/ and Content/ and Engine/.
    static FString RootDir();
    static FString GameDir();
    // Where the game writes what the user makes (test levels); the game folder unless set.
    static FString GameUserDir();
    // GameUserDir() + "Saved/": the user configuration layer lives below it.
    static FString GameSavedDir();
    // GameDir() + "Config/" and GameDir() + "Content/".
    static FString GameConfigDir();
    static FString GameContentDir();

    // Redirect the folders (tests use temporary ones). A relative folder is taken
    // against BaseDir; "" removes the redirection.
    static void SetGameDir(const FString& Dir);
    static void SetGameUserDir(const FString& Dir);
    // Forgets every redirection (also FPlatformProcess::SetBaseDir) and the found default.
    static void Reset();

    static bool FileExists(const FString& Filename);
    static bool DirectoryExists(const FString& Directory);

    // False for paths that start at the root ("/..." or "\...").
    static bool IsRelative(const FString& Path);

    // Every "\" becomes "/".
    static void NormalizeFilename(FString& Path);
    // As NormalizeFilename, and a trailing "/" is dropped (except for the root "/").
    static void NormalizeDirectoryName(FString& Path);
    // Runs of "/" become one "/".
    static void RemoveDuplicateSlashes(FString& Path);
    // Drops "." parts and folds "name/.." away ("a/./b/../c" gives "a/c"). At the
    // root of an absolute path ".." stays at the root. A relative path whose ".."
    // climbs above its start is left as it is and the answer is false.
    static bool CollapseRelativeDirectories(FString& Path);

    // The absolute form: a relative path is taken against BaseDir (or BasePath),
    // slashes are normalised, duplicate slashes removed and ".." collapsed.
    static FString ConvertRelativePathToFull(const FString& Path);
    static FString ConvertRelativePathToFull(const FString& BasePath, const FString& Path);

    // Rewrites Path relative to RelativeTo. RelativeTo names a folder when it ends
    // with "/", otherwise a file whose folder is used. Both are made absolute
    // first; parts compare case-sensitively, as the file system does.
    static bool MakePathRelativeTo(FString& Path, const TCHAR* RelativeTo);

    // Text after the last "." of the file-name part ("" when there is none).
    static FString GetExtension(const FString& Path, bool bIncludeDot = false);
    // The file-name part (after the last "/" or "\").
    static FString GetCleanFilename(const FString& Path);
    // The file name without its extension, with or without the folder part.
    static FString GetBaseFilename(const FString& Path, bool bRemovePath = true);
    // The folder part, without its trailing slash ("" when there is none).
    static FString GetPath(const FString& Path);
    // Replaces an existing extension ("" removes it); a path without one is returned unchanged.
    static FString ChangeExtension(const FString& Path, const FString& NewExtension);
    // Replaces the extension or adds one.
    static FString SetExtension(const FString& Path, const FString& NewExtension);

    // Joins the parts with one "/" between them (see FString's operator/).
    template <typename... PathTypes>
    static FString Combine(const FString& First, PathTypes&&... Rest)
    {
        FString Result = First;
        ((Result /= FString(std::forward<PathTypes>(Rest))), ...);
        return Result;
    }
};
