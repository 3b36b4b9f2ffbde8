#pragma once

// A running engine with the game's classes: the game engine, game instance, local player, user settings and
// world settings that Config/ names, a main-menu map and a few maps to travel to (served by the test).

#include "Engine/Engine.h"
#include "Foundation/VQGameInstance.h"
#include "InputCoreTypes.h"
#include "Tests/EngineTestFixture.h"
#include "UObject/Package.h"
#include "VQTestText.h"

#include <string>
#include <vector>

class FVQGameTest : public FEngineTest
{
protected:
    static constexpr const TCHAR* MenuMap = TEXT("/Game/Maps/TestMenu");

    using FEngineTest::U8;
    static std::string U8(const FText& Text) { return U8(Text.ToString()); }

    void SetUp() override
    {
        FEngineTest::SetUp();
        for (const TCHAR* Map : {MenuMap, TEXT("/Game/Maps/A"), TEXT("/Game/Maps/B"), TEXT("/Game/Maps/DynamicLevel")})
        {
            Maps.AddMap(Map);
        }
        WriteGameFile("Config/DefaultGame.ini", GameIni());
    }

    void TearDown() override
    {
        FEngineTest::TearDown();
        EKeys::ResetForTesting();
    }

    std::string EngineIni() const override
    {
        return "[/Script/Engine.Engine]\n"
               "GameEngine=/Script/Velquin.VQGameEngine\n"
               "LocalPlayerClassName=/Script/Velquin.VQLocalPlayer\n"
               "GameUserSettingsClassName=/Script/Velquin.VQGameUserSettings\n"
               "WorldSettingsClassName=/Script/Velquin.VQWorldSettings\n"
               "[/Script/EngineSettings.GameMapsSettings]\n"
               "GameDefaultMap=" + StartMap + "\n"
               "GlobalDefaultGameMode=/Script/Engine.GameModeBase\n"
               "GameInstanceClass=/Script/Velquin.VQGameInstance\n";
    }

    virtual std::string GameIni() const
    {
        return "[/Script/Velquin.VQGameInstance]\n"
               "MainMenuMap=/Game/Maps/TestMenu\n";
    }

    UVQGameInstance* Game() const { return Cast<UVQGameInstance>(GameInstance()); }

    std::string CurrentMap() const { return U8(World()->GetOutermost()->GetName()); }

    // The URLs of the travels asked since start, in order.
    std::vector<std::string> TravelURLs() const
    {
        std::vector<std::string> URLs;
        for (const FTravelLogEntry& Entry : GEngine->GetTravelLog())
        {
            URLs.push_back(U8(Entry.URL));
        }
        return URLs;
    }

    // The map the engine starts on.
    std::string StartMap = "/Game/Maps/TestMenu";
};
