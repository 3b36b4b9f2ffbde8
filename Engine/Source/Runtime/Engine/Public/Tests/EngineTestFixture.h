#pragma once

// The fixture of tests that need a running engine: a temporary game folder with its own configuration, maps
// served from the test (FTestMapSource) or from map files written into the temporary Content/Maps, a fixed
// time step, and everything reset after each test. Header only: include it from a test executable that
// links GoogleTest.

#include "Containers/StringConv.h"
#include "Containers/Ticker.h"
#include "Engine/Engine.h"
#include "Engine/EngineLoop.h"
#include "Engine/GameInstance.h"
#include "Engine/MapSource.h"
#include "Engine/World.h"
#include "GameFramework/WorldSettings.h"
#include "Misc/CommandLine.h"
#include "Misc/Paths.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

// Maps made by the test: each has a name, an optional game mode of its world settings and an optional
// builder that spawns its actors.
class FTestMapSource : public IMapSource
{
public:
    using FBuilder = std::function<void(UWorld&)>;

    void AddMap(const FString& MapPackageName, FBuilder Builder = nullptr, UClass* DefaultGameMode = nullptr)
    {
        Maps.Add(MapPackageName, FMapEntry{MoveTemp(Builder), DefaultGameMode});
    }

    bool DoesMapExist(const FString& MapPackageName) const override { return Maps.Contains(MapPackageName); }

    bool LoadMapIntoWorld(UWorld& World, const FString& MapPackageName, FString& OutError) override
    {
        const FMapEntry* Entry = Maps.Find(MapPackageName);
        if (Entry == nullptr)
        {
            OutError = FString::Printf(TEXT("Test map '%s' not found"), *MapPackageName);
            return false;
        }
        ++LoadCount;
        if (Entry->DefaultGameMode != nullptr)
        {
            World.GetWorldSettings()->DefaultGameMode = Entry->DefaultGameMode;
        }
        if (Entry->Builder)
        {
            Entry->Builder(World);
        }
        return true;
    }

    int32 LoadCount = 0;

private:
    struct FMapEntry
    {
        FBuilder Builder;
        UClass* DefaultGameMode = nullptr;
    };

    TMap<FString, FMapEntry> Maps;
};

class FEngineTest : public ::testing::Test
{
protected:
    // The map every default configuration starts on.
    static constexpr const TCHAR* EntryMap = TEXT("/Game/Maps/TestEntry");

    void SetUp() override
    {
        std::string Pattern = (std::filesystem::temp_directory_path() / "velquin-engine-XXXXXX").string();
        ASSERT_NE(mkdtemp(Pattern.data()), nullptr);
        GameDir = Pattern;
        std::filesystem::create_directories(GameDir / "Config");
        std::filesystem::create_directories(GameDir / "Content" / "Maps");
        FPaths::SetGameDir(FString(GameDir.string().c_str()));
        FPaths::SetGameUserDir(FString(GameDir.string().c_str()));
        Maps.AddMap(EntryMap);
    }

    void TearDown() override
    {
        if (bBooted)
        {
            Loop.Exit();
        }
        FTicker::GetCoreTicker().Reset();
        UObjectTesting::ResetForTesting();
        FCommandLine::Reset();
        FPaths::Reset();
        std::error_code Ignored;
        std::filesystem::remove_all(GameDir, Ignored);
    }

    // The Config/DefaultEngine.ini of the test; override to name other classes or maps.
    virtual std::string EngineIni() const
    {
        return "[/Script/Engine.Engine]\n"
               "GameEngine=/Script/Engine.GameEngine\n"
               "[/Script/EngineSettings.GameMapsSettings]\n"
               "GameDefaultMap=/Game/Maps/TestEntry\n"
               "GlobalDefaultGameMode=/Script/Engine.GameModeBase\n"
               "GameInstanceClass=/Script/Engine.GameInstance\n";
    }

    // Writes a file below the temporary game folder ("Content/Maps/A.json").
    void WriteGameFile(const std::string& RelativePath, const std::string& Text) const
    {
        const std::filesystem::path Path = GameDir / RelativePath;
        std::filesystem::create_directories(Path.parent_path());
        std::ofstream(Path, std::ios::binary) << Text;
    }

    // PreInit and Init of the engine loop. With bUseTestMaps the maps come from Maps, else from the map files
    // of the temporary content folder. Answers the first non-zero result (0 when the engine runs).
    int32 Boot(const TCHAR* CommandLine = TEXT(""), bool bUseTestMaps = true)
    {
        WriteGameFile("Config/DefaultEngine.ini", EngineIni());
        bBooted = true;
        const int32 PreInitResult = Loop.PreInit(CommandLine);
        if (PreInitResult != 0)
        {
            return PreInitResult;
        }
        if (bUseTestMaps)
        {
            GEngine->SetMapSource(&Maps);
        }
        return Loop.Init();
    }

    void TickFrames(int32 Frames)
    {
        for (int32 Frame = 0; Frame < Frames; ++Frame)
        {
            Loop.Tick();
        }
    }

    FWorldContext& FirstContext() const { return *GEngine->GetWorldContexts()[0]; }
    UWorld* World() const { return FirstContext().World(); }
    UGameInstance* GameInstance() const { return FirstContext().OwningGameInstance; }

    static std::string U8(const FString& Text) { return FStringConv::ToUtf8(Text); }

    std::filesystem::path GameDir;
    FTestMapSource Maps;
    FEngineLoop Loop;
    bool bBooted = false;
};
