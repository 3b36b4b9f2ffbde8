/*
 * Runs registered tick functions frame by frame, after their prerequisites and in their tick
 * groups. StartFrame fixes the frame's order, RunTickGroup is then called for each group in turn,
 * and EndFrame drops the list. Functions are held by raw pointer, so each must be removed before
 * it is destroyed; serial numbers reveal list entries whose function has since gone.
 */
#include "Engine/TickTaskManager.h"

#include "Logging/LogMacros.h"

DEFINE_LOG_CATEGORY_STATIC(LogTick, Log, All);

namespace
{
// Marks a function whose prerequisites are being placed, to find cycles.
constexpr int32 Visiting = -1;
}

FTickTaskManager::~FTickTaskManager()
{
    for (FTickFunction* Function : Registered)
    {
        // Clears the back link so that a function outliving the manager does not point to a dead
        // one.
        Function->Manager = nullptr;
    }
}

void FTickTaskManager::Add(FTickFunction& Function)
{
    Function.Manager = this;
    Registered.Add(&Function);
    // Each registration gets a new serial. If a function is removed and added again during a
    // frame, or a new one takes the same address, the old entry no longer matches and is skipped.
    Serials.Add(&Function, ++LastSerial);
}

void FTickTaskManager::Remove(FTickFunction& Function)
{
    Registered.RemoveSingle(&Function);
    Serials.Remove(&Function);
    Function.Manager = nullptr;
}

bool FTickTaskManager::IsStillRegistered(const FScheduled& Entry) const
{
    // Looks up the address without dereferencing it, since the function may already be destroyed.
    const uint64* Serial = Serials.Find(Entry.Function);
    return Serial != nullptr && *Serial == Entry.Serial;
}

void FTickTaskManager::StartFrame(float InDeltaSeconds, ELevelTick InTickType, bool bInPaused)
{
    DeltaSeconds = InDeltaSeconds;
    TickType = InTickType;
    bPaused = bInPaused;
    Frame.Reset();
    TMap<FTickFunction*, int32> State;
    for (FTickFunction* Function : Registered)
    {
        // A function enabled later in the frame is not on the list, unless it is registered and
        // enabled before the next StartFrame.
        if (Function->IsTickFunctionEnabled())
        {
            Schedule(*Function, State);
        }
    }
}

// Places a function depth first: its prerequisites enter the list before it, and its group is
// raised to the latest of theirs. A TG_PrePhysics function that depends on a TG_PostPhysics one
// therefore runs in TG_PostPhysics.
ETickingGroup FTickTaskManager::Schedule(FTickFunction& Function, TMap<FTickFunction*, int32>& State)
{
    if (const int32* Found = State.Find(&Function))
    {
        // If A needs B and B needs A, placing A visits B, which finds A unfinished. B then takes
        // A's own group into account and is placed before A.
        if (*Found == Visiting)
        {
            UE_LOG(LogTick, Warning, TEXT("Tick prerequisite cycle at %s: the cycle is broken here"),
                   *Function.DiagnosticMessage());
            return Function.TickGroup;
        }
        return static_cast<ETickingGroup>(*Found);
    }
    State.Add(&Function, Visiting);
    ETickingGroup Group = Function.TickGroup;
    for (const FTickPrerequisite& Prerequisite : Function.GetPrerequisites())
    {
        FTickFunction* Before = Prerequisite.Get();
        // Prerequisites that are gone, disabled or run by another manager impose no order, so they
        // cannot block the function.
        if (Before == nullptr || Before->Manager != this || !Before->IsTickFunctionEnabled())
        {
            continue;
        }
        const ETickingGroup BeforeGroup = Schedule(*Before, State);
        if (BeforeGroup > Group)
        {
            Group = BeforeGroup;
        }
    }
    Frame.Add(FScheduled{&Function, Serials.FindOrAdd(&Function), Group});
    // Looked up afresh because the recursive calls may have grown the map and moved its entries.
    State.FindOrAdd(&Function) = static_cast<int32>(Group);
    return Group;
}

void FTickTaskManager::RunTickGroup(ETickingGroup Group)
{
    // Functions may register others while running: the frame's list is fixed, and read by index.
    for (int32 Index = 0; Index < Frame.Num(); ++Index)
    {
        const FScheduled Entry = Frame[Index];
        if (Entry.Group != Group || !IsStillRegistered(Entry))
        {
            continue;
        }
        FTickFunction& Function = *Entry.Function;
        // Enabled is tested again because a function that ran earlier in the frame may have
        // switched this one off. Skipping while paused also stops the interval time below from
        // building up.
        if (!Function.IsTickFunctionEnabled() || (bPaused && !Function.bTickEvenWhenPaused))
        {
            continue;
        }
        float Delta = DeltaSeconds;
        if (Function.TickInterval > 0.0f)
        {
            // With an interval of 0.1 and frames of 0.04, the time grows to 0.04, 0.08 and 0.12.
            // The function runs on the third frame with a delta of 0.12, and counting restarts
            // from 0, not from the 0.02 left over.
            Function.PendingTime += DeltaSeconds;
            if (Function.PendingTime < Function.TickInterval)
            {
                continue;
            }
            Delta = Function.PendingTime;
            Function.PendingTime = 0.0f;
        }
        Function.ExecuteTick(Delta, TickType);
    }
}

void FTickTaskManager::EndFrame()
{
    Frame.Reset();
}
