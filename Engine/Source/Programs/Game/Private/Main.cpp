// The game's executable: boots the engine headless on the start-up map (the map named on the command line,
// else the configured default map), runs the number of frames asked (-Frames=N, default 1) at a fixed step
// and exits. A map that cannot be loaded, or a bad argument, ends the program with a non-zero code.
//
// -PlayCollection=<name> -PlayMap=<number> plays that map of a map collection as the map selection would, prints
// each player's result once the match has ended and stops there (-Frames= then caps the run, by default at
// ten minutes of play). -UserDir=<folder> keeps the save files and the user configuration in that folder.

#include "CoreMinimal.h"
#include "HeadlessPlay.h"
#include "Engine/Engine.h"
#include "Engine/EngineLoop.h"
#include "Engine/World.h"
#include "GameFramework/GameModeBase.h"
#include "Misc/App.h"
#include "Misc/CommandLine.h"
#include "Misc/Parse.h"
#include "Misc/Paths.h"
#include "Modules/ModuleManager.h"
#include "UObject/Package.h"

DEFINE_LOG_CATEGORY_STATIC(LogVelquinMain, Log, All);

namespace
{
// The frame cap of a played map when -Frames= does not set one: ten minutes at the default step.
constexpr int32 DefaultPlayFrames = 36000;

// What the engine loaded, one line per world.
void ReportWorlds()
{
    for (const TUniquePtr<FWorldContext>& Context : GEngine->GetWorldContexts())
    {
        const UWorld* World = Context->World();
        if (World == nullptr)
        {
            continue;
        }
        const AGameModeBase* GameMode = World->GetAuthGameMode();
        UE_LOG(LogVelquinMain, Display, TEXT("World %s from %s, game mode %s, %.3f s played"),
               *World->GetOutermost()->GetName(), *World->URL.ToString(),
               GameMode != nullptr ? *GameMode->GetClass()->GetPathName() : TEXT("none"), World->GetTimeSeconds());
    }
}
}

int main(int ArgC, char** ArgV)
{
    const FString CommandLine = FCommandLine::BuildFromArgV(ArgC, ArgV);

    FHeadlessPlay Play;
    const bool bPlays = Play.ReadOptions(*CommandLine);
    int32 Frames = bPlays ? DefaultPlayFrames : 1;
    FParse::Value(*CommandLine, TEXT("Frames="), Frames);
    if (Frames < 0)
    {
        UE_LOG(LogVelquinMain, Error, TEXT("-Frames= must not be negative (got %d)"), Frames);
        return 2;
    }
    FString UserDir;
    if (FParse::Value(*CommandLine, TEXT("UserDir="), UserDir) && !UserDir.IsEmpty())
    {
        FPaths::SetGameUserDir(UserDir);
    }

    // The game module linked into the program.
    FModuleManager::Get().LoadModule(FModuleManager::GetPrimaryGameModuleName());

    FEngineLoop EngineLoop;
    if (EngineLoop.PreInit(*CommandLine) != 0 || EngineLoop.Init() != 0)
    {
        UE_LOG(LogVelquinMain, Error, TEXT("%s could not start: %s"), FApp::GetGameName(), *EngineLoop.GetError());
        EngineLoop.Exit();
        return 1;
    }
    UE_LOG(LogVelquinMain, Display, TEXT("%s running headless from %s"), FApp::GetGameName(), *FPaths::GameDir());
    FString PlayError;
    if (bPlays && !Play.Start(PlayError))
    {
        UE_LOG(LogVelquinMain, Error, TEXT("%s could not play: %s"), FApp::GetGameName(), *PlayError);
        EngineLoop.Exit();
        return 2;
    }

    int32 FramesRun = 0;
    while (FramesRun < Frames && !(bPlays && Play.ReportResultWhenEnded()))
    {
        EngineLoop.Tick();
        ++FramesRun;
        if (bPlays)
        {
            Play.ReportCraftsAtFrame(FramesRun);
        }
    }
    if (bPlays && !Play.ReportResultWhenEnded())
    {
        Play.ReportUnfinished();
    }
    ReportWorlds();
    UE_LOG(LogVelquinMain, Display, TEXT("Ran %d frames of %.4f s"), FramesRun, EngineLoop.GetFixedDeltaSeconds());

    EngineLoop.Exit();
    return 0;
}
