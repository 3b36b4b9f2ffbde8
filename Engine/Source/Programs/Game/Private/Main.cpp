// The game's executable: boots the engine headless on the start-up map (the map named on the command line,
// else the configured default map), runs the number of frames asked (-Frames=N, default 1) at a fixed step
// and exits. A map that cannot be loaded, or a bad argument, ends the program with a non-zero code.

#include "CoreMinimal.h"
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

    int32 Frames = 1;
    FParse::Value(*CommandLine, TEXT("Frames="), Frames);
    if (Frames < 0)
    {
        UE_LOG(LogVelquinMain, Error, TEXT("-Frames= must not be negative (got %d)"), Frames);
        return 2;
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

    for (int32 Frame = 0; Frame < Frames; ++Frame)
    {
        EngineLoop.Tick();
    }
    ReportWorlds();
    UE_LOG(LogVelquinMain, Display, TEXT("Ran %d frames of %.4f s"), Frames, EngineLoop.GetFixedDeltaSeconds());

    EngineLoop.Exit();
    return 0;
}
