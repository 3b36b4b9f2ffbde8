/*
 * Takes the program from start to end: PreInit reads the command line and configuration and
 * creates the engine, Init starts it and checks that a map is loaded, Tick runs one frame, and
 * Exit takes everything down. The first two must run in that order and answer zero on success, or
 * one with the reason kept in Error. Every frame advances by the same FixedDeltaSeconds, whatever
 * time really passed.
 */
#include "Engine/EngineLoop.h"

#include "Containers/Ticker.h"
#include "Content/MapLoader.h"
#include "Engine/Engine.h"
#include "Engine/GameEngine.h"
#include "Engine/GameInstance.h"
#include "Engine/GameViewportClient.h"
#include "Engine/World.h"
#include "Misc/CommandLine.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/Parse.h"
#include "UObject/Package.h"

DEFINE_LOG_CATEGORY_STATIC(LogEngineLoop, Log, All);

int32 FEngineLoop::Fail(const FString& Message)
{
    Error = Message;
    return 1;
}

void FEngineLoop::SetFixedDeltaSeconds(float DeltaSeconds)
{
    check(DeltaSeconds > 0.0f);
    FixedDeltaSeconds = DeltaSeconds;
}

int32 FEngineLoop::PreInit(const TCHAR* CmdLine)
{
    check(GEngine == nullptr);
    FCommandLine::Set(CmdLine);
    FConfigCacheIni::InitializeConfigSystem();
    FMapLoader::Register();

    int32 FramesPerSecond = 0;
    if (FParse::Value(FCommandLine::Get(), TEXT("FPS="), FramesPerSecond))
    {
        if (FramesPerSecond <= 0)
        {
            return Fail(FString::Printf(TEXT("-FPS= must be above zero (got %d)"), FramesPerSecond));
        }
        // 50 frames per second make a step of 0.02 seconds. Without the switch the preset step
        // stays.
        FixedDeltaSeconds = 1.0f / static_cast<float>(FramesPerSecond);
    }

    FString InputScript;
    if (FParse::Value(FCommandLine::Get(), TEXT("InputScript="), InputScript))
    {
        ScriptInputSource = MakeUnique<FScriptedInputSource>();
        FString ScriptError;
        if (!ScriptInputSource->LoadScriptFile(InputScript, ScriptError))
        {
            return Fail(ScriptError);
        }
        // InputSource only borrows the script source, which ScriptInputSource owns.
        InputSource = ScriptInputSource.Get();
        UE_LOG(LogEngineLoop, Display, TEXT("Input script %s: %d events"), *InputScript,
               ScriptInputSource->GetNumPendingEvents());
    }

    FString EngineClassName;
    GConfig->GetString(TEXT("/Script/Engine.Engine"), TEXT("GameEngine"), EngineClassName, GEngineIni);
    UClass* EngineClass = EngineClassName.IsEmpty()
        ? UGameEngine::StaticClass()
        : StaticLoadClass(UGameEngine::StaticClass(), nullptr, *EngineClassName, nullptr, LOAD_NoWarn);
    if (EngineClass == nullptr)
    {
        return Fail(FString::Printf(TEXT("The configured GameEngine '%s' is not a game engine class"),
                                    *EngineClassName));
    }
    GEngine = NewObject<UEngine>(GetTransientPackage(), EngineClass);
    // The global pointer does not protect the engine from garbage collection, so it is rooted
    // until Exit.
    GEngine->AddToRoot();
    bEngineCreated = true;
    return 0;
}

int32 FEngineLoop::Init()
{
    check(GEngine != nullptr);
    FString InitError;
    if (!GEngine->Init(InitError))
    {
        return Fail(InitError);
    }
    GEngine->Start();
    // Start reports no result itself, so a failed first map is found through the contexts.
    for (const TUniquePtr<FWorldContext>& Context : GEngine->GetWorldContexts())
    {
        if (!Context->LastTravelError.IsEmpty())
        {
            return Fail(Context->LastTravelError);
        }
        if (Context->World() == nullptr)
        {
            return Fail(TEXT("No map was loaded at start-up"));
        }
    }
    return 0;
}

void FEngineLoop::PumpInput()
{
    if (InputSource == nullptr)
    {
        return;
    }
    for (const TUniquePtr<FWorldContext>& Context : GEngine->GetWorldContexts())
    {
        if (Context->GameViewport != nullptr)
        {
            InputSource->PumpFrame(FrameCount, *Context->GameViewport);
            // Input goes to the first context with a viewport only.
            return;
        }
    }
}

void FEngineLoop::Tick()
{
    ++FrameCount;
    // Input is delivered before the engine ticks, so the worlds react to it in the same frame.
    // Garbage is collected last, when the ticks of this frame are done.
    PumpInput();
    GEngine->Tick(FixedDeltaSeconds, false);
    FTicker::GetCoreTicker().Tick(FixedDeltaSeconds);
    CollectGarbage(GARBAGE_COLLECTION_KEEPFLAGS);
}

void FEngineLoop::Exit()
{
    // After a PreInit that failed early there is no engine to end, but the rest of the clean-up
    // still runs.
    if (bEngineCreated && GEngine != nullptr)
    {
        // The worlds have to end while GEngine is still set and rooted; only then is the engine
        // released and collected.
        GEngine->PreExit();
        GEngine->RemoveFromRoot();
        GEngine->MarkPendingKill();
        GEngine = nullptr;
        CollectGarbage(GARBAGE_COLLECTION_KEEPFLAGS);
    }
    bEngineCreated = false;
    // The borrowed pointer is cleared before its owner is destroyed.
    InputSource = nullptr;
    ScriptInputSource.Reset();
    FConfigCacheIni::ShutdownConfigSystem();
}
