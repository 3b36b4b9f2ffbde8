#pragma once

// Where the game's input comes from. The engine loop pumps its input source at the start of every frame,
// before the engine tick, into the first game viewport. Headless there is no device: FScriptedInputSource
// plays events queued for given frames, from a test or from an input script file (-InputScript=<file>).
//
// Input script files: one event per line, blank lines and lines starting with '#' ignored:
//
//     <frame> press <Key>          key down (IE_Pressed)
//     <frame> release <Key>        key up (IE_Released)
//     <frame> repeat <Key>         a held key's repeat (IE_Repeat)
//     <frame> axis <Key> <value>   an analog sample (a gamepad stick keeps it, a mouse axis reads it once)
//     <frame> mouse <x> <y>        the mouse is over the viewport at (x, y) pixels
//     <frame> nomouse              the mouse has left the viewport
//
// Frames count from 1 (the first frame the loop runs); events of one frame are delivered in file order.
// Keys are the engine's key names ("SpaceBar", "Gamepad_LeftX"); numbers are decimal and must be finite.
// Frames must not go back. A line that does not fit is an error naming the file and the line.

#include "CoreMinimal.h"
#include "Engine/EngineBaseTypes.h"
#include "InputCoreTypes.h"
#include "Math/Vector2D.h"

class UGameViewportClient;

class IInputSource
{
public:
    virtual ~IInputSource() = default;

    // Delivers the input of engine frame Frame (1 for the first frame) to Viewport.
    virtual void PumpFrame(uint64 Frame, UGameViewportClient& Viewport) = 0;
};

class FScriptedInputSource : public IInputSource
{
public:
    void PressKey(uint64 Frame, const FKey& Key) { AddKeyEvent(Frame, Key, IE_Pressed); }
    void ReleaseKey(uint64 Frame, const FKey& Key) { AddKeyEvent(Frame, Key, IE_Released); }
    // Pressed in Frame, released in the frame after.
    void TapKey(uint64 Frame, const FKey& Key);
    void AddKeyEvent(uint64 Frame, const FKey& Key, EInputEvent Event, float AmountDepressed = 1.0f);
    void AddAxis(uint64 Frame, const FKey& Key, float Value);
    void SetMousePosition(uint64 Frame, const FVector2D& Position);
    void ClearMousePosition(uint64 Frame);

    // Reads an input script file (format above) and queues its events. False, with OutError naming the
    // file and the line ("<file>:<line>: <what is wrong>"), when the file cannot be read or a line is bad;
    // then nothing is queued.
    bool LoadScriptFile(const FString& Filename, FString& OutError);

    // Delivers every queued event of Frame or an earlier frame not yet delivered, in the order queued.
    void PumpFrame(uint64 Frame, UGameViewportClient& Viewport) override;

    int32 GetNumPendingEvents() const { return Events.Num() - NextEvent; }

private:
    enum class EKind : uint8
    {
        Key,
        Axis,
        MousePosition,
        MouseCleared,
    };

    struct FEvent
    {
        uint64 Frame = 0;
        EKind Kind = EKind::Key;
        FKey Key;
        EInputEvent KeyEvent = IE_Pressed;
        float Value = 0.0f;
        FVector2D Position;
    };

    void Add(FEvent Event);
    static bool ParseLine(const FString& Line, FEvent& OutEvent, FString& OutError);

    // Kept in frame order (stable for events of one frame).
    TArray<FEvent> Events;
    int32 NextEvent = 0;
};
