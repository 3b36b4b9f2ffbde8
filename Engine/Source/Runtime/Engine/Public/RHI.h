#pragma once

// The display modes of the screen. Headless there is no screen: the modes are a list that tests (and the
// headless run) set, starting as the one mode of the default viewport size; the query can be made to fail.

#include "CoreMinimal.h"

struct FScreenResolutionRHI
{
    uint32 Width = 0;
    uint32 Height = 0;
    uint32 RefreshRate = 0;

    bool operator==(const FScreenResolutionRHI& Other) const = default;
};

using FScreenResolutionArray = TArray<FScreenResolutionRHI>;

// Replaces Resolutions with the display's modes in the display's order; with bIgnoreRefreshRate a size is
// listed once (its first mode). False, leaving Resolutions empty, when the modes cannot be had.
bool RHIGetAvailableResolutions(FScreenResolutionArray& Resolutions, bool bIgnoreRefreshRate);

// The stand-in display behind RHIGetAvailableResolutions.
struct FHeadlessDisplay
{
    static void SetAvailableResolutions(const FScreenResolutionArray& Resolutions);
    // While set, RHIGetAvailableResolutions fails.
    static void SetQueryFails(bool bFails);
    // Back to the start-up modes, succeeding.
    static void ResetForTesting();
};
