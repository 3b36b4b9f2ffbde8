/*
 * Works out the program's base folder and executable path on Linux and can make that folder the
 * working directory. The base folder starts as the executable's folder and lives in one static
 * string that SetBaseDir overwrites, so a pointer from BaseDir should be fetched again after a
 * change.
 */
#include "HAL/PlatformProcess.h"

#include "Containers/String.h"
#include "Containers/StringConv.h"

#include <filesystem>
#include <system_error>

#include <unistd.h>

namespace
{
FString NormalizeDirectory(const std::filesystem::path& Path)
{
    FString Result = FStringConv::FromUtf8(Path.lexically_normal().string());
    if (!Result.EndsWith(TEXT("/")))
    {
        Result += TEXT('/');
    }
    return Result;
}

// Read once and cached, including a failure, which is kept as an empty string and makes
// ExecutableFolder use the current directory.
const FString& GetExecutablePath()
{
    static const FString Path = []
    {
        std::error_code Error;
        const std::filesystem::path Executable = std::filesystem::read_symlink("/proc/self/exe", Error);
        return Error ? FString() : FStringConv::FromUtf8(Executable.string());
    }();
    return Path;
}

FString ExecutableFolder()
{
    const FString& Executable = GetExecutablePath();
    if (Executable.IsEmpty())
    {
        std::error_code Error;
        return NormalizeDirectory(std::filesystem::current_path(Error));
    }
    return NormalizeDirectory(std::filesystem::path(FStringConv::ToUtf8(Executable)).parent_path());
}

FString& BaseDirStorage()
{
    static FString Dir = ExecutableFolder();
    return Dir;
}
}

const TCHAR* FPlatformProcess::BaseDir()
{
    return *BaseDirStorage();
}

void FPlatformProcess::SetBaseDir(const TCHAR* Dir)
{
    // Null or empty restores the default folder.
    if (Dir == nullptr || *Dir == 0)
    {
        BaseDirStorage() = ExecutableFolder();
        return;
    }
    FString Normalized = FString(Dir).Replace(TEXT("\\"), TEXT("/"));
    std::error_code Error;
    // A relative folder is resolved against the working directory at the time of this call.
    // "/srv/app/../data" is stored as "/srv/data/", with the closing slash that NormalizeDirectory
    // guarantees.
    const std::filesystem::path Absolute = std::filesystem::absolute(FStringConv::ToUtf8(Normalized), Error);
    BaseDirStorage() = NormalizeDirectory(Error ? std::filesystem::path(FStringConv::ToUtf8(Normalized)) : Absolute);
}

const TCHAR* FPlatformProcess::ExecutablePath()
{
    return *GetExecutablePath();
}

bool FPlatformProcess::SetCurrentWorkingDirectoryToBaseDir()
{
    return ::chdir(TCHAR_TO_UTF8(BaseDir())) == 0;
}
