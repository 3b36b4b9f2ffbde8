#pragma once

// A fresh folder below the system's temporary folder for one test, removed
// with everything in it when the test ends. Files are written and read here
// with the standard library, so tests see the bytes the platform layer wrote.

#include "Containers/String.h"
#include "Containers/StringConv.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

class FTestDirectory
{
public:
    FTestDirectory()
    {
        static std::atomic<int> Counter{0};
        Root = std::filesystem::temp_directory_path()
            / ("velquin-files-" + std::to_string(::getpid()) + "-" + std::to_string(Counter++));
        std::filesystem::remove_all(Root);
        std::filesystem::create_directories(Root);
    }

    ~FTestDirectory()
    {
        std::error_code Error;
        std::filesystem::remove_all(Root, Error);
    }

    FTestDirectory(const FTestDirectory&) = delete;
    FTestDirectory& operator=(const FTestDirectory&) = delete;

    // The folder, absolute, ending with "/".
    FString Dir() const { return FStringConv::FromUtf8(Root.string() + "/"); }
    // A path inside the folder.
    FString Path(const std::string& Relative) const { return FStringConv::FromUtf8((Root / Relative).string()); }
    std::filesystem::path Native(const std::string& Relative) const { return Root / Relative; }

    void WriteBytes(const std::string& Relative, const std::vector<unsigned char>& Bytes) const
    {
        std::filesystem::create_directories(Native(Relative).parent_path());
        std::ofstream Stream(Native(Relative), std::ios::binary | std::ios::trunc);
        Stream.write(reinterpret_cast<const char*>(Bytes.data()), static_cast<std::streamsize>(Bytes.size()));
    }

    void WriteText(const std::string& Relative, const std::string& Utf8) const
    {
        WriteBytes(Relative, std::vector<unsigned char>(Utf8.begin(), Utf8.end()));
    }

    std::vector<unsigned char> ReadBytes(const std::string& Relative) const
    {
        std::ifstream Stream(Native(Relative), std::ios::binary);
        return std::vector<unsigned char>(std::istreambuf_iterator<char>(Stream), std::istreambuf_iterator<char>());
    }

    std::string ReadText(const std::string& Relative) const
    {
        const std::vector<unsigned char> Bytes = ReadBytes(Relative);
        return std::string(Bytes.begin(), Bytes.end());
    }

    // The names of the entries directly inside a folder of the test folder, sorted.
    std::vector<std::string> List(const std::string& Relative = ".") const
    {
        std::vector<std::string> Names;
        for (const auto& Entry : std::filesystem::directory_iterator(Native(Relative)))
        {
            Names.push_back(Entry.path().filename().string());
        }
        std::sort(Names.begin(), Names.end());
        return Names;
    }

private:
    std::filesystem::path Root;
};
