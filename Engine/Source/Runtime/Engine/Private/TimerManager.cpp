/*
 * Keeps a list of timers against an internal clock that advances only in Tick. Both SetTimer forms
 * and SetTimerForNextTick fill an FTimerData and go through InternalSetTimer, which gives it a
 * fresh handle and serial. Tick then runs the due timers one at a time, earliest first, searching
 * the list again after each because callbacks may add, clear or pause timers. RunningHandle and
 * bRunningCleared let a callback's clearing of its own timer reach the loop that is calling it.
 */
#include "TimerManager.h"

FString FTimerHandle::ToString() const
{
    return FString::Printf(TEXT("%llu"), static_cast<unsigned long long>(Handle));
}

void FTimerManager::SetTimer(FTimerHandle& InOutHandle, const FTimerDelegate& InDelegate, float InRate, bool InbLoop,
                             float InFirstDelay)
{
    FTimerData Data;
    Data.Delegate = InDelegate;
    Data.bLoop = InbLoop;
    Data.Rate = InRate;
    InternalSetTimer(InOutHandle, MoveTemp(Data), InFirstDelay);
}

void FTimerManager::SetTimer(FTimerHandle& InOutHandle, const FTimerDynamicDelegate& InDynDelegate, float InRate,
                             bool InbLoop, float InFirstDelay)
{
    FTimerData Data;
    Data.DynamicDelegate = InDynDelegate;
    Data.bDynamic = true;
    Data.bLoop = InbLoop;
    Data.Rate = InRate;
    InternalSetTimer(InOutHandle, MoveTemp(Data), InFirstDelay);
}

FTimerHandle FTimerManager::SetTimerForNextTick(const FTimerDelegate& InDelegate)
{
    FTimerHandle Handle;
    FTimerData Data;
    Data.Delegate = InDelegate;
    Data.Rate = 0.0f;
    InternalSetTimer(Handle, MoveTemp(Data), 0.0f);
    return Handle;
}

void FTimerManager::InternalSetTimer(FTimerHandle& InOutHandle, FTimerData&& Data, float InFirstDelay)
{
    // Setting a timer on a handle in use replaces the old one. This comes before the checks, so a
    // rate of zero or an unbound delegate acts as a plain clear and leaves the handle invalid.
    ClearTimer(InOutHandle);
    // A negative delay means none was given, so the first call comes after one full rate.
    const float FirstDelay = InFirstDelay >= 0.0f ? InFirstDelay : Data.Rate;
    // A timer for the next tick has no rate; any other needs a positive one.
    const bool bNextTickOnly = Data.Rate == 0.0f && InFirstDelay == 0.0f && !Data.bLoop;
    if ((Data.Rate <= 0.0f && !bNextTickOnly) || !IsBound(Data))
    {
        return;
    }
    Data.Handle = ++LastHandle;
    // Serials rise with each timer set; they break ties in FindNextDue and mark timers added
    // during a Tick.
    Data.Serial = ++LastSerial;
    Data.ExpireTime = InternalTime + FirstDelay;
    InOutHandle.Handle = Data.Handle;
    Timers.Add(MoveTemp(Data));
}

FTimerManager::FTimerData* FTimerManager::FindTimer(FTimerHandle InHandle)
{
    // Casting const away is sound because this overload is called on a non-const manager.
    return const_cast<FTimerData*>(static_cast<const FTimerManager*>(this)->FindTimer(InHandle));
}

const FTimerManager::FTimerData* FTimerManager::FindTimer(FTimerHandle InHandle) const
{
    if (!InHandle.IsValid())
    {
        return nullptr;
    }
    for (const FTimerData& Data : Timers)
    {
        if (Data.Handle == InHandle.Handle)
        {
            return &Data;
        }
    }
    return nullptr;
}

void FTimerManager::ClearTimer(FTimerHandle& InHandle)
{
    if (InHandle.IsValid())
    {
        const uint64 Handle = InHandle.Handle;
        Timers.RemoveAll([Handle](const FTimerData& Data) { return Data.Handle == Handle; });
        // Removing the entry is not enough for a running timer, because Tick works on a copy; the
        // flag stops its remaining calls.
        if (Handle == RunningHandle)
        {
            bRunningCleared = true;
        }
    }
    InHandle.Invalidate();
}

void FTimerManager::ClearAllTimersForObject(const void* Object)
{
    if (Object == nullptr)
    {
        return;
    }
    auto IsForObject = [Object](const FTimerData& Data)
    {
        return Data.bDynamic ? static_cast<const void*>(Data.DynamicDelegate.GetUObject()) == Object
                             : Data.Delegate.IsBoundToObject(Object);
    };
    // Must come before the removal, which would take away the entry that tells whether the running
    // timer belongs to Object.
    for (const FTimerData& Data : Timers)
    {
        if (Data.Handle == RunningHandle && IsForObject(Data))
        {
            bRunningCleared = true;
        }
    }
    Timers.RemoveAll(IsForObject);
}

void FTimerManager::PauseTimer(FTimerHandle InHandle)
{
    if (FTimerData* Data = FindTimer(InHandle); Data != nullptr && !Data->bPaused)
    {
        // The clock goes on during a pause, so the time left is stored and UnPauseTimer builds a
        // new expiry from it. Paused with 2 seconds left and resumed at 10, a timer expires at 12.
        Data->RemainingWhenPaused = Data->ExpireTime - InternalTime;
        Data->bPaused = true;
    }
}

void FTimerManager::UnPauseTimer(FTimerHandle InHandle)
{
    if (FTimerData* Data = FindTimer(InHandle); Data != nullptr && Data->bPaused)
    {
        Data->ExpireTime = InternalTime + Data->RemainingWhenPaused;
        Data->bPaused = false;
    }
}

float FTimerManager::GetTimerRate(FTimerHandle InHandle) const
{
    const FTimerData* Data = FindTimer(InHandle);
    return Data != nullptr ? Data->Rate : -1.0f;
}

float FTimerManager::GetTimerRemaining(FTimerHandle InHandle) const
{
    const FTimerData* Data = FindTimer(InHandle);
    if (Data == nullptr)
    {
        return -1.0f;
    }
    return static_cast<float>(Data->bPaused ? Data->RemainingWhenPaused : Data->ExpireTime - InternalTime);
}

float FTimerManager::GetTimerElapsed(FTimerHandle InHandle) const
{
    const FTimerData* Data = FindTimer(InHandle);
    return Data != nullptr ? Data->Rate - GetTimerRemaining(InHandle) : -1.0f;
}

bool FTimerManager::IsTimerActive(FTimerHandle InHandle) const
{
    const FTimerData* Data = FindTimer(InHandle);
    return Data != nullptr && !Data->bPaused;
}

bool FTimerManager::IsTimerPaused(FTimerHandle InHandle) const
{
    const FTimerData* Data = FindTimer(InHandle);
    return Data != nullptr && Data->bPaused;
}

bool FTimerManager::TimerExists(FTimerHandle InHandle) const
{
    return FindTimer(InHandle) != nullptr;
}

bool FTimerManager::IsBound(const FTimerData& Data)
{
    return Data.bDynamic ? Data.DynamicDelegate.IsBound() : Data.Delegate.IsBound();
}

void FTimerManager::Call(const FTimerData& Data)
{
    if (Data.bDynamic)
    {
        Data.DynamicDelegate.ExecuteIfBound();
    }
    else
    {
        Data.Delegate.ExecuteIfBound();
    }
}

int32 FTimerManager::FindNextDue() const
{
    int32 Best = INDEX_NONE;
    for (int32 Index = 0; Index < Timers.Num(); ++Index)
    {
        const FTimerData& Data = Timers[Index];
        // Skipping serials above the limit holds timers set by callbacks back until the next Tick;
        // otherwise a next-tick timer that sets itself again would keep this one from ending.
        if (Data.bPaused || Data.Serial > SerialLimit || Data.ExpireTime > InternalTime)
        {
            continue;
        }
        // Equal expiry times run in the order the timers were set.
        if (Best == INDEX_NONE || Data.ExpireTime < Timers[Best].ExpireTime
            || (Data.ExpireTime == Timers[Best].ExpireTime && Data.Serial < Timers[Best].Serial))
        {
            Best = Index;
        }
    }
    return Best;
}

void FTimerManager::Tick(float DeltaTime)
{
    InternalTime += DeltaTime;
    SerialLimit = LastSerial;
    for (int32 Index = FindNextDue(); Index != INDEX_NONE; Index = FindNextDue())
    {
        // The callback may change the list: work on a copy and find the timer again afterwards.
        const FTimerData Due = Timers[Index];
        int32 CallCount = 1;
        if (Due.bLoop)
        {
            // One long frame can cover several periods. At time 1.0, with expiry 0.25 and rate
            // 0.25, this gives 4 calls.
            CallCount = static_cast<int32>((InternalTime - Due.ExpireTime) / Due.Rate) + 1;
        }
        RunningHandle = Due.Handle;
        bRunningCleared = false;
        // Rechecked before each call, since a callback may clear the timer or unbind its delegate
        // partway through.
        for (int32 Call = 0; Call < CallCount && !bRunningCleared && IsBound(Due); ++Call)
        {
            FTimerManager::Call(Due);
        }
        RunningHandle = 0;

        FTimerHandle Handle;
        Handle.Handle = Due.Handle;
        FTimerData* After = FindTimer(Handle);
        // The callback cleared the timer or set a new one on its handle, so there is nothing left
        // to reschedule.
        if (After == nullptr)
        {
            continue;
        }
        if (Due.bLoop && IsBound(*After))
        {
            // Advances from the old expiry and not from the clock, so the loop does not drift:
            // 0.25 plus 4 calls of 0.25 gives 1.25.
            After->ExpireTime += CallCount * static_cast<double>(Due.Rate);
        }
        else
        {
            // Removes one-shot timers, and loops whose delegate is no longer bound, which would
            // otherwise stay due and be found again forever.
            ClearTimer(Handle);
        }
    }
}
