/*
 * Gives a test its own game folder and a way to inspect log output. FContentTest owns an
 * FTestGameDir, points FPaths at it in SetUp and undoes the global state in TearDown. FLogCapture
 * is independent of it and records messages for as long as it is in scope.
 */
#pragma once

// A temporary game folder holding a copy of the tests' Content/ (never the game's), set as the game folder for
// one test; the objects, modules and folder redirections of the test are dropped at its end.

#include "Containers/StringConv.h"
#include "Logging/LogMacros.h"
#include "Misc/Paths.h"
#include "Modules/ModuleManager.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

class FTestGameDir
{
public:
    FTestGameDir()
    {
        static std::atomic<int> Counter{0};
        // The process id separates test programs running at once, and the counter separates
        // folders within one process, so a test can hold a second FTestGameDir beside the
        // fixture's.
        Root = std::filesystem::temp_directory_path()
            / ("velquin-content-" + std::to_string(::getpid()) + "-" + std::to_string(Counter++));
        // A process id can be reused, so leftovers under the same name are cleared before copying.
        std::filesystem::remove_all(Root);
        std::filesystem::create_directories(Root / "Config");
        // The source Content folder is found relative to this header, not the working directory.
        std::filesystem::copy(std::filesystem::path(__FILE__).parent_path() / "Content", Root / "Content",
                              std::filesystem::copy_options::recursive);
    }
    ~FTestGameDir()
    {
        // The overload taking an error code does not throw on a file system error, which matters
        // in a destructor.
        std::error_code Error;
        std::filesystem::remove_all(Root, Error);
    }
    FTestGameDir(const FTestGameDir&) = delete;
    FTestGameDir& operator=(const FTestGameDir&) = delete;

    FString Dir() const { return FStringConv::FromUtf8(Root.string() + "/"); }

    void WriteText(const std::string& Relative, const std::string& Utf8) const
    {
        std::filesystem::create_directories((Root / Relative).parent_path());
        // Binary mode writes the bytes unchanged, and trunc replaces a file that already exists.
        std::ofstream Stream(Root / Relative, std::ios::binary | std::ios::trunc);
        Stream << Utf8;
    }

private:
    std::filesystem::path Root;
};

// Collects the messages of one log category.
class FLogCapture : public FLogSink
{
public:
    explicit FLogCapture(const TCHAR* InCategory)
        : Category(InCategory)
    {
        // The sink is registered by reference, so the destructor has to remove it before the
        // object goes away.
        FMsg::AddSink(*this);
    }
    ~FLogCapture() override { FMsg::RemoveSink(*this); }

    void Receive(const FName& InCategory, ELogVerbosity::Type, const FString& Message) override
    {
        if (InCategory == Category)
        {
            Messages.push_back(FStringConv::ToUtf8(Message));
        }
    }

    bool AnyContains(const std::string& Text) const
    {
        for (const std::string& Message : Messages)
        {
            if (Message.find(Text) != std::string::npos)
            {
                return true;
            }
        }
        return false;
    }

    std::vector<std::string> Messages;

private:
    FName Category;
};

class FContentTest : public ::testing::Test
{
protected:
    void SetUp() override { FPaths::SetGameDir(GameDir.Dir()); }
    void TearDown() override
    {
        // TearDown runs before the GameDir member is destroyed, so the folder still exists while
        // modules and objects are dropped. Resetting the paths last keeps them pointing at it
        // until then.
        FModuleManager::Get().ResetForTesting();
        UObjectTesting::ResetForTesting();
        FPaths::Reset();
    }

    FTestGameDir GameDir;
};
