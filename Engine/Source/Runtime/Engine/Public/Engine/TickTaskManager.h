#pragma once

// The registered tick functions of one world and the order in which a frame runs them.

#include "CoreMinimal.h"
#include "Engine/EngineBaseTypes.h"

class FTickTaskManager
{
public:
    FTickTaskManager() = default;
    ~FTickTaskManager();
    FTickTaskManager(const FTickTaskManager&) = delete;
    FTickTaskManager& operator=(const FTickTaskManager&) = delete;

    // Fixes the frame's schedule: the enabled functions registered now, each in its group (moved to a later
    // group when a prerequisite runs later), prerequisites before dependants, else in registration order.
    // A prerequisite cycle is broken where it closes (logged).
    void StartFrame(float InDeltaSeconds, ELevelTick InTickType, bool bInPaused);
    // Runs the scheduled functions of one group that are still registered and enabled.
    void RunTickGroup(ETickingGroup Group);
    void EndFrame();

    int32 GetNumRegistered() const { return Registered.Num(); }

private:
    friend struct FTickFunction;

    struct FScheduled
    {
        FTickFunction* Function = nullptr;
        uint64 Serial = 0;
        ETickingGroup Group = TG_PrePhysics;
    };

    void Add(FTickFunction& Function);
    void Remove(FTickFunction& Function);
    bool IsStillRegistered(const FScheduled& Entry) const;
    // Depth-first placement of a function after its prerequisites; answers the group it runs in.
    ETickingGroup Schedule(FTickFunction& Function, TMap<FTickFunction*, int32>& State);

    // In registration order, with the serial of the registration.
    TArray<FTickFunction*> Registered;
    TMap<FTickFunction*, uint64> Serials;
    uint64 LastSerial = 0;

    TArray<FScheduled> Frame;
    float DeltaSeconds = 0.0f;
    ELevelTick TickType = LEVELTICK_All;
    bool bPaused = false;
};
