/*
 * Answers resolution queries from a list held in memory instead of a real display.
 * FHeadlessDisplay's setters change that one shared state, and later calls to
 * RHIGetAvailableResolutions see the change until ResetForTesting restores the defaults.
 */
#include "RHI.h"

#include "Engine/GameViewportClient.h"

namespace
{
constexpr uint32 StartUpRefreshRate = 60;

struct FDisplayState
{
    FScreenResolutionArray Resolutions{
        {static_cast<uint32>(UGameViewportClient::DefaultSizeX), static_cast<uint32>(UGameViewportClient::DefaultSizeY),
         StartUpRefreshRate}};
    bool bQueryFails = false;
};

FDisplayState& GetDisplayState()
{
    static FDisplayState State;
    return State;
}
}

bool RHIGetAvailableResolutions(FScreenResolutionArray& Resolutions, bool bIgnoreRefreshRate)
{
    Resolutions.Reset();
    const FDisplayState& State = GetDisplayState();
    if (State.bQueryFails)
    {
        return false;
    }
    for (const FScreenResolutionRHI& Mode : State.Resolutions)
    {
        const bool bSizeListed = Resolutions.ContainsByPredicate([&Mode](const FScreenResolutionRHI& Listed) {
            return Listed.Width == Mode.Width && Listed.Height == Mode.Height;
        });
        // With refresh rates ignored, only the first mode of each size is kept: 800x600 at 60 and
        // at 75 gives one entry, otherwise two.
        if (!bIgnoreRefreshRate || !bSizeListed)
        {
            Resolutions.Add(Mode);
        }
    }
    return true;
}

void FHeadlessDisplay::SetAvailableResolutions(const FScreenResolutionArray& Resolutions)
{
    GetDisplayState().Resolutions = Resolutions;
}

void FHeadlessDisplay::SetQueryFails(bool bFails)
{
    GetDisplayState().bQueryFails = bFails;
}

void FHeadlessDisplay::ResetForTesting()
{
    GetDisplayState() = FDisplayState();
}
