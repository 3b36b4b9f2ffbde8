#pragma once

// The fixture of the input tests that need no engine: a temporary game folder whose Config/DefaultInput.ini is
// the game's own (from the source tree) unless a test writes another, the config system loaded from it, and
// everything reset afterwards. Frame() runs one frame of a player input over a stack of input components.

#include "Components/InputComponent.h"
#include "Containers/StringConv.h"
#include "GameFramework/InputSettings.h"
#include "GameFramework/PlayerInput.h"
#include "InputTestTypes.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

class FInputTest : public ::testing::Test
{
public:
    static constexpr float FrameSeconds = 1.0f / 60.0f;

    static std::string U8(const FString& Text) { return FStringConv::ToUtf8(Text); }

    // The game's Config/DefaultInput.ini.
    static std::string GameDefaultInputIni()
    {
        const char* SourceDir = std::getenv("VELQUIN_SOURCE_DIR");
        EXPECT_NE(SourceDir, nullptr) << "VELQUIN_SOURCE_DIR names the source tree";
        std::ifstream File(std::filesystem::path(SourceDir != nullptr ? SourceDir : ".") / "Config/DefaultInput.ini");
        EXPECT_TRUE(File.is_open());
        std::stringstream Text;
        Text << File.rdbuf();
        return Text.str();
    }

    static std::string Joined(const TArray<FString>& Log)
    {
        std::string Result;
        for (const FString& Entry : Log)
        {
            Result += (Result.empty() ? "" : " ") + U8(Entry);
        }
        return Result;
    }

protected:
    void SetUp() override
    {
        std::string Pattern = (std::filesystem::temp_directory_path() / "velquin-input-XXXXXX").string();
        ASSERT_NE(mkdtemp(Pattern.data()), nullptr);
        GameDir = Pattern;
        std::filesystem::create_directories(GameDir / "Config");
        FPaths::SetGameDir(FString(GameDir.string().c_str()));
        FPaths::SetGameUserDir(FString(GameDir.string().c_str()));
        WriteGameFile("Config/DefaultInput.ini", GameDefaultInputIni());
        FConfigCacheIni::InitializeConfigSystem();
    }

    void TearDown() override
    {
        FConfigCacheIni::ShutdownConfigSystem();
        UObjectTesting::ResetForTesting();
        EKeys::ResetForTesting();
        FPaths::Reset();
        std::error_code Ignored;
        std::filesystem::remove_all(GameDir, Ignored);
    }

    void WriteGameFile(const std::string& RelativePath, const std::string& Text) const
    {
        const std::filesystem::path Path = GameDir / RelativePath;
        std::filesystem::create_directories(Path.parent_path());
        std::ofstream(Path, std::ios::binary) << Text;
    }

    // Replaces the packaged input config and reloads the config system and the settings object.
    void UseDefaultInputIni(const std::string& Text)
    {
        WriteGameFile("Config/DefaultInput.ini", Text);
        ReloadConfig();
    }

    // Reads every config file again and forgets the objects made so far (the settings object is rebuilt from
    // the config on its next use).
    void ReloadConfig()
    {
        FConfigCacheIni::ShutdownConfigSystem();
        UObjectTesting::ResetForTesting();
        FConfigCacheIni::InitializeConfigSystem();
    }

    std::string UserInputIniText() const
    {
        FString Text;
        FFileHelper::LoadFileToString(Text, *GInputIni);
        return FStringConv::ToUtf8(Text);
    }

    UPlayerInput* MakePlayerInput() { return NewObject<UPlayerInput>(GetTransientPackage()); }

    UInputComponent* MakeInputComponent() { return NewObject<UInputComponent>(GetTransientPackage()); }

    UInputTestRecorder* MakeRecorder() { return NewObject<UInputTestRecorder>(GetTransientPackage()); }

    // The stack is listed bottom first, as the controller builds it.
    static void Frame(UPlayerInput& PlayerInput, const TArray<UInputComponent*>& Stack, bool bPaused = false)
    {
        PlayerInput.ProcessInputStack(Stack, FrameSeconds, bPaused);
    }

    static void Press(UPlayerInput& PlayerInput, const FKey& Key)
    {
        PlayerInput.InputKey(Key, IE_Pressed, 1.0f, Key.IsGamepadKey());
    }

    static void Release(UPlayerInput& PlayerInput, const FKey& Key)
    {
        PlayerInput.InputKey(Key, IE_Released, 0.0f, Key.IsGamepadKey());
    }

    std::filesystem::path GameDir;
};
