#pragma once

// Objects the input tests bind to: each handler writes what it saw into a shared log.

#include "CoreMinimal.h"
#include "Engine/ViewportInputLayer.h"
#include "Engine/GameViewportClient.h"
#include "UObject/Object.h"
#include "InputTestTypes.generated.h"

UCLASS()
class UInputTestRecorder : public UObject
{
    GENERATED_BODY()

public:
    // One entry per call: "Pause", "Respawn", ... and "Left=0.5" for axes whose value is not zero.
    TArray<FString> Log;

    void OnPause() { Log.Add(TEXT("Pause")); }
    void OnRespawn() { Log.Add(TEXT("Respawn")); }
    void OnSuicide() { Log.Add(TEXT("Suicide")); }
    void OnToggleLandingGear() { Log.Add(TEXT("ToggleLandingGear")); }
    void OnRespawnReleased() { Log.Add(TEXT("RespawnReleased")); }
    void OnFire() { Log.Add(TEXT("Fire")); }
    void OnShiftFire() { Log.Add(TEXT("ShiftFire")); }
    void OnLeft(float Value) { LogAxis(TEXT("Left"), Value); }
    void OnCameraZoom(float Value) { LogAxis(TEXT("CameraZoom"), Value); }

    int32 Count(const TCHAR* Entry) const
    {
        return static_cast<int32>(Log.FilterByPredicate([Entry](const FString& Line) { return Line == Entry; }).Num());
    }

private:
    void LogAxis(const TCHAR* Name, float Value)
    {
        if (Value != 0.0f)
        {
            Log.Add(FString::Printf(TEXT("%s=%g"), Name, Value));
        }
    }
};

// An input layer that records the key events it sees and handles those of the keys it is told to.
class FRecordingInputLayer : public IViewportInputLayer
{
public:
    bool InputKey(const FInputKeyEventArgs& EventArgs) override
    {
        Events.Add(EventArgs);
        return HandledKeys.Contains(EventArgs.Key);
    }

    void Tick(float DeltaSeconds) override
    {
        ++TickCount;
        TickedSeconds += DeltaSeconds;
    }

    TArray<FKey> HandledKeys;
    TArray<FInputKeyEventArgs> Events;
    int32 TickCount = 0;
    float TickedSeconds = 0.0f;
};
