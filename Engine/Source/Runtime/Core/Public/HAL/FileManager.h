#pragma once

// File-system operations. Relative names are taken against the base folder
// (FPaths::ConvertRelativePathToFull), "\" and "/" are both accepted.
//
// Whole-file reads and writes go through ReadFile and ReplaceFile, so that
// tests can watch every read (FScopedFileReadRecorder) and make a replacement
// fail after its temporary file was written (SetBeforeReplaceHook).

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/String.h"

#include <functional>

class FScopedFileReadRecorder;

class IFileManager
{
public:
    // Called with the temporary file's name once it is written and flushed, just
    // before it is renamed over the target; false makes the replacement fail.
    using FBeforeReplaceHook = std::function<bool(const FString& TemporaryFilename)>;

    static IFileManager& Get();

    bool FileExists(const TCHAR* Filename) const;
    bool DirectoryExists(const TCHAR* Directory) const;
    // True when the folder exists afterwards; bTree also makes its missing parents.
    bool MakeDirectory(const TCHAR* Path, bool bTree = false) const;
    // Deletes a file (never a folder). A missing file counts as deleted unless bRequireExists.
    bool Delete(const TCHAR* Filename, bool bRequireExists = false) const;
    // Renames a file, making Dest's missing folders. Without bReplace an existing
    // Dest is never overwritten (the move fails instead), even if it appears
    // during the call.
    bool Move(const TCHAR* Dest, const TCHAR* Src, bool bReplace = true) const;
    // In bytes; INDEX_NONE for a missing file or a folder.
    int64 FileSize(const TCHAR* Filename) const;

    // Replaces FoundFiles with the names (without folder) of the files directly
    // in Directory whose extension equals FileExtension ("json", ".json" or
    // "*.json"; null or "" for every file), letters compared without regard to
    // case, sorted.
    void FindFiles(TArray<FString>& FoundFiles, const TCHAR* Directory, const TCHAR* FileExtension) const;
    // Adds StartDirectory-prefixed paths of the files and/or folders anywhere
    // below StartDirectory whose name matches Wildcard ("*" and "?", letter case
    // ignored), sorted. Linked folders are not entered.
    void FindFilesRecursive(TArray<FString>& FoundFiles, const TCHAR* StartDirectory, const TCHAR* Wildcard,
                            bool bFiles, bool bDirectories, bool bClearFileNames = true) const;

    // Filename relative to the base folder, with "/" separators.
    FString ConvertToRelativePath(const TCHAR* Filename) const;

    // Reads the whole file; false (Result untouched) when it is missing, a folder or unreadable.
    bool ReadFile(TArray<uint8>& Result, const TCHAR* Filename);
    // Replaces the file atomically: the bytes go to a new temporary file in the
    // same folder, which is flushed to disk and renamed over Filename. Missing
    // folders are made. On any failure the old file is left as it was, the
    // temporary is removed and the answer is false.
    bool ReplaceFile(const uint8* Data, int64 Size, const TCHAR* Filename);

    // Tests: a hook run by every ReplaceFile (an empty hook removes it).
    void SetBeforeReplaceHook(FBeforeReplaceHook Hook);

private:
    friend class FScopedFileReadRecorder;

    void NotifyRead(const FString& FullFilename) const;

    TArray<FScopedFileReadRecorder*> ReadRecorders;
    FBeforeReplaceHook BeforeReplaceHook;
};

// Records the full name of every file read (or tried) through IFileManager
// while it exists.
class FScopedFileReadRecorder
{
public:
    FScopedFileReadRecorder();
    ~FScopedFileReadRecorder();
    FScopedFileReadRecorder(const FScopedFileReadRecorder&) = delete;
    FScopedFileReadRecorder& operator=(const FScopedFileReadRecorder&) = delete;

    const TArray<FString>& GetFilenames() const { return Filenames; }

private:
    friend class IFileManager;

    TArray<FString> Filenames;
};
