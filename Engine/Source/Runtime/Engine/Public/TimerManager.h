#pragma once

// The world's timers: delegates called after a delay, once or in a loop, on the world's game time.

#include "CoreMinimal.h"
#include "Delegates/Delegate.h"
#include "Delegates/DynamicDelegate.h"
#include "UObject/ObjectMacros.h"

#include <type_traits>

#include "TimerManager.generated.h"

DECLARE_DELEGATE(FTimerDelegate);
DECLARE_DYNAMIC_DELEGATE(FTimerDynamicDelegate);

// Names one timer of a timer manager; invalid until set, and after the timer is cleared through it.
struct FTimerHandle
{
    FTimerHandle() = default;

    bool IsValid() const { return Handle != 0; }
    void Invalidate() { Handle = 0; }

    bool operator==(const FTimerHandle& Other) const { return Handle == Other.Handle; }
    bool operator!=(const FTimerHandle& Other) const { return Handle != Other.Handle; }
    friend uint32 GetTypeHash(const FTimerHandle& InHandle) { return GetTypeHash(InHandle.Handle); }

    FString ToString() const;

private:
    friend class FTimerManager;
    uint64 Handle = 0;
};

// Timers run on the time given to Tick (the world passes its game time step, so they stop while it is
// paused). A timer due within a tick is called then, in the order of the times it was due (ties in the order
// the timers were set); a looping timer whose period fits several times in one tick is called that many
// times. A timer may clear or set timers, itself included, in its own callback.
class FTimerManager
{
public:
    FTimerManager() = default;
    FTimerManager(const FTimerManager&) = delete;
    FTimerManager& operator=(const FTimerManager&) = delete;

    // Sets (or resets) the timer named by InOutHandle: it is called InRate seconds from now (or InFirstDelay
    // seconds when that is not negative), then every InRate seconds when looping. A rate of zero or less clears it.
    template <class UserClass>
    void SetTimer(FTimerHandle& InOutHandle, UserClass* InObj,
                  std::type_identity_t<void (UserClass::*)()> InTimerMethod, float InRate, bool InbLoop = false,
                  float InFirstDelay = -1.0f)
    {
        SetTimer(InOutHandle, FTimerDelegate::CreateUObject(InObj, InTimerMethod), InRate, InbLoop, InFirstDelay);
    }
    void SetTimer(FTimerHandle& InOutHandle, const FTimerDelegate& InDelegate, float InRate, bool InbLoop,
                  float InFirstDelay = -1.0f);
    void SetTimer(FTimerHandle& InOutHandle, const FTimerDynamicDelegate& InDynDelegate, float InRate,
                  bool InbLoop, float InFirstDelay = -1.0f);
    // Called at the next tick (the one after this, when set during a tick).
    FTimerHandle SetTimerForNextTick(const FTimerDelegate& InDelegate);

    // Removes the timer and invalidates the handle.
    void ClearTimer(FTimerHandle& InHandle);
    // Removes every timer bound to the object.
    void ClearAllTimersForObject(const void* Object);

    void PauseTimer(FTimerHandle InHandle);
    void UnPauseTimer(FTimerHandle InHandle);

    // -1 when there is no such timer.
    float GetTimerRate(FTimerHandle InHandle) const;
    float GetTimerElapsed(FTimerHandle InHandle) const;
    float GetTimerRemaining(FTimerHandle InHandle) const;

    // Set and not paused.
    bool IsTimerActive(FTimerHandle InHandle) const;
    bool IsTimerPaused(FTimerHandle InHandle) const;
    bool TimerExists(FTimerHandle InHandle) const;

    void Tick(float DeltaTime);
    // Time the manager has run, in seconds.
    double GetTimeSeconds() const { return InternalTime; }

private:
    struct FTimerData
    {
        uint64 Handle = 0;
        // Order of setting, to break ties between timers due at the same time.
        uint64 Serial = 0;
        FTimerDelegate Delegate;
        FTimerDynamicDelegate DynamicDelegate;
        bool bDynamic = false;
        bool bLoop = false;
        bool bPaused = false;
        float Rate = 0.0f;
        double ExpireTime = 0.0;
        // For a paused timer: what was left.
        double RemainingWhenPaused = 0.0;
    };

    void InternalSetTimer(FTimerHandle& InOutHandle, FTimerData&& Data, float InFirstDelay);
    FTimerData* FindTimer(FTimerHandle InHandle);
    const FTimerData* FindTimer(FTimerHandle InHandle) const;
    // Index of the unpaused timer due first (by expiry, then serial), among those set before the tick began
    // and due by the manager's time, or INDEX_NONE.
    int32 FindNextDue() const;
    static bool IsBound(const FTimerData& Data);
    static void Call(const FTimerData& Data);

    TArray<FTimerData> Timers;
    double InternalTime = 0.0;
    uint64 LastHandle = 0;
    uint64 LastSerial = 0;
    // The handle of the timer being called, so that clearing it in its own callback is seen.
    uint64 RunningHandle = 0;
    bool bRunningCleared = false;
    // Timers set during a tick wait for the next one.
    uint64 SerialLimit = 0;
};
