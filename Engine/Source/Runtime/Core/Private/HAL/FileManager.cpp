/*
 * Wraps POSIX calls and std::filesystem so that callers can test, list, move, delete, read and
 * replace files using engine strings. Incoming names are first made absolute and turned into
 * UTF-8, and failures come back as return values or shorter lists rather than exceptions from the
 * file system calls. Reads are announced to every live FScopedFileReadRecorder, which registers
 * itself with the single manager instance for its lifetime. Writes go through a temporary file
 * that is renamed over the target, with an optional hook that can stop the rename.
 */
#include "HAL/FileManager.h"

#include "Containers/StringConv.h"
#include "HAL/PlatformProcess.h"
#include "Misc/Char.h"
#include "Misc/Paths.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
FString FullPath(const TCHAR* Filename)
{
    return FPaths::ConvertRelativePathToFull(FString(Filename));
}

std::string NativePath(const TCHAR* Filename)
{
    return FStringConv::ToUtf8(FullPath(Filename));
}

bool StatPath(const std::string& Path, struct stat& Info)
{
    return ::stat(Path.c_str(), &Info) == 0;
}

// The answer comes from the final is_directory test and not from create_directories, which also
// returns false when the folders were already there.
bool MakeParentFolders(const std::string& Path)
{
    const std::filesystem::path Parent = std::filesystem::path(Path).parent_path();
    std::error_code Error;
    std::filesystem::create_directories(Parent, Error);
    return std::filesystem::is_directory(Parent, Error);
}

// Matches Name against a pattern of "*" (any run) and "?" (any one character), ignoring letter case.
bool MatchesWildcard(const FString& Name, const FString& Wildcard)
{
    int32 NameIndex = 0;
    int32 WildIndex = 0;
    // StarIndex remembers the latest "*" and StarNameIndex the place in Name where its run
    // currently ends, so only that one star is ever retried. For "abbc" against "a*bc", the star
    // first takes nothing, "b" matches, then "b" meets "c" and fails; the star is widened to take
    // one "b", and "bc" matches the rest.
    int32 StarIndex = INDEX_NONE;
    int32 StarNameIndex = 0;
    while (NameIndex < Name.Len())
    {
        const bool bWildLeft = WildIndex < Wildcard.Len();
        if (bWildLeft
            && (Wildcard[WildIndex] == TEXT('?')
                || FChar::ToLower(Wildcard[WildIndex]) == FChar::ToLower(Name[NameIndex])))
        {
            ++NameIndex;
            ++WildIndex;
        }
        else if (bWildLeft && Wildcard[WildIndex] == TEXT('*'))
        {
            StarIndex = WildIndex++;
            StarNameIndex = NameIndex;
        }
        else if (StarIndex != INDEX_NONE)
        {
            // Lets the star swallow one more character and restarts the pattern just behind it.
            // StarNameIndex grows on each retry, so the loop ends.
            WildIndex = StarIndex + 1;
            NameIndex = ++StarNameIndex;
        }
        else
        {
            return false;
        }
    }
    // The name is used up, so what remains of the pattern may only be stars, which match an empty
    // run.
    while (WildIndex < Wildcard.Len() && Wildcard[WildIndex] == TEXT('*'))
    {
        ++WildIndex;
    }
    return WildIndex == Wildcard.Len();
}

// Loops because write may accept fewer bytes than asked; Data and Size advance by what was taken.
// A call interrupted by a signal is repeated, and a Size of 0 succeeds without writing.
bool WriteAll(int File, const uint8* Data, int64 Size)
{
    while (Size > 0)
    {
        const ssize_t Written = ::write(File, Data, static_cast<size_t>(Size));
        if (Written < 0)
        {
            if (errno == EINTR)
            {
                continue;
            }
            return false;
        }
        Data += Written;
        Size -= Written;
    }
    return true;
}

// Creates a new, empty temporary file next to Target; answers its descriptor (or -1) and name.
int CreateTemporaryBeside(const std::string& Target, std::string& OutName)
{
    static uint32 Counter = 0;
    const std::filesystem::path TargetPath(Target);
    // The file must share the target's folder, because rename cannot cross file systems. A target
    // "/a/b.txt" in process 12 gives a name such as "/a/.b.txt.tmp12_0".
    const std::string Prefix = (TargetPath.parent_path() / ("." + TargetPath.filename().string())).string();
    for (int32 Attempt = 0; Attempt < 100; ++Attempt)
    {
        OutName = Prefix + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(Counter++);
        // O_EXCL makes open fail if the name is taken, so an existing file is never opened or
        // truncated; only that failure leads to another attempt with the next counter value.
        const int File = ::open(OutName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (File >= 0 || errno != EEXIST)
        {
            return File;
        }
    }
    return -1;
}

// Makes a finished rename durable; a folder that cannot be synchronised is not an error.
void SyncFolderOf(const std::string& Path)
{
    const std::string Folder = std::filesystem::path(Path).parent_path().string();
    const int Directory = ::open(Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (Directory >= 0)
    {
        ::fsync(Directory);
        ::close(Directory);
    }
}
}

IFileManager& IFileManager::Get()
{
    static IFileManager Instance;
    return Instance;
}

// Uses stat, which follows symbolic links: a link to a regular file counts as a file, and a
// dangling link does not.
bool IFileManager::FileExists(const TCHAR* Filename) const
{
    struct stat Info;
    return StatPath(NativePath(Filename), Info) && S_ISREG(Info.st_mode);
}

bool IFileManager::DirectoryExists(const TCHAR* Directory) const
{
    struct stat Info;
    return StatPath(NativePath(Directory), Info) && S_ISDIR(Info.st_mode);
}

// Succeeds if the folder exists afterwards, whether or not this call made it. Without bTree a
// missing parent makes the call fail.
bool IFileManager::MakeDirectory(const TCHAR* Path, bool bTree) const
{
    const std::filesystem::path Folder(NativePath(Path));
    std::error_code Error;
    if (bTree)
    {
        std::filesystem::create_directories(Folder, Error);
    }
    else
    {
        std::filesystem::create_directory(Folder, Error);
    }
    return std::filesystem::is_directory(Folder, Error);
}

bool IFileManager::Delete(const TCHAR* Filename, bool bRequireExists) const
{
    const std::string Path = NativePath(Filename);
    struct stat Info;
    // lstat looks at the name itself, so a symbolic link to a folder is not taken for a folder and
    // unlink removes the link, not what it points to.
    if (::lstat(Path.c_str(), &Info) != 0)
    {
        // Only a missing path can count as success; other errors, such as denied access, fail even
        // when bRequireExists is false.
        return !bRequireExists && errno == ENOENT;
    }
    if (S_ISDIR(Info.st_mode))
    {
        return false;
    }
    return ::unlink(Path.c_str()) == 0;
}

bool IFileManager::Move(const TCHAR* Dest, const TCHAR* Src, bool bReplace) const
{
    const std::string From = NativePath(Src);
    const std::string To = NativePath(Dest);
    struct stat Info;
    // The source is checked first so that a missing one does not leave newly created destination
    // folders behind.
    if (::lstat(From.c_str(), &Info) != 0 || !MakeParentFolders(To))
    {
        return false;
    }
    if (bReplace)
    {
        return ::rename(From.c_str(), To.c_str()) == 0;
    }
    if (::renameat2(AT_FDCWD, From.c_str(), AT_FDCWD, To.c_str(), RENAME_NOREPLACE) == 0)
    {
        return true;
    }
    // These two codes can mean that the flag or the system call is unsupported. Anything else,
    // such as an existing destination, is a real refusal and must not reach the fallback.
    if (errno != EINVAL && errno != ENOSYS)
    {
        return false;
    }
    // File systems without the no-replace rename: a hard link also fails on an existing name.
    return ::link(From.c_str(), To.c_str()) == 0 && ::unlink(From.c_str()) == 0;
}

// Answers INDEX_NONE for a missing path and for anything but a regular file, which keeps an empty
// file (0) distinct from a failure.
int64 IFileManager::FileSize(const TCHAR* Filename) const
{
    struct stat Info;
    if (!StatPath(NativePath(Filename), Info) || !S_ISREG(Info.st_mode))
    {
        return INDEX_NONE;
    }
    return static_cast<int64>(Info.st_size);
}

void IFileManager::FindFiles(TArray<FString>& FoundFiles, const TCHAR* Directory, const TCHAR* FileExtension) const
{
    FoundFiles.Reset();
    FString Extension(FileExtension);
    // "*.txt", ".txt" and "txt" all become "txt". "*" becomes empty and "*.*" becomes "*", and
    // both of these accept every regular file.
    Extension.RemoveFromStart(TEXT("*"));
    Extension.RemoveFromStart(TEXT("."));
    const bool bAnyExtension = Extension.IsEmpty() || Extension.Equals(TEXT("*"));

    std::error_code Error;
    for (std::filesystem::directory_iterator It(NativePath(Directory), Error), End; !Error && It != End;
         It.increment(Error))
    {
        // A failed type query skips just this entry, because the increment that follows sets Error
        // afresh before the loop condition reads it.
        if (!It->is_regular_file(Error))
        {
            continue;
        }
        FString Name = FStringConv::FromUtf8(It->path().filename().string());
        if (bAnyExtension || FPaths::GetExtension(Name) == Extension)
        {
            FoundFiles.Add(MoveTemp(Name));
        }
    }
    // Directory order is unspecified, so sorting gives callers a repeatable result.
    FoundFiles.Sort([](const FString& A, const FString& B) { return A.Compare(B) < 0; });
}

void IFileManager::FindFilesRecursive(TArray<FString>& FoundFiles, const TCHAR* StartDirectory, const TCHAR* Wildcard,
                                      bool bFiles, bool bDirectories, bool bClearFileNames) const
{
    if (bClearFileNames)
    {
        FoundFiles.Reset();
    }
    FString Start(StartDirectory);
    FPaths::NormalizeDirectoryName(Start);
    const FString Pattern(Wildcard);
    const std::filesystem::path Root(NativePath(*Start));

    // Gathered separately so that only the new names are sorted; with bClearFileNames false,
    // earlier entries in FoundFiles keep their order and stay in front.
    TArray<FString> Found;
    std::error_code Error;
    const auto Options = std::filesystem::directory_options::skip_permission_denied;
    for (std::filesystem::recursive_directory_iterator It(Root, Options, Error), End; !Error && It != End;
         It.increment(Error))
    {
        const bool bIsDirectory = It->is_directory(Error);
        // This decides only what is reported. The iterator still descends into folders that are
        // unwanted or do not match the wildcard.
        const bool bWanted = bIsDirectory ? bDirectories : (bFiles && It->is_regular_file(Error));
        if (bWanted && MatchesWildcard(FStringConv::FromUtf8(It->path().filename().string()), Pattern))
        {
            // Results are built on the caller's start folder and not on the absolute root:
            // starting at "Data", a file "Maps/A.txt" below it is reported as "Data/Maps/A.txt".
            Found.Add(FPaths::Combine(Start, FStringConv::FromUtf8(It->path().lexically_relative(Root).string())));
        }
    }
    Found.Sort([](const FString& A, const FString& B) { return A.Compare(B) < 0; });
    FoundFiles.Append(MoveTemp(Found));
}

FString IFileManager::ConvertToRelativePath(const TCHAR* Filename) const
{
    FString Result = FullPath(Filename);
    FPaths::MakePathRelativeTo(Result, FPlatformProcess::BaseDir());
    return Result;
}

bool IFileManager::ReadFile(TArray<uint8>& Result, const TCHAR* Filename)
{
    const FString Full = FullPath(Filename);
    // Recorded before the open, so recorders also learn of files that are missing or unreadable.
    NotifyRead(Full);

    // Without blocking, so that a pipe in a file's place is refused below instead of waiting for a writer.
    const int File = ::open(FStringConv::ToUtf8(Full).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (File < 0)
    {
        return false;
    }
    struct stat Info;
    // Checks the opened descriptor rather than the path, so the test applies to the very file that
    // will be read.
    bool bOk = ::fstat(File, &Info) == 0 && S_ISREG(Info.st_mode);
    TArray<uint8> Bytes;
    uint8 Chunk[65536];
    while (bOk)
    {
        const ssize_t Count = ::read(File, Chunk, sizeof(Chunk));
        if (Count == 0)
        {
            break;
        }
        if (Count < 0)
        {
            // An interrupted read leaves bOk true and is tried again; any other error ends the
            // loop.
            bOk = errno == EINTR;
            continue;
        }
        Bytes.Append(Chunk, static_cast<int32>(Count));
    }
    ::close(File);
    // Result is assigned only after a complete read, so on failure the caller's array keeps its
    // contents.
    if (bOk)
    {
        Result = MoveTemp(Bytes);
    }
    return bOk;
}

// Readers of the name see either the old content or the whole new content, since the data is
// completed in the temporary file before rename swaps it in. A failure up to and including the
// rename removes the temporary file and leaves the target as it was.
bool IFileManager::ReplaceFile(const uint8* Data, int64 Size, const TCHAR* Filename)
{
    const std::string Target = NativePath(Filename);
    if (!MakeParentFolders(Target))
    {
        return false;
    }
    std::string Temporary;
    const int File = CreateTemporaryBeside(Target, Temporary);
    if (File < 0)
    {
        return false;
    }

    // A replaced file keeps its permissions.
    struct stat Existing;
    if (StatPath(Target, Existing) && S_ISREG(Existing.st_mode))
    {
        ::fchmod(File, Existing.st_mode & 07777);
    }
    // The data is synchronised before the rename; otherwise a crash could leave the target name
    // pointing to content that had not reached the disk.
    bool bOk = WriteAll(File, Data, Size) && ::fsync(File) == 0;
    // close stands on the left of && so that it also runs after a failed write.
    bOk = ::close(File) == 0 && bOk;
    // The hook sees the finished, closed temporary file, and returning false cancels the
    // replacement. An empty hook lets it go ahead.
    bOk = bOk && (!BeforeReplaceHook || BeforeReplaceHook(FStringConv::FromUtf8(Temporary)));
    bOk = bOk && ::rename(Temporary.c_str(), Target.c_str()) == 0;
    if (!bOk)
    {
        ::unlink(Temporary.c_str());
        return false;
    }
    SyncFolderOf(Target);
    return true;
}

void IFileManager::SetBeforeReplaceHook(FBeforeReplaceHook Hook)
{
    BeforeReplaceHook = MoveTemp(Hook);
}

// Recorders may be nested, and each live one receives the name, including repeated reads of the
// same file.
void IFileManager::NotifyRead(const FString& FullFilename) const
{
    for (FScopedFileReadRecorder* Recorder : ReadRecorders)
    {
        Recorder->Filenames.Add(FullFilename);
    }
}

FScopedFileReadRecorder::FScopedFileReadRecorder()
{
    IFileManager::Get().ReadRecorders.Add(this);
}

// The manager holds a plain pointer to this object, so it must be taken out before the object's
// memory goes away.
FScopedFileReadRecorder::~FScopedFileReadRecorder()
{
    IFileManager::Get().ReadRecorders.RemoveSingle(this);
}
