// The game's executable. Until the engine loop exists it boots the core
// systems headless: command line, game folder and configuration, then ticks
// the core ticker for the number of frames asked (-Frames=N, default 1) at a
// fixed step.

#include "CoreMinimal.h"
#include "Containers/Ticker.h"
#include "Misc/App.h"
#include "Misc/CommandLine.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/Parse.h"
#include "Misc/Paths.h"

DEFINE_LOG_CATEGORY_STATIC(LogVelquinMain, Log, All);

namespace
{
constexpr float FixedDeltaSeconds = 1.0f / 60.0f;
}

int main(int ArgC, char** ArgV)
{
    FCommandLine::Set(*FCommandLine::BuildFromArgV(ArgC, ArgV));
    FConfigCacheIni::InitializeConfigSystem();

    FString ProjectVersion = TEXT("unknown");
    GConfig->GetString(TEXT("/Script/EngineSettings.GeneralProjectSettings"), TEXT("ProjectVersion"), ProjectVersion,
                       GGameIni);
    UE_LOG(LogVelquinMain, Display, TEXT("%s %s, game folder %s"), FApp::GetGameName(), *ProjectVersion,
           *FPaths::GameDir());

    int32 Frames = 1;
    FParse::Value(FCommandLine::Get(), TEXT("Frames="), Frames);
    if (Frames < 0)
    {
        UE_LOG(LogVelquinMain, Error, TEXT("-Frames= must not be negative (got %d)"), Frames);
        FConfigCacheIni::ShutdownConfigSystem();
        return 2;
    }

    for (int32 Frame = 0; Frame < Frames; ++Frame)
    {
        FTicker::GetCoreTicker().Tick(FixedDeltaSeconds);
    }
    UE_LOG(LogVelquinMain, Display, TEXT("Ran %d frames headless"), Frames);

    FConfigCacheIni::ShutdownConfigSystem();
    return 0;
}
