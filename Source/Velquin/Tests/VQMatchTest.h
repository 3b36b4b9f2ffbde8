#pragma once

// A standalone match on a content map: the game's engine classes, a map "/Game/Maps/Match" under the logging
// in-game mode with one spawn platform (pitch 10, yaw 30, roll 5) whose script moves the start location, and
// the travel to it from the main menu.

#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "EngineUtils.h"
#include "Foundation/VQInGameEvents.h"
#include "Foundation/VQNames.h"
#include "MatchFlow/VQGameState.h"
#include "MatchFlow/VQMapGoals.h"
#include "MatchFlow/VQPlayerState.h"
#include "VQGameTest.h"
#include "VQMatchTestItems.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

class FVQMatchTest : public FVQGameTest
{
protected:
    static constexpr const TCHAR* MatchMap = TEXT("/Game/Maps/Match");

    void SetUp() override
    {
        FVQGameTest::SetUp();
        Maps.AddMap(MatchMap, [this](UWorld& InWorld) { BuildMatchMap(InWorld); },
                    AVQMatchTestGameMode::StaticClass());
    }

    // The platform and, with a goals time set, the map goals.
    void BuildMatchMap(UWorld& InWorld) const
    {
        InWorld.SpawnActor<AVQMatchTestSpawnPlatform>(FVector(10.0f, 0.0f, 20.0f), FRotator(10.0f, 30.0f, 5.0f));
        if (GoalsTimeSeconds >= 0.0f)
        {
            InWorld.SpawnActor<AVQMapGoals>()->TotalGameTimeSeconds = GoalsTimeSeconds;
        }
    }

    // Boots on the main menu and travels to Map; the travel frame has run when this returns.
    void PlayMap(const TCHAR* Map = MatchMap)
    {
        ASSERT_EQ(Boot(), 0);
        TickFrames(1);
        Game()->GotoPlayingState_Url(Map);
        for (int32 Frame = 0; Frame < 4 && CurrentMap() != U8(FString(Map)); ++Frame)
        {
            TickFrames(1);
        }
        ASSERT_EQ(CurrentMap(), U8(FString(Map)));
    }

    AVQMatchTestGameMode* Mode() const { return World()->GetAuthGameMode<AVQMatchTestGameMode>(); }
    AVQGameState* State() const { return World()->GetGameState<AVQGameState>(); }
    AVQMatchTestController* Controller() const
    {
        return Cast<AVQMatchTestController>(GameInstance()->GetFirstGamePlayer()->PlayerController);
    }
    AVQPlayerState* PlayerStateOf(const AController* Owner) const { return Owner->GetPlayerState<AVQPlayerState>(); }
    AVQMatchTestSpawnPlatform* Platform() const { return *TActorIterator<AVQMatchTestSpawnPlatform>(World()); }

    std::string MatchState() const { return U8(Mode()->GetInGameState().ToString()); }
    std::string PlayerInGameState() const { return U8(Controller()->GetInGamePlayerState().ToString()); }

    // Asks for a craft the way the Respawn action does, from "WaitingToSpawn"; answers the new craft.
    AVQMatchTestCraft* SpawnCraft()
    {
        PlayerStateOf(Controller())->SetInGamePlayerState(VQInGamePlayerState::WaitingToSpawn);
        Controller()->Server_ReceiveClientWantsToSpawn();
        return Cast<AVQMatchTestCraft>(Controller()->GetPawn());
    }

    // A match in "Playing" with the player flying the default craft.
    AVQMatchTestCraft* PlayWithCraft()
    {
        PlayMap();
        AVQMatchTestCraft* Craft = SpawnCraft();
        TickFrames(1);
        EXPECT_EQ(MatchState(), "Playing");
        EXPECT_EQ(PlayerInGameState(), "Playing");
        return Craft;
    }

    std::string ReadUserFile(const std::string& Name) const
    {
        std::ifstream Stream(GameDir / Name, std::ios::binary);
        std::stringstream Bytes;
        Bytes << Stream.rdbuf();
        return Bytes.str();
    }

    static std::vector<std::string> U8Log(const TArray<FString>& Log)
    {
        std::vector<std::string> Lines;
        for (const FString& Line : Log)
        {
            Lines.push_back(U8(Line));
        }
        return Lines;
    }

    bool UserFileExists(const std::string& Name) const { return std::filesystem::exists(GameDir / Name); }

    // Below 0: the map has no goals.
    float GoalsTimeSeconds = -1.0f;
};
