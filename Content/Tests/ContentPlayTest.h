#pragma once

// A running game on the content: the repository's Config/ and Content/Maps copied into the test's game folder,
// the game's engine classes, and helpers to play a map of a collection, or a small test map written by the test
// (Content/Maps/Test/<Name>.json) with the content's classes, as the player: spawn the craft, move it, tick.

#include "Components/CapsuleComponent.h"
#include "Craft/VQVelquinTemplate.h"
#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "EngineUtils.h"
#include "Foundation/VQGameInstance.h"
#include "Foundation/VQNames.h"
#include "InputCoreTypes.h"
#include "MatchFlow/VQInGameMode.h"
#include "MatchFlow/VQPlayerController.h"
#include "Tests/EngineTestFixture.h"
#include "UObject/Package.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

// One actor of a test map: a content class path below "/Game/Blueprints/InGame/", its name, where it stands in
// the play plane and its property values as a JSON object's members ("" for none).
struct FContentTestActor
{
    std::string ClassPath;
    std::string Name;
    float X = 0.0f;
    float Z = 0.0f;
    std::string Properties;
};

class FContentPlayTest : public FEngineTest
{
protected:
    void SetUp() override
    {
        FEngineTest::SetUp();
        const char* SourceDir = std::getenv("VELQUIN_SOURCE_DIR");
        ASSERT_NE(SourceDir, nullptr);
        Source = SourceDir;
        const auto Options =
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing;
        std::filesystem::copy(Source / "Config", GameDir / "Config", Options);
        std::filesystem::copy(Source / "Content" / "Maps", GameDir / "Content" / "Maps", Options);
    }

    void TearDown() override
    {
        FEngineTest::TearDown();
        EKeys::ResetForTesting();
    }

    // The game's own engine configuration.
    std::string EngineIni() const override { return ReadFile(Source / "Config" / "DefaultEngine.ini"); }

    static std::string ReadFile(const std::filesystem::path& Path)
    {
        std::ifstream Stream(Path, std::ios::binary);
        std::stringstream Bytes;
        Bytes << Stream.rdbuf();
        return Bytes.str();
    }

    // Boots on the main menu with the content's maps; CommandLine as the program's.
    void BootGame(const TCHAR* CommandLine = TEXT(""))
    {
        ASSERT_EQ(Boot(CommandLine, false), 0);
        TickFrames(1);
    }

    // Ticks until Done holds, at most MaxFrames frames; answers whether it came to hold.
    bool TickUntil(const std::function<bool()>& Done, int32 MaxFrames)
    {
        for (int32 Frame = 0; Frame < MaxFrames; ++Frame)
        {
            if (Done())
            {
                return true;
            }
            TickFrames(1);
        }
        return Done();
    }

    // Travels to the map and waits until it is the current world.
    void TravelTo(const FString& Url)
    {
        const std::string Wanted = U8(Url);
        ASSERT_TRUE(TickUntil([&] { return U8(World()->GetOutermost()->GetName()) == Wanted; }, 5)) << Wanted;
    }

    // Writes the test map Content/Maps/Test/<Name>.json: a collect-cargo match of GoalsSeconds with a spawn
    // platform at the origin and the actors given.
    void WriteTestMap(const std::string& Name, const std::vector<FContentTestActor>& Actors,
                      float GoalsSeconds = 100.0f)
    {
        std::vector<FContentTestActor> All = {
            {"Actors/LevelObjects/BP_MapGoals", "Goals", 0.0f, 0.0f,
             "\"TotalGameTimeSeconds\": " + std::to_string(GoalsSeconds)},
            {"Actors/LevelObjects/Platforms/BP_PlayerSpawnPlatform", "SpawnPlatform", 0.0f, 0.0f, ""}};
        All.insert(All.end(), Actors.begin(), Actors.end());
        std::string Text = "{\"AssetRegistryTags\": {\"Title\": \"" + Name + "\", \"Author\": \"Test\"},"
                           "\"WorldSettings\": {\"Class\": \"/Script/Velquin.VQWorldSettings\","
                           "\"DefaultGameMode\": \"/Script/Velquin.VQInGameMode_CollectCargo\"},"
                           "\"Actors\": [";
        for (size_t Index = 0; Index < All.size(); ++Index)
        {
            const FContentTestActor& Actor = All[Index];
            const std::string Stem = Actor.ClassPath.substr(Actor.ClassPath.rfind('/') + 1);
            Text += (Index > 0 ? "," : "") + std::string("{\"Class\": \"/Game/Blueprints/InGame/") + Actor.ClassPath +
                    "." + Stem + "_C\", \"Name\": \"" + Actor.Name + "\", \"Location\": {\"X\": " +
                    std::to_string(Actor.X) + ", \"Y\": 0, \"Z\": " + std::to_string(Actor.Z) + "}" +
                    (Actor.Properties.empty() ? "" : ", \"Properties\": {" + Actor.Properties + "}") + "}";
        }
        WriteGameFile("Content/Maps/Test/" + Name + ".json", Text + "]}");
    }

    // Boots, plays the test map and spawns the player's craft on the spawn platform: the match is "Playing".
    AVQVelquinTemplate* PlayTestMapWithCraft(const std::string& Name)
    {
        BootGame();
        const FString Url = FString(TEXT("/Game/Maps/Test/")) + FString(Name.c_str());
        Game()->GotoPlayingState_Url(Url);
        TravelTo(Url);
        Controller()->Server_ReceiveClientWantsToSpawn();
        TickFrames(1);
        EXPECT_EQ(U8(GameMode()->GetInGameState().ToString()), "Playing");
        return Craft();
    }

    UVQGameInstance* Game() const { return Cast<UVQGameInstance>(GameInstance()); }
    AVQInGameMode* GameMode() const { return World()->GetAuthGameMode<AVQInGameMode>(); }
    AVQPlayerController* Controller() const
    {
        return Cast<AVQPlayerController>(GameInstance()->GetFirstGamePlayer()->PlayerController);
    }
    AVQVelquinTemplate* Craft() const { return Cast<AVQVelquinTemplate>(Controller()->GetPawn()); }
    std::string PlayerState() const { return U8(Controller()->GetInGamePlayerState().ToString()); }

    // The actor of class T placed under that name; null when there is none.
    template <class T>
    T* FindActor(const TCHAR* Name) const
    {
        for (TActorIterator<T> It(World()); It; ++It)
        {
            if (It->GetName() == Name)
            {
                return *It;
            }
        }
        return nullptr;
    }

    template <class T>
    int32 CountActors() const
    {
        int32 Count = 0;
        for (TActorIterator<T> It(World()); It; ++It)
        {
            ++Count;
        }
        return Count;
    }

    // Puts the craft at rest at (X, Z) in the play plane.
    void PlaceCraft(float X, float Z) const;

    std::string ReadUserFile(const std::string& Name) const { return ReadFile(GameDir / Name); }

    std::filesystem::path Source;
};

inline void FContentPlayTest::PlaceCraft(float X, float Z) const
{
    AVQVelquinTemplate* Pawn = Craft();
    ASSERT_NE(Pawn, nullptr);
    Pawn->SetActorLocation(FVector(X, 0.0f, Z));
    Pawn->GetCapsuleComponent()->SetPhysicsLinearVelocity(FVector::ZeroVector);
}
