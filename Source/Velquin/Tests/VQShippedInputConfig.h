#pragma once

// The game's packaged input configuration (Config/DefaultInput.ini of the source tree that ctest names in
// VELQUIN_SOURCE_DIR), for tests that play with the shipped keys.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

inline std::string ReadShippedInputIni()
{
    const char* SourceDir = std::getenv("VELQUIN_SOURCE_DIR");
    if (SourceDir == nullptr)
    {
        ADD_FAILURE() << "VELQUIN_SOURCE_DIR names the source tree";
        return std::string();
    }
    std::ifstream File(std::filesystem::path(SourceDir) / "Config" / "DefaultInput.ini");
    EXPECT_TRUE(File.is_open()) << "no Config/DefaultInput.ini below " << SourceDir;
    std::stringstream Text;
    Text << File.rdbuf();
    return Text.str();
}
