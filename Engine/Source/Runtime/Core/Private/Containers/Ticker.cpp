/*
 * Calls registered delegates as time passes, driven by whoever calls Tick. AddTicker hands out the
 * handle that RemoveTicker needs, and Tick passes every element to TickElement, which fires it,
 * lets it wait or drops it. An element leaves the list when its delegate returns false or is no
 * longer bound, when its handle is removed, or on Reset.
 */
#include "Containers/Ticker.h"

FTicker& FTicker::GetCoreTicker()
{
    static FTicker CoreTicker;
    return CoreTicker;
}

FDelegateHandle FTicker::AddTicker(const FTickerDelegate& Delegate, float InDelay)
{
    if (!Delegate.IsBound())
    {
        return FDelegateHandle();
    }
    FElement Element;
    Element.Delegate = Delegate;
    Element.Handle = FDelegateHandle(FDelegateHandle::GenerateNewHandle);
    // A negative or non-numeric delay means every frame.
    Element.Delay = InDelay > 0.0f ? InDelay : 0.0f;
    const FDelegateHandle Handle = Element.Handle;
    Elements.Add(std::move(Element));
    return Handle;
}

void FTicker::RemoveTicker(FDelegateHandle Handle)
{
    if (Handle.IsValid())
    {
        Elements.RemoveIf([Handle](const FElement& Element) { return Element.Handle == Handle; });
    }
}

void FTicker::Tick(float DeltaTime)
{
    Elements.ForEach([this, DeltaTime](FElement& Element) { TickElement(Element, DeltaTime); });
}

void FTicker::Reset()
{
    Elements.Clear();
}

void FTicker::TickElement(FElement& Element, float DeltaTime)
{
    // The element stays in place until the walk ends, even if the callback removes it or resets the ticker.
    const FDelegateHandle Handle = Element.Handle;
    if (!Element.Delegate.IsBound())
    {
        RemoveTicker(Handle);
        return;
    }
    Element.TimeSinceFired += DeltaTime;
    if (Element.Delay > 0.0f && Element.TimeSinceFired < Element.Delay)
    {
        return;
    }
    // With a delay of 0.5 and frames of 0.2, the third tick fires and passes 0.6; the extra 0.1 is
    // dropped, not carried over.
    const float Elapsed = static_cast<float>(Element.TimeSinceFired);
    Element.TimeSinceFired = 0.0;
    if (!Element.Delegate.Execute(Elapsed))
    {
        RemoveTicker(Handle);
    }
}
