#pragma once

// FEngineLoop: the program's frame loop. PreInit reads the command line and the configuration and makes the
// configured engine; Init starts it (game instance, viewport, local player, start-up map); each Tick runs one
// frame of a fixed time step; Exit shuts everything down.

#include "CoreMinimal.h"
#include "Engine/InputSource.h"
#include "Templates/UniquePtr.h"

class FEngineLoop
{
public:
    // The time step of a frame unless the command line sets one with -FPS=N.
    static constexpr float DefaultFixedDeltaSeconds = 1.0f / 60.0f;

    FEngineLoop() = default;
    FEngineLoop(const FEngineLoop&) = delete;
    FEngineLoop& operator=(const FEngineLoop&) = delete;

    // Sets the command line, loads the configuration and makes GEngine of the class that the engine config
    // names ("GameEngine" in "/Script/Engine.Engine"). With -InputScript=<file> the file's events become the
    // input source; a file that cannot be read or has a bad line fails PreInit. 0 on success; otherwise
    // GetError() says why.
    int32 PreInit(const TCHAR* CmdLine);
    // Initialises and starts the engine (which loads the start-up map). 0 on success.
    int32 Init();
    // One frame: the input source's events for this frame go to the first game viewport, then the engine's
    // tick (pending travel, then the worlds, then the viewports), then the core ticker, then garbage
    // collection.
    void Tick();
    // Shuts the engine down and frees its objects; the configuration is closed.
    void Exit();

    float GetFixedDeltaSeconds() const { return FixedDeltaSeconds; }
    void SetFixedDeltaSeconds(float DeltaSeconds);
    uint64 GetFrameCount() const { return FrameCount; }
    const FString& GetError() const { return Error; }

    // The input pumped at the start of each frame (not owned; null for none).
    void SetInputSource(IInputSource* InInputSource) { InputSource = InInputSource; }
    IInputSource* GetInputSource() const { return InputSource; }

private:
    int32 Fail(const FString& Message);
    void PumpInput();

    float FixedDeltaSeconds = DefaultFixedDeltaSeconds;
    uint64 FrameCount = 0;
    FString Error;
    bool bEngineCreated = false;
    IInputSource* InputSource = nullptr;
    // The source read from -InputScript=.
    TUniquePtr<FScriptedInputSource> ScriptInputSource;
};
