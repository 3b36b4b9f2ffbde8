/*
 * Reads and writes whole files in binary mode, so old and new text are compared byte for byte.
 */
#include "FileUtilities.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

bool ReadTextFile(const std::string& Path, std::string& OutText)
{
    std::ifstream File(Path, std::ios::binary);
    if (!File)
    {
        return false;
    }
    std::ostringstream Content;
    Content << File.rdbuf();
    OutText = Content.str();
    // An empty file sets the fail bit on Content, not on File, so it still counts as read.
    return !File.bad();
}

bool WriteFileIfChanged(const std::string& Path, const std::string& Text)
{
    std::string Existing;
    if (ReadTextFile(Path, Existing) && Existing == Text)
    {
        return false;
    }
    const std::filesystem::path Target(Path);
    std::error_code Error;
    if (Target.has_parent_path())
    {
        std::filesystem::create_directories(Target.parent_path(), Error);
    }
    const std::filesystem::path Temporary = Target.string() + ".tmp";
    {
        std::ofstream File(Temporary, std::ios::binary | std::ios::trunc);
        File << Text;
        File.close();
        // Tested after close, because buffered text may only fail to reach the disk then.
        if (!File)
        {
            std::filesystem::remove(Temporary, Error);
            throw std::runtime_error("cannot write " + Temporary.string());
        }
    }
    // The temporary file lies beside its target, so the rename need not cross file systems.
    std::filesystem::rename(Temporary, Target, Error);
    if (Error)
    {
        std::filesystem::remove(Temporary, Error);
        throw std::runtime_error("cannot replace " + Path);
    }
    return true;
}
