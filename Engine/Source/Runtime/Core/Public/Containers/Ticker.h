#pragma once

// Frame callbacks. The frame loop ticks the core ticker once per frame (after the worlds); each callback added
// to it fires in the order added, either every frame or once its delay has passed.

#include "CoreTypes.h"
#include "Delegates/Delegate.h"
#include "Delegates/DelegateHandle.h"
#include "Delegates/DelegateInvocationList.h"

// A ticker callback: receives the seconds since it last fired (or was added) and returns false to be removed.
DECLARE_DELEGATE_RetVal_OneParam(bool, FTickerDelegate, float);

class FTicker
{
public:
    // The process-wide ticker that the frame loop ticks.
    static FTicker& GetCoreTicker();

    // Adds a callback and returns a handle that is this callback's alone. With a delay of 0 (or less) it fires
    // in every Tick, with that Tick's DeltaTime. With a delay above 0 it fires in the first Tick by which at least
    // that many seconds have passed since it was added or last fired, with the seconds that have passed. A
    // callback added during a Tick first fires in the next one. An unbound delegate adds nothing and gives the
    // none handle.
    FDelegateHandle AddTicker(const FTickerDelegate& Delegate, float InDelay = 0.0f);

    // Removes the callback of this handle; one removed during a Tick before its turn does not fire. An unknown
    // or none handle does nothing.
    void RemoveTicker(FDelegateHandle Handle);

    // Fires the due callbacks in the order added. A callback that returns false, or whose object is gone, is
    // removed.
    void Tick(float DeltaTime);

    // Removes every callback (tests call it between cases).
    void Reset();

private:
    struct FElement
    {
        FTickerDelegate Delegate;
        FDelegateHandle Handle;
        float Delay = 0.0f;
        double TimeSinceFired = 0.0;
    };

    void TickElement(FElement& Element, float DeltaTime);

    TDelegateInvocationList<FElement> Elements;
};
